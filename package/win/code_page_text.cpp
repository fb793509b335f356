/*
 * Converts 8-bit bytes to UTF-16 with two MultiByteToWideChar calls: one to measure, one to fill.
 */
#include "package/win/code_page_text.h"

bool Widen(const std::string& bytes, UINT codePage, DWORD flags, std::wstring& text) {
    text.clear();
    // Empty input gives empty text and true without calling the API.
    if (bytes.empty()) return true;
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
    if (length <= 0) return false;
    text.assign(length, L'\0');
    MultiByteToWideChar(codePage, flags, bytes.data(), size, &text[0], length);
    return true;
}

std::wstring FromThreadCodePage(const std::string& bytes) {
    std::wstring text;
    Widen(bytes, CP_THREAD_ACP, 0, text);
    return text;
}
