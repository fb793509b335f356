#include "ui/extraction_failure_text.h"

#include <gtest/gtest.h>

#include "ui/damaged_package_text.h"
#include "ui/product_texts.h"
#include "zelgui/html/html_layout.h"

namespace {

using package::ExtractProblem;

// What the prompt shows of a text: its runs, laid out without wrapping.
std::wstring Shown(const std::wstring& text) {
    ZelGui::CZelHtmlStyleSheet sheet;
    ZelGui::ZelHtmlLayoutOptions options;
    options.measure = [](const ZelGui::ZelHtmlFont& font, const std::wstring& run) {
        return ZelGui::TextExtent{static_cast<int>(run.size()) * 8, font.height};
    };
    std::wstring shown;
    for (const ZelGui::ZelHtmlRun& run : ZelGui::LayoutHtml(text, sheet, options).runs) {
        shown += run.text;
    }
    return shown;
}

TEST(ExtractionFailureText, EachFailureSaysWhatHappened) {
    const std::wstring file = L"C:\\Program Files\\Velmora\\bin\\core.bin";
    EXPECT_EQ(ui::ExtractionFailureText(ExtractProblem::kDamaged, file), ui::DamagedPackageText());
    EXPECT_EQ(ui::ExtractionFailureText(ExtractProblem::kDiskFull, file), ui::kInstallDiskFull);
    EXPECT_EQ(Shown(ui::ExtractionFailureText(ExtractProblem::kNameRefused, file)), ui::kInstallNameRefused + file);
    EXPECT_EQ(Shown(ui::ExtractionFailureText(ExtractProblem::kWriteFailed, file)), ui::kInstallWriteFailed + file);
}

// Windows file names may hold "&" and even entity names.
TEST(ExtractionFailureText, TheFileIsShownAsItIsNamed) {
    const std::wstring file = L"C:\\Apps\\R&D\\a&lt;b&amp;.txt";
    EXPECT_EQ(Shown(ui::ExtractionFailureText(ExtractProblem::kWriteFailed, file)), ui::kInstallWriteFailed + file);
}

}  // namespace
