/*
 * Tests the registry helpers. A table checks SplitRootKey, and the round trips write values under
 * a test key in HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE, read them back through the API and
 * through reg.exe, then delete them. RegQuery runs reg.exe with its output piped back, while
 * ReadString and KeyExists read the registry directly, so the checks do not go through the code
 * under test.
 */
#include "setup/win/registry.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const wchar_t* keyPath;
    HKEY root;
    const wchar_t* rest;
};

class SplitRootKeyTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitRootKeyTable, KnowsThreeRoots) {
    std::wstring keyPath = GetParam().keyPath;
    EXPECT_EQ(SplitRootKey(keyPath), GetParam().root) << ::testing::PrintToString(GetParam().keyPath);
    EXPECT_EQ(keyPath, GetParam().rest);
}

INSTANTIATE_TEST_SUITE_P(
    Roots, SplitRootKeyTable,
    ::testing::Values(SplitCase{L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmora", HKEY_LOCAL_MACHINE, L"SOFTWARE\\Velmora"},
                      SplitCase{L"hkey_current_user\\Software", HKEY_CURRENT_USER, L"Software"},
                      SplitCase{L"HKEY_CLASSES_ROOT\\.zor\\", HKEY_CLASSES_ROOT, L".zor\\"},
                      SplitCase{L"HKEY_CURRENT_USER\\", HKEY_CURRENT_USER, L""},
                      SplitCase{L"HKEY_USERS\\.DEFAULT", nullptr, L"HKEY_USERS\\.DEFAULT"},
                      SplitCase{L"HKLM\\SOFTWARE", nullptr, L"HKLM\\SOFTWARE"},
                      SplitCase{L"HKEY_LOCAL_MACHINE", nullptr, L"HKEY_LOCAL_MACHINE"},
                      SplitCase{L"HKEY_LOCAL_MACHINE2\\x", nullptr, L"HKEY_LOCAL_MACHINE2\\x"}));

// exitCode stays ~0u when the process never started.
struct ClientAnswer {
    DWORD exitCode;
    std::string output;
};

// The platform's own registry client, asked about the same prefix.
ClientAnswer RegQuery(const std::wstring& arguments) {
    // The pipe is made inheritable so the child can write to it; the read end is then made
    // non-inheritable so the child receives only the write end.
    SECURITY_ATTRIBUTES inheritable = {sizeof inheritable, nullptr, TRUE};
    HANDLE read = nullptr, write = nullptr;
    if (!CreatePipe(&read, &write, &inheritable, 0)) return {~0u, "no pipe"};
    SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = write;
    PROCESS_INFORMATION process = {};
    std::wstring commandLine = L"reg.exe query " + arguments;
    const BOOL started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                        nullptr, &startup, &process);
    // The parent closes its own copy of the write end before reading; otherwise ReadFile would not
    // see the pipe end once the child exits.
    CloseHandle(write);
    ClientAnswer answer = {~0u, {}};
    // The output is read until the pipe breaks or yields no bytes, and only then is the child
    // waited for, so output larger than the pipe's buffer cannot hold the child up.
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(read, buffer, sizeof buffer, &got, nullptr) && got) answer.output.append(buffer, got);
    CloseHandle(read);
    // Without a process there is nothing to wait for, and the answer keeps exitCode ~0u.
    if (!started) return answer;
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &answer.exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return answer;
}

std::wstring ReadString(HKEY root, const std::wstring& subKey, const wchar_t* name, DWORD* bytes) {
    // 256 characters. bytes goes in as the buffer size and comes back as the stored size,
    // terminator included.
    wchar_t data[256] = L"";
    DWORD type = 0;
    *bytes = sizeof data;
    HKEY key;
    if (RegOpenKeyExW(root, subKey.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return L"<no key>";
    const LONG result = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data), bytes);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS) return L"<no value>";
    // Each failure gives a marker text that none of the tested values hold, so a failed EXPECT_EQ
    // shows which step went wrong.
    return type == REG_SZ ? data : L"<not REG_SZ>";
}

bool KeyExists(HKEY root, const std::wstring& subKey) {
    HKEY key;
    if (RegOpenKeyExW(root, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

class RegistryRoundTrip : public ::testing::TestWithParam<const wchar_t*> {};

TEST_P(RegistryRoundTrip, WritesAndRemovesWhatTheClientSees) {
    const std::wstring rootName = GetParam();
    // tree is the part deleted at the end; Product, and Nested below it, lie under it.
    const std::wstring tree = L"Software\\ZorSetupTest";
    std::wstring subKey = rootName + L"\\" + tree + L"\\Product";
    // Splitting the full text also exercises SplitRootKey, and root is then used for every direct
    // call.
    const HKEY root = SplitRootKey(subKey);
    const std::wstring path = L"\"C:\\Program Files\\Velmora\\zortray.exe\"";
    // A name with non-ASCII characters checks that the wide text is stored and read back
    // unchanged.
    const std::wstring name = L"Korvane \u6280\u672F\u9884\u89C8\u7248";

    HKEY key = nullptr;
    ASSERT_EQ(CreateKeyForWriting(root, subKey, &key), ERROR_SUCCESS);
    EXPECT_TRUE(SetStringValue(key, L"zortray", path));
    EXPECT_TRUE(SetStringValue(key, L"DisplayName", name));
    RegCloseKey(key);
    // Creating Nested gives the tree a second level, so the final DeleteKeyTree must remove more
    // than one key.
    ASSERT_EQ(CreateKeyForWriting(root, subKey + L"\\Nested", &key), ERROR_SUCCESS);
    RegCloseKey(key);
    ASSERT_EQ(OpenKeyForWriting(root, subKey, &key), ERROR_SUCCESS);
    RegCloseKey(key);

    DWORD bytes = 0;
    EXPECT_EQ(ReadString(root, subKey, L"zortray", &bytes), path);
    // The stored size includes the terminator: two bytes per character plus two.
    EXPECT_EQ(bytes, 2 * (path.size() + 1));
    EXPECT_EQ(ReadString(root, subKey, L"DisplayName", &bytes), name);
    // reg.exe takes the key with its root name, quoted as a single argument.
    const std::wstring clientKey = L"\"" + rootName + L"\\" + tree + L"\\Product\"";
    const ClientAnswer seen = RegQuery(clientKey + L" /v zortray");
    EXPECT_EQ(seen.exitCode, 0u) << seen.output;
    EXPECT_NE(seen.output.find("REG_SZ"), std::string::npos) << seen.output;
    // The client's output is read as narrow text, so the path is searched for as a char string.
    EXPECT_NE(seen.output.find("C:\\Program Files\\Velmora\\zortray.exe"), std::string::npos) << seen.output;

    DeleteValue(root, subKey, L"zortray");
    EXPECT_EQ(ReadString(root, subKey, L"zortray", &bytes), L"<no value>");
    EXPECT_EQ(ReadString(root, subKey, L"DisplayName", &bytes), name);
    // A nonzero exit code from reg shows that the value is no longer found.
    EXPECT_NE(RegQuery(clientKey + L" /v zortray").exitCode, 0u);

    // Deleting tree, the parent of the written key, takes Product and Nested with it.
    DeleteKeyTree(root, tree);
    EXPECT_FALSE(KeyExists(root, tree));
    EXPECT_NE(RegQuery(clientKey).exitCode, 0u);
}

INSTANTIATE_TEST_SUITE_P(Roots, RegistryRoundTrip, ::testing::Values(L"HKEY_CURRENT_USER", L"HKEY_LOCAL_MACHINE"));

TEST(Registry, AnUnknownRootWritesAndRemovesNothing) {
    // HKEY_USERS is not one of the three roots, so SplitRootKey gives nullptr and leaves the text
    // whole.
    std::wstring subKey = L"HKEY_USERS\\.DEFAULT\\Software\\ZorSetupTest";
    const HKEY root = SplitRootKey(subKey);
    HKEY key = nullptr;
    EXPECT_NE(CreateKeyForWriting(root, subKey, &key), ERROR_SUCCESS);
    EXPECT_NE(OpenKeyForWriting(root, subKey, &key), ERROR_SUCCESS);
    // Neither call touched key, so it is still null, and SetStringValue refuses a null key.
    EXPECT_EQ(key, nullptr);
    EXPECT_FALSE(SetStringValue(key, L"name", L"text"));
    DeleteValue(root, subKey, L"name");
    DeleteKeyTree(root, subKey);
    // The test key must not exist, and its parent must still be there, so HKEY_USERS was left as
    // it was.
    EXPECT_FALSE(KeyExists(HKEY_USERS, L".DEFAULT\\Software\\ZorSetupTest"));
    EXPECT_TRUE(KeyExists(HKEY_USERS, L".DEFAULT\\Software"));
}

TEST(Registry, DeleteKeyTreeRefusesTheRootItself) {
    HKEY key = nullptr;
    ASSERT_EQ(CreateKeyForWriting(HKEY_CURRENT_USER, L"Software\\ZorSetupSurvivor", &key), ERROR_SUCCESS);
    RegCloseKey(key);
    // Both forms name the root itself and are refused; the survivor key shows that nothing below
    // HKEY_CURRENT_USER went.
    DeleteKeyTree(HKEY_CURRENT_USER, L"");
    DeleteKeyTree(HKEY_CURRENT_USER, L"\\");
    EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, L"Software\\ZorSetupSurvivor"));
    // Cleans up, and shows that the same call with a real sub-key does delete it.
    DeleteKeyTree(HKEY_CURRENT_USER, L"Software\\ZorSetupSurvivor");
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, L"Software\\ZorSetupSurvivor"));
}

}  // namespace
