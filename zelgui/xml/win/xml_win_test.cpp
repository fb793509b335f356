// The Win32 side of the XML layer over resources of this test program: the
// global document's fonts and menus, XML resources, and PNG images that keep
// their straight alpha.
#include <windows.h>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "zelgui/module/win/app_module.h"
#include "zelgui/xml/win/global_res.h"
#include "zelgui/xml/win/xml_resource.h"

namespace ZelGui {
namespace {

// Resource ids of type "PNG" in the test program.
constexpr UINT kAlphaPng = 171;
constexpr UINT kOpaquePng = 172;
constexpr UINT kNotAPng = 173;

class GlobalResTest : public testing::Test {
protected:
    // Init runs first because LoadPngResource reads the module instance from CZelGuiAppModule.
    static void SetUpTestSuite() {
        CZelGuiAppModule::Instance().Init(::GetModuleHandleW(nullptr));
        ASSERT_TRUE(CZelGuiGlobalRes::Instance().LoadGlobalResources(::GetModuleHandleW(nullptr)));
    }
    // Teardown undoes the setup in the reverse order.
    static void TearDownTestSuite() {
        CZelGuiGlobalRes::Instance().FreeGlobalResources();
        CZelGuiAppModule::Instance().Term();
    }
};

TEST_F(GlobalResTest, FontsByCaseSensitiveName) {
    CZelGuiGlobalRes& resources = CZelGuiGlobalRes::Instance();
    HFONT font = resources.GetFont(L"Default");
    ASSERT_NE(nullptr, font);
    // An empty name reaches the same handle as "Default".
    EXPECT_EQ(font, resources.GetFont(L""));
    EXPECT_EQ(nullptr, resources.GetFont(L"default"));
    EXPECT_NE(nullptr, resources.GetFont(L"Bold"));
    LOGFONTW logical = {};
    ASSERT_TRUE(::GetObjectW(font, sizeof logical, &logical));
    // These values come from the test program's Default font entry, read back through GDI from the
    // created font.
    EXPECT_EQ(-12, logical.lfHeight);
    EXPECT_EQ(400, logical.lfWeight);
    EXPECT_EQ(1, logical.lfItalic);
    EXPECT_EQ(0, logical.lfUnderline);
    EXPECT_EQ(134, logical.lfCharSet);
    EXPECT_STREQ(L"\u5B8B\u4F53", logical.lfFaceName);
}

TEST_F(GlobalResTest, MenuWithTabAndSubmenu) {
    HMENU menu = CZelGuiGlobalRes::Instance().LoadMenu(L"Tray");
    ASSERT_NE(nullptr, menu);
    // Three positions: a string, a separator and a popup.
    ASSERT_EQ(3, ::GetMenuItemCount(menu));
    wchar_t text[64] = {};
    ::GetMenuStringW(menu, 0x10, text, 64, MF_BYCOMMAND);
    // The caption's backslash-t has become a real tab in the menu text.
    EXPECT_STREQ(L"&Open\tCtrl+O", text);
    EXPECT_EQ(static_cast<UINT>(MF_SEPARATOR), ::GetMenuState(menu, 1, MF_BYPOSITION) & MF_SEPARATOR);
    HMENU submenu = ::GetSubMenu(menu, 2);
    ASSERT_NE(nullptr, submenu);
    EXPECT_EQ(7u, ::GetMenuItemID(submenu, 0));
    ::DestroyMenu(menu);
    // Menu names are case-sensitive, so "tray" finds nothing.
    EXPECT_EQ(nullptr, CZelGuiGlobalRes::Instance().LoadMenu(L"tray"));
}

TEST_F(GlobalResTest, PngKeepsStraightAlpha) {
    CZelGuiImage image;
    ASSERT_EQ(1, LoadPngImage(L"IDB_ALPHA", image));
    ASSERT_EQ(3, image.GetWidth());
    ASSERT_EQ(2, image.GetHeight());
    DIBSECTION section = {};
    // GetObjectW on the handle confirms that the image is a 32-bit DIB section.
    ASSERT_TRUE(::GetObjectW(image.GetHandle(), sizeof section, &section));
    EXPECT_EQ(32, section.dsBm.bmBitsPixel);
    // Pixels are 0xAARRGGBB. Several have an alpha below 0xFF with nonzero color, such as
    // 0x000000FF, so any premultiplication would change their color bytes and fail the check.
    const uint32_t expected[] = {0xFFFF0000, 0x8000FF00, 0x000000FF, 0x40646464, 0xFFFFFFFF, 0x01000000};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(expected[i], image.GetPixels()[i]) << "pixel " << i;

    // Loading into an image that already holds pixels replaces them.
    ASSERT_EQ(1, LoadPngResource(kOpaquePng, image));
    EXPECT_EQ(0xFF0A141Eu, image.GetPixels()[0]);
    EXPECT_EQ(0xFF28323Cu, image.GetPixels()[1]);
}

TEST_F(GlobalResTest, ImagesThatCannotLoadLeaveTheImageEmpty) {
    const std::pair<const wchar_t*, DWORD> cases[] = {
        {L"IDB_NOT_A_RESOURCE", 199}, {L"IDB_NO_ID", 0}, {L"IDB_UNLISTED", 0}, {L"idb_alpha", 0}};
    for (const auto& [name, id] : cases) {
        CZelGuiImage image;
        // The image is preloaded so that each failure is shown to empty it, not merely to leave it
        // untouched.
        ASSERT_EQ(1, LoadPngResource(kAlphaPng, image));
        EXPECT_EQ(id, CZelGuiGlobalRes::Instance().GetImageResId(name));
        EXPECT_EQ(0, LoadPngImage(name, image));
        EXPECT_TRUE(image.IsNull());
    }
    CZelGuiImage image;
    // Bytes that GDI+ cannot decode also leave the image empty.
    EXPECT_EQ(0, LoadPngResource(kNotAPng, image));
    EXPECT_TRUE(image.IsNull());
}

TEST(XmlResource, LoadsBomDocumentsAndRefusesMissingOnes) {
    auto document = LoadXmlDocument(::GetModuleHandleW(nullptr), kGlobalResourceId);
    ASSERT_NE(nullptr, document);
    EXPECT_STREQ("Global", document->RootElement()->Value());
    // Id 999 is absent, so there is no document.
    EXPECT_EQ(nullptr, LoadXmlDocument(::GetModuleHandleW(nullptr), 999));
}

TEST(GlobalRes, LoadFailsWithoutTheDocument) {
    // kernel32.dll has no such resource, so the bind is refused and the sections are left empty.
    // Lookups such as LoadMenu then give null.
    EXPECT_FALSE(CZelGuiGlobalRes::Instance().LoadGlobalResources(::GetModuleHandleW(L"kernel32.dll")));
    EXPECT_EQ(nullptr, CZelGuiGlobalRes::Instance().LoadMenu(L"Tray"));
}

}  // namespace
}  // namespace ZelGui
