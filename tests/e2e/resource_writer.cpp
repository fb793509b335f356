// resource_writer STUB OUT TOC STREAM...: a setup program written without
// the packer, through the system's own resource update calls: a copy of
// STUB with TOC as "FILES"/"TOC" and each STREAM as "FILES"/0, 1, ... Lets
// the end-to-end cases hand the program packages zorpack would never write.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr WORD kLanguage = 0x0400;

std::vector<char> ReadFileBytes(const wchar_t* path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Put(HANDLE update, const wchar_t* name, const wchar_t* file) {
    std::vector<char> bytes = ReadFileBytes(file);
    return UpdateResourceW(update, L"FILES", name, kLanguage, bytes.data(), static_cast<DWORD>(bytes.size()));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: resource_writer STUB OUT TOC STREAM...\n");
        return 2;
    }
    if (!CopyFileW(argv[1], argv[2], FALSE)) return 1;
    HANDLE update = BeginUpdateResourceW(argv[2], FALSE);
    if (!update) return 1;
    bool written = Put(update, L"TOC", argv[3]);
    for (int k = 4; k < argc; ++k) written = written && Put(update, MAKEINTRESOURCEW(k - 4), argv[k]);
    return EndUpdateResourceW(update, !written) && written ? 0 : 1;
}
