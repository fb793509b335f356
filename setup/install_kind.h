// Whether a package installs afresh, upgrades what is installed, or meets
// the same or a newer version already there. Versions are dotted numbers
// compared part by part ("2.10" is newer than "2.9"; a missing part is 0).
#pragma once

#include <string>

enum class InstallKind { kFresh, kUpgrade, kSameVersion, kNewerInstalled };

// <0, 0, >0 as |a| is older than, the same as or newer than |b|.
int CompareVersions(const std::wstring& a, const std::wstring& b);

// |installedVersion| is the program-list entry's DisplayVersion (empty when
// it has none); |packageVersion| the profile's (empty: the product does not
// upgrade, and any installed copy counts as the same).
InstallKind DecideInstallKind(bool installed, const std::wstring& installedVersion,
                              const std::wstring& packageVersion);
