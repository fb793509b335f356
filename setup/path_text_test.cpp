/*
 * Runs each text step of path normalisation over a table of inputs and expected outputs, one
 * parameterised case per row.
 */
#include "setup/path_text.h"

#include <gtest/gtest.h>

namespace {

using Step = void (*)(std::wstring&);

// These wrappers give every step the one Step signature, fixing Unquote's flag for each of its two
// variants.
void Trim(std::wstring& text) { TrimWhiteSpace(text); }
void TrimLeading(std::wstring& text) { TrimLeadingWhiteSpace(text); }
void UnquoteOnly(std::wstring& text) { Unquote(text, false); }
void UnquoteAndTrim(std::wstring& text) { Unquote(text, true); }
void StripPrefix(std::wstring& text) { StripLongPathPrefix(text); }
void Slashes(std::wstring& text) { ForwardSlashesToBackslashes(text); }

struct Case {
    const char* step;
    Step apply;
    const wchar_t* input;
    const wchar_t* expected;
};

// Names a case by its step only; the failure message adds the input.
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.step; }

class PathTextTable : public ::testing::TestWithParam<Case> {};

TEST_P(PathTextTable, TransformsTheText) {
    // Each case works on its own copy of the input, because the steps change the string in place.
    std::wstring text = GetParam().input;
    GetParam().apply(text);
    EXPECT_EQ(text, GetParam().expected) << GetParam().step << " of \"" << ::testing::PrintToString(GetParam().input)
                                         << "\"";
}

// Unquote needs a quote at both ends with nothing outside them. A lone quote and a leading blank
// both leave the text as it is, and "\"a\" \"b\"" loses only its outer pair. Unquote-and-trim on
// unquoted text trims nothing. StripLongPathPrefix keeps texts too short for "X:" or "UNC\", a
// digit or a non-ASCII letter, a volume name, forward slashes, the "\\.\" device prefix and a
// prefix not at the start. It accepts "unc" in lower case.
INSTANTIATE_TEST_SUITE_P(
    Steps, PathTextTable,
    ::testing::Values(
        Case{"trim", Trim, L" \t C:\\a b \r\n", L"C:\\a b"},
        Case{"trim", Trim, L"C:\\a  ", L"C:\\a"},
        Case{"trim", Trim, L"  C:\\a", L"C:\\a"},
        Case{"trim", Trim, L" \t ", L""},
        Case{"trim", Trim, L"", L""},
        // Ideographic space is no ASCII white space.
        Case{"trim", Trim, L"\u3000C:\\a", L"\u3000C:\\a"},
        Case{"trim leading", TrimLeading, L"  \"C:\\a\" x ", L"\"C:\\a\" x "},
        Case{"unquote", UnquoteOnly, L"\" C:\\a b \"", L" C:\\a b "},
        Case{"unquote", UnquoteOnly, L"\"\"", L""},
        Case{"unquote", UnquoteOnly, L"\"", L"\""},
        Case{"unquote", UnquoteOnly, L"\"C:\\a", L"\"C:\\a"},
        Case{"unquote", UnquoteOnly, L" \"C:\\a\"", L" \"C:\\a\""},
        Case{"unquote", UnquoteOnly, L"\"a\" \"b\"", L"a\" \"b"},
        Case{"unquote and trim", UnquoteAndTrim, L"\" C:\\a b \"", L"C:\\a b"},
        Case{"unquote and trim", UnquoteAndTrim, L" C:\\a ", L" C:\\a "},
        Case{"strip prefix", StripPrefix, L"\\\\?\\D:\\data", L"D:\\data"},
        Case{"strip prefix", StripPrefix, L"\\\\?\\d:", L"d:"},
        Case{"strip prefix", StripPrefix, L"\\\\?\\D", L"\\\\?\\D"},
        Case{"strip prefix", StripPrefix, L"\\\\?\\1:\\x", L"\\\\?\\1:\\x"},
        Case{"strip prefix", StripPrefix, L"\\\\?\\\u00C4:\\x", L"\\\\?\\\u00C4:\\x"},
        Case{"strip prefix", StripPrefix, L"\\\\?\\UNC\\server\\share\\dir", L"\\\\server\\share\\dir"},
        Case{"strip prefix", StripPrefix, L"\\\\?\\unc\\server", L"\\\\server"},
        Case{"strip prefix", StripPrefix, L"\\\\?\\UNC\\", L"\\\\"},
        Case{"strip prefix", StripPrefix, L"\\\\?\\UNC", L"\\\\?\\UNC"},
        Case{"strip prefix", StripPrefix, L"\\\\?\\Volume{0f3c2a10-1b2c-4d5e-8f90-a1b2c3d4e5f6}\\x",
             L"\\\\?\\Volume{0f3c2a10-1b2c-4d5e-8f90-a1b2c3d4e5f6}\\x"},
        Case{"strip prefix", StripPrefix, L"//?/D:/data", L"//?/D:/data"},
        Case{"strip prefix", StripPrefix, L"\\\\.\\D:\\data", L"\\\\.\\D:\\data"},
        Case{"strip prefix", StripPrefix, L"C:\\\\?\\D:", L"C:\\\\?\\D:"},
        Case{"slashes", Slashes, L"C:/a/b\\c/", L"C:\\a\\b\\c\\"},
        Case{"slashes", Slashes, L"//server/share", L"\\\\server\\share"}));

}  // namespace
