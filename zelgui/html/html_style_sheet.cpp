/*
 * Holds style texts by name, seeded from the built-in rules in the constructor. AddRules reads
 * rule lines into the same map through Replace, so a later rule for a name replaces the earlier
 * one wholesale rather than merging with it. Find returns a copy of the text, which is empty for
 * unknown names.
 */
#include "zelgui/html/html_style_sheet.h"

#include "zelgui/html/html_text.h"

namespace ZelGui {
namespace {

// One rule per line, because AddRules splits on newlines.
const wchar_t kBuiltInRules[] =
    L"body {font-size: 10pt; color:black; font-family:Verdana}\n"
    L"p {font-size: 10pt; color:black; font-family:Verdana; font-weight:bold}\n"
    L"h1 {font-size: 14pt; color:black; font-family:Verdana; font-weight:bold}\n"
    L"h2 {font-size: 13pt; color:#ff9900; font-family:Verdana; font-weight:bold}\n"
    L"h3 {font-size: 12pt; color:#ff9900; font-family:Arial; font-weight:bold}\n"
    L"h4 {font-size: 10pt; color:black; font-family:Verdana; font-weight:bold}\n"
    L"h5 {font-size: 9pt; color:#ff9900; font-family:Verdana; font-weight:bold}\n"
    L"h6 {font-size: 65%; color:#626262; font-family:Verdana; font-weight:normal}\n"
    L"pre {font-size: 9pt; font-family:\"Courier\"; background-color:#fbedbb}\n"
    L"code {color:#990000; font-family:Arial}\n"
    L"a:link {text-decoration:none; color:blue}\n"
    L"a:hover {text-decoration:underline; color:blue}\n"
    L"sub {font-size:65%; vertical-align:bottom}\n"
    L"sup {font-size:65%; vertical-align:top}\n"
    L"big {font-size:125%}\n"
    L"small {font-size:75%}\n"
    L".cpp-comment {color:green; font-style:italic}\n";

}  // namespace

CZelHtmlStyleSheet::CZelHtmlStyleSheet() { AddRules(kBuiltInRules); }

void CZelHtmlStyleSheet::AddRules(const std::wstring& rules) {
    size_t start = 0;
    while (start < rules.size()) {
        size_t end = rules.find(L'\n', start);
        if (end == std::wstring::npos) end = rules.size();
        const std::wstring line = rules.substr(start, end - start);
        const size_t open = line.find(L'{');
        // The first '{' and the last '}' bound the text, so a '}' inside it stays; both must exist
        // in that order, or the line is skipped.
        const size_t close = line.rfind(L'}');
        if (open != std::wstring::npos && close != std::wstring::npos && open < close) {
            // Name and text are trimmed: ".note { font-weight:bold }" stores "font-weight:bold"
            // under ".note".
            Replace(TrimHtmlText(line.substr(0, open)), TrimHtmlText(line.substr(open + 1, close - open - 1)));
        }
        start = end + 1;
    }
}

void CZelHtmlStyleSheet::Replace(const std::wstring& name, const std::wstring& styleText) {
    m_styles[name] = styleText;
}

std::wstring CZelHtmlStyleSheet::Find(const std::wstring& name) const {
    const auto found = m_styles.find(name);
    // An unknown name and an empty style text look the same to callers.
    return found == m_styles.end() ? std::wstring() : found->second;
}

}  // namespace ZelGui
