/*
 * Reads the table strip's items and the report list's columns and rows from a layout element's
 * children, through the XML reader wrappers. Children are walked in document order and kept only
 * when their tag matches exactly. Each match is wrapped in a reader, and its attributes are read
 * as text into an initially empty string, whether or not the read succeeds. Format and editor
 * names go through one case-insensitive table lookup that falls back to the plain choice, and
 * '|'-joined texts are split into cell lists.
 */
#include "zelgui/list/layout_content.h"

#include <cwctype>

#include "zelgui/xml/xml_object.h"

namespace ZelGui {
namespace {

template <typename Value>
struct Named {
    const wchar_t* name;
    Value value;
};

// True only when both texts end together, so neither a prefix such as "Progres" nor a longer name
// such as "Progresss" matches. Characters are compared after towlower.
bool SameIgnoringCase(const std::wstring& a, const wchar_t* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    }
    return i == a.size() && !b[i];
}

template <typename Value, size_t Count>
Value Lookup(const Named<Value> (&names)[Count], const std::wstring& name, Value otherwise) {
    for (const Named<Value>& named : names) {
        if (SameIgnoringCase(name, named.name)) return named.value;
    }
    return otherwise;
}

template <typename Visit>
void ForEachChildNamed(const CZelGuiXmlElement& element, const wchar_t* tag, Visit visit) {
    for (CZelGuiXmlElement child = element.FirstChildElement(); !child.IsEmpty(); child = child.NextSiblingElement()) {
        std::wstring name;
        // Tag names compare case-sensitively, unlike format and editor names. A child whose tag
        // cannot be read is passed over.
        if (!child.GetTagName(name) || name != tag) continue;
        CZelGuiXmlObject reader;
        reader.SetXmlElement(child);
        visit(reader);
    }
}

std::wstring Attribute(CZelGuiXmlObject& reader, const wchar_t* name) {
    std::wstring text;
    reader.GetStringAttr(name, text);
    return text;
}

ZelListColumn ColumnFrom(CZelGuiXmlObject& reader) {
    ZelListColumn column;
    column.title = Attribute(reader, L"Caption");
    // Width is preloaded with the column's default, so a Column without a Width attribute keeps
    // 100.
    int32_t width = column.width;
    reader.GetIntAttr(L"Width", width);
    column.width = width;
    column.format = CellFormatNamed(Attribute(reader, L"Format"));
    column.editor = CellEditorNamed(Attribute(reader, L"Editor"));
    column.choices = SplitCells(Attribute(reader, L"Choices"));
    return column;
}

}  // namespace

ZelCellFormat CellFormatNamed(const std::wstring& name) {
    static const Named<ZelCellFormat> kFormats[] = {{L"Long", ZelCellFormat::kLong},
                                                    {L"Real", ZelCellFormat::kReal},
                                                    {L"Date", ZelCellFormat::kDate},
                                                    {L"Progress", ZelCellFormat::kProgress}};
    return Lookup(kFormats, name, ZelCellFormat::kText);
}

ZelCellEditor CellEditorNamed(const std::wstring& name) {
    static const Named<ZelCellEditor> kEditors[] = {
        {L"Edit", ZelCellEditor::kEdit}, {L"Combo", ZelCellEditor::kCombo}, {L"Date", ZelCellEditor::kDate}};
    return Lookup(kEditors, name, ZelCellEditor::kNone);
}

std::vector<std::wstring> SplitCells(const std::wstring& joined) {
    std::vector<std::wstring> cells;
    // Without this, an empty text would give one empty cell; with it, a Row without Cells has no
    // cells.
    if (joined.empty()) return cells;
    size_t start = 0;
    // Each separator ends the text before it, and the rest after the last one is always pushed, so
    // "a||b" gives "a", "", "b" and "|" gives two empty texts.
    for (size_t end = joined.find(kCellSeparator); end != std::wstring::npos;
         start = end + 1, end = joined.find(kCellSeparator, start)) {
        cells.push_back(joined.substr(start, end - start));
    }
    cells.push_back(joined.substr(start));
    return cells;
}

std::vector<std::wstring> StripItemsFromXml(const CZelGuiXmlElement& element) {
    std::vector<std::wstring> items;
    ForEachChildNamed(element, L"Item", [&](CZelGuiXmlObject& item) { items.push_back(Attribute(item, L"Caption")); });
    return items;
}

ZelReportContent ReportContentFromXml(const CZelGuiXmlElement& element) {
    ZelReportContent content;
    // All columns first: a row's cells then have their columns wherever the row stands.
    ForEachChildNamed(element, L"Column",
                      [&](CZelGuiXmlObject& column) { content.columns.push_back(ColumnFrom(column)); });
    ForEachChildNamed(element, L"Row",
                      [&](CZelGuiXmlObject& row) { content.rows.push_back(SplitCells(Attribute(row, L"Cells"))); });
    return content;
}

}  // namespace ZelGui
