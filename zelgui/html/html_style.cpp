/*
 * Turns CSS-like style text into changes to a ZelHtmlState. ApplyStyleText cuts the text into
 * "name:value" declarations and passes each trimmed pair to ApplyStyleProperty. ApplyStyleProperty
 * picks the state field by exact property name and converts the value through a lookup table,
 * ParseHtmlLength, ParseHtmlColor or the helpers here. Later declarations overwrite earlier ones.
 * TransformText separately applies a text transform to text.
 */
#include "zelgui/html/html_style.h"

#include <map>

#include "zelgui/html/html_text.h"

namespace ZelGui {
namespace {

template <typename Value>
void SetFromTable(const std::map<std::wstring, Value>& table, const std::wstring& value, Value& target) {
    // Matching is exact and case-sensitive; a value missing from the table leaves the target as it
    // was.
    const auto found = table.find(value);
    if (found != table.end()) target = found->second;
}

void ApplyTextDecoration(const std::wstring& value, ZelHtmlFont& font) {
    // Underline and line-through add to each other; only "none" clears both.
    if (value == L"none") {
        font.underline = false;
        font.strikeout = false;
    } else if (value == L"underline") {
        font.underline = true;
    } else if (value == L"line-through") {
        font.strikeout = true;
    }
    // "overline" is understood but has no font flag to set.
}

void ApplyBackground(const std::wstring& value, const ZelStyleContext& context, ZelHtmlState& state) {
    if (value == L"transparent") {
        // The colour is kept and only the fill flag is cleared.
        state.opaqueBackground = false;
        return;
    }
    // An unreadable colour leaves both the colour and the flag unchanged.
    if (const auto color = ParseHtmlColor(value, context.systemColors)) {
        state.backgroundColor = *color;
        state.opaqueBackground = true;
    }
}

}  // namespace

int ParseFontWeight(const std::wstring& value) {
    static const std::map<std::wstring, int> kNamed = {
        {L"", kNormalWeight}, {L"normal", kNormalWeight}, {L"bold", 700}, {L"bolder", 900}, {L"lighter", 100}};
    // Named weights are checked first, so the empty value gives 400 without going to the length
    // parser; "600" falls through and gives 600.
    const auto named = kNamed.find(value);
    if (named != kNamed.end()) return named->second;
    return ParseHtmlLength(value, kNormalWeight, ZelLengthDevice());
}

void ApplyStyleProperty(const std::wstring& name, const std::wstring& value, const ZelStyleContext& context,
                        ZelHtmlState& state) {
    // The tables are built once, on the first call.
    static const std::map<std::wstring, bool> kItalic = {{L"normal", false}, {L"italic", true}, {L"oblique", true}};
    static const std::map<std::wstring, ZelHorizontalAlign> kAlign = {{L"left", ZelHorizontalAlign::kLeft},
                                                                      {L"center", ZelHorizontalAlign::kCenter},
                                                                      {L"right", ZelHorizontalAlign::kRight}};
    static const std::map<std::wstring, ZelTextTransform> kTransform = {{L"none", ZelTextTransform::kNone},
                                                                        {L"uppercase", ZelTextTransform::kUppercase},
                                                                        {L"lowercase", ZelTextTransform::kLowercase},
                                                                        {L"capitalize", ZelTextTransform::kCapitalize}};
    static const std::map<std::wstring, ZelVerticalAlign> kVertical = {{L"baseline", ZelVerticalAlign::kBaseline},
                                                                       {L"middle", ZelVerticalAlign::kCenter},
                                                                       {L"vcenter", ZelVerticalAlign::kCenter},
                                                                       {L"top", ZelVerticalAlign::kTop},
                                                                       {L"bottom", ZelVerticalAlign::kBottom}};

    if (name == L"font-size") {
        // The current height is the base, so relative sizes scale what the state already has: 65%
        // over a height of 13 gives 8.
        state.font.height = ParseHtmlLength(value, state.font.height, context.device);
    } else if (name == L"font-family") {
        // Trims spaces and both kinds of quote, so "\"Courier\"" becomes Courier.
        state.font.face = TrimHtmlText(value, L" \t\"'");
    } else if (name == L"font-style") {
        SetFromTable(kItalic, value, state.font.italic);
    } else if (name == L"font-weight") {
        // Unlike the table lookups, this always writes a weight.
        state.font.weight = ParseFontWeight(value);
    } else if (name == L"text-align") {
        SetFromTable(kAlign, value, state.horizontalAlign);
    } else if (name == L"text-transform") {
        SetFromTable(kTransform, value, state.textTransform);
    } else if (name == L"color") {
        if (const auto color = ParseHtmlColor(value, context.systemColors)) state.textColor = *color;
    } else if (name == L"background-color") {
        ApplyBackground(value, context, state);
    } else if (name == L"text-decoration") {
        ApplyTextDecoration(value, state.font);
    } else if (name == L"vertical-align") {
        SetFromTable(kVertical, value, state.verticalAlign);
    }
    // Borders, margins, padding and size belong to tables, which this drawer does not lay out.
}

void ApplyStyleText(const std::wstring& styleText, const ZelStyleContext& context, ZelHtmlState& state) {
    size_t start = 0;
    while (start < styleText.size()) {
        // Each declaration ends at ';' or at the end of the text.
        size_t end = styleText.find(L';', start);
        if (end == std::wstring::npos) end = styleText.size();
        const std::wstring declaration = styleText.substr(start, end - start);
        // Only the first colon splits, so any later colons stay in the value.
        const size_t colon = declaration.find(L':');
        // Pieces without a colon, and empty pieces, are skipped: in ";:;garbage" only ":" gets
        // through, as an empty name that matches no property.
        if (colon != std::wstring::npos) {
            ApplyStyleProperty(TrimHtmlText(declaration.substr(0, colon)), TrimHtmlText(declaration.substr(colon + 1)),
                               context, state);
        }
        // Steps past the ';'; once past the end, this ends the loop.
        start = end + 1;
    }
}

// Only a-z and A-Z change case: the rule is defined on those letters alone.
std::wstring TransformText(const std::wstring& text, ZelTextTransform transform) {
    std::wstring transformed = text;
    const auto lower = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; };
    const auto upper = [](wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; };
    for (size_t i = 0; i < transformed.size(); ++i) {
        wchar_t& c = transformed[i];
        switch (transform) {
            case ZelTextTransform::kNone:
                break;
            case ZelTextTransform::kUppercase:
                c = upper(c);
                break;
            case ZelTextTransform::kLowercase:
                c = lower(c);
                break;
            case ZelTextTransform::kCapitalize:
                // Only a space starts a word, so "hELLO wORLD-x" becomes "Hello World-x" and the
                // hyphen starts nothing.
                c = (i == 0 || transformed[i - 1] == L' ') ? upper(lower(c)) : lower(c);
                break;
        }
    }
    return transformed;
}

}  // namespace ZelGui
