// CZelGuiWndImpl: a window implemented in C++ (own or superclassed window
// class, one ProcessWindowMessage per class). The object must outlive its
// window; Create returns null when the class or the window cannot be made.
#pragma once

#include <windows.h>

#include <string>
#include <utility>

#include "zelgui/module/win/app_module.h"
#include "zelgui/wnd/win/window_binding.h"
#include "zelgui/wnd/win/xml_window.h"

namespace ZelGui {

// Creation by explicit position, caption and styles.
struct CZelGuiWinTraits {
    static HWND Create(CZelGuiWnd& window, const wchar_t* windowClass, HWND parent, const RECT& rect,
                       const wchar_t* caption, DWORD style, DWORD exStyle = 0, UINT id = 0) {
        window.m_hWnd = ::CreateWindowExW(exStyle, windowClass, caption, style, rect.left, rect.top,
                                          rect.right - rect.left, rect.bottom - rect.top, parent,
                                          reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                                          CZelGuiAppModule::Instance().GetModuleInstance(), nullptr);
        return window.m_hWnd;
    }
};

// Creation from a layout element.
struct CZelGuiCreateWnd {
    static HWND Create(CZelGuiWnd& window, const wchar_t* windowClass, const CZelGuiXmlElement& element, HWND parent,
                       UINT idOverride = 0) {
        return CreateFromXml(window, element, parent, idOverride, windowClass);
    }
};

template <class T, class TBase = CZelGuiWnd, class TWinTraits = CZelGuiWinTraits>
class CZelGuiWndImpl : public TBase, public CZelGuiMessageRouter {
public:
    // A class that superclasses a standard control hides this with the control's class name.
    static const wchar_t* GetSuperclassName() { return nullptr; }
    // A class whose windows others find by class name hides this with that name.
    static const wchar_t* GetWndClassName() { return nullptr; }

    template <class... TArgs>
    HWND Create(TArgs&&... args) {
        const ClassInfo& info = RegisteredClass();
        if (!info.atom) return nullptr;
        m_previousProc = info.superclassProc;
        AddPendingWindow(this);
        HWND created = TWinTraits::Create(*this, info.name.c_str(), std::forward<TArgs>(args)...);
        DropPendingWindow(this);
        return created;
    }

    virtual void OnFinalMessage(HWND) {}

protected:
    void OnBound(HWND hWnd) override { this->m_hWnd = hWnd; }
    void OnUnbound(HWND hWnd) override {
        this->m_hWnd = nullptr;
        OnFinalMessage(hWnd);
    }

private:
    struct ClassInfo {
        std::wstring name;
        ATOM atom = 0;
        WNDPROC superclassProc = nullptr;
    };

    // Registered once per class; unless declared, the name is made from a per-class address.
    static const ClassInfo& RegisteredClass() {
        static const ClassInfo info = [] {
            ClassInfo made;
            static const char kTag = 0;
            const wchar_t* declared = T::GetWndClassName();
            made.name = declared ? declared : L"ZelGui" + std::to_wstring(reinterpret_cast<UINT_PTR>(&kTag));
            WNDCLASSEXW wc = {};
            wc.cbSize = sizeof wc;
            const wchar_t* superclass = T::GetSuperclassName();
            if (superclass && !::GetClassInfoExW(nullptr, superclass, &wc)) return made;
            if (superclass) {
                made.superclassProc = wc.lpfnWndProc;
            } else {
                wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
                wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
                wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
            }
            wc.lpfnWndProc = &ZelWindowProc;
            wc.hInstance = CZelGuiAppModule::Instance().GetModuleInstance();
            wc.lpszClassName = made.name.c_str();
            made.atom = ::RegisterClassExW(&wc);
            // Two instantiations of one control template declare the same name;
            // the window procedure is the same, so the first registration serves both.
            if (!made.atom && declared && ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS) {
                made.atom = static_cast<ATOM>(::GetClassInfoExW(wc.hInstance, declared, &wc));
            }
            return made;
        }();
        return info;
    }
};

}  // namespace ZelGui
