#include "ui/extraction_failure_text.h"

#include "ui/damaged_package_text.h"
#include "ui/product_texts.h"

namespace ui {
namespace {

// The prompt renders its text as markup: "&" and "<" in a file name would
// otherwise be read as an entity or a tag.
std::wstring AsMarkupText(const std::wstring& text) {
    std::wstring escaped;
    for (wchar_t c : text) {
        if (c == L'&') {
            escaped += L"&amp;";
        } else if (c == L'<') {
            escaped += L"&lt;";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace

std::wstring ExtractionFailureText(package::ExtractProblem problem, const std::wstring& file) {
    switch (problem) {
        case package::ExtractProblem::kDiskFull:
            return kInstallDiskFull;
        case package::ExtractProblem::kNameRefused:
            return kInstallNameRefused + AsMarkupText(file);
        case package::ExtractProblem::kWriteFailed:
            return kInstallWriteFailed + AsMarkupText(file);
        default:
            return DamagedPackageText();
    }
}

}  // namespace ui
