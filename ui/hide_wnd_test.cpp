// The installer's hidden main window, made from the layout the program
// carries (this test's resources are the program's).
#include "ui/hide_wnd.h"

#include <gtest/gtest.h>

#include "zelgui/module/win/app_module.h"
#include "zelgui/wnd/win/message_loop.h"

namespace {

TEST(HideWnd, CreatesThroughItsHookAndClosingEndsTheLoop) {
    HWND seenByHook = nullptr;
    CHideWnd hideWnd([&](HWND hWnd) { seenByHook = hWnd; });
    HWND created = hideWnd.CreateFromLayout();
    ASSERT_NE(nullptr, created);
    EXPECT_EQ(created, seenByHook);
    EXPECT_FALSE(::IsWindowVisible(created));
    EXPECT_TRUE(::GetWindowLongW(created, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);

    ZelGui::CZelGuiAppModule& module = ZelGui::CZelGuiAppModule::Instance();
    ZelGui::CMessageLoop loop;
    ASSERT_TRUE(module.AddMessageLoop(&loop));
    EXPECT_EQ(&loop, module.GetMessageLoop());
    ::PostMessageW(created, WM_CLOSE, 0, 0);
    EXPECT_EQ(0, loop.Run());
    EXPECT_FALSE(::IsWindow(created));
    module.RemoveMessageLoop();
}

}  // namespace
