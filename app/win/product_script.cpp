/*
 * Reads the setup script from the package, which must hold "setup.xml" as its first entry,
 * extracted up to a size limit and then parsed. The parsed profile then chooses the language,
 * name, version and texts for every later window.
 */
#include "app/win/product_script.h"

#include <windows.h>

#include "ui/text_catalogue.h"

namespace {

// 16 << 20 bytes, that is 16 MiB.
constexpr uint64_t kLargestScript = 16u << 20;

ui::TextLanguage LanguageOf(script::Language language) {
    switch (language) {
        case script::Language::kChinese:
            return ui::TextLanguage::kChinese;
        case script::Language::kEnglish:
            return ui::TextLanguage::kEnglish;
        case script::Language::kAuto:
            break;
    }
    // "auto" picks Chinese for a Chinese primary UI language and English for any other.
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CHINESE ? ui::TextLanguage::kChinese
                                                                       : ui::TextLanguage::kEnglish;
}

}  // namespace

bool LoadPackageScript(CSelfExtractor& reader, LoadedScript& script) {
    // Reset first, so every early false leaves an empty, not-present script.
    script = LoadedScript();
    if (reader.LoadToc() != package::kSuccess || reader.EntryCount() == 0) return false;
    if (lstrcmpiW(reader.Entry(0).name.c_str(), L"setup.xml") != 0) return false;
    std::string bytes;
    if (reader.ExtractEntryToMemory(0, kLargestScript, bytes) != package::kSuccess) return false;
    script = ParseScriptBytes(bytes);
    return script.present;
}

void UseProductTexts(const LoadedScript& script) {
    if (!script.present) return;
    const script::SetupScript& model = script.model;
    ui::UseTexts(ui::TextCatalogue(LanguageOf(model.profile.language), model.product.name.value_or(std::wstring()),
                                   model.profile.version, model.profile.texts));
}
