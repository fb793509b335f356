/*
 * Checks the cell text functions with table-driven cases: the fourteen-digit date form and the
 * texts that do not parse, the one form the numeric editors store, how each format shows a stored
 * text, and the order each format gives. Each loop prints its input on failure, so the failing row
 * of a table can be told apart.
 */
#include "zelgui/list/cell_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace ZelGui {
namespace {

TEST(CellTextTest, DatesAreFourteenZeroPaddedDigitsAndReadBack) {
    const ZelDateTime date{2026, 3, 7, 9, 5, 0};
    EXPECT_EQ(L"20260307090500", FormatDateCell(date));
    ZelDateTime read;
    ASSERT_TRUE(ParseDateCell(L"20260307090500", read));
    EXPECT_EQ(date, read);
    // Thirteen digits, fifteen digits, a date with separators and the empty text must all be
    // refused: only exactly fourteen digits read back as a date.
    for (const wchar_t* notADate : {L"2026030709050", L"202603070905001", L"2026-3-7 9:05", L""}) {
        EXPECT_FALSE(ParseDateCell(notADate, read)) << testing::PrintToString(notADate);
    }
}

// Long keeps the leading sign and stops at the first non-digit, so " -7kg" stores "-7" and "abc"
// stores "0". Real writes six decimals even for exponent input ("-0.25e1" becomes "-2.500000").
// Text keeps its spaces.
TEST(CellTextTest, NumericEditorsStoreTheirOneForm) {
    const struct {
        ZelCellFormat format;
        const wchar_t* typed;
        const wchar_t* stored;
    } cases[] = {
        {ZelCellFormat::kLong, L"42", L"42"},
        {ZelCellFormat::kLong, L" -7kg", L"-7"},
        {ZelCellFormat::kLong, L"abc", L"0"},
        {ZelCellFormat::kReal, L"3.5", L"3.500000"},
        {ZelCellFormat::kReal, L"-0.25e1", L"-2.500000"},
        {ZelCellFormat::kText, L" as typed ", L" as typed "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.stored, StoredCellText(c.format, c.typed)) << testing::PrintToString(c.typed);
}

// A date that does not parse ("soon") shows as stored, an empty progress text gets no percent
// sign, and a Long column shows date-like digits unchanged.
TEST(CellTextTest, CellsShowDatesWithSeparatorsAndProgressInPercent) {
    const struct {
        ZelCellFormat format;
        const wchar_t* stored;
        const wchar_t* shown;
    } cases[] = {
        {ZelCellFormat::kDate, L"20260307090500", L"2026-03-07 09:05:00"},
        {ZelCellFormat::kDate, L"soon", L"soon"},
        {ZelCellFormat::kProgress, L"40", L"40%"},
        {ZelCellFormat::kProgress, L"", L""},
        {ZelCellFormat::kLong, L"20260307090500", L"20260307090500"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shown, DisplayedCellText(c.format, c.stored)) << testing::PrintToString(c.stored);
}

// CompareCells promises only a sign, so its result is reduced to -1, 0 or 1 before it is compared
// with the table.
int Sign(int value) { return (value > 0) - (value < 0); }

// Long, Real and Progress order by value, so "9" comes before "10" and "100" after "20". Text
// ignores case and puts a prefix first.
TEST(CellTextTest, ComparisonFollowsTheColumnFormat) {
    const struct {
        ZelCellFormat format;
        const wchar_t* a;
        const wchar_t* b;
        int order;
    } cases[] = {
        {ZelCellFormat::kLong, L"9", L"10", -1},
        {ZelCellFormat::kLong, L"-3", L"-3", 0},
        {ZelCellFormat::kReal, L"2.5", L"10.0", -1},
        {ZelCellFormat::kProgress, L"100", L"20", 1},
        {ZelCellFormat::kText, L"apple", L"Banana", -1},
        {ZelCellFormat::kText, L"ab", L"AB", 0},
        {ZelCellFormat::kText, L"ab", L"abc", -1},
        {ZelCellFormat::kDate, L"20251231235959", L"20260101000000", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.order, Sign(CompareCells(c.format, c.a, c.b)))
            << testing::PrintToString(c.a) << " vs " << testing::PrintToString(c.b);
    }
}

}  // namespace
}  // namespace ZelGui
