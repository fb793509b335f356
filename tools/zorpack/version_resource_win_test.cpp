// Windows itself reads the version resource: a product packed into the real
// program (the stub path is the first argument) shows its name, maker and
// version through the version API, in the setup program and in the
// uninstaller that zorpack adds to the package.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tools/zorpack/file_collector.h"
#include "tools/zorpack/package_file.h"
#include "tools/zorpack/packer.h"
#include "tools/zorpack/product_resources.h"

namespace {

namespace fs = std::filesystem;

// Set by main from the first argument before any test runs.
fs::path g_stub;

class FileSink : public package::IByteSink {
public:
    explicit FileSink(const fs::path& path) : m_out(path, std::ios::binary) {}
    bool WriteBytes(const void* buffer, size_t size) override {
        m_out.write(static_cast<const char*>(buffer), static_cast<std::streamsize>(size));
        // Returns the stream's state after the write, which is false once any write has failed.
        return static_cast<bool>(m_out);
    }

private:
    std::ofstream m_out;
};

// Looks a value up under the same table key the writer uses. "(none)" makes a missing value
// readable in the failure message.
std::wstring QueryString(const std::vector<uint8_t>& info, const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\000004b0\\") + name;
    if (!VerQueryValueW(info.data(), path.c_str(), &value, &length) || !value) return L"(none)";
    return static_cast<const wchar_t*>(value);
}

std::vector<uint8_t> VersionInfo(const fs::path& file) {
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &handle);
    std::vector<uint8_t> info(size);
    // An empty vector means no version data, whether the size query or the read failed.
    if (size == 0 || !GetFileVersionInfoW(file.c_str(), 0, size, info.data())) info.clear();
    return info;
}

TEST(VersionResource, FilePropertiesNameTheProductInTheSetupProgramAndItsUninstaller) {
    const fs::path base = fs::temp_directory_path() / "zor_version";
    // Starts from an empty folder so that files left by an earlier run cannot affect the result.
    fs::remove_all(base);
    fs::create_directories(base);
    std::ofstream(base / "readme.txt") << "licence";
    std::ofstream(base / "setup.xml") << "<zorsetupbuilder/>";
    zorpack::BuildScript script;
    script.path = base / "setup.xml";
    script.product = {"Quillnote \xE7\xAC\x94\xE8\xAE\xB0", "Quillnote Labs", "2.1.0-beta", "", 0};

    zorpack::PackOptions options;
    options.stub = g_stub;
    options.output = base / "setup.exe";
    options.editProgramResources = [&script](std::vector<zorpack::Resource>& resources) {
        zorpack::ApplyProductResources(script, resources);
    };
    options.addUninstaller = true;
    zorpack::WritePackage(zorpack::CollectFiles(script, base, GetACP()), options);
    const zorpack::PackageFileReader package(options.output);
    const fs::path uninstaller = base / "zoruninstall.exe";
    {
        FileSink sink(uninstaller);
        // The last package entry is taken as the uninstaller and decoded to a file. The braces
        // destroy the sink, so the file is complete before Windows reads it.
        ASSERT_EQ(package.Decode(package.Entries().size() - 1, sink), package::DecodeResult::kOk);
    }

    // The setup program and the extracted uninstaller must show the same facts.
    for (const fs::path& file : {options.output, uninstaller}) {
        const std::vector<uint8_t> info = VersionInfo(file);
        ASSERT_FALSE(info.empty()) << file;
        EXPECT_EQ(QueryString(info, L"ProductName"), L"Quillnote \u7B14\u8BB0") << file;
        EXPECT_EQ(QueryString(info, L"FileDescription"), L"Quillnote \u7B14\u8BB0") << file;
        EXPECT_EQ(QueryString(info, L"CompanyName"), L"Quillnote Labs") << file;
        EXPECT_EQ(QueryString(info, L"ProductVersion"), L"2.1.0-beta") << file;
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        // The path "\\" asks for the fixed file info.
        ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) << file;
        EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
        EXPECT_EQ(fixed->dwProductVersionMS, 0x00020001u);
        EXPECT_EQ(fixed->dwProductVersionLS, 0u);
        EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    }
    fs::remove_all(base);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed its own flags, so argv[1] is the stub path.
    if (argc < 2) {
        std::fprintf(stderr, "usage: version_resource_win_test STUB.exe\n");
        return 2;
    }
    g_stub = fs::absolute(argv[1]);
    return RUN_ALL_TESTS();
}
