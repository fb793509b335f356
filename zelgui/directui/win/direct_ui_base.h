// CZelGuiDirectUIBase: a windowless element named by its layout tag, placed in
// dialog client coordinates, owned by the dialog's child list and drawn on every
// paint. Loading always succeeds (missing attributes keep defaults); drawing fails silently.
#pragma once

#include <windows.h>

#include <string>

#include "zelgui/wnd/win/control_factory.h"

namespace ZelGui {

class CZelGuiDirectUIBase : public IZelGuiDirectUI {
public:
    ~CZelGuiDirectUIBase() override = default;
    CZelGuiDirectUIBase(const CZelGuiDirectUIBase&) = delete;
    CZelGuiDirectUIBase& operator=(const CZelGuiDirectUIBase&) = delete;

    // Reads the tag and Left, Top, Width, Height (each 0 when missing); the
    // classes extend it with their own attributes. Returns nonzero.
    int LoadFromXml(CZelGuiXmlWin& reader) override;

    const std::wstring& Name() const { return m_name; }
    const RECT& Rect() const { return m_rect; }

protected:
    CZelGuiDirectUIBase(std::wstring name, const RECT& rect) : m_name(std::move(name)), m_rect(rect) {}

    std::wstring m_name;
    RECT m_rect;
};

}  // namespace ZelGui
