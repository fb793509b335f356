// Test-only: the framework as a suite of window tests needs it (module
// started, the test executable's own global resources loaded, released after
// the suite), and dialogs made from layout text. Failures show as assertions.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstddef>

#include "zelgui/module/win/app_module.h"
#include "zelgui/xml/win/global_res.h"
#include "zelgui/xml/xml_text.h"

namespace ZelGui {

class FrameworkTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        CZelGuiAppModule::Instance().Init(::GetModuleHandleW(nullptr));
        ASSERT_TRUE(CZelGuiGlobalRes::Instance().LoadGlobalResources(::GetModuleHandleW(nullptr)));
    }
    static void TearDownTestSuite() {
        CZelGuiGlobalRes::Instance().FreeGlobalResources();
        CZelGuiAppModule::Instance().Term();
    }
};

// A modeless dialog without owner, built from the layout in text.
template <class TDialog>
bool CreateDialogFromText(TDialog& dialog, const char* layout, size_t size) {
    auto document = ParseXmlText(layout, size);
    return document && dialog.Create(CZelGuiXmlElement(document->RootElement()), nullptr);
}

}  // namespace ZelGui
