/*
 * Rewrites markup before layout. ReplaceEntities swaps table entities for their text in one
 * left-to-right scan. PreprocessMarkup then drops carriage returns and turns line feeds and tabs
 * into the "br" and "t" tags.
 */
#include "zelgui/html/markup_preprocess.h"

#include <string>

namespace ZelGui {
namespace {

struct Entity {
    const wchar_t* name;
    const wchar_t* replacement;
};

const Entity kEntities[] = {
    {L"&amp;", L"&"},        {L"&bull;", L"\u2022"},   {L"&copy;", L"\u00A9"}, {L"&euro;", L"\u20AC"},
    {L"&gt;", L">"},         {L"&iquest;", L"\u00BF"}, {L"&lt;", L"<<"},       {L"&nbsp;", L" "},
    {L"&para;", L"\u00B6"},  {L"&pound;", L"\u00A3"},  {L"&quot;", L"\""},     {L"&reg;", L"\u00AE"},
    {L"&trade;", L"\u2122"},
};

const Entity* EntityAt(const std::wstring& text, size_t position) {
    for (const Entity& entity : kEntities) {
        // Matches only when the whole name lies at position; a name running past the end of text
        // compares unequal.
        if (text.compare(position, std::char_traits<wchar_t>::length(entity.name), entity.name) == 0) return &entity;
    }
    return nullptr;
}

}  // namespace

std::wstring ReplaceEntities(const std::wstring& text) {
    std::wstring replaced;
    replaced.reserve(text.size());
    for (size_t position = 0; position < text.size();) {
        // Only an ampersand can start an entity; everything else is copied one character at a
        // time.
        const Entity* entity = text[position] == L'&' ? EntityAt(text, position) : nullptr;
        if (!entity) {
            replaced += text[position++];
            continue;
        }
        replaced += entity->replacement;
        position += std::char_traits<wchar_t>::length(entity->name);
    }
    return replaced;
}

std::wstring PreprocessMarkup(const std::wstring& text) {
    std::wstring processed;
    for (wchar_t c : ReplaceEntities(text)) {
        // A CR LF pair thus becomes one "br", and a lone CR disappears.
        if (c == L'\r') continue;
        if (c == L'\n') {
            processed += L"<br>";
        } else if (c == L'\t') {
            processed += L"<t>";
        } else {
            processed += c;
        }
    }
    return processed;
}

}  // namespace ZelGui
