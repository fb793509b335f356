#include "setup/install_manifest.h"

#include <cwctype>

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

// The text up to the next space from |at|, which moves past that space;
// false when there is no space.
bool NextWord(const std::string& line, size_t& at, std::string& word) {
    const size_t space = line.find(' ', at);
    if (space == std::string::npos) return false;
    word = line.substr(at, space - at);
    at = space + 1;
    return true;
}

// "file SIZE SHA256 NAME": the name is the rest of the line, spaces and all.
// No streams: the program carries no locale machinery.
bool DecodeFileLine(const std::string& line, ManifestFile& file) {
    size_t at = 0;
    std::string word, size;
    if (!NextWord(line, at, word) || word != "file" || !NextWord(line, at, size) ||
        !NextWord(line, at, file.sha256) || !IsDigest(file.sha256)) {
        return false;
    }
    if (size.empty() || size.find_first_not_of("0123456789") != std::string::npos || size.size() > 19) return false;
    file.size = std::stoull(size);
    if (at >= line.size()) return false;
    file.name = ZelGui::Utf8ToWide(line.substr(at));
    return true;
}

// The lines of |text|, each without its line end; false when the last one has none.
bool SplitLines(const std::string& text, std::vector<std::string>& lines) {
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        if (end == std::string::npos) return false;
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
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
    std::vector<std::string> lines;
    // A record cut short has no final line end.
    if (!SplitLines(text, lines) || lines.size() < 2 || lines[0] != kHeader) return std::nullopt;
    if (lines[1].rfind("version ", 0) != 0) return std::nullopt;
    InstallManifest manifest;
    manifest.version = ZelGui::Utf8ToWide(lines[1].substr(8));
    for (size_t k = 2; k < lines.size(); ++k) {
        ManifestFile file;
        if (!DecodeFileLine(lines[k], file)) return std::nullopt;
        manifest.files.push_back(file);
    }
    return manifest;
}

std::vector<std::wstring> DroppedFiles(const InstallManifest& old, const InstallManifest& current) {
    std::vector<std::wstring> kept;
    for (const ManifestFile& file : current.files) kept.push_back(Folded(file.name));
    std::vector<std::wstring> dropped;
    for (const ManifestFile& file : old.files) {
        bool shipped = false;
        for (const std::wstring& name : kept) shipped = shipped || name == Folded(file.name);
        if (!shipped) dropped.push_back(file.name);
    }
    return dropped;
}
