/*
 * Converts list cell values between typed, stored and displayed text and orders cells for sorting,
 * by cell format. Dates are stored as fourteen digits and shown with separators; long and real
 * values are reformatted from what was typed; progress gets a percent sign. CompareCells compares
 * numeric formats by value, dates as text and the rest ignoring case.
 */
#include "zelgui/list/cell_text.h"

#include <cstdlib>
#include <cwchar>
#include <cwctype>

namespace ZelGui {
namespace {

// Four year digits then two each for month, day, hour, minute and second.
constexpr size_t kDateDigits = 14;
constexpr size_t kNumberTextSize = 512;  // "%lf" of the largest double is 316 characters

// swprintf writes at most kNumberTextSize characters and returns a negative length on failure,
// which gives an empty string.
template <typename... Values>
std::wstring Printed(const wchar_t* format, Values... values) {
    wchar_t text[kNumberTextSize];
    const int length = std::swprintf(text, kNumberTextSize, format, values...);
    return length < 0 ? std::wstring() : std::wstring(text, static_cast<size_t>(length));
}

// No checks here: ParseDateCell has already proven the text is all digits and fourteen long.
int DigitsAt(const std::wstring& text, size_t first, size_t count) {
    int value = 0;
    for (size_t i = first; i < first + count; ++i) value = value * 10 + (text[i] - L'0');
    return value;
}

template <typename Number>
int CompareNumbers(Number a, Number b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Characters are compared after towlower; when one string is a prefix of the other, the shorter
// sorts first, so "ab" comes before "AB c".
int CompareIgnoringCase(const std::wstring& a, const std::wstring& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int difference = static_cast<int>(std::towlower(a[i])) - static_cast<int>(std::towlower(b[i]));
        if (difference != 0) return difference;
    }
    return CompareNumbers(a.size(), b.size());
}

}  // namespace

std::wstring FormatDateCell(const ZelDateTime& date) {
    return Printed(L"%04d%02d%02d%02d%02d%02d", date.year, date.month, date.day, date.hour, date.minute, date.second);
}

// Only length and digits are checked; a month of 13 or a day of 0 is accepted as it stands.
bool ParseDateCell(const std::wstring& text, ZelDateTime& date) {
    if (text.size() != kDateDigits) return false;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') return false;
    }
    date = {DigitsAt(text, 0, 4), DigitsAt(text, 4, 2),  DigitsAt(text, 6, 2),
            DigitsAt(text, 8, 2), DigitsAt(text, 10, 2), DigitsAt(text, 12, 2)};
    return true;
}

std::wstring FormatLongCell(long value) { return Printed(L"%ld", value); }

std::wstring FormatRealCell(double value) { return Printed(L"%lf", value); }

// wcstol and wcstod read the leading number and stop at the first other character, so "12abc" is
// stored as "12" and "abc" as "0"; %lf prints six decimals, so "1.5" becomes "1.500000".
std::wstring StoredCellText(ZelCellFormat format, const std::wstring& typed) {
    switch (format) {
        case ZelCellFormat::kLong:
            return FormatLongCell(std::wcstol(typed.c_str(), nullptr, 10));
        case ZelCellFormat::kReal:
            return FormatRealCell(std::wcstod(typed.c_str(), nullptr));
        default:
            return typed;
    }
}

std::wstring DisplayedCellText(ZelCellFormat format, const std::wstring& stored) {
    ZelDateTime date;
    // A date text that fails to parse is shown unchanged rather than formatted.
    if (format == ZelCellFormat::kDate && ParseDateCell(stored, date)) {
        return Printed(L"%04d-%02d-%02d %02d:%02d:%02d", date.year, date.month, date.day, date.hour, date.minute,
                       date.second);
    }
    // An empty progress cell stays empty instead of showing a lone percent sign.
    if (format == ZelCellFormat::kProgress && !stored.empty()) return stored + L"%";
    return stored;
}

int CompareCells(ZelCellFormat format, const std::wstring& a, const std::wstring& b) {
    switch (format) {
        case ZelCellFormat::kLong:
        case ZelCellFormat::kProgress:
            // Progress cells are compared as whole numbers, the same as long cells.
            return CompareNumbers(std::wcstol(a.c_str(), nullptr, 10), std::wcstol(b.c_str(), nullptr, 10));
        case ZelCellFormat::kReal:
            return CompareNumbers(std::wcstod(a.c_str(), nullptr), std::wcstod(b.c_str(), nullptr));
        case ZelCellFormat::kDate:
            // Fourteen digits, most significant first: text order is time order.
            return a.compare(b);
        default:
            return CompareIgnoringCase(a, b);
    }
}

}  // namespace ZelGui
