// Any sequence of UTF-16 units parses without fault, and every stored key
// is non-empty and already folded.
#include "app/cmd_line_parser.h"

#include <cstdint>
#include <cstdlib>
#include <cwctype>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::wstring text;
    for (size_t i = 0; i + 1 < size; i += 2) {
        text.push_back(static_cast<wchar_t>(data[i] | (data[i + 1] << 8)));
    }
    CCmdLineParser parser;
    parser.Parse(text.c_str());
    for (const auto& entry : parser.Switches()) {
        if (entry.first.empty()) std::abort();
        for (wchar_t c : entry.first) {
            if (c >= L'A' && c <= L'Z') std::abort();
        }
        if (!parser.HasSwitch(entry.first)) std::abort();
    }
    return 0;
}
