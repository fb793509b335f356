// The tooltip popup under Wine: its size from the lines of its text in the
// Default font, and hiding on any mouse button press or when the mouse leaves.
#include "zelgui/controls/win/tip.h"

#include <gtest/gtest.h>

#include "zelgui/wnd/win/framework_test.h"
#include "zelgui/xml/win/global_res.h"

namespace ZelGui {
namespace {

class TipTest : public FrameworkTest {
protected:
    // ASSERT in SetUp stops any test whose popup could not be made, since every test uses its
    // handle.
    void SetUp() override { ASSERT_NE(nullptr, m_tip.Create()); }

    SIZE SizeFor(const wchar_t* text) {
        // SetText resizes the popup synchronously through SetWindowPos, so the window rectangle
        // read next already holds the measured size.
        m_tip.SetText(text);
        RECT frame{};
        ::GetWindowRect(m_tip.m_hWnd, &frame);
        return {frame.right - frame.left, frame.bottom - frame.top};
    }

    CZelGuiTip m_tip;
};

TEST_F(TipTest, CreatedHiddenAsATopmostToolWindow) {
    EXPECT_FALSE(::IsWindowVisible(m_tip.m_hWnd));
    EXPECT_EQ(static_cast<LONG>(WS_POPUP), ::GetWindowLongW(m_tip.m_hWnd, GWL_STYLE) & WS_POPUP);
    const LONG exStyle = ::GetWindowLongW(m_tip.m_hWnd, GWL_EXSTYLE);
    EXPECT_EQ(static_cast<LONG>(WS_EX_TOOLWINDOW | WS_EX_TOPMOST), exStyle & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST));
}

TEST_F(TipTest, SizeFollowsTheWidestLineAndTheLineCount) {
    // The text is measured here on its own, with the same shared font, to get the expected
    // numbers.
    HDC dc = ::GetDC(m_tip.m_hWnd);
    const HGDIOBJ previous = ::SelectObject(dc, CZelGuiGlobalRes::Instance().GetFont());
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    SIZE wide{};
    ::GetTextExtentPoint32W(dc, L"a wider line", 12, &wide);
    ::SelectObject(dc, previous);
    ::ReleaseDC(m_tip.m_hWnd, dc);

    const SIZE one = SizeFor(L"a wider line");
    EXPECT_EQ(wide.cx + 22, one.cx);
    EXPECT_EQ(metrics.tmHeight + 8, one.cy);
    // CRLF and a lone LF both split lines, and the order of the lines does not matter: only the
    // widest width and the line count do.
    for (const wchar_t* twoLines : {L"a wider line\r\nab", L"ab\r\na wider line", L"ab\na wider line"}) {
        const SIZE two = SizeFor(twoLines);
        EXPECT_EQ(one.cx, two.cx) << testing::PrintToString(std::wstring(twoLines));
        EXPECT_EQ(2 * metrics.tmHeight + 8, two.cy) << testing::PrintToString(std::wstring(twoLines));
    }
}

TEST_F(TipTest, HiddenByButtonPressesAndLeavingWhichAloneStopsAPendingShow) {
    const struct {
        UINT message;
        bool hides;
        bool keepsPendingShow;
    } cases[] = {
        {WM_LBUTTONDOWN, true, true}, {WM_RBUTTONDOWN, true, true},  {WM_MBUTTONDOWN, true, true},
        {WM_MOUSELEAVE, true, false}, {WM_LBUTTONUP, false, true},   {WM_MOUSEWHEEL, false, true},
    };
    // Each case shows the popup, arms a 10-second show timer that cannot fire during the case, and
    // marks tracking as on before relaying the message.
    for (const auto& c : cases) {
        ::ShowWindow(m_tip.m_hWnd, SW_SHOWNA);
        ::SetTimer(m_tip.m_hWnd, kTipShowTimer, 10000, nullptr);
        m_tip.m_tracking = true;
        m_tip.RelayEvent(MSG{m_tip.m_hWnd, c.message, 0, 0, 0, {}});
        EXPECT_EQ(!c.hides, ::IsWindowVisible(m_tip.m_hWnd) != FALSE) << std::hex << c.message;
        // Only WM_MOUSELEAVE clears the tracking flag.
        EXPECT_EQ(c.message != WM_MOUSELEAVE, m_tip.m_tracking) << std::hex << c.message;
        // KillTimer returns nonzero only if the timer still existed, so this both checks the
        // pending show and clears it for the next case.
        EXPECT_EQ(c.keepsPendingShow, ::KillTimer(m_tip.m_hWnd, kTipShowTimer) != FALSE) << std::hex << c.message;
    }
}

}  // namespace
}  // namespace ZelGui
