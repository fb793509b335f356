// The record of an installation, written beside setup.xml: the version and
// every file written (relative name, size, SHA-256). An upgrade removes what
// the old record lists and the new package no longer ships; nothing else.
// A record that does not read back whole counts as missing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr wchar_t kManifestName[] = L"install.manifest";

struct ManifestFile {
    std::wstring name;  // relative to the installation folder, "\" separators
    uint64_t size = 0;
    std::string sha256;  // 64 lower-case hex digits
};

struct InstallManifest {
    std::wstring version;
    std::vector<ManifestFile> files;
};

// UTF-8 lines: a header, "version V", then "file SIZE SHA256 NAME" each.
std::string EncodeManifest(const InstallManifest& manifest);
std::optional<InstallManifest> DecodeManifest(const std::string& text);

// Names the old record lists and the new one does not (ignoring case).
std::vector<std::wstring> DroppedFiles(const InstallManifest& old, const InstallManifest& current);
