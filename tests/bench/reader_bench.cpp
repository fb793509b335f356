// reader_bench PACKAGE.exe: times the package reader alone. Loads a setup
// program as data, extracts its whole package into a fresh folder under the
// temp folder and prints "reader_seconds=S bytes=N" for the benchmark script.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "package/package_format.h"
#include "package/win/self_extractor.h"

namespace {

// Only entries that were really written count towards the throughput.
int CountWrittenBytes(uint32_t code, const PackageEntry& entry, void* userData) {
    if (code == package::kAfterEntry) *static_cast<uint64_t*>(userData) += entry.unpackedSize;
    return 0;
}

// The process id keeps a second run beside a leftover folder honest.
std::wstring TargetFolder() {
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH, temp);
    return std::wstring(temp) + L"zor_reader_bench_" + std::to_wstring(GetCurrentProcessId());
}

double SecondsSince(const LARGE_INTEGER& start) {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: reader_bench PACKAGE.exe\n");
        return 2;
    }
    HMODULE module = LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) {
        std::fprintf(stderr, "reader_bench: cannot load the package (error %lu)\n", GetLastError());
        return 1;
    }
    CSelfExtractor extractor(module, argv[1]);
    uint64_t bytes = 0;
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    const uint32_t result = extractor.ExtractAll(TargetFolder(), CountWrittenBytes, &bytes);
    const double seconds = SecondsSince(start);
    FreeLibrary(module);
    if (result != package::kSuccess) {
        std::fprintf(stderr, "reader_bench: extraction failed with result %u\n", result);
        return 1;
    }
    std::printf("reader_seconds=%.3f bytes=%llu\n", seconds, static_cast<unsigned long long>(bytes));
    return 0;
}
