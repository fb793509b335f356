// The global resource document: sections found in any case, fonts by their
// case-sensitive names, images, strings, dialogs and menus.
#include "zelgui/xml/global_sections.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "zelgui/xml/xml_text.h"

namespace ZelGui {
namespace {

// Sections repeat in different letter cases, so the test can check that a later section replaces
// an earlier one (Strings) or merges into it (Fonts). The Unknown tag is not a section name, so
// its Default entry must not be read.
const char kGlobal[] =
    "\xEF\xBB\xBF<Global>"
    "<FONTS><Default Data='Arial,ANSI_CHARSET,-12,0,400,0'/><Empty Data=''/></FONTS>"
    "<images><IDB_A ResId='170'/><IDB_ZERO/></images>"
    "<Strings><Hello Text='hi'/></Strings>"
    "<strings><Later Text='wins'/></strings>"
    "<fonts><Bold Data='Arial,ANSI_CHARSET,-12,0,700,0'/><Default Data='Tahoma,ANSI_CHARSET,-11'/></fonts>"
    "<DIALOGLIST><About Caption='About'/></DIALOGLIST>"
    "<Menus><Main IsPopup='1'>"
    "<Item Caption='&amp;Open\\tCtrl+O\\t' ItemId='0x10'/>"
    "<Item Caption='-'/><Item Caption=''/><Item ItemId='3'/>"
    "<Item Caption='More' IsPopup='1'><Item Caption='Deep' ItemId='7'/></Item>"
    "</Main><Context><Item Caption='One' ItemId='1' IsPopup='0'/></Context></Menus>"
    "<Unknown><Default Data='Ignored,ANSI_CHARSET,1'/></Unknown>"
    "</Global>";

class GlobalSectionsTest : public testing::Test {
protected:
    // The length passed excludes the array's terminating NUL.
    void SetUp() override { ASSERT_TRUE(m_sections.Bind(ParseXmlText(kGlobal, sizeof kGlobal - 1))); }
    CZelGuiGlobalSections m_sections;
};

// Default is defined twice, and the later fonts section wins with Tahoma. Empty, whose Data is
// blank, yields no entry, so exactly Default and Bold are listed. The entry under the Unknown tag
// is never read.
TEST_F(GlobalSectionsTest, FontsOfEverySectionByCaseSensitiveName) {
    ASSERT_NE(nullptr, m_sections.FindFontData(L"Default"));
    EXPECT_EQ(L"Tahoma", m_sections.FindFontData(L"Default")->face);
    // An empty name resolves to the very same "Default" entry, not to a copy.
    EXPECT_EQ(m_sections.FindFontData(L"Default"), m_sections.FindFontData(L""));
    ASSERT_NE(nullptr, m_sections.FindFontData(L"Bold"));
    EXPECT_EQ(700, m_sections.FindFontData(L"Bold")->weight);
    EXPECT_EQ(nullptr, m_sections.FindFontData(L"default"));
    EXPECT_EQ(nullptr, m_sections.FindFontData(L"Empty"));
    EXPECT_EQ(2u, m_sections.FontDescriptions().size());
}

TEST_F(GlobalSectionsTest, ImagesStringsAndDialogs) {
    EXPECT_EQ(170u, m_sections.GetImageResId(L"IDB_A"));
    // IDB_ZERO is listed without a ResId, so it gives 0, the same as a name that is not listed at
    // all.
    EXPECT_EQ(0u, m_sections.GetImageResId(L"IDB_ZERO"));
    EXPECT_EQ(0u, m_sections.GetImageResId(L"idb_a"));

    // Seeding text lets a failed lookup be told apart from a successful one.
    std::wstring text = L"untouched";
    EXPECT_FALSE(m_sections.GetString(L"Hello", text)) << "a later Strings section replaces the earlier";
    EXPECT_TRUE(m_sections.GetString(L"Later", text));
    EXPECT_EQ(L"wins", text);
    EXPECT_FALSE(m_sections.GetStringById(5, text)) << "\"ResId(5)\" is no XML name, so no entry can match";

    // FindDialog points the reader at the dialog's element, so its attributes can then be read
    // through the reader.
    CZelGuiXmlDlg dialog;
    EXPECT_EQ(1, m_sections.FindDialog(L"About", dialog));
    std::wstring caption;
    EXPECT_EQ(1, dialog.GetStringAttr(L"Caption", caption));
    EXPECT_EQ(L"About", caption);
    EXPECT_EQ(0, m_sections.FindDialog(L"about", dialog));
}

// Main has IsPopup='1', which marks a menu bar. Of its five Item children, the one without Caption
// is dropped, leaving four.
TEST_F(GlobalSectionsTest, MenuCaptionsSeparatorsAndPopups) {
    ZelMenuModel model;
    ASSERT_TRUE(m_sections.BuildMenuModel(L"Main", model));
    EXPECT_TRUE(model.isMenuBar);
    ASSERT_EQ(4u, model.items.size()) << "the item without Caption is skipped";
    EXPECT_EQ(ZelMenuItem::Kind::kString, model.items[0].kind);
    // The XML parser turns &amp; into &, and each backslash-t pair, including the trailing one,
    // becomes a tab.
    EXPECT_EQ(L"&Open\tCtrl+O\t", model.items[0].caption);
    EXPECT_EQ(0x10u, model.items[0].id);
    EXPECT_EQ(ZelMenuItem::Kind::kSeparator, model.items[1].kind);
    // An empty Caption is treated like "-" and gives a separator.
    EXPECT_EQ(ZelMenuItem::Kind::kSeparator, model.items[2].kind);
    EXPECT_EQ(ZelMenuItem::Kind::kPopup, model.items[3].kind);
    ASSERT_EQ(1u, model.items[3].children.size());
    EXPECT_EQ(7u, model.items[3].children[0].id);

    // The same model is reused. BuildMenuModel overwrites both isMenuBar and items, so nothing
    // from Main remains.
    ASSERT_TRUE(m_sections.BuildMenuModel(L"Context", model));
    EXPECT_FALSE(model.isMenuBar);
    ASSERT_EQ(1u, model.items.size());
    // IsPopup='0' counts as not a popup, because only the exact text "1" does.
    EXPECT_EQ(ZelMenuItem::Kind::kString, model.items[0].kind);
    EXPECT_FALSE(m_sections.BuildMenuModel(L"Missing", model));
}

TEST(MenuCaption, BackslashTBecomesTab) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Open\\tCtrl+O", L"Open\tCtrl+O"}, {L"\\t\\t", L"\t\t"}, {L"a\\\\tb", L"a\\\tb"},
        {L"\\", L"\\"}, {L"\\n", L"\\n"}, {L"", L""},
    };
    // In "a\\\\tb" the first backslash does not escape the second: the output is a, backslash,
    // tab, b. A lone trailing backslash and a backslash before any letter other than t are copied
    // unchanged.
    for (const auto& [caption, expanded] : cases) EXPECT_EQ(expanded, ExpandMenuCaption(caption));
}

TEST(GlobalSections, RefusesMissingDocumentOrRoot) {
    CZelGuiGlobalSections sections;
    EXPECT_FALSE(sections.Bind(nullptr));
    // A document that was never parsed has no root element, so Bind refuses it.
    EXPECT_FALSE(sections.Bind(std::make_unique<TiXmlDocument>()));
    // After a refused Bind the sections stay empty, and lookups give 0 or false instead of
    // failing.
    EXPECT_EQ(0u, sections.GetImageResId(L"IDB_A"));
    std::wstring text;
    EXPECT_FALSE(sections.GetStringById(5, text));
}

}  // namespace
}  // namespace ZelGui
