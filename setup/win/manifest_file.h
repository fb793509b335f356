// The installation record on disk: "install.manifest" beside setup.xml in
// the installation folder. Reading fails quietly (a missing or damaged
// record counts as none); writing reports whether the record is whole.
#pragma once

#include <optional>
#include <string>

#include "package/win/self_extractor.h"
#include "setup/install_manifest.h"

// Every package entry as it now lies in |installFolder|: size and SHA-256 of
// the file itself, so the record tells what is really there.
InstallManifest RecordInstalledFiles(const CSelfExtractor& reader, const std::wstring& installFolder,
                                     const std::wstring& version);

bool WriteManifest(const std::wstring& installFolder, const InstallManifest& manifest);
std::optional<InstallManifest> ReadManifest(const std::wstring& installFolder);
