/*
 * Splits a command line into switch names and values. Each '-' or '/' opens a name that runs to a
 * space or colon, and a colon opens a value that runs to the next space, or to the closing quote
 * when it is quoted. Text between switches is skipped. Names pass through Key, which folds ASCII
 * case unless the parser is case-sensitive, both when Parse stores them and when HasSwitch or
 * GetValue look them up.
 */
#include "app/cmd_line_parser.h"

namespace {

// Only A-Z fold: non-ASCII letters in a folder name must come through as written.
std::wstring FoldAscii(std::wstring text) {
    for (wchar_t& c : text) {
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    }
    return text;
}

}  // namespace

bool CCmdLineParser::Parse(const wchar_t* commandLine) {
    if (!commandLine) return false;
    // Every non-null parse starts from an empty map, so switches from an earlier text do not carry
    // over.
    m_switches.clear();
    m_commandLine = commandLine;
    const std::wstring& text = m_commandLine;
    const size_t end = text.size();

    size_t cursor = 0;
    while (cursor < end) {
        const size_t prefix = text.find_first_of(L"-/", cursor);
        if (prefix == std::wstring::npos) break;
        const size_t keyStart = prefix + 1;
        if (keyStart >= end) break;

        // Anything other than a space or colon stays in the name, so "/auto/hide" gives the one
        // key "auto/hide" and "/a=1" gives the key "a=1".
        const size_t keyEnd = text.find_first_of(L" :", keyStart);
        if (keyEnd == std::wstring::npos) {
            Store(Key(text.substr(keyStart)), std::wstring());
            break;
        }
        const std::wstring key = Key(text.substr(keyStart, keyEnd - keyStart));
        if (text[keyEnd] == L' ' || keyEnd + 1 == end) {
            Store(key, std::wstring());
            cursor = keyEnd + 1;
            continue;
        }

        size_t valueStart = keyEnd + 1;
        wchar_t terminator = L' ';
        // A quoted value ends only at the next double quote and has no escapes. A backslash before
        // the closing quote stays in the value, and spaces, hyphens and slashes inside it start no
        // switch.
        if (text[valueStart] == L'"') {
            ++valueStart;
            terminator = L'"';
        }
        const size_t valueEnd = text.find(terminator, valueStart);
        if (valueEnd == std::wstring::npos) {
            Store(key, valueStart < end ? text.substr(valueStart) : std::wstring());
            break;
        }
        Store(key, text.substr(valueStart, valueEnd - valueStart));
        cursor = valueEnd + 1;
    }
    return false;
}

bool CCmdLineParser::HasSwitch(const std::wstring& name) const {
    return m_switches.count(Key(name)) != 0;
}

bool CCmdLineParser::GetValue(const std::wstring& name, std::wstring& value) const {
    const auto found = m_switches.find(Key(name));
    if (found == m_switches.end()) return false;
    value = found->second;
    return true;
}

std::wstring CCmdLineParser::Key(std::wstring name) const {
    return m_caseSensitive ? name : FoldAscii(std::move(name));
}

// The first value of a repeated switch wins; an empty key is never stored.
void CCmdLineParser::Store(const std::wstring& key, const std::wstring& value) {
    if (!key.empty()) m_switches.emplace(key, value);
}
