/*
 * Packs a small product with a minimal stub into a fresh test folder and checks the result through
 * PackageFileReader. It checks that entries round-trip, including a file larger than the decoder
 * window and an empty one, and that output bytes are the same on every run. It also checks that
 * failures leave earlier output and no partial file, which outputs and stubs are refused, that
 * damaged streams are reported, and how the added uninstaller behaves. CollectFiles is always
 * given code page 936, so a non-ASCII name tells the table of contents apart from the UTF-8 name
 * table.
 */
#include "tools/zorpack/packer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "package/package_format.h"
#include "tools/zorpack/file_error.h"
#include "tools/zorpack/package_file.h"
#include "tools/zorpack/test_folder.h"
#include "tools/zorpack/test_pe_image.h"

namespace zorpack {
namespace {

namespace fs = std::filesystem;

class StringSink : public package::IByteSink {
public:
    // Always reports success, so any failing result comes from the decoder itself.
    bool WriteBytes(const void* buffer, size_t size) override {
        bytes.append(static_cast<const char*>(buffer), size);
        return true;
    }
    std::string bytes;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    // Parent folders are created, so nested product paths such as many/7 can be written directly.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Larger than the 16 MiB window, so the decoder's dictionary wraps around
// while matches still reach back across the wrap; numbered blocks keep every
// block different.
std::string LargeFile() {
    // A fixed seed gives the same content on every run, which the determinism test depends on.
    std::mt19937 random(42);
    std::string block(4096, '\0');
    for (char& c : block) c = static_cast<char>('a' + random() % 26);
    std::string bytes;
    bytes.reserve(17u << 20);
    // Stops once the string reaches 17 MiB (17,825,792 bytes); each pass adds the block number in
    // decimal and then the 4096 letters.
    for (uint32_t number = 0; bytes.size() < (17u << 20); ++number) bytes += std::to_string(number) + block;
    return bytes;
}

class PackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = test::TestFolder("zorpack_packer_test");
        fs::remove_all(m_root);
        WriteAll(m_root / "stub.exe", std::string(reinterpret_cast<const char*>(test::MinimalImage().data()), test::MinimalImage().size()));
        // EveryEntryDecodesToItsFile expects the package entries in exactly this order, and index
        // 4 is the non-ASCII name.
        m_files = {{"setup.xml", "<zorsetupbuilder/>"}, {"readme.txt", "licence"}, {"big.log", LargeFile()}, {"empty.bin", ""},
                   {"caf\xC3\xA9.txt", "coffee"}};
        for (const auto& [name, bytes] : m_files) WriteAll(m_root / "product" / name, bytes);
    }
    void TearDown() override { fs::remove_all(m_root); }

    std::vector<PackageFile> Files() const {
        BuildScript script;
        script.path = m_root / "product" / "setup.xml";
        script.patterns = {"big.log", "empty.bin", "caf\xC3\xA9.txt"};
        // Code page 936 is used for the names written into the table of contents.
        return CollectFiles(script, m_root / "product", 936);
    }
    PackOptions Options(const char* output) const {
        PackOptions options;
        options.stub = m_root / "stub.exe";
        options.output = m_root / output;
        return options;
    }

    fs::path m_root;
    std::vector<std::pair<std::string, std::string>> m_files;
};

TEST_F(PackerTest, EveryEntryDecodesToItsFile) {
    WritePackage(Files(), Options("setup.exe"));
    const PackageFileReader reader(m_root / "setup.exe");
    ASSERT_EQ(reader.Entries().size(), m_files.size());
    for (size_t k = 0; k < m_files.size(); ++k) {
        // The table of contents in code page 936 ("é" is A8 A6), the name table in UTF-8.
        EXPECT_EQ(reader.Entries()[k].name, k == 4 ? "caf\xA8\xA6.txt" : m_files[k].first);
        // Passing 1252 rather than 936 shows that the names come from the name table, not from
        // converting the table of contents.
        EXPECT_EQ(reader.Utf8Name(k, 1252), m_files[k].first);
        EXPECT_EQ(reader.Entries()[k].unpackedSize, m_files[k].second.size());
        StringSink sink;
        // The streamed output operator names the failing file in the test output.
        EXPECT_EQ(reader.Decode(k, sink), package::DecodeResult::kOk) << m_files[k].first;
        EXPECT_TRUE(sink.bytes == m_files[k].second) << m_files[k].first;
    }
}

TEST_F(PackerTest, SameInputGivesTheSameBytes) {
    // Packing twice must give identical bytes even though the files are compressed in parallel.
    WritePackage(Files(), Options("first.exe"));
    WritePackage(Files(), Options("second.exe"));
    EXPECT_TRUE(ReadAll(m_root / "first.exe") == ReadAll(m_root / "second.exe"));
}

TEST_F(PackerTest, AFailedPackLeavesTheOldOutputAlone) {
    WritePackage(Files(), Options("setup.exe"));
    const std::string previous = ReadAll(m_root / "setup.exe");
    // The stub is replaced after the first pack, so the second pack fails while reading its
    // resources, before anything is written.
    WriteAll(m_root / "stub.exe", "MZ but not a program");
    EXPECT_THROW(WritePackage(Files(), Options("setup.exe")), FileError);
    EXPECT_EQ(ReadAll(m_root / "setup.exe"), previous);
    for (const auto& entry : fs::directory_iterator(m_root)) {
        // No temporary ".zorpack-partial" file may be left in the folder.
        EXPECT_EQ(entry.path().string().find("partial"), std::string::npos) << entry.path();
    }
}

// Turns a FileError into "filename: message", or "packed" when packing succeeds, so each case
// compares as one string.
std::string ProblemOf(const std::function<void()>& pack) {
    try {
        pack();
    } catch (const FileError& error) {
        return error.File().filename().string() + ": " + error.what();
    }
    return "packed";
}

// Whatever the output names, only a setup program this tool wrote is replaced.
TEST_F(PackerTest, TheOutputReplacesOnlyAnEarlierSetupProgram) {
    WriteAll(m_root / "letter.doc", "a user's document");
    // A copy of the stub is a real program but carries no table of contents, so it is still
    // refused.
    WriteAll(m_root / "program.exe", ReadAll(m_root / "stub.exe"));
    fs::create_directories(m_root / "folder.exe");
    const std::pair<const char*, std::string> refused[] = {
        {"letter.doc", "letter.doc: exists and is not a setup program written by zorpack: not replaced"},
        {"program.exe", "program.exe: exists and is not a setup program written by zorpack: not replaced"},
        {"folder.exe", "folder.exe: is a folder: name the setup program to write in it"},
    };
    for (const auto& [name, problem] : refused) {
        const char* output = name;  // a lambda cannot capture a structured binding before C++20
        // The folder case has no content to compare, so "before" stays empty and the check below
        // is skipped.
        const std::string before = fs::is_regular_file(m_root / output) ? ReadAll(m_root / output) : "";
        EXPECT_EQ(ProblemOf([&] { WritePackage(Files(), Options(output)); }), problem);
        if (!before.empty()) {
            EXPECT_EQ(ReadAll(m_root / output), before) << output;
        }
    }
    // The first call creates dist/new; the second call replaces that output because it is now a
    // setup program this tool wrote.
    EXPECT_EQ(ProblemOf([&] { WritePackage(Files(), Options("dist/new/setup.exe")); }), "packed");
    EXPECT_EQ(ProblemOf([&] { WritePackage(Files(), Options("dist/new/setup.exe")); }), "packed");
    EXPECT_TRUE(fs::exists(m_root / "dist" / "new" / "setup.exe"));
}

TEST_F(PackerTest, TheStubMustBeAWindowsGuiProgram) {
    struct Stub {
        const char* name;
        size_t field;
        uint32_t value;
    };
    const Stub stubs[] = {
        {"a DLL", test::kCoff + 18, 0x2102},
        {"a console program", test::kOptional + 68, 3},
        {"not an executable image", test::kCoff + 18, 0x0100},
    };
    for (const Stub& stub : stubs) {
        std::vector<uint8_t> image = test::MinimalImage();
        // Each case patches one 16-bit header field of the minimal image so that it becomes the
        // kind of image its name says.
        test::Set16(image, stub.field, stub.value);
        WriteAll(m_root / "stub.exe", std::string(image.begin(), image.end()));
        EXPECT_EQ(ProblemOf([&] { WritePackage(Files(), Options("setup.exe")); }),
                  "stub.exe: is not a 32-bit Windows GUI program (a DLL or console program cannot be the stub)")
            << stub.name;
        // The check on the stub happens before compression, so no output may appear.
        EXPECT_FALSE(fs::exists(m_root / "setup.exe")) << stub.name;
    }
}

TEST_F(PackerTest, CorruptStreamsAreReportedByTheDecoder) {
    WritePackage(Files(), Options("setup.exe"));
    const std::string image = ReadAll(m_root / "setup.exe");
    std::vector<Resource> resources = ReadResources(std::vector<uint8_t>(image.begin(), image.end()));
    for (Resource& resource : resources) {
        // Resource ID k holds entry k's stream, so ID 2 is big.log and ID 1 is readme.txt.
        if (resource.name == ResourceId(2)) resource.data.resize(resource.data.size() - 100);
        if (resource.name == ResourceId(1)) resource.data[5] ^= 0x01;  // header size off by one
    }
    const std::vector<uint8_t> damaged = WriteResources(std::vector<uint8_t>(image.begin(), image.end()), resources);
    WriteAll(m_root / "damaged.exe", std::string(damaged.begin(), damaged.end()));

    const PackageFileReader reader(m_root / "damaged.exe");
    StringSink truncated, misSized;
    // A stream that stops 100 bytes early must be reported as the wrong length.
    EXPECT_EQ(reader.Decode(2, truncated), package::DecodeResult::kWrongLength);
    // This test only requires that the damaged header is not accepted; it does not name the
    // result.
    EXPECT_NE(reader.Decode(1, misSized), package::DecodeResult::kOk);
}

std::vector<Resource> WithoutPackage(std::vector<Resource> resources) {
    // Drops every resource of type FILES, leaving only the program's own resources for comparison.
    resources.erase(std::remove_if(resources.begin(), resources.end(),
                                   [](const Resource& r) { return r.type == ResourceString("FILES"); }),
                    resources.end());
    return resources;
}

std::vector<Resource> ResourcesOf(const std::string& image) {
    return ReadResources(std::vector<uint8_t>(image.begin(), image.end()));
}

// The uninstaller the packer adds is the stub with the setup program's own
// resources: the same replaced layout, no package.
TEST_F(PackerTest, TheAddedUninstallerCarriesTheProgramsResources) {
    const Resource banner = {ResourceString("PNG"), ResourceId(170), 1033, 0, {'p', 'n', 'g'}};
    const Resource oldLayout = {ResourceString("XML"), ResourceId(130), 1033, 0, {'o', 'l', 'd'}};
    const Resource newLayout = {ResourceString("XML"), ResourceId(130), 1033, 0, {'n', 'e', 'w'}};
    // The stub starts with a banner and an old layout that the edit below replaces by type and ID.
    const std::vector<uint8_t> stub = WriteResources(test::MinimalImage(), {banner, oldLayout});
    WriteAll(m_root / "stub.exe", std::string(stub.begin(), stub.end()));
    PackOptions options = Options("setup.exe");
    options.editProgramResources = [&](std::vector<Resource>& resources) {
        for (Resource& resource : resources) {
            if (resource.type == newLayout.type && resource.name == newLayout.name) resource = newLayout;
        }
    };
    options.addUninstaller = true;
    WritePackage(Files(), options);

    const PackageFileReader reader(m_root / "setup.exe");
    ASSERT_EQ(reader.Entries().size(), m_files.size() + 1);
    EXPECT_EQ(reader.Entries().back().name, "zoruninstall.exe");
    // The uninstaller's name is ASCII, so any code page gives the same result.
    EXPECT_EQ(reader.Utf8Name(m_files.size(), 936), "zoruninstall.exe");
    StringSink uninstaller;
    ASSERT_EQ(reader.Decode(m_files.size(), uninstaller), package::DecodeResult::kOk);
    const std::vector<Resource> expected = {banner, newLayout};
    // The uninstaller holds exactly the edited resources, with no package, because it was written
    // before the package was added.
    EXPECT_EQ(ResourcesOf(uninstaller.bytes), expected);
    // The setup program, without its package, must carry the same edited resources.
    EXPECT_EQ(WithoutPackage(ResourcesOf(ReadAll(m_root / "setup.exe"))), expected);

    // A script that lists its own uninstaller, in any case, gets no second one.
    m_files.push_back({"ZorUninstall.exe", "the product's own"});
    WriteAll(m_root / "product" / "ZorUninstall.exe", m_files.back().second);
    BuildScript script;
    script.path = m_root / "product" / "setup.xml";
    script.patterns = {"big.log", "empty.bin", "caf\xC3\xA9.txt", "ZorUninstall.exe"};
    WritePackage(CollectFiles(script, m_root / "product", 936), options);
    const PackageFileReader listed(m_root / "setup.exe");
    // Six listed entries and no seventh: the mixed-case name counts as the uninstaller.
    ASSERT_EQ(listed.Entries().size(), m_files.size());
    EXPECT_EQ(listed.Entries().back().name, "ZorUninstall.exe");
}

TEST_F(PackerTest, TheAddedUninstallerCountsTowardsTheEntryLimit) {
    BuildScript script;
    script.path = m_root / "product" / "setup.xml";
    // With the build script and these empty files, the added uninstaller must push the package
    // over the limit.
    for (uint32_t k = 2; k < package::kMaxEntries; ++k) {
        WriteAll(m_root / "product" / "many" / std::to_string(k), "");
        script.patterns.push_back("many/" + std::to_string(k));
    }
    PackOptions options = Options("setup.exe");
    options.addUninstaller = true;
    try {
        WritePackage(CollectFiles(script, m_root / "product", 936), options);
        ADD_FAILURE() << "a package of 257 entries was written";
    } catch (const FileError& error) {
        // The error is attributed to the build script, and the message quotes the limit without
        // the uninstaller.
        EXPECT_EQ(error.File(), script.path);
        EXPECT_NE(std::string(error.what()).find("at most 255"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(fs::exists(m_root / "setup.exe"));
}

}  // namespace
}  // namespace zorpack
