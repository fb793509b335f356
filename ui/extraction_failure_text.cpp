#include "ui/extraction_failure_text.h"

#include "ui/damaged_package_text.h"
#include "ui/text_catalogue.h"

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

std::wstring WithFile(const char* id, const std::wstring& file) {
    return FillPlaceholder(Texts().Get(id), L"{file}", AsMarkupText(file));
}

}  // namespace

std::wstring ExtractionFailureText(package::ExtractProblem problem, const std::wstring& file) {
    switch (problem) {
        case package::ExtractProblem::kDiskFull:
            return Texts().Get("install-disk-full");
        case package::ExtractProblem::kNameRefused:
            return WithFile("install-name-refused", file);
        case package::ExtractProblem::kWriteFailed:
            return WithFile("install-write-failed", file);
        default:
            return DamagedPackageText();
    }
}

}  // namespace ui
