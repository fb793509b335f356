// Font descriptions of the "Fonts" section and the charset names.
#include "zelgui/xml/font_data.h"

#include <gtest/gtest.h>

namespace ZelGui {
namespace {

// Rows cover a missing trailing field (underline stays 0), spaces and a lowercase charset name,
// and an explicit weight 0 becoming 400. Others cover an unknown charset giving 1, a scan stopped
// by "x", and 256 and 257 narrowed to 0 and 1. Texts with fewer than two commas give an all-zero
// description with charset 0 and weight 0, and a 36-character face is cut to 31.
TEST(FontData, Descriptions) {
    const struct {
        const wchar_t* data;
        const wchar_t* face;
        uint8_t charset;
        int32_t height, width, weight;
        uint8_t italic, underline;
    } cases[] = {
        {L"\u5B8B\u4F53,GB2312_CHARSET,-12,0,400,1", L"\u5B8B\u4F53", 134, -12, 0, 400, 1, 0},
        {L"\u5B8B\u4F53,GB2312_CHARSET,-12,0,700,0", L"\u5B8B\u4F53", 134, -12, 0, 700, 0, 0},
        {L"Tahoma,gb2312_charset, 11 , 2 , 0 , 0 , 1 ", L"Tahoma", 134, 11, 2, 400, 0, 1},
        {L"Arial,NOT_A_CHARSET,14", L"Arial", 1, 14, 0, 400, 0, 0},
        {L"Arial,ANSI_CHARSET,14,x,700", L"Arial", 0, 14, 0, 400, 0, 0},
        {L"Arial,SYMBOL_CHARSET,", L"Arial", 2, 0, 0, 400, 0, 0},
        {L"Arial,SYMBOL_CHARSET,1,2,3,256,257", L"Arial", 2, 1, 2, 3, 0, 1},
        {L"NoComma", L"", 0, 0, 0, 0, 0, 0},
        {L"Arial,ANSI_CHARSET", L"", 0, 0, 0, 0, 0, 0},
        {L"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789,ANSI_CHARSET,9", L"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", 0, 9, 0, 400, 0, 0},
    };
    for (const auto& c : cases) {
        // Wide strings are not printed, so the row is identified by its expected height and face
        // length.
        SCOPED_TRACE(testing::Message() << "case with height " << c.height << " face length " << wcslen(c.face));
        const ZelFontData font = ParseFontData(c.data);
        EXPECT_EQ(c.face, font.face);
        EXPECT_EQ(c.charset, font.charset);
        EXPECT_EQ(c.height, font.height);
        EXPECT_EQ(c.width, font.width);
        EXPECT_EQ(c.weight, font.weight);
        EXPECT_EQ(c.italic, font.italic);
        EXPECT_EQ(c.underline, font.underline);
    }
}

TEST(FontData, CharsetNamesInAnyCase) {
    const std::pair<const wchar_t*, uint8_t> cases[] = {
        {L"DEFAULT_CHARSET", 1},   {L"ansi_charset", 0},      {L"Baltic_Charset", 186},  {L"CHINESEBIG5_CHARSET", 136},
        {L"EASTEUROPE_CHARSET", 238}, {L"GB2312_CHARSET", 134}, {L"GREEK_CHARSET", 161},  {L"HANGUL_CHARSET", 129},
        {L"MAC_CHARSET", 77},      {L"THAI_CHARSET", 222},    {L"OEM_CHARSET", 255},     {L"RUSSIAN_CHARSET", 204},
        {L"SHIFTJIS_CHARSET", 128}, {L"SYMBOL_CHARSET", 2},   {L"TURKISH_CHARSET", 162}, {L"VIETNAMESE_CHARSET", 163},
        {L"JOHAB_CHARSET", 130},   {L"ARABIC_CHARSET", 178},  {L"HEBREW_CHARSET", 177},  {L"GB2312", 1},
        {L"GB2312_CHARSETX", 1},   {L"", 1},
    };
    // The name is narrowed character by character for the failure message, which suits the ASCII
    // names used here; a prefix, a longer name and the empty name all fall back to 1.
    for (const auto& [name, value] : cases) EXPECT_EQ(value, CharsetFromName(name)) << std::string(name, name + wcslen(name));
}

}  // namespace
}  // namespace ZelGui
