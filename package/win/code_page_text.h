// 8-bit text to UTF-16 for names and scripts that travel in a code page:
// package entry names, the setup script. Conversion never fails loudly;
// bytes that are no text come back empty or as the system reads them.
#pragma once

#include <windows.h>

#include <string>

// False for bytes that are not text in |codePage| under |flags|.
bool Widen(const std::string& bytes, UINT codePage, DWORD flags, std::wstring& text);

// As this system reads the bytes (CP_THREAD_ACP): a package made for another
// code page still installs, its names and script read as they always were.
std::wstring FromThreadCodePage(const std::string& bytes);
