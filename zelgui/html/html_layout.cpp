/*
 * Lays markup out in a single pass: the text is preprocessed and lexed into tokens, and text
 * tokens are cut into runs that fit the room left on the current line. Most opening tags save the
 * current state with the tag's name and then change it; line breaks, tabs and rules act at once
 * and save nothing. A closing tag brings back the state saved by the nearest open tag of the same
 * name. Link targets collect in opening order, and their indexes travel in the state onto each
 * run. Both are handed to the line builder's Finish, which produces the display list.
 */
#include "zelgui/html/html_layout.h"

#include <algorithm>
#include <map>
#include <vector>

#include "zelgui/html/html_lexer.h"
#include "zelgui/html/html_line_builder.h"
#include "zelgui/html/line_break.h"
#include "zelgui/html/markup_preprocess.h"

namespace ZelGui {
namespace {

// Deeper than any real text goes; tags opened beyond it are passed over.
constexpr size_t kMaxOpenTags = 256;

// Bold doubles the font weight and stops here: 400 becomes 800, and then 900.
constexpr int kBoldestWeight = 900;
// Height in pixels of a rule whose tag has no size attribute.
constexpr int kDefaultRuleHeight = 2;

// Groups tag names by their effect. Several names share one kind, and the handlers read the tag's
// own name where the kind alone is not enough, as for the alignment tags.
enum class TagKind {
    kBold,
    kItalic,
    kUnderline,
    kStrikeout,
    kFont,
    kRule,
    kLineBreak,
    kTab,
    kAlign,
    kVerticalAlign,
    kNamedStyle,
    kSpan,
    kLink,
};

// Built once, on the first call. A name that is not in the table makes OpenTag pass the tag over,
// so its closing tag later finds nothing saved and does nothing.
const std::map<std::wstring, TagKind>& TagTable() {
    static const std::map<std::wstring, TagKind> table = {
        {L"b", TagKind::kBold},
        {L"i", TagKind::kItalic},
        {L"em", TagKind::kItalic},
        {L"u", TagKind::kUnderline},
        {L"s", TagKind::kStrikeout},
        {L"strike", TagKind::kStrikeout},
        {L"font", TagKind::kFont},
        {L"hr", TagKind::kRule},
        {L"br", TagKind::kLineBreak},
        {L"t", TagKind::kTab},
        {L"left", TagKind::kAlign},
        {L"center", TagKind::kAlign},
        {L"right", TagKind::kAlign},
        {L"justify", TagKind::kAlign},
        {L"baseline", TagKind::kVerticalAlign},
        {L"top", TagKind::kVerticalAlign},
        {L"vcenter", TagKind::kVerticalAlign},
        {L"middle", TagKind::kVerticalAlign},
        {L"bottom", TagKind::kVerticalAlign},
        {L"body", TagKind::kNamedStyle},
        {L"h1", TagKind::kNamedStyle},
        {L"h2", TagKind::kNamedStyle},
        {L"h3", TagKind::kNamedStyle},
        {L"h4", TagKind::kNamedStyle},
        {L"h5", TagKind::kNamedStyle},
        {L"h6", TagKind::kNamedStyle},
        {L"code", TagKind::kNamedStyle},
        {L"pre", TagKind::kNamedStyle},
        {L"big", TagKind::kNamedStyle},
        {L"small", TagKind::kNamedStyle},
        {L"sub", TagKind::kNamedStyle},
        {L"sup", TagKind::kNamedStyle},
        {L"span", TagKind::kSpan},
        {L"a", TagKind::kLink},
    };
    return table;
}

// Returns null when the attribute is absent, which lets callers tell a missing attribute from an
// empty one. The pointer stays valid only while the tag is alive.
const std::wstring* Attribute(const ZelHtmlTag& tag, const wchar_t* name) {
    const auto found = tag.attributes.find(name);
    return found == tag.attributes.end() ? nullptr : &found->second;
}

class HtmlLayout {
public:
    // The body style is applied to the default state before any token arrives, so text outside
    // every tag is already drawn in the body style.
    HtmlLayout(const CZelHtmlStyleSheet& sheet, const ZelHtmlLayoutOptions& options)
        : m_sheet(sheet), m_options(options), m_lines(options.wrapWidth) {
        ApplyStyleText(m_sheet.Find(L"body"), StyleContext(), m_state);
    }

    // Text is transformed with the state that holds when the text arrives, so a transform set by a
    // tag covers only the text inside that tag.
    ZelHtmlDisplayList Run(const std::wstring& markup) {
        for (const ZelHtmlToken& token : LexHtml(PreprocessMarkup(markup))) {
            if (!token.isTag) {
                AddText(TransformText(token.text, m_state.textTransform));
            } else if (token.tag.closing) {
                CloseTag(token.tag.name);
            } else {
                OpenTag(token.tag);
            }
        }
        // The collected links go to Finish, which turns each linked run into link areas.
        return m_lines.Finish(m_links);
    }

private:
    // Measures with the current state's font, so each width is taken in the font the run will be
    // drawn with.
    TextExtent Measure(const std::wstring& text) const { return m_options.measure(m_state.font, text); }

    // "ex" lengths need the current font's "x".
    ZelStyleContext StyleContext() const {
        // Copies the caller's context and replaces xHeight with the measured height of "x" in the
        // current font. With the tests' fake measurer and a 13-pixel font, that height is 16, so
        // "2ex" becomes 32 pixels.
        ZelStyleContext context = m_options.style;
        context.device.xHeight = Measure(L"x").height;
        return context;
    }

    // Each pass asks FitRunOnLine how many characters fit in the room left, measuring prefixes of
    // the text. A count of 0 adds no run and only breaks the line, so a piece that cannot be split
    // moves whole to the next line and is tried again there. Example: "abcdefghijklmnop" at a wrap
    // width of 40 with 8-pixel characters comes out as four lines, "abcde", "fghij", "klmno" and
    // "p".
    void AddText(std::wstring text) {
        while (!text.empty()) {
            const size_t count = FitRunOnLine(text, m_lines.RoomLeft(), m_lines.LineEmpty(),
                                              [&](size_t length) { return Measure(text.substr(0, length)).width; });
            if (count > 0) AddRun(text.substr(0, count));
            text.erase(0, count);
            // The line is broken only while text remains, so the last piece leaves the line open
            // for the runs that follow.
            if (!text.empty()) m_lines.BreakLine(1);
        }
    }

    // Copies the current colours, font and link index into the run, so later changes to the state
    // leave runs already added untouched.
    void AddRun(const std::wstring& text) {
        ZelHtmlRun run;
        run.text = text;
        run.font = m_state.font;
        run.color = m_state.textColor;
        run.background = m_state.backgroundColor;
        run.opaqueBackground = m_state.opaqueBackground;
        run.linkIndex = m_state.linkIndex;
        m_lines.AddRun(std::move(run), Measure(text), m_state.horizontalAlign, m_state.verticalAlign);
    }

    // Searches from the newest saved entry downward and drops it along with everything opened
    // after it. For example, "<i><b>I</i>" also ends the b. A closing tag with no matching open
    // tag does nothing.
    void CloseTag(const std::wstring& name) {
        for (size_t i = m_saved.size(); i > 0; --i) {
            if (m_saved[i - 1].first != name) continue;
            m_state = m_saved[i - 1].second;
            m_saved.resize(i - 1);
            return;
        }
    }

    void OpenTag(const ZelHtmlTag& tag) {
        const auto kind = TagTable().find(tag.name);
        if (kind == TagTable().end()) return;
        switch (kind->second) {
            // Line breaks, tabs and rules act at once and save no state, so a closing tag spelled
            // with one of their names finds nothing to restore.
            case TagKind::kLineBreak:
                m_lines.BreakLine(TagRepeatCount(tag));
                return;
            case TagKind::kTab:
                m_lines.Tab(TagRepeatCount(tag));
                return;
            case TagKind::kRule:
                AddRule(tag);
                return;
            default:
                // Each close searches the open tags: hostile markup nesting
                // thousands deep would cost a square of its length.
                if (m_saved.size() >= kMaxOpenTags) return;
                // The state is saved before the tag changes it, so the matching closing tag brings
                // back exactly the state from before the tag.
                m_saved.emplace_back(tag.name, m_state);
                ApplyTag(kind->second, tag);
        }
    }

    void ApplyTag(TagKind kind, const ZelHtmlTag& tag) {
        switch (kind) {
            case TagKind::kBold:
                m_state.font.weight = std::min(m_state.font.weight * 2, kBoldestWeight);
                break;
            case TagKind::kItalic:
                // Italic, underline and strikeout flip the current value instead of setting it, so
                // a doubled tag such as <i><i> cancels itself until one of them closes.
                m_state.font.italic = !m_state.font.italic;
                break;
            case TagKind::kUnderline:
                m_state.font.underline = !m_state.font.underline;
                break;
            case TagKind::kStrikeout:
                m_state.font.strikeout = !m_state.font.strikeout;
                break;
            case TagKind::kFont:
                ApplyFontAttributes(tag);
                break;
            // Justified lines are drawn flush left: no text of this program stretches its spaces.
            case TagKind::kAlign:
                ApplyStyleProperty(L"text-align", tag.name == L"justify" ? L"left" : tag.name, StyleContext(), m_state);
                break;
            case TagKind::kVerticalAlign:
                ApplyStyleProperty(L"vertical-align", tag.name, StyleContext(), m_state);
                break;
            case TagKind::kNamedStyle:
                ApplyNamedStyle(tag.name);
                break;
            case TagKind::kSpan:
                // A span without a class changes nothing, but it is still saved, so its closing
                // tag ends that span and not an enclosing one.
                if (const std::wstring* name = Attribute(tag, L"class")) ApplyNamedStyle(L"." + *name);
                break;
            case TagKind::kLink:
                OpenLink(tag);
                break;
            default:
                break;
        }
    }

    void ApplyNamedStyle(const std::wstring& name) { ApplyStyleText(m_sheet.Find(name), StyleContext(), m_state); }

    // The context is taken once, before any change, so an "ex" size is measured in the font from
    // before the tag. The attributes are applied in a fixed order and later ones win: a style
    // attribute overrides color, and weight overrides a font-weight set in the style.
    void ApplyFontAttributes(const ZelHtmlTag& tag) {
        const ZelStyleContext context = StyleContext();
        if (const std::wstring* face = Attribute(tag, L"face")) m_state.font.face = *face;
        if (const std::wstring* size = Attribute(tag, L"size")) {
            // The size is taken relative to the current height. A bare 1 to 7 picks from the size
            // ladder, so size=5 gives 18.
            m_state.font.height = ParseHtmlLength(*size, m_state.font.height, context.device, ZelLengthUse::kFontSize);
        }
        if (const std::wstring* color = Attribute(tag, L"color"))
            ApplyStyleProperty(L"color", *color, context, m_state);
        if (const std::wstring* style = Attribute(tag, L"style")) ApplyStyleText(*style, context, m_state);
        if (const std::wstring* weight = Attribute(tag, L"weight")) m_state.font.weight = ParseFontWeight(*weight);
        if (const std::wstring* background = Attribute(tag, L"bkgnd")) {
            ApplyStyleProperty(L"background-color", *background, context, m_state);
        }
    }

    // When both href and msg are present, href wins. A link with neither keeps a
    // default-constructed ZelHtmlLink, and the tests expect its target to be empty. Every <a> adds
    // one entry, and its index is its position in m_links, which numbers links in opening order.
    // The hover style is chosen by comparing that index with hoveredLink.
    void OpenLink(const ZelHtmlTag& tag) {
        ZelHtmlLink link;
        if (const std::wstring* href = Attribute(tag, L"href")) {
            link.target = *href;
        } else if (const std::wstring* message = Attribute(tag, L"msg")) {
            link = {ZelLinkKind::kMessage, *message};
        }
        m_state.linkIndex = static_cast<int>(m_links.size());
        m_links.push_back(link);
        ApplyNamedStyle(m_state.linkIndex == m_options.hoveredLink ? L"a:hover" : L"a:link");
    }

    // A rule has a line of its own; its width is a length of the wrap width.
    void AddRule(const ZelHtmlTag& tag) {
        const ZelStyleContext context = StyleContext();
        const std::wstring* width = Attribute(tag, L"width");
        const std::wstring* size = Attribute(tag, L"size");
        // A negative wrap width counts as 0, so a percentage width can never turn out negative.
        const int fullWidth = std::max(m_options.wrapWidth, 0);
        ZelColor color = m_state.textColor;
        if (const std::wstring* colorText = Attribute(tag, L"color")) {
            // A colour that cannot be read falls back to the text colour.
            color = ParseHtmlColor(*colorText, context.systemColors).value_or(color);
        }
        // The line is broken before the rule only when it holds content, so a rule at the start of
        // a line adds no empty line.
        if (!m_lines.LineEmpty()) m_lines.BreakLine(1);
        m_lines.AddRule(width ? ParseHtmlLength(*width, fullWidth, context.device) : fullWidth,
                        size ? ParseHtmlLength(*size, kDefaultRuleHeight, context.device) : kDefaultRuleHeight, color);
        m_lines.BreakLine(1);
    }

    // Both are references: the sheet and the options must outlive the layout object, which they do
    // inside LayoutHtml.
    const CZelHtmlStyleSheet& m_sheet;
    const ZelHtmlLayoutOptions& m_options;
    ZelHtmlState m_state;
    // A stack of tag names, each paired with the state saved just before that tag was applied.
    std::vector<std::pair<std::wstring, ZelHtmlState>> m_saved;
    // Each entry's position is the linkIndex carried by the runs inside that link.
    std::vector<ZelHtmlLink> m_links;
    CZelHtmlLineBuilder m_lines;
};

}  // namespace

// Each call builds a fresh layout object, so no state carries over from one call to the next.
ZelHtmlDisplayList LayoutHtml(const std::wstring& markup, const CZelHtmlStyleSheet& sheet,
                              const ZelHtmlLayoutOptions& options) {
    return HtmlLayout(sheet, options).Run(markup);
}

}  // namespace ZelGui
