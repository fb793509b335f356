// Generated layouts through the pure layout decisions: every child gets a
// real ClassName and real attribute names with extreme values, and whatever
// the values, nothing overflows, and no decision makes more pieces than the
// visible area has pixels.
#include <tinyxml.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "zelgui/controls/label_paint.h"
#include "zelgui/controls/picture_strips.h"
#include "zelgui/controls/text_control_attrs.h"
#include "zelgui/directui/group_frame_layout.h"
#include "zelgui/directui/image_element_layout.h"
#include "zelgui/directui/wrapped_text_layout.h"
#include "zelgui/html/html_layout.h"
#include "zelgui/html/static_html_styles.h"
#include "zelgui/list/layout_content.h"
#include "zelgui/xml/xml_object.h"
#include "zelgui/xml/xml_text.h"

namespace ZelGui {
namespace {

// The visible area every decision is bounded by: a window of this size.
constexpr ZelRect kVisible{0, 0, 800, 600};

// The order matters: ClassIndex returns a position in this table, and kLayoutSteps at the same
// position handles that class.
const char* const kClassNames[] = {
    "CZelGuiDirectImage", "CZelGuiDirectText", "CZelGuiDirectRect", "CZelGuiXmlPicture",
    "CZelGuiXmlStaticEx", "CZelGuiXmlStaticHtml", "CZelGuiXmlListCtrlEx", "CZelGuiXmlTableCtrlEx",
};

const char* const kAttributeNames[] = {
    "Left", "Top", "Width", "Height", "HorCount", "SrcLeft", "SrcTop", "Round", "RoundDirect", "PaintStyle",
    "TextFlags", "TextColor", "Caption", "Image",
};

// Attribute text is written into the XML as it stands, so markup is escaped here.
const char* const kValues[] = {
    "2147483647", "-2147483648", "3000000", "99999999999", "-1", "0", "1", "0xFFFFFFFF", "", "x",
    "&lt;br 999999&gt;&lt;t 999999&gt;&lt;font size=&quot;2147483647&quot;&gt;W&lt;/font&gt;",
    "&lt;hr width=2147483647 size=2147483647&gt;&lt;b&gt;&lt;b&gt;&lt;b&gt;&lt;big&gt;&lt;big&gt;x",
    "\xE9\x87\x91\xE9\x87\x91\xE9\x87\x91\xE9\x87\x91\xE9\x87\x91\xE9\x87\x91",
};

// A byte picks a table entry modulo its size, e.g. byte 13 over the eight class names gives 13 % 8
// = 5, CZelGuiXmlStaticHtml.
template <typename T, size_t N>
const T& Pick(const T (&table)[N], uint8_t byte) {
    return table[byte % N];
}

// A few children show every interplay; more would only slow the run.
constexpr int kMostChildren = 16;

// Each child: class byte, attribute count byte, then a name byte and a value byte per attribute.
std::string LayoutFrom(const uint8_t* data, size_t size) {
    std::string xml = "<Dlg>";
    size_t at = 0;
    // A child needs two bytes, its class and its attribute count; a single trailing byte is
    // ignored.
    for (int child = 0; child < kMostChildren && at + 1 < size; ++child) {
        xml += "<ID_" + std::to_string(child) + " ClassName=\"" + Pick(kClassNames, data[at]) + "\"";
        // Up to seven attributes per child, each using two more bytes; the inner loop stops early
        // once fewer than two bytes remain.
        const size_t attributes = data[at + 1] % 8;
        at += 2;
        std::set<std::string> written;  // an attribute named twice is no XML
        for (size_t i = 0; i < attributes && at + 1 < size; ++i, at += 2) {
            const std::string name = Pick(kAttributeNames, data[at]);
            // A repeated name still uses up its two bytes but writes nothing. For bytes
            // 5,2,0,6,0,7 the child is CZelGuiXmlStaticHtml with Left="1", the second Left being
            // skipped.
            if (!written.insert(name).second) continue;
            xml += " " + name + "=\"" + Pick(kValues, data[at + 1]) + "\"";
        }
        xml += "/>";
    }
    return xml + "</Dlg>";
}

// abort is how the fuzzer learns of a broken bound: the run is reported as a crash with this
// input.
void Require(bool condition) {
    if (!condition) std::abort();
}

// The attribute values are narrowed to int, so any value wider than int arrives already converted.
ZelRect RectOf(CZelGuiXmlWin& reader) {
    ZelRect rect{0, 0, 0, 0};
    GetRectAttr(reader, rect);
    return {static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.right),
            static_cast<int>(rect.bottom)};
}

// value starts at 0, the result when the reader leaves it unchanged.
int IntAttr(CZelGuiXmlWin& reader, const wchar_t* name) {
    int32_t value = 0;
    reader.GetIntAttr(name, value);
    return value;
}

// For image widths 1, 7 and 550 the parts may not exceed the visible width divided by the image
// width plus 2: 802, 116 and 3.
void LayOutImage(CZelGuiXmlWin& reader, const ZelRect& rect) {
    const ImageElementPlacement placement{rect, IntAttr(reader, L"HorCount"), IntAttr(reader, L"SrcLeft"),
                                          IntAttr(reader, L"SrcTop")};
    for (int imageWidth : {1, 7, 550}) {
        const std::vector<ImagePartRequest> parts = ImageElementParts(placement, imageWidth, kVisible);
        Require(parts.size() <= static_cast<size_t>(kVisible.Width() / imageWidth + 2));
    }
}

// No more strips than visible pixels across, except when horCount is zero or negative, where the
// bound is not checked.
void LayOutPicture(CZelGuiXmlWin& reader, const ZelRect& rect) {
    const ZelPictureAttrs picture = ReadPictureAttrs(reader);
    const std::vector<ZelPictureStrip> strips =
        PictureStrips(rect.Width(), rect.Height(), picture.horCount, {kVisible.left, kVisible.right});
    Require(strips.size() <= static_cast<size_t>(kVisible.Width()) || picture.horCount <= 0);
}

std::wstring CaptionOf(CZelGuiXmlWin& reader) {
    std::wstring caption;
    reader.GetStringAttr(L"Caption", caption);
    return caption;
}

// Every character measures 12 by 12; bit 0x20 of TextFlags asks for a single line. Each line holds
// at least one character, plus one for an empty caption, so lines may not exceed caption length
// plus 1.
void LayOutText(CZelGuiXmlWin& reader, const ZelRect& rect) {
    const std::wstring caption = CaptionOf(reader);
    ZelDword textFlags = 0;
    reader.GetDwordAttr(L"TextFlags", textFlags);
    const bool singleLine = (textFlags & 0x20) != 0;
    const auto lines = LayoutWrappedText(caption.size(), rect, singleLine, [] { return TextExtent{12, 12}; });
    Require(lines.size() <= caption.size() + 1);
}

// No bound is checked here: the layout just has to finish with any rect and Round value; the
// caption is taken as 8 pixels a character and 13 high.
void LayOutGroupFrame(CZelGuiXmlWin& reader, const ZelRect& rect) {
    const std::wstring caption = CaptionOf(reader);
    LayoutGroupFrame(rect, !caption.empty(), {static_cast<int>(caption.size()) * 8, 13}, IntAttr(reader, L"Round"));
}

void LayOutLabel(CZelGuiXmlWin& reader, const ZelRect& rect) {
    const ZelStaticExAttrs label = ReadStaticExAttrs(reader, 0);
    PlanLabelPaint({0, 0, rect.Width(), rect.Height()}, label.paintStyle);
}

// The style sheet is built once on the first call and shared by every later one.
void LayOutHtml(CZelGuiXmlWin& reader, const ZelRect& rect) {
    static const CZelHtmlStyleSheet sheet = [] {
        CZelHtmlStyleSheet styles;
        ReplaceLinkStyles(styles);
        return styles;
    }();
    ZelHtmlLayoutOptions options;
    // A negative width from extreme attributes becomes a wrap width of 0.
    options.wrapWidth = rect.Width() > 0 ? rect.Width() : 0;
    options.style.device = {96, 0};
    // Every system colour is 0, and every text is 8 pixels per character and 13 high, so layout
    // works without a device context.
    options.style.systemColors = [](int) { return ZelColor{0}; };
    options.measure = [](const ZelHtmlFont&, const std::wstring& text) {
        return TextExtent{static_cast<int>(text.size()) * 8, 13};
    };
    LayoutHtml(CaptionOf(reader), sheet, options);
}

// List and table elements go through both content readers, whatever their rectangle.
void LayOutItems(CZelGuiXmlWin& reader, const ZelRect&) {
    StripItemsFromXml(reader.Element());
    ReportContentFromXml(reader.Element());
}

// What each class makes of its element, by the index of its name in kClassNames.
using LayoutStep = void (*)(CZelGuiXmlWin& reader, const ZelRect& rect);
const LayoutStep kLayoutSteps[] = {
    LayOutImage, LayOutText, LayOutGroupFrame, LayOutPicture, LayOutLabel, LayOutHtml, LayOutItems, LayOutItems,
};
// This checks the two tables have the same length, not that their orders match.
static_assert(sizeof kLayoutSteps / sizeof kLayoutSteps[0] == sizeof kClassNames / sizeof kClassNames[0]);

// Each wide character is narrowed to char before comparing. Every ClassName comes from
// kClassNames, so reaching abort means the attribute was not read back as written.
size_t ClassIndex(CZelGuiXmlWin& reader) {
    std::wstring className;
    reader.GetStringAttr(L"ClassName", className);
    for (size_t i = 0; i < sizeof kClassNames / sizeof kClassNames[0]; ++i) {
        if (std::string(className.begin(), className.end()) == kClassNames[i]) return i;
    }
    std::abort();
}

}  // namespace
}  // namespace ZelGui

// The generator writes only well-formed XML, so a failed parse is itself a finding and aborts.
// Each child then goes to the layout step of its class.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ZelGui;
    const std::string xml = LayoutFrom(data, size);
    const std::unique_ptr<TiXmlDocument> document = ParseXmlText(xml.data(), xml.size());
    Require(document && document->RootElement());
    const CZelGuiXmlElement root(document->RootElement());
    for (CZelGuiXmlElement child = root.FirstChildElement(); !child.IsEmpty(); child = child.NextSiblingElement()) {
        CZelGuiXmlWin reader;
        reader.SetXmlElement(child);
        kLayoutSteps[ClassIndex(reader)](reader, RectOf(reader));
    }
    return 0;
}
