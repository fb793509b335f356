/*
 * Writes and reads the installation record as UTF-8 lines, and lists the files an upgrade leaves
 * behind. DecodeManifest takes the exact header, then the version line, then only file lines; it
 * refuses the whole text on any line it cannot read, blank lines included. DroppedFiles compares
 * names after towlower folding.
 */
#include "setup/install_manifest.h"

#include <cwctype>
#include <sstream>

#include "zelgui/xml/utf_text.h"

namespace {

constexpr char kHeader[] = "zorsetup install manifest 1";

std::wstring Folded(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

bool IsDigest(const std::string& text) {
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// "file SIZE SHA256 NAME": the name is the rest of the line, spaces and all.
bool DecodeFileLine(const std::string& line, ManifestFile& file) {
    std::istringstream in(line);
    std::string word, size;
    // Fields are split on white space, and the digest must be exactly 64 lower-case hex digits, so
    // "xyz" or an upper-case digest refuses the line.
    if (!(in >> word >> size >> file.sha256) || word != "file" || !IsDigest(file.sha256)) return false;
    // At most 19 digits keeps stoull within uint64_t, whose largest value has 20 digits; a sign or
    // any other character refuses the line.
    if (size.empty() || size.find_first_not_of("0123456789") != std::string::npos || size.size() > 19) return false;
    file.size = std::stoull(size);
    std::string name;
    std::getline(in, name);
    // The rest of the line starts with the one space after the digest; a line with nothing after
    // the digest gives an empty rest and is refused.
    if (name.size() < 2 || name[0] != ' ') return false;
    file.name = ZelGui::Utf8ToWide(name.substr(1));
    return true;
}

}  // namespace

std::string EncodeManifest(const InstallManifest& manifest) {
    std::string text = std::string(kHeader) + "\nversion " + ZelGui::WideToUtf8(manifest.version) + "\n";
    for (const ManifestFile& file : manifest.files) {
        text += "file " + std::to_string(file.size) + " " + file.sha256 + " " + ZelGui::WideToUtf8(file.name) + "\n";
    }
    return text;
}

std::optional<InstallManifest> DecodeManifest(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    // A header that ends in a carriage return does not match, so a record with CRLF line ends is
    // refused.
    if (!std::getline(in, line) || line != kHeader) return std::nullopt;
    if (!std::getline(in, line) || line.rfind("version ", 0) != 0) return std::nullopt;
    InstallManifest manifest;
    manifest.version = ZelGui::Utf8ToWide(line.substr(8));
    bool ended = false;
    while (std::getline(in, line)) {
        ManifestFile file;
        if (ended || !DecodeFileLine(line, file)) return std::nullopt;
        manifest.files.push_back(file);
        ended = in.eof();
    }
    // A record cut short has no final line end.
    if (!text.empty() && text.back() != '\n') return std::nullopt;
    return manifest;
}

std::vector<std::wstring> DroppedFiles(const InstallManifest& old, const InstallManifest& current) {
    std::vector<std::wstring> kept;
    for (const ManifestFile& file : current.files) kept.push_back(Folded(file.name));
    std::vector<std::wstring> dropped;
    for (const ManifestFile& file : old.files) {
        bool shipped = false;
        // Every old name is folded and compared with every kept name, and the old spelling is what
        // gets returned.
        for (const std::wstring& name : kept) shipped = shipped || name == Folded(file.name);
        if (!shipped) dropped.push_back(file.name);
    }
    return dropped;
}
