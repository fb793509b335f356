// The rewriting a markup text gets before every layout: named entities to
// their characters, carriage returns dropped, line feeds and tabs to the
// "br" and "t" tags. Pure; anything not in the entity table stays as written.
#pragma once

#include <string>

namespace ZelGui {

// Replaces the named entities in one left-to-right pass, so a replacement is
// never read again ("&amp;lt;" shows as "&lt;"). "&lt;" becomes "<<", which
// the lexer reads as one literal "<". Numeric references are not entities here.
std::wstring ReplaceEntities(const std::wstring& text);

std::wstring PreprocessMarkup(const std::wstring& text);

}  // namespace ZelGui
