// The package reader over a real setup program: the packer library writes a
// package into the real program (the stub path is the first argument), and
// the reader extracts it from that file loaded as a data module.
#include "package/win/self_extractor.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <random>

#include "package/name_table.h"
#include "package/toc.h"
#include "tools/zorpack/file_collector.h"
#include "tools/zorpack/packer.h"
#include "tools/zorpack/pe_resources.h"

namespace {

namespace fs = std::filesystem;

// The stub program path from the first argument, made absolute by main. PackTo copies it into
// every pack, and two tests load it bare as a module that holds no package.
fs::path g_stub;

// One payload file: its name as the package stores it, with backslash separators, and its exact
// bytes. Tests compare extracted files against a fresh Payload() call.
struct PayloadFile {
    std::wstring name;  // package name
    std::string bytes;
};

// Non-ASCII names in whatever ANSI code page this run has.
std::wstring NativeName() {
    // Returns a name the run's ANSI code page can represent, so packing with GetACP() keeps it
    // intact. The folder part also makes the entry need a subfolder.
    return GetACP() == 936 ? L"\u4E2D\u6587\\\u8BF4\u660E.txt" : L"caf\u00E9\\na\u00EFve.txt";
}

// Appends |line| until the text reaches |size|, then cuts it to exactly |size|, so the last copy
// may be partial. Example: 6718 with a 30-character line takes 224 copies (6720) and drops the
// final "\r\n". A size of 0 gives an empty string.
std::string Text(size_t size, const char* line) {
    std::string text;
    while (text.size() < size) text += line;
    text.resize(size);
    return text;
}

// Seeded mt19937, so the same seed yields the same bytes on every call and Payload() can be
// rebuilt for comparison. Each byte is the low 8 bits of one draw.
std::string Noise(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// The order is relied on. Entry 0 is the setup script, which VerifyPackage demands. Tests address
// readme.txt, bin\core.bin and docs\guide.txt as indexes 1 to 3, and edit resources by those same
// numbers. The empty and 55-byte files cover the smallest streams.
std::vector<PayloadFile> Payload() {
    return {
        {L"setup.xml", "<zorsetupbuilder outputfile=\"x.exe\"><files/></zorsetupbuilder>\r\n"},
        {L"readme.txt", Text(6718, "Licence text, our own words.\r\n")},
        {L"bin\\core.bin", Noise(300000, 7)},
        {L"docs\\guide.txt", Text(900000, "A guide line that repeats, with numbers 0123456789.\n")},
        {NativeName(), Text(55, "tiny ")},
        {L"empty.dat", ""},
    };
}

// Creates parent folders first. Binary mode keeps "\r\n" as written, and an existing file is
// truncated.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string, so tests for absent files compare
// cleanly.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Gives the UTF-8, forward-slash form used for BuildScript patterns and for readable gtest failure
// messages.
std::string Utf8(const std::wstring& name) {
    std::string slashed = fs::path(name).u8string();
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    return slashed;
}

// Decodes bytes with the thread's ANSI code page, the way a name read only from the table of
// contents is expected to be decoded. The zeroed buffer and the 63-character cap keep the result
// null-terminated, so names must stay short.
std::wstring FromBytes(const std::string& bytes) {
    wchar_t wide[64] = {};
    MultiByteToWideChar(CP_THREAD_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), wide, 63);
    return wide;
}

// Every file the tests make lives under this one temporary folder. SetUpTestSuite wipes it once
// per run.
fs::path Root() { return fs::temp_directory_path() / "zor_reader"; }

// Only stub and output are set; every other packer option keeps its default.
zorpack::PackOptions PackTo(const fs::path& output) {
    zorpack::PackOptions options;
    options.stub = g_stub;
    options.output = output;
    return options;
}

// Writes each payload file under |base|. setup.xml doubles as the build script's own path.
// setup.xml and readme.txt get no pattern, yet the tests expect them as entries 0 and 1. Names are
// encoded in this system's code page.
fs::path PackPayload() {
    const fs::path base = Root() / "payload";
    zorpack::BuildScript script;
    script.path = base / "setup.xml";
    for (const PayloadFile& file : Payload()) {
        WriteBytes(base / fs::path(file.name), file.bytes);
        if (file.name != L"setup.xml" && file.name != L"readme.txt") script.patterns.push_back(Utf8(file.name));
    }
    const fs::path output = Root() / "packed.exe";
    zorpack::WritePackage(zorpack::CollectFiles(script, base, GetACP()), PackTo(output));
    return output;
}

// Rewrites the package's resources through |edit| into a new program file.
fs::path EditedPackage(const fs::path& source, const char* name,
                       const std::function<void(std::vector<zorpack::Resource>&)>& edit) {
    // Round-trips the program's resources through ReadResources and WriteResources. The edited
    // copy is written under its own name, so the shared s_packed is never changed.
    const std::string bytes = ReadBytes(source);
    const std::vector<uint8_t> image(bytes.begin(), bytes.end());
    std::vector<zorpack::Resource> resources = zorpack::ReadResources(image);
    edit(resources);
    const std::vector<uint8_t> edited = zorpack::WriteResources(image, resources);
    const fs::path output = Root() / name;
    WriteBytes(output, std::string(edited.begin(), edited.end()));
    return output;
}

// Matches both the "FILES" type and the name. It throws when nothing matches, so a test fails
// instead of silently editing nothing.
zorpack::Resource& FindFilesResource(std::vector<zorpack::Resource>& resources, const zorpack::ResourceName& name) {
    for (zorpack::Resource& resource : resources) {
        if (resource.type == zorpack::ResourceString("FILES") && resource.name == name) return resource;
    }
    throw std::runtime_error("resource not found");
}

// What an older packer wrote: the table of contents alone names the entries.
void DropNameTable(std::vector<zorpack::Resource>& resources) {
    // Removes every resource named "NAMES", whatever its type.
    resources.erase(std::remove_if(resources.begin(), resources.end(),
                                   [](const zorpack::Resource& r) { return r.name == zorpack::ResourceString("NAMES"); }),
                    resources.end());
}

// Also drops the name table, so the reader can only name entries from the new rows. Otherwise
// stale names from the table would override them.
void ReplaceToc(std::vector<zorpack::Resource>& resources, const std::vector<package::TocEntry>& entries) {
    FindFilesResource(resources, zorpack::ResourceString("TOC")).data = package::EncodeToc(entries);
    DropNameTable(resources);
}

// Replaces only the name table. The table of contents keeps its rows and their byte names.
void ReplaceNames(std::vector<zorpack::Resource>& resources, const std::vector<std::string>& utf8Names) {
    FindFilesResource(resources, zorpack::ResourceString("NAMES")).data = package::EncodeNameTable(utf8Names);
}

// Loads a program file for the reader and frees it on destruction. The handle is null when loading
// fails. The path is kept to pass as the reader's programPath.
class Module {
public:
    // LOAD_LIBRARY_AS_DATAFILE maps the file for its resources without running any of its code.
    explicit Module(const fs::path& file)
        : m_handle(LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)), m_path(file.wstring()) {}
    ~Module() {
        if (m_handle) FreeLibrary(m_handle);
    }
    HMODULE Handle() const { return m_handle; }
    const std::wstring& Path() const { return m_path; }

private:
    HMODULE m_handle;
    std::wstring m_path;
};

// Records each callback's code and entry name in call order. Record has the
// ExtractProgressCallback signature and receives the log as userData. Its 0 result is ignored.
struct CallbackLog {
    std::vector<std::pair<uint32_t, std::wstring>> calls;
    static int Record(uint32_t code, const PackageEntry& entry, void* self) {
        static_cast<CallbackLog*>(self)->calls.emplace_back(code, entry.name);
        return 0;
    }
};

class SelfExtractorTest : public ::testing::Test {
protected:
    // Runs once per suite: clears Root() and packs one package that every test either reads or
    // copies and edits.
    static void SetUpTestSuite() {
        fs::remove_all(Root());
        s_packed = PackPayload();
    }
    // Removes the folder and leaves it absent. Stale output from an earlier run cannot pass a
    // test, and extraction must create the folder itself.
    fs::path FreshFolder(const char* name) {
        const fs::path folder = Root() / name;
        fs::remove_all(folder);
        return folder;
    }
    static fs::path s_packed;
};
fs::path SelfExtractorTest::s_packed;

// Expects one kBeforeEntry and one kAfterEntry call per entry, from the last entry to the first.
// With six entries that is 12 calls, starting with kBeforeEntry for "empty.dat".
TEST_F(SelfExtractorTest, ExtractAllWritesEveryEntryLastToFirst) {
    Module module(s_packed);
    ASSERT_TRUE(module.Handle());
    CSelfExtractor reader(module.Handle(), module.Path());
    const fs::path folder = FreshFolder("all");
    CallbackLog log;
    // No trailing backslash: the reader adds it.
    ASSERT_EQ(reader.ExtractAll(folder.wstring(), &CallbackLog::Record, &log), package::kSuccess);

    const std::vector<PayloadFile> payload = Payload();
    ASSERT_EQ(reader.EntryCount(), payload.size());
    std::vector<std::pair<uint32_t, std::wstring>> expected;
    // Counts k from size-1 down to 0. The post-decrement in the test stops at zero without
    // wrapping the unsigned index.
    for (size_t k = payload.size(); k-- > 0;) {
        expected.emplace_back(package::kBeforeEntry, payload[k].name);
        expected.emplace_back(package::kAfterEntry, payload[k].name);
    }
    EXPECT_EQ(log.calls, expected);
    for (size_t k = 0; k < payload.size(); ++k) {
        // The rows keep package order even though extraction ran in reverse.
        EXPECT_EQ(reader.Entry(k).name, payload[k].name);
        EXPECT_EQ(reader.Entry(k).unpackedSize, payload[k].bytes.size());
        EXPECT_EQ(ReadBytes(folder / fs::path(payload[k].name)), payload[k].bytes) << Utf8(payload[k].name);
    }
}

TEST_F(SelfExtractorTest, LoadingTheTableTwiceGivesTheSameRows) {
    Module module(s_packed);
    CSelfExtractor reader(module.Handle(), module.Path());
    ASSERT_EQ(reader.LoadToc(), package::kSuccess);
    std::vector<std::wstring> first;
    for (uint32_t k = 0; k < reader.EntryCount(); ++k) first.push_back(reader.Entry(k).name);
    ASSERT_EQ(reader.LoadToc(), package::kSuccess);
    for (uint32_t k = 0; k < reader.EntryCount(); ++k) EXPECT_EQ(reader.Entry(k).name, first[k]);
}

// A file the reader cannot open must fail only that entry. Extraction goes on to later entries,
// and the old content is untouched.
TEST_F(SelfExtractorTest, AFileHeldOpenFailsOnlyItsOwnEntry) {
    Module module(s_packed);
    CSelfExtractor reader(module.Handle(), module.Path());
    const fs::path folder = FreshFolder("locked");
    const fs::path held = folder / "bin" / "core.bin";
    WriteBytes(held, "old");
    // No sharing at all: the reader's CreateFileW must fail on it.
    HANDLE handle = CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    CallbackLog log;
    EXPECT_EQ(reader.ExtractAll(folder.wstring(), &CallbackLog::Record, &log), package::kExtractFailed);
    CloseHandle(handle);

    EXPECT_EQ(ReadBytes(held), "old");
    EXPECT_EQ(reader.LastFailure().problem, package::ExtractProblem::kWriteFailed);
    EXPECT_EQ(fs::path(reader.LastFailure().target), held);
    // The failed entry gets kBeforeEntry but never kAfterEntry.
    const auto calls = std::count(log.calls.begin(), log.calls.end(), std::make_pair(uint32_t(package::kAfterEntry), std::wstring(L"bin\\core.bin")));
    EXPECT_EQ(calls, 0);
    // 2 * 6 - 1 = 11 calls: every entry's pair except core.bin's missing kAfterEntry. The pairs
    // for readme.txt and setup.xml, which come after core.bin in reverse order, show extraction
    // continued.
    EXPECT_EQ(log.calls.size(), 2 * Payload().size() - 1);
    EXPECT_EQ(ReadBytes(folder / "docs" / "guide.txt"), Payload()[3].bytes);
}

// "\x81\x81" is one character in code page 936 and undefined in 1252: either way
// the name is read as this system reads those bytes, and the file is written.
TEST_F(SelfExtractorTest, ANameInBytesThisCodePageDoesNotDefineStillExtracts) {
    // The bytes replace the "empty.dat" row in the table of contents. The name table is dropped,
    // so these raw bytes are the only name the reader sees.
    const std::string bytes = "\x81\x81.dat";
    const fs::path file = EditedPackage(s_packed, "foreign.exe", [&](std::vector<zorpack::Resource>& resources) {
        std::vector<uint8_t>& toc = FindFilesResource(resources, zorpack::ResourceString("TOC")).data;
        std::vector<package::TocEntry> rows;
        ASSERT_EQ(package::DecodeToc(toc.data(), toc.size(), rows), package::kSuccess);
        for (package::TocEntry& row : rows) {
            if (row.name == "empty.dat") row.name = bytes;
        }
        toc = package::EncodeToc(rows);
        DropNameTable(resources);
    });
    // The expected name is decoded with the same thread code page the reader is expected to use.
    // The cap of 15 keeps the result null-terminated.
    wchar_t expected[16] = {};
    MultiByteToWideChar(CP_THREAD_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), expected, 15);
    Module module(file);
    CSelfExtractor reader(module.Handle(), module.Path());
    const fs::path folder = FreshFolder("foreign");
    EXPECT_EQ(reader.ExtractAll(folder.wstring(), nullptr, nullptr), package::kSuccess);
    EXPECT_TRUE(fs::exists(folder / expected)) << fs::path(expected).u8string();
}

// '|' cannot appear in a Windows file name. The renamed entry must fail as kNameRefused while the
// other entries are still written.
TEST_F(SelfExtractorTest, ANameWindowsCannotStoreFailsOnlyItsOwnEntry) {
    const fs::path file = EditedPackage(s_packed, "unstorable.exe", [](std::vector<zorpack::Resource>& resources) {
        std::vector<uint8_t>& toc = FindFilesResource(resources, zorpack::ResourceString("TOC")).data;
        std::vector<package::TocEntry> rows;
        ASSERT_EQ(package::DecodeToc(toc.data(), toc.size(), rows), package::kSuccess);
        for (package::TocEntry& row : rows) {
            if (row.name == "bin\\core.bin") row.name = "bin\\co|re.bin";
        }
        toc = package::EncodeToc(rows);
        DropNameTable(resources);
    });
    Module module(file);
    CSelfExtractor reader(module.Handle(), module.Path());
    const fs::path folder = FreshFolder("unstorable");
    CallbackLog log;
    EXPECT_EQ(reader.ExtractAll(folder.wstring(), &CallbackLog::Record, &log), package::kExtractFailed);
    EXPECT_EQ(log.calls.size(), 2 * Payload().size() - 1);
    EXPECT_EQ(ReadBytes(folder / "docs" / "guide.txt"), Payload()[3].bytes);
    EXPECT_EQ(reader.LastFailure().problem, package::ExtractProblem::kNameRefused);
    // The reported target is the folder, a backslash and the entry name, joined even though the
    // name was refused.
    EXPECT_EQ(reader.LastFailure().target, folder.wstring() + L"\\bin\\co|re.bin");
}

// Resource 3 is docs\guide.txt, cut to half its length.
TEST_F(SelfExtractorTest, ACorruptStreamFailsAndLeavesNoPartialFile) {
    const fs::path broken = EditedPackage(s_packed, "corrupt.exe", [](std::vector<zorpack::Resource>& resources) {
        std::vector<uint8_t>& stream = FindFilesResource(resources, zorpack::ResourceId(3)).data;
        stream.resize(stream.size() / 2);  // docs\guide.txt, cut in half
    });
    Module module(broken);
    CSelfExtractor reader(module.Handle(), module.Path());
    const fs::path folder = FreshFolder("corrupt");
    EXPECT_EQ(reader.ExtractAll(folder.wstring(), nullptr, nullptr), package::kExtractFailed);
    // A stream that fails part-way must leave no partial file behind.
    EXPECT_FALSE(fs::exists(folder / "docs" / "guide.txt"));
    // core.bin is extracted after guide.txt in reverse order, so its presence shows extraction
    // continued past the damage.
    EXPECT_EQ(ReadBytes(folder / "bin" / "core.bin"), Payload()[2].bytes);
    EXPECT_EQ(reader.LastFailure().problem, package::ExtractProblem::kDamaged);
    EXPECT_EQ(reader.LastFailure().target, folder.wstring() + L"\\docs\\guide.txt");
    // Extracting the same entry alone also fails and again leaves nothing.
    EXPECT_EQ(reader.ExtractEntry(3, folder.wstring()), package::kExtractFailed);
    EXPECT_FALSE(fs::exists(folder / "docs" / "guide.txt"));
}

// A fresh reader with no LoadToc call. ExtractEntry loads the table itself, and here the folder
// has a trailing backslash.
TEST_F(SelfExtractorTest, ExtractOneEntryReportsItsOwnResult) {
    Module module(s_packed);
    CSelfExtractor reader(module.Handle(), module.Path());
    const fs::path folder = FreshFolder("one");
    EXPECT_EQ(reader.ExtractEntry(1, folder.wstring() + L"\\"), package::kSuccess);
    EXPECT_EQ(ReadBytes(folder / "readme.txt"), Payload()[1].bytes);
    // Only the requested entry is written.
    EXPECT_FALSE(fs::exists(folder / "setup.xml"));

    const fs::path missing = EditedPackage(s_packed, "missing.exe", [](std::vector<zorpack::Resource>& resources) {
        // Renumbering resource 1 to 999 leaves entry 1 with no resource to read.
        FindFilesResource(resources, zorpack::ResourceId(1)).name = zorpack::ResourceId(999);
    });
    Module withoutResource(missing);
    CSelfExtractor broken(withoutResource.Handle(), withoutResource.Path());
    EXPECT_EQ(broken.ExtractEntry(1, FreshFolder("one_missing").wstring()), package::kEntryResourceMissing);

    // The module is valid but the program path is not. The failure shows ExtractEntry reads the
    // file at that path as well as the module.
    CSelfExtractor unreadable(module.Handle(), (Root() / "no_such_program.exe").wstring());
    EXPECT_EQ(unreadable.ExtractEntry(1, folder.wstring()), package::kProgramUnreadable);
}

// Damage found at start, before anything is written; each edit is one that
// extraction alone would notice only part-way, or not at all.
TEST_F(SelfExtractorTest, VerifyingFindsDamageBeforeAnythingIsWritten) {
    using Edit = std::function<void(std::vector<zorpack::Resource>&)>;
    // Decodes the rows, edits them and re-encodes them. The name table is dropped so names come
    // only from the edited rows.
    auto rows = [](std::vector<zorpack::Resource>& resources, const std::function<void(std::vector<package::TocEntry>&)>& edit) {
        std::vector<uint8_t>& toc = FindFilesResource(resources, zorpack::ResourceString("TOC")).data;
        std::vector<package::TocEntry> entries;
        ASSERT_EQ(package::DecodeToc(toc.data(), toc.size(), entries), package::kSuccess);
        edit(entries);
        toc = package::EncodeToc(entries);
        // The table of contents alone, as an older packer wrote it.
        DropNameTable(resources);
    };
    struct Case {
        const char* file;
        Edit edit;
        uint32_t expected;
    };
    // Each case damages a package differently: the setup script moved to second place, a missing
    // entry resource, a stream cut to 100 bytes, a first stream byte set to 0xFF, and a table size
    // one byte off from its stream. The last case is an empty table, which reports kPackageEmpty
    // rather than damage.
    const Case cases[] = {
        {"verified.exe", [](auto&) {}, package::kSuccess},
        {"script_second.exe", [&](auto& r) { rows(r, [](auto& e) { std::swap(e[0], e[1]); }); }, package::kPackageDamaged},
        {"no_resource.exe", [](auto& r) { FindFilesResource(r, zorpack::ResourceId(2)).name = zorpack::ResourceId(999); },
         package::kPackageDamaged},
        {"short_stream.exe", [](auto& r) { FindFilesResource(r, zorpack::ResourceId(3)).data.resize(100); },
         package::kPackageDamaged},
        {"bad_properties.exe", [](auto& r) { FindFilesResource(r, zorpack::ResourceId(4)).data[0] = 0xFF; },
         package::kPackageDamaged},
        {"size_unlike_table.exe", [&](auto& r) { rows(r, [](auto& e) { e[2].unpackedSize += 1; }); },
         package::kPackageDamaged},
        {"empty_package.exe", [](auto& r) { ReplaceToc(r, {}); }, package::kPackageEmpty},
    };
    for (const Case& c : cases) {
        // Each case writes and loads its own program file.
        Module module(EditedPackage(s_packed, c.file, c.edit));
        CSelfExtractor reader(module.Handle(), module.Path());
        EXPECT_EQ(reader.VerifyPackage(), c.expected) << c.file;
    }
    // A program with no package at all counts as damaged, not empty.
    Module stub(g_stub);
    CSelfExtractor noPackage(stub.Handle(), stub.Path());
    EXPECT_EQ(noPackage.VerifyPackage(), package::kPackageDamaged);
}

// Packed for code page 1252, where "é" is the byte E9: a system with another
// code page (936 reads "és" as one other character) still gets "Cafés.txt"
// from the name table, and without the table reads the bytes as it always did.
TEST_F(SelfExtractorTest, TheNameTableNamesFilesUnderAnyCodePage) {
    // Packs with code page 1252 whatever this system's code page is, so the table of contents
    // holds 1252 bytes.
    const fs::path base = Root() / "cafe";
    const std::wstring cafe = L"caf\u00E9s\\Caf\u00E9s.txt";
    WriteBytes(base / "setup.xml", "<zorsetupbuilder/>");
    WriteBytes(base / "readme.txt", "licence");
    WriteBytes(base / fs::path(cafe), "coffee");
    zorpack::BuildScript script;
    script.path = base / "setup.xml";
    script.patterns = {Utf8(cafe)};
    const fs::path packed = Root() / "cafe.exe";
    zorpack::WritePackage(zorpack::CollectFiles(script, base, 1252), PackTo(packed));
    // The name a reader gets from those bytes under this system's code page. It equals |cafe| only
    // under 1252, so the cases differ only on other code pages.
    const std::wstring tocName = FromBytes("caf\xE9s\\Caf\xE9s.txt");

    struct Case {
        const char* file;
        std::function<void(std::vector<zorpack::Resource>&)> edit;
        std::wstring expected;
    };
    // The cases fall back to the table-of-contents name when the name table is missing, shorter
    // than the entry count, or not valid UTF-8 (a lone E9 byte).
    const std::vector<Case> cases = {
        {"cafe_names.exe", [](auto&) {}, cafe},
        {"cafe_no_names.exe", DropNameTable, tocName},
        {"cafe_short_names.exe", [](auto& resources) { ReplaceNames(resources, {"setup.xml", "readme.txt"}); }, tocName},
        {"cafe_bad_utf8.exe", [](auto& r) { ReplaceNames(r, {"setup.xml", "readme.txt", "caf\xE9.txt"}); }, tocName},
    };
    for (const Case& c : cases) {
        Module module(EditedPackage(packed, c.file, c.edit));
        CSelfExtractor reader(module.Handle(), module.Path());
        const fs::path folder = FreshFolder("cafe_out");
        EXPECT_EQ(reader.ExtractAll(folder.wstring(), nullptr, nullptr), package::kSuccess) << c.file;
        EXPECT_EQ(reader.Entry(2).name, c.expected) << c.file;
        EXPECT_EQ(ReadBytes(folder / fs::path(c.expected)), "coffee") << c.file;
    }
}

// Each unsafe table has one row whose name would escape the folder or name a device. The whole
// table is rejected: no rows, no callbacks, no files.
TEST_F(SelfExtractorTest, TablesThatAreMissingEmptyOrUnsafe) {
    struct Case {
        const char* file;
        std::vector<package::TocEntry> toc;
        uint32_t expected;
    };
    const std::vector<Case> cases = {
        {"empty.exe", {}, package::kPackageEmpty},
        {"parent.exe", {{0, 3, 20, "..\\evil.txt"}}, package::kPackageDamaged},
        {"rooted.exe", {{0, 3, 20, "\\evil.txt"}}, package::kPackageDamaged},
        {"drive.exe", {{0, 3, 20, "C:\\evil.txt"}}, package::kPackageDamaged},
        {"device.exe", {{0, 3, 20, "docs\\con.txt"}}, package::kPackageDamaged},
    };
    for (const Case& c : cases) {
        const fs::path file = EditedPackage(s_packed, c.file, [&](auto& resources) { ReplaceToc(resources, c.toc); });
        Module module(file);
        CSelfExtractor reader(module.Handle(), module.Path());
        const fs::path folder = FreshFolder("unsafe");
        CallbackLog log;
        EXPECT_EQ(reader.ExtractAll(folder.wstring(), &CallbackLog::Record, &log), c.expected) << c.file;
        EXPECT_EQ(reader.EntryCount(), 0u) << c.file;
        EXPECT_TRUE(log.calls.empty()) << c.file;
        // "..\evil.txt" taken relative to Root()/unsafe would land at Root()/evil.txt.
        EXPECT_FALSE(fs::exists(Root() / "evil.txt")) << c.file;
    }

    // The name table's names pass the same guard as the table's.
    const fs::path unsafeNames = EditedPackage(s_packed, "unsafe_names.exe", [](auto& resources) {
        // Payload names in UTF-8 with backslashes. Only the last is made unsafe, so the rejection
        // comes from the name table alone.
        std::vector<std::string> names;
        for (const PayloadFile& file : Payload()) names.push_back(fs::path(file.name).u8string());
        names.back() = "..\\evil.txt";
        ReplaceNames(resources, names);
    });
    Module unsafe(unsafeNames);
    CSelfExtractor unsafeReader(unsafe.Handle(), unsafe.Path());
    EXPECT_EQ(unsafeReader.LoadToc(), package::kPackageDamaged);
    EXPECT_EQ(unsafeReader.EntryCount(), 0u);

    // With no package, LoadToc reports damage, the same as VerifyPackage does.
    Module stub(g_stub);
    CSelfExtractor noPackage(stub.Handle(), stub.Path());
    EXPECT_EQ(noPackage.LoadToc(), package::kPackageDamaged);
}

}  // namespace

// Runs the suite with two arguments: the stub program's path and the ANSI code page the run must
// have.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed gtest's own flags, so the two arguments sit at argv[1]
    // and argv[2].
    if (argc < 3) {
        std::fprintf(stderr, "usage: self_extractor_test STUB.exe CODEPAGE\n");
        return 2;
    }
    // The names under test depend on the code page the bench promised.
    if (GetACP() != std::stoul(argv[2])) {
        // Exits with 1 on a code-page mismatch, apart from the 2 for bad usage, because the
        // expected names would otherwise be wrong.
        std::fprintf(stderr, "ANSI code page is %u, expected %s\n", GetACP(), argv[2]);
        return 1;
    }
    g_stub = fs::absolute(argv[1]);
    return RUN_ALL_TESTS();
}
