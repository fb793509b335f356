// The stored text forms of the report list's cells: dates as fourteen digits
// (year to second, so that text order is time order), integers and reals as
// the numeric editors write them. Pure; a text that is no date parses to false.
#pragma once

#include <string>

namespace ZelGui {

enum class ZelCellFormat { kText, kLong, kReal, kDate, kProgress };

struct ZelDateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

inline bool operator==(const ZelDateTime& a, const ZelDateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second;
}

std::wstring FormatDateCell(const ZelDateTime& date);
bool ParseDateCell(const std::wstring& text, ZelDateTime& date);
std::wstring FormatLongCell(long value);
std::wstring FormatRealCell(double value);

// What an editor of the column's format stores for the typed text: numbers
// are read as far as they go (nothing readable is 0) and written back in
// their one stored form; other formats keep the text as typed.
std::wstring StoredCellText(ZelCellFormat format, const std::wstring& typed);

// What a cell shows for its stored text: dates with separators, progress
// with a percent sign, everything else (a date that does not parse too) as stored.
std::wstring DisplayedCellText(ZelCellFormat format, const std::wstring& stored);

// Negative, 0 or positive as a sorts before, with or after b.
int CompareCells(ZelCellFormat format, const std::wstring& a, const std::wstring& b);

}  // namespace ZelGui
