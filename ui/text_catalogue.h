// Every text the program shows, in Chinese (the reference product's words)
// and English, by a documented id. A product's script may override any id;
// "{product}" and "{version}" stand for the product's name and version.
// Other placeholders ("{file}", "{folder}") are filled by the caller with
// FillPlaceholder. One catalogue is in force for the whole run; before a script is read it
// is the reference product's Chinese.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace ui {

enum class TextLanguage { kChinese, kEnglish };

const std::vector<std::string>& KnownTextIds();

class TextCatalogue {
public:
    TextCatalogue() = default;
    TextCatalogue(TextLanguage language, std::wstring product, std::wstring version,
                  std::map<std::string, std::wstring> overrides);

    // The text of |id| with its placeholders filled; empty for an unknown id.
    std::wstring Get(const std::string& id) const;
    bool IsOverridden(const std::string& id) const { return m_overrides.count(id) != 0; }

private:
    TextLanguage m_language = TextLanguage::kChinese;
    std::wstring m_product = L"Korvane 技术预览版";
    std::wstring m_version;
    std::map<std::string, std::wstring> m_overrides;
};

// |text| with every |placeholder| replaced by |value|.
std::wstring FillPlaceholder(std::wstring text, const std::wstring& placeholder, const std::wstring& value);

// The catalogue in force for this run.
const TextCatalogue& Texts();
void UseTexts(const TextCatalogue& catalogue);

}  // namespace ui
