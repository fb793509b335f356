/*
 * Checks four things: that a default catalogue gives the reference Chinese texts, that overrides
 * win and placeholders fill in a configured catalogue, that every known id has a non-empty and
 * different text in each language, and that a caller's placeholder is filled only once.
 */
#include "ui/text_catalogue.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(TextCatalogue, ReferenceTextsAreTheProductsOwn) {
    const TextCatalogue reference;
    EXPECT_EQ(reference.Get("already-installed"), L"您的系统中已经安装了Korvane 技术预览版");
    EXPECT_EQ(reference.Get("uninstall-caption"), L"卸载 Korvane 技术预览版");
    // With no version the "{version}" placeholder vanishes, and only the template's own space
    // after "{product}" remains.
    EXPECT_EQ(reference.Get("caption"), L"Korvane 技术预览版 安装向导");
}

TEST(TextCatalogue, EveryIdHasBothLanguagesAndOverridesWin) {
    const TextCatalogue english(TextLanguage::kEnglish, L"Quillnote", L"2.1.0", {{"installing", L"Copying {product}"}});
    // The version gains a trailing space, so "{product} {version}Setup" reads with a gap before
    // "Setup".
    EXPECT_EQ(english.Get("caption"), L"Quillnote 2.1.0 Setup");
    EXPECT_EQ(english.Get("installing"), L"Copying Quillnote");
    EXPECT_TRUE(english.IsOverridden("installing"));
    EXPECT_EQ(english.Get("no-such-id"), L"");
    // This catalogue has no version, so the id loop also exercises the empty-version path.
    const TextCatalogue chinese(TextLanguage::kChinese, L"Quillnote", L"", {});
    for (const std::string& id : KnownTextIds()) {
        if (id == "uninstall-option-note") continue;  // no note unless a product writes one
        EXPECT_FALSE(english.Get(id).empty()) << id;
        EXPECT_FALSE(chinese.Get(id).empty()) << id;
        EXPECT_NE(english.Get(id), chinese.Get(id)) << id;
    }
}

// A value that holds its own placeholder is put in once, not again and again.
TEST(TextCatalogue, CallerPlaceholdersAreFilledOnce) {
    const TextCatalogue english(TextLanguage::kEnglish, L"Quillnote", L"", {});
    // The inserted path itself holds "{folder}", and it must stay literal.
    EXPECT_EQ(FillPlaceholder(english.Get("folder-refused"), L"{folder}", L"C:\\{folder}"),
              L"Setup cannot install into this folder: C:\\{folder}");
    EXPECT_EQ(FillPlaceholder(L"{file} and {file}", L"{file}", L"a"), L"a and a");
}

}  // namespace
}  // namespace ui
