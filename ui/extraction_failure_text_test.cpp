/*
 * Checks each extraction failure's text. Messages that name a file are compared by what the HTML
 * layout shows, not by their markup, so the escaping is tested through rendering.
 */
#include "ui/extraction_failure_text.h"

#include <gtest/gtest.h>

#include "ui/damaged_package_text.h"
#include "zelgui/html/html_layout.h"

namespace {

using package::ExtractProblem;

// The catalogue's expected words for each failure; the two that name a file end where the path
// follows.
const std::wstring kDiskFull = L"安装失败，磁盘空间不足，请清理磁盘后再试";
const std::wstring kNameRefused = L"安装失败，系统不接受这个文件名：";
const std::wstring kWriteFailed = L"安装失败，无法写入文件，请关闭正在使用它的程序后再试：";

// What the prompt shows of a text: its runs, laid out without wrapping.
std::wstring Shown(const std::wstring& text) {
    ZelGui::CZelHtmlStyleSheet sheet;
    ZelGui::ZelHtmlLayoutOptions options;
    // Widths are eight per character at the font's height; only the runs' text is compared, so
    // these sizes do not change the result.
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
    EXPECT_EQ(ui::ExtractionFailureText(ExtractProblem::kDiskFull, file), kDiskFull);
    EXPECT_EQ(Shown(ui::ExtractionFailureText(ExtractProblem::kNameRefused, file)), kNameRefused + file);
    EXPECT_EQ(Shown(ui::ExtractionFailureText(ExtractProblem::kWriteFailed, file)), kWriteFailed + file);
}

// Windows file names may hold "&" and even entity names.
TEST(ExtractionFailureText, TheFileIsShownAsItIsNamed) {
    // An ampersand and literal entity names must come back unchanged, so the escaping is undone
    // exactly once by the layout.
    const std::wstring file = L"C:\\Apps\\R&D\\a&lt;b&amp;.txt";
    EXPECT_EQ(Shown(ui::ExtractionFailureText(ExtractProblem::kWriteFailed, file)), kWriteFailed + file);
}

}  // namespace
