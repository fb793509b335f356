// CZelHtmlStyleSheet: named styles ("body", "a:link", ".cpp-comment") and
// their style texts, starting from the drawer's built-in rules. Owns its
// texts; a name it does not hold has no style (empty text).
#pragma once

#include <map>
#include <string>

namespace ZelGui {

class CZelHtmlStyleSheet {
public:
    // The built-in rules.
    CZelHtmlStyleSheet();

    // Rules "name {style text}", one a line; lines without braces are skipped.
    void AddRules(const std::wstring& rules);
    void Replace(const std::wstring& name, const std::wstring& styleText);
    std::wstring Find(const std::wstring& name) const;

private:
    std::map<std::wstring, std::wstring> m_styles;
};

}  // namespace ZelGui
