/*
 * Checks DecideInstallKind across a table of installed and package versions, covering numeric
 * rather than textual ordering and empty versions on either side.
 */
#include "setup/install_kind.h"

#include <gtest/gtest.h>

namespace {

TEST(InstallKind, InstalledVersionAgainstPackageVersion) {
    struct Case {
        bool installed;
        const wchar_t* installedVersion;
        const wchar_t* packageVersion;
        InstallKind kind;
    };
    // "2.9" against "2.10" compares 9 with 10, and "10.0" against "9.9.9" compares 10 with 9, so
    // text order would get both wrong.
    const Case cases[] = {
        {false, L"", L"2.1.0", InstallKind::kFresh},
        {false, L"", L"", InstallKind::kFresh},
        {true, L"2.1.0", L"2.2.0", InstallKind::kUpgrade},
        {true, L"2.9", L"2.10", InstallKind::kUpgrade},
        {true, L"2.1", L"2.1.0.1", InstallKind::kUpgrade},
        {true, L"2.1.0", L"2.1.0", InstallKind::kSameVersion},
        {true, L"2.1", L"2.1.0", InstallKind::kSameVersion},
        {true, L"2.2.0", L"2.1.0", InstallKind::kNewerInstalled},
        {true, L"10.0", L"9.9.9", InstallKind::kNewerInstalled},
        {true, L"", L"1.0", InstallKind::kUpgrade},         // installed before it had a version
        {true, L"2.1.0", L"", InstallKind::kSameVersion},  // a product without versions never upgrades
    };
    for (const Case& c : cases) {
        // The message gives the flag and the two string lengths, not the wide strings themselves.
        EXPECT_EQ(DecideInstallKind(c.installed, c.installedVersion, c.packageVersion), c.kind)
            << c.installed << " " << std::wstring(c.installedVersion).size() << " " << std::wstring(c.packageVersion).size();
    }
}

}  // namespace
