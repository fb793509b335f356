/*
 * Pins down both name checks with sample names. The reader's check lets through names Windows may
 * fail to store, such as "a|b", empty parts or an empty name, but refuses every form that escapes
 * the folder. The packer's check refuses those too.
 */
#include "package/entry_name.h"

#include <gtest/gtest.h>

namespace package {
namespace {

TEST(EntryName, NamesThatCouldLeadOutOfTheFolderAreRefused) {
    for (const wchar_t* inside : {L"setup.xml", L"images\\logo.png", L"a\\b\\c.d", L"..data", L"\u4E2D\u6587.txt",
                                  L"console.txt", L"com10", L"nul\u4E2D.txt", L"a|b", L"dir\\", L"a\\\\b", L""}) {
        EXPECT_TRUE(IsSafeEntryName(inside)) << inside;
    }
    for (const wchar_t* outside : {L"\\windows\\evil.dll", L"\\\\server\\share\\x", L"C:\\x", L"C:x", L"a:stream",
                                   L"..\\x", L"a\\..\\..\\x", L"a\\..", L"a/b", L"/x", L".. \\x", L"a\\...\\x",
                                   L"CON", L"a\\nul.txt", L"Com1.log", L"lpt9 .txt"}) {
        EXPECT_FALSE(IsSafeEntryName(outside)) << outside;
    }
}

// The packer also refuses what Windows would refuse to create, while the
// reader leaves those to fail alone.
TEST(EntryName, ThePackerAcceptsOnlyNamesWindowsCanStore) {
    for (const char* storable : {"setup.xml", "images\\logo.png", "\xE4\xB8\xAD\xE6\x96\x87.txt", "..data"}) {
        EXPECT_TRUE(IsStorableUtf8EntryName(storable)) << storable;
    }
    for (const char* refused : {"", "dir\\", "a\\\\b", "a|b", "a*", "a?", "a\"b", "a<b", "a>b", "tab\tname",
                                "..\\x", "C:\\x", "nul"}) {
        EXPECT_FALSE(IsStorableUtf8EntryName(refused)) << refused;
    }
}

}  // namespace
}  // namespace package
