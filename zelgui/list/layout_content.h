// How the table strip and the report list read their content from their
// layout element's children: <Item Caption>, <Column Caption Width Format
// Editor Choices> and <Row Cells>, with format and editor names and texts
// joined by '|' (a row's cells, a combo's choices). Pure; an unknown name
// gives the plain choice, other children are passed over.
#pragma once

#include <string>
#include <vector>

#include "zelgui/list/cell_text.h"
#include "zelgui/list/list_ctrl_data.h"
#include "zelgui/xml/xml_element.h"

namespace ZelGui {

constexpr wchar_t kCellSeparator = L'|';

// "Text", "Long", "Real", "Date" or "Progress" in any case; anything else is text.
ZelCellFormat CellFormatNamed(const std::wstring& name);
// "None", "Edit", "Combo" or "Date" in any case; anything else edits nothing.
ZelCellEditor CellEditorNamed(const std::wstring& name);

// Every separator ends a text, so empty texts between separators are kept;
// an empty joined text holds none.
std::vector<std::wstring> SplitCells(const std::wstring& joined);

// The Caption of every Item child, in order.
std::vector<std::wstring> StripItemsFromXml(const CZelGuiXmlElement& element);

struct ZelReportContent {
    std::vector<ZelListColumn> columns;
    std::vector<std::vector<std::wstring>> rows;  // cells in column order, as stored
};

// Every Column child and every Row child, each kind in order; a column
// without Width keeps the default one.
ZelReportContent ReportContentFromXml(const CZelGuiXmlElement& element);

}  // namespace ZelGui
