// CZelGuiTip: the owner-drawn tooltip popup of the skinned controls; a table
// of windows and their texts, shown 500 ms after the mouse rests over one.
// It owns its popup window (destroyed with it); without a window it does nothing.
#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "zelgui/wnd/win/wnd_impl.h"

namespace ZelGui {

constexpr UINT_PTR kTipShowTimer = 100;
constexpr UINT_PTR kTipWatchTimer = 101;
constexpr UINT kTipShowDelayMs = 500;
constexpr UINT kTipWatchIntervalMs = 10;

class CZelGuiTip : public CZelGuiWndImpl<CZelGuiTip> {
public:
    CZelGuiTip() = default;
    CZelGuiTip(const CZelGuiTip&) = delete;
    CZelGuiTip& operator=(const CZelGuiTip&) = delete;
    ~CZelGuiTip() override;

    // The hidden popup, owned by the desktop window; null when it cannot be made.
    HWND Create();
    void AddTool(HWND tool, const std::wstring& text);
    // Looks up, hides or shows the tip for a mouse message of any window.
    void RelayEvent(const MSG& message);
    void Hide();
    // Shows text next time: the window is resized to it and the show timer restarted.
    void SetText(const std::wstring& text);

    BOOL ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    std::wstring m_text;
    std::map<HWND, std::wstring> m_tools;
    POINT m_lastPoint = {};
    COLORREF m_backgroundColor = RGB(255, 255, 255);
    COLORREF m_stripColor = RGB(255, 210, 83);
    COLORREF m_borderColor = RGB(155, 110, 53);
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_glyphColor = RGB(55, 10, 53);
    bool m_tracking = false;

private:
    void OnMouseMove();
    void ShowAtCursor();
    void HideWhenCursorMoved();
    void Paint(HDC dc) const;
};

}  // namespace ZelGui
