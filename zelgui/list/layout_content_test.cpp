/*
 * Tests the name lookups, the splitting and the two XML readers. Small layout texts are parsed
 * with ParseXmlText, and the root is wrapped in CZelGuiXmlElement. The name tables probe case,
 * near-miss names and the empty name. The XML fixtures mix in children of other tags and leave out
 * attributes, to show what is skipped and what falls back to a default.
 */
#include "zelgui/list/layout_content.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <vector>

#include "zelgui/xml/xml_text.h"

namespace ZelGui {
namespace {

// "Progres" and "Progresss" check that neither a prefix nor a longer name matches.
TEST(LayoutContentTest, FormatNamesInAnyCaseAndTextForTheRest) {
    const struct {
        const wchar_t* name;
        ZelCellFormat format;
    } cases[] = {
        {L"Text", ZelCellFormat::kText},     {L"Long", ZelCellFormat::kLong},
        {L"real", ZelCellFormat::kReal},     {L"DATE", ZelCellFormat::kDate},
        {L"Progress", ZelCellFormat::kProgress}, {L"Progres", ZelCellFormat::kText},
        {L"Progresss", ZelCellFormat::kText}, {L"", ZelCellFormat::kText},
    };
    for (const auto& c : cases) EXPECT_EQ(c.format, CellFormatNamed(c.name)) << testing::PrintToString(c.name);
}

TEST(LayoutContentTest, EditorNamesInAnyCaseAndNoneForTheRest) {
    const struct {
        const wchar_t* name;
        ZelCellEditor editor;
    } cases[] = {
        {L"None", ZelCellEditor::kNone}, {L"Edit", ZelCellEditor::kEdit},   {L"combo", ZelCellEditor::kCombo},
        {L"Date", ZelCellEditor::kDate}, {L"Dates", ZelCellEditor::kNone}, {L"", ZelCellEditor::kNone},
    };
    for (const auto& c : cases) EXPECT_EQ(c.editor, CellEditorNamed(c.name)) << testing::PrintToString(c.name);
}

// "a b|" shows that spaces are kept and that a trailing separator gives an empty last cell.
TEST(LayoutContentTest, CellsAreSplitAtEverySeparatorKeepingEmptyOnes) {
    using Cells = std::vector<std::wstring>;
    const struct {
        const wchar_t* joined;
        Cells cells;
    } cases[] = {
        {L"", Cells{}},
        {L"alone", Cells{L"alone"}},
        {L"20261212093015|48211|312.5", Cells{L"20261212093015", L"48211", L"312.5"}},
        {L"a||b", Cells{L"a", L"", L"b"}},
        {L"|", Cells{L"", L""}},
        {L"a b|", Cells{L"a b", L""}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.cells, SplitCells(c.joined)) << testing::PrintToString(c.joined);
}

// The Other child is skipped by its tag. The Item without Caption still gives an entry with an
// empty caption, so the strip has three items.
const char kStrip[] =
    "<ID_TABS><Item Caption='General'/><Other Caption='not an item'/><Item/><Item Caption='Log'/></ID_TABS>";

// A Row stands before the Columns and an Item stands between them, so the reader must collect each
// kind in its own pass. "Files" has no Width and keeps the default; "State" has no Format and
// reads as text.
const char kReport[] =
    "<ID_LOG>"
    "<Row Cells='20261212093015|48211|0.5|100'/>"
    "<Column Caption='When' Width='150' Format='Date' Editor='Date'/>"
    "<Column Caption='Files' Format='Long' Editor='Edit'/>"
    "<Item Caption='not a column'/>"
    "<Column Caption='State' Width='60' Editor='Combo' Choices='On|Off'/>"
    "<Row Cells='20261211183002||'/>"
    "<Row/>"
    "</ID_LOG>";

// EXPECT_NE only records a failure, so each caller still asserts on the result before using it.
std::unique_ptr<TiXmlDocument> Parsed(const char* text, size_t size) {
    auto document = ParseXmlText(text, size);
    EXPECT_NE(nullptr, document);
    return document;
}

TEST(LayoutContentTest, TheStripTakesTheCaptionOfEveryItemChildInOrder) {
    // Subtracting one from sizeof leaves the terminating null out of the length passed.
    const auto document = Parsed(kStrip, sizeof kStrip - 1);
    ASSERT_NE(nullptr, document);
    EXPECT_EQ((std::vector<std::wstring>{L"General", L"", L"Log"}),
              StripItemsFromXml(CZelGuiXmlElement(document->RootElement())));
}

TEST(LayoutContentTest, TheReportTakesColumnsAndRowsWhereverTheyStand) {
    const auto document = Parsed(kReport, sizeof kReport - 1);
    ASSERT_NE(nullptr, document);
    const ZelReportContent content = ReportContentFromXml(CZelGuiXmlElement(document->RootElement()));
    const struct {
        const wchar_t* title;
        int width;
        ZelCellFormat format;
        ZelCellEditor editor;
        std::vector<std::wstring> choices;
    } columns[] = {
        {L"When", 150, ZelCellFormat::kDate, ZelCellEditor::kDate, {}},
        {L"Files", ZelListColumn().width, ZelCellFormat::kLong, ZelCellEditor::kEdit, {}},
        {L"State", 60, ZelCellFormat::kText, ZelCellEditor::kCombo, {L"On", L"Off"}},
    };
    ASSERT_EQ(3u, content.columns.size());
    for (size_t i = 0; i < content.columns.size(); ++i) {
        const ZelListColumn& read = content.columns[i];
        EXPECT_EQ(columns[i].title, read.title) << i;
        EXPECT_EQ(columns[i].width, read.width) << i;
        EXPECT_EQ(columns[i].format, read.format) << i;
        EXPECT_EQ(columns[i].editor, read.editor) << i;
        EXPECT_EQ(columns[i].choices, read.choices) << i;
    }
    using Cells = std::vector<std::wstring>;
    // "20261211183002||" gives three cells, two of them empty, and <Row/> without Cells gives an
    // empty row.
    EXPECT_EQ((std::vector<Cells>{{L"20261212093015", L"48211", L"0.5", L"100"}, {L"20261211183002", L"", L""}, {}}),
              content.rows);
}

}  // namespace
}  // namespace ZelGui
