/*
 * Splits markup into text runs and tags in one left-to-right pass. LexHtml gathers characters into
 * a pending text buffer and flushes it as a token whenever a tag starts. It hands each tag body,
 * the part between '<' and '>', to ReadTag, which takes an optional closing slash and a
 * lower-cased name and then calls ReadAttributes for the name=value pairs. The raw text after the
 * name is kept so that TagRepeatCount can later read a count from it.
 */
#include "zelgui/html/html_lexer.h"

namespace ZelGui {
namespace {

// A larger count would only move the pen out of any window and overflow its arithmetic.
constexpr int kMaxRepeatCount = 1000;

bool IsSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

// Only ASCII letters and digits count, so a name ends at the first other character: "t:4" gives
// the name "t" and leaves ":4".
bool IsNameCharacter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9');
}

std::wstring Lowered(std::wstring text) {
    for (wchar_t& c : text) {
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    }
    return text;
}

// Reads up to (not including) the first character of stops; position ends on it.
std::wstring ReadUntil(const std::wstring& text, size_t& position, const wchar_t* stops) {
    const size_t start = position;
    position = text.find_first_of(stops, position);
    // With no stop left, position lands on the end of the text, so the callers' bounds checks end
    // their loops.
    if (position == std::wstring::npos) position = text.size();
    return text.substr(start, position - start);
}

std::wstring ReadValue(const std::wstring& text, size_t& position) {
    if (position < text.size() && (text[position] == L'"' || text[position] == L'\'')) {
        // The stop set is built from the opening quote alone, so the other kind of quote may
        // appear inside the value; the closing quote is skipped only when it is found.
        const wchar_t quote[] = {text[position++], 0};
        std::wstring value = ReadUntil(text, position, quote);
        if (position < text.size()) ++position;
        return value;
    }
    return ReadUntil(text, position, L" \t\r\n");
}

void ReadAttributes(const std::wstring& text, ZelHtmlTag& tag) {
    size_t position = 0;
    while (true) {
        while (position < text.size() && (IsSpace(text[position]) || text[position] == L'/')) ++position;
        if (position >= text.size()) return;
        const std::wstring name = Lowered(ReadUntil(text, position, L" \t\r\n=/"));
        std::wstring value;
        if (position < text.size() && text[position] == L'=') value = ReadValue(text, ++position);
        // A name without "=" gets an empty value ("checked" in "<hr width=50% checked>"), and a
        // repeated name keeps its last value.
        if (!name.empty()) tag.attributes[name] = value;
    }
}

ZelHtmlTag ReadTag(const std::wstring& body) {
    ZelHtmlTag tag;
    size_t position = 0;
    while (position < body.size() && IsSpace(body[position])) ++position;
    if (position < body.size() && body[position] == L'/') {
        tag.closing = true;
        ++position;
    }
    const size_t nameStart = position;
    while (position < body.size() && IsNameCharacter(body[position])) ++position;
    tag.name = Lowered(body.substr(nameStart, position - nameStart));
    // Kept as written, including a leading space or slash, because TagRepeatCount reads its
    // separator and digits from it.
    tag.afterName = body.substr(position);
    ReadAttributes(tag.afterName, tag);
    return tag;
}

void FlushText(std::wstring& text, std::vector<ZelHtmlToken>& tokens) {
    // Skipping empty text keeps adjacent tags from producing empty text tokens between them; the
    // swap leaves the buffer empty for the next run.
    if (text.empty()) return;
    ZelHtmlToken token;
    token.text.swap(text);
    tokens.push_back(std::move(token));
}

}  // namespace

std::vector<ZelHtmlToken> LexHtml(const std::wstring& markup) {
    std::vector<ZelHtmlToken> tokens;
    std::wstring text;
    size_t position = 0;
    while (position < markup.size()) {
        if (markup[position] != L'<') {
            text += markup[position++];
        } else if (position + 1 < markup.size() && markup[position + 1] == L'<') {
            text += L'<';
            position += 2;
        } else {
            FlushText(text, tokens);
            ++position;
            ZelHtmlToken token;
            token.isTag = true;
            // An unclosed "<" takes the rest of the markup as its body, so "a<" yields an empty
            // tag.
            token.tag = ReadTag(ReadUntil(markup, position, L">"));
            tokens.push_back(std::move(token));
            // Steps over the ">"; at the end of the markup this moves past the size, which still
            // ends the loop.
            ++position;
        }
    }
    FlushText(text, tokens);
    return tokens;
}

int TagRepeatCount(const ZelHtmlTag& tag) {
    // afterName[0] is the separator, whatever character it is, and the digits start at index 1: "
    // 3" gives 3, "=2" gives 2, and "/" or " x" give 1.
    if (tag.afterName.size() < 2 || tag.afterName[1] < L'0' || tag.afterName[1] > L'9') return 1;
    int count = 0;
    for (size_t i = 1; i < tag.afterName.size() && tag.afterName[i] >= L'0' && tag.afterName[i] <= L'9'; ++i) {
        count = count * 10 + (tag.afterName[i] - L'0');
        // The cap is checked after each digit, so the sum never overflows: "99999999" stops at
        // 9999 and returns 1000.
        if (count > kMaxRepeatCount) return kMaxRepeatCount;
    }
    return count;
}

}  // namespace ZelGui
