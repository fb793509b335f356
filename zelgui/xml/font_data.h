// The font description of the "Fonts" section ("face,charset,height,width,
// weight,italic,underline") as the fields of a logical font. Pure; any text
// yields a description (malformed parts stay 0).
#pragma once

#include <cstdint>
#include <string>

namespace ZelGui {

constexpr size_t kMaxFaceLength = 31;  // the logical font's face holds 31 characters and a terminator
constexpr uint8_t kDefaultCharset = 1;

struct ZelFontData {
    std::wstring face;
    uint8_t charset = 0;
    int32_t height = 0;
    int32_t width = 0;
    int32_t weight = 0;
    uint8_t italic = 0;
    uint8_t underline = 0;
};

// Charset names like "GB2312_CHARSET", any case; unknown names give kDefaultCharset.
uint8_t CharsetFromName(const std::wstring& name);

// Without two commas the description is all zero, weight included.
ZelFontData ParseFontData(const std::wstring& data);

}  // namespace ZelGui
