/*
 * Splits dotted versions into numbers, compares them after padding the shorter one with zeros, and
 * picks an install kind from that comparison and from whether either version is missing.
 */
#include "setup/install_kind.h"

#include <vector>

namespace {

std::vector<unsigned long> Parts(const std::wstring& version) {
    std::vector<unsigned long> parts;
    size_t start = 0;
    while (start <= version.size()) {
        const size_t end = version.find(L'.', start);
        const std::wstring part = version.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        // An empty part, as in "2..1" or the whole of "", counts as 0, so "" reads as {0}.
        parts.push_back(part.empty() ? 0 : std::wcstoul(part.c_str(), nullptr, 10));
        if (end == std::wstring::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

int CompareVersions(const std::wstring& a, const std::wstring& b) {
    std::vector<unsigned long> left = Parts(a), right = Parts(b);
    // Padding makes "2.1" and "2.1.0" equal, since both become {2, 1, 0}.
    left.resize(std::max(left.size(), right.size()));
    right.resize(left.size());
    for (size_t k = 0; k < left.size(); ++k) {
        if (left[k] != right[k]) return left[k] < right[k] ? -1 : 1;
    }
    return 0;
}

InstallKind DecideInstallKind(bool installed, const std::wstring& installedVersion,
                              const std::wstring& packageVersion) {
    if (!installed) return InstallKind::kFresh;
    // The checks run in this order, so a missing package version wins over a missing installed
    // one.
    if (packageVersion.empty()) return InstallKind::kSameVersion;
    // An entry without a version was written before the product had one.
    if (installedVersion.empty()) return InstallKind::kUpgrade;
    const int order = CompareVersions(installedVersion, packageVersion);
    if (order < 0) return InstallKind::kUpgrade;
    return order == 0 ? InstallKind::kSameVersion : InstallKind::kNewerInstalled;
}
