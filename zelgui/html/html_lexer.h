// The markup read as a sequence of text runs and tags. "<<" is a literal
// "<"; any other "<" opens a tag up to the next ">" (or the end of the text,
// when none follows). Pure; never fails, malformed tags come out as read.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace ZelGui {

struct ZelHtmlTag {
    std::wstring name;                                // lower case
    bool closing = false;                             // "</name>"
    std::wstring afterName;                           // what follows the name, as written ("=2" of "<br=2>")
    std::map<std::wstring, std::wstring> attributes;  // lower-case names, unquoted values
};

struct ZelHtmlToken {
    bool isTag = false;
    std::wstring text;
    ZelHtmlTag tag;
};

std::vector<ZelHtmlToken> LexHtml(const std::wstring& markup);

// The optional count of "br" and "t": a number after the name and one separator; 1 without one.
int TagRepeatCount(const ZelHtmlTag& tag);

}  // namespace ZelGui
