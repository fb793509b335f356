// zorpack: builds a setup program from a setup script and a product folder,
// and lists, extracts and verifies the package inside one.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#ifdef _WIN32
#include <io.h>
// The Windows runtime spells these POSIX names with underscores; the macros let the terminal test
// in Build be written once.
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

#include "package/entry_name.h"
#include "package/package_format.h"
#include "tools/zorpack/build_script.h"
#include "tools/zorpack/file_collector.h"
#include "tools/zorpack/file_error.h"
#include "tools/zorpack/package_file.h"
#include "tools/zorpack/packer.h"
#include "tools/zorpack/product_resources.h"
#include "tools/zorpack/script_check.h"

namespace {

namespace fs = std::filesystem;
using zorpack::FileError;

// Used by every command that converts names when --codepage is absent.
constexpr unsigned kDefaultCodePage = 936;

// The packer's own release; the package it writes has its format version "1.10".
constexpr char kVersion[] = "1.1.0";

const char kUsage[] =
    "usage: zorpack build SCRIPT [-o OUT.exe] [--base DIR] [--stub STUB.exe] [--codepage CP]\n"
    "       zorpack list EXE [--codepage CP]\n"
    "       zorpack extract EXE DIR [--codepage CP]\n"
    "       zorpack verify EXE\n"
    "       zorpack --help | --version\n";

const char kHelp[] =
    "\n"
    "  build    packs the setup script and the files it names into a setup program\n"
    "  list     prints the package's entries: index, resource, sizes, name\n"
    "  extract  writes every entry of the package below DIR\n"
    "  verify   decodes every entry and reports the first damaged one\n"
    "\n"
    "  -o, --output OUT.exe  the setup program to write (default: the script's outputfile)\n"
    "  --base DIR            the folder the script's file paths start from (default: the script's)\n"
    "  --stub STUB.exe       the program to pack into (default: zoruninstall.exe beside zorpack)\n"
    "  --codepage CP         the ANSI code page the setup program reads its script in (default 936)\n"
    "\n"
    "The script may be UTF-8 or code page text. Problems are reported as\n"
    "\"zorpack: FILE[:LINE]: problem\" with a nonzero exit.\n";

// positional keeps the order given on the command line; options are keyed by their canonical
// spelling.
struct Arguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;
};

// Kept outside std::exception so main can tell usage mistakes, which exit with 2 and print the
// usage text, from every other failure.
struct UsageError {
    std::string message;
};

Arguments ParseArguments(int argc, char** argv) {
    // Aliases map to one key, so "-o" and "--output" share a slot, and a later value overwrites an
    // earlier one.
    static const std::map<std::string, std::string> kOptions = {
        {"-o", "-o"}, {"--output", "-o"}, {"--base", "--base"}, {"--stub", "--stub"}, {"--codepage", "--codepage"}};
    Arguments arguments;
    // Scanning starts at 2 because argv[1] is the command, which main reads itself.
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto option = kOptions.find(arg);
        if (option == kOptions.end()) {
            // A lone "-" counts as positional; anything else that starts with '-' and is not a
            // known option is refused.
            if (arg.size() > 1 && arg[0] == '-') throw UsageError{"unknown option " + arg};
            arguments.positional.push_back(arg);
            continue;
        }
        if (i + 1 == argc) throw UsageError{arg + " needs a value"};
        // The next argument is taken as the value even when it begins with '-'.
        arguments.options[option->second] = argv[++i];
    }
    return arguments;
}

unsigned CodePage(const Arguments& arguments) {
    const auto found = arguments.options.find("--codepage");
    if (found == arguments.options.end()) return kDefaultCodePage;
    char* end = nullptr;
    const unsigned long value = std::strtoul(found->second.c_str(), &end, 10);
    // The whole text must parse and fall in 1 to 65535. "936x" stops at 'x' and is refused, and so
    // is "0".
    if (found->second.empty() || *end || value == 0 || value > 65535) throw UsageError{"bad code page " + found->second};
    return static_cast<unsigned>(value);
}

std::string Option(const Arguments& arguments, const std::string& name) {
    const auto found = arguments.options.find(name);
    // An absent option and one given as an empty string both come back empty, and callers treat
    // empty as not given.
    return found == arguments.options.end() ? std::string() : found->second;
}

void ExpectPositional(const Arguments& arguments, size_t count) {
    if (arguments.positional.size() != count) throw UsageError{"wrong number of arguments"};
}

// The stub travels beside zorpack: out/zorpack next to out/win32/.
fs::path DefaultStub(const char* argv0) {
    // The stub is looked up next to the zorpack binary, not in the current folder, and the first
    // existing candidate wins.
    const fs::path folder = fs::absolute(fs::u8path(argv0)).parent_path();
    for (const fs::path& candidate : {folder / "zoruninstall.exe", folder / "win32" / "zoruninstall.exe"}) {
        if (fs::exists(candidate)) return candidate;
    }
    throw UsageError{"no stub beside zorpack: give --stub STUB.exe"};
}

int Build(const Arguments& arguments, const char* argv0) {
    ExpectPositional(arguments, 1);
    const unsigned codePage = CodePage(arguments);
    const fs::path script = fs::u8path(arguments.positional[0]);
    // The code page is needed before the script is read, because the script may be code page text.
    const zorpack::BuildScript parsed = zorpack::ReadBuildScript(script, codePage);
    const std::string base = Option(arguments, "--base");
    // Without --base, file paths start from the script's folder.
    const fs::path baseFolder = base.empty() ? script.parent_path() : fs::u8path(base);

    zorpack::PackOptions options;
    std::string output = Option(arguments, "-o");
    if (output.empty() && parsed.outputFile.empty()) throw FileError(script, "names no outputfile: give -o OUT.exe");
    // An outputfile from the script is resolved against the script's folder, while -o is used as
    // given, so it is relative to the current folder.
    options.output = output.empty() ? script.parent_path() / fs::u8path(parsed.outputFile) : fs::u8path(output);
    const std::string stub = Option(arguments, "--stub");
    options.stub = stub.empty() ? DefaultStub(argv0) : fs::u8path(stub);
    // Progress is drawn only when stderr is a terminal, which keeps redirected output free of it.
    options.showProgress = isatty(fileno(stderr));
    options.addUninstaller = true;
    // The lambda holds parsed by reference, which stays valid because WritePackage runs before
    // Build returns.
    options.editProgramResources = [&parsed](std::vector<zorpack::Resource>& resources) {
        zorpack::ApplyProductResources(parsed, resources);
    };

    // A script named without a folder part has an empty parent, so the current folder "." is used.
    const std::vector<zorpack::PackageFile> files = zorpack::CollectFiles(parsed, baseFolder.empty() ? "." : baseFolder, codePage);
    // Link targets are checked against the collected list, so this check runs after collection and
    // before anything is written.
    zorpack::CheckLinkTargets(script, parsed.model, files, codePage);
    // A missing profile only warns, and the build goes on.
    if (!parsed.model.hasProfile) {
        std::fprintf(stderr, "zorpack: %s: no <profile>: the reference product's folder, checks, texts and skin apply\n",
                     script.u8string().c_str());
    }
    zorpack::WritePackage(files, options);
    return 0;
}

std::string DisplayName(const zorpack::PackageFileReader& reader, size_t index, unsigned codePage) {
    try {
        // If the name cannot be converted, List prints the raw code page bytes rather than
        // failing.
        return reader.Utf8Name(index, codePage);
    } catch (const std::runtime_error&) {
        return reader.Entries()[index].name;
    }
}

int List(const Arguments& arguments) {
    ExpectPositional(arguments, 1);
    const unsigned codePage = CodePage(arguments);
    const zorpack::PackageFileReader reader(fs::u8path(arguments.positional[0]));
    std::printf("%5s %8s %12s %12s  %s\n", "index", "resource", "unpacked", "packed", "name");
    const auto& entries = reader.Entries();
    for (size_t k = 0; k < entries.size(); ++k) {
        std::printf("%5zu %8u %12u %12u  %s\n", k, entries[k].resourceNumber, entries[k].unpackedSize,
                    entries[k].packedSize, DisplayName(reader, k, codePage).c_str());
    }
    return 0;
}

class FileSink : public package::IByteSink {
public:
    // trunc replaces any existing file at the target.
    explicit FileSink(const fs::path& path) : m_out(path, std::ios::binary | std::ios::trunc) {}
    bool IsOpen() const { return m_out.is_open(); }
    bool WriteBytes(const void* buffer, size_t size) override {
        m_out.write(static_cast<const char*>(buffer), static_cast<std::streamsize>(size));
        // The stream's state after the write tells the decoder whether the bytes went out.
        return static_cast<bool>(m_out);
    }

private:
    std::ofstream m_out;
};

class NullSink : public package::IByteSink {
public:
    // Discards every byte, so Verify can decode each entry without writing files.
    bool WriteBytes(const void*, size_t) override { return true; }
};

void CheckDecoded(const fs::path& exe, const package::TocEntry& entry, size_t index, package::DecodeResult result) {
    if (result != package::DecodeResult::kOk) {
        throw FileError(exe, "entry " + std::to_string(index) + " (" + entry.name + ") is damaged: " +
                                 zorpack::DescribeDecodeResult(result));
    }
}

int Extract(const Arguments& arguments) {
    ExpectPositional(arguments, 2);
    const unsigned codePage = CodePage(arguments);
    const fs::path exe = fs::u8path(arguments.positional[0]);
    const fs::path folder = fs::u8path(arguments.positional[1]);
    const zorpack::PackageFileReader reader(exe);
    const auto& entries = reader.Entries();
    for (size_t k = 0; k < entries.size(); ++k) {
        std::string name = reader.Utf8Name(k, codePage);
        // Names read from the package get the same storable-name test that build applies, before
        // any path is made from them. A failing name stops the run and leaves the earlier entries
        // already written.
        if (!package::IsStorableUtf8EntryName(name)) {
            throw FileError(exe, "entry " + std::to_string(k) + " has an unsafe name: " + name);
        }
        // Package names use "\"; turning them into "/" lets fs::path split them into folders on
        // POSIX hosts as well.
        std::replace(name.begin(), name.end(), '\\', '/');
        const fs::path target = folder / fs::u8path(name);
        fs::create_directories(target.parent_path());
        FileSink sink(target);
        if (!sink.IsOpen()) throw FileError(target, "cannot be written");
        // The target is opened before decoding, so a damaged entry leaves a partial file behind
        // when the run stops.
        CheckDecoded(exe, entries[k], k, reader.Decode(k, sink));
    }
    return 0;
}

int Verify(const Arguments& arguments) {
    ExpectPositional(arguments, 1);
    const fs::path exe = fs::u8path(arguments.positional[0]);
    const zorpack::PackageFileReader reader(exe);
    const auto& entries = reader.Entries();
    for (size_t k = 0; k < entries.size(); ++k) {
        NullSink sink;
        CheckDecoded(exe, entries[k], k, reader.Decode(k, sink));
    }
    // Reached only when every entry decoded, since CheckDecoded throws at the first damaged one.
    std::printf("%zu entries ok\n", entries.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A missing command becomes "" and ends in the "no command" usage error.
    const std::string command = argc > 1 ? argv[1] : "";
    // Help and version are answered before arguments are parsed, so anything after them is
    // ignored.
    if (command == "--help" || command == "-h") {
        std::printf("%s%s", kUsage, kHelp);
        return 0;
    }
    if (command == "--version") {
        std::printf("zorpack %s (package format %s)\n", kVersion, package::kVersion);
        return 0;
    }
    try {
        const Arguments arguments = ParseArguments(argc, argv);
        // Build gets argv[0] so it can find the default stub.
        if (command == "build") return Build(arguments, argv[0]);
        if (command == "list") return List(arguments);
        if (command == "extract") return Extract(arguments);
        if (command == "verify") return Verify(arguments);
        throw UsageError{command.empty() ? "no command" : "unknown command " + command};
    } catch (const UsageError& error) {
        std::fprintf(stderr, "zorpack: %s\n%s", error.message.c_str(), kUsage);
        return 2;
    } catch (const zorpack::ScriptErrors& errors) {
        // Each script problem is printed on its own line with the script file and its line number.
        for (const auto& problem : errors.Problems()) {
            std::fprintf(stderr, "zorpack: %s:%d: %s\n", errors.File().u8string().c_str(), problem.first,
                         problem.second.c_str());
        }
        return 1;
    } catch (const FileError& error) {
        std::fprintf(stderr, "zorpack: %s: %s\n", error.Where().c_str(), error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zorpack: %s\n", error.what());
        return 1;
    }
}
