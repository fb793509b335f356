/*
 * Does the same two conversions on Windows by going through UTF-16. MultiByteToWideChar widens the
 * text from the source code page, then WideCharToMultiByte narrows it to the target. Each step
 * calls the API twice, first to measure and then to fill. Invalid or inexact text throws
 * std::runtime_error, and empty input returns empty without calling the API.
 */
#include <windows.h>

#include <stdexcept>

#include "tools/zorpack/codepage.h"

namespace zorpack {
namespace {

std::wstring ToWide(const std::string& bytes, unsigned codePage) {
    if (bytes.empty()) return std::wstring();
    const int size = static_cast<int>(bytes.size());
    // MB_ERR_INVALID_CHARS makes malformed bytes fail this measuring call instead of becoming
    // replacement characters.
    const int length = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length <= 0) throw std::runtime_error("is not valid text in code page " + std::to_string(codePage));
    std::wstring wide(length, L'\0');
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, &wide[0], length);
    return wide;
}

std::string FromWide(const std::wstring& wide, unsigned codePage) {
    if (wide.empty()) return std::string();
    const int size = static_cast<int>(wide.size());
    const bool utf8 = codePage == CP_UTF8;
    // UTF-8 accepts neither the best-fit flag nor the used-default pointer, so both are set only
    // for other code pages. With them, a character that would be approximated or replaced by the
    // default character makes the conversion throw.
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* defaultFlag = utf8 ? nullptr : &usedDefault;
    const int length = WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, defaultFlag);
    if (length <= 0 || usedDefault) throw std::runtime_error("has no exact form in code page " + std::to_string(codePage));
    std::string bytes(length, '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), size, &bytes[0], length, nullptr, nullptr);
    return bytes;
}

}  // namespace

std::string Utf8ToCodePage(const std::string& utf8, unsigned codePage) {
    return FromWide(ToWide(utf8, CP_UTF8), codePage);
}

std::string CodePageToUtf8(const std::string& bytes, unsigned codePage) {
    return FromWide(ToWide(bytes, codePage), CP_UTF8);
}

}  // namespace zorpack
