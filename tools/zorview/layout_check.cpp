/*
 * Checks a parsed layout element by element and changes nothing. LayoutChecker visits the root
 * first (whether it makes a window, then its numbers) and then each child in document order, so
 * problems come out in that order. Names are looked up through the caller's LayoutVocabulary. A
 * set of windowed controls grows as children pass, which lets each Parent be checked against the
 * controls before it. A checker is used once, because Check moves its list out.
 */
#include "tools/zorview/layout_check.h"

#include <tinyxml.h>

#include <cstdint>
#include <set>

#include "zelgui/xml/attr_notation.h"
#include "zelgui/xml/utf_text.h"

namespace zorview {

namespace {

constexpr int64_t kLargestDialogExtent = 32767;  // the dialog template keeps 16 bits
constexpr int64_t kLargestAlpha = 255;

// Attributes naming images of the global Images section, on any element.
const char* const kImageAttributes[] = {"Image", "Normal", "Down", "Over", "Icon", "BKImage"};

// Whole-number attributes of children: the rectangle may lie anywhere within
// the layout bound but not have a negative extent; counts and offsets must
// not be negative either.
struct NumberRule {
    const char* name;
    int64_t least;
    int64_t most;
};
// Bounds for children: for example, Width -5 is below 0 and is reported, and HorCount may be -1
// but no lower.
const NumberRule kChildNumbers[] = {
    {"Left", -ZelGui::kFarthestLayoutPixel, ZelGui::kFarthestLayoutPixel},
    {"Top", -ZelGui::kFarthestLayoutPixel, ZelGui::kFarthestLayoutPixel},
    {"Width", 0, ZelGui::kFarthestLayoutPixel},
    {"Height", 0, ZelGui::kFarthestLayoutPixel},
    {"HorCount", -1, ZelGui::kFarthestLayoutPixel},
    {"SrcLeft", 0, ZelGui::kFarthestLayoutPixel},
    {"SrcTop", 0, ZelGui::kFarthestLayoutPixel},
    {"PenWidth", 0, 1024},
};
// The root is held to the 16-bit dialog range and to an Alpha of at most 255.
const NumberRule kRootNumbers[] = {
    {"Left", -kLargestDialogExtent, kLargestDialogExtent},
    {"Top", -kLargestDialogExtent, kLargestDialogExtent},
    {"Width", 0, kLargestDialogExtent},
    {"Height", 0, kLargestDialogExtent},
    {"Alpha", 0, kLargestAlpha},
};

class LayoutChecker {
public:
    explicit LayoutChecker(const LayoutVocabulary& vocabulary) : m_vocabulary(vocabulary) {}

    std::vector<LayoutProblem> Check(const TiXmlElement& root) {
        const std::string why = WhyNoWindow(root);
        if (!why.empty()) Report(root, why);
        for (const NumberRule& rule : kRootNumbers) CheckNumber(root, "the root", rule);
        for (const TiXmlElement* child = root.FirstChildElement(); child; child = child->NextSiblingElement()) {
            // Only a CaptionBar's image names are checked; it needs no ClassName.
            if (std::string(child->Value()) == "CaptionBar") {
                CheckImages(*child, "CaptionBar");
            } else {
                CheckChild(*child);
            }
        }
        return std::move(m_problems);
    }

private:
    void Report(const TiXmlElement& element, const std::string& text) { m_problems.push_back({element.Row(), text}); }

    void CheckChild(const TiXmlElement& child) {
        const std::string name = child.Value();
        const char* className = child.Attribute("ClassName");
        // Without a class, no other check runs on this child.
        if (!className) return Report(child, name + " has no ClassName: nothing is made of it");
        const std::wstring wideClass = ZelGui::Utf8ToWide(className);
        const bool windowless = m_vocabulary.isWindowlessClass(wideClass);
        // An unknown class is reported but then treated as windowed, so it is still recorded and
        // may serve as a Parent.
        if (!windowless && !m_vocabulary.isControlClass(wideClass)) {
            Report(child, name + ": unknown ClassName \"" + className + "\"");
        }
        CheckParent(child, name, windowless);
        CheckImages(child, name);
        // Elements nested in a child may name images too. Their problems are labelled child/item.
        for (const TiXmlElement* item = child.FirstChildElement(); item; item = item->NextSiblingElement()) {
            CheckImages(*item, name + "/" + item->Value());
        }
        const char* font = child.Attribute("Font");
        if (font && *font && !m_vocabulary.isFont(ZelGui::Utf8ToWide(font))) {
            Report(child, name + ": Font \"" + font + "\" is not in the global Fonts");
        }
        for (const NumberRule& rule : kChildNumbers) CheckNumber(child, name, rule);
        // True when exactly one of Left and Top is present. Windowless elements are exempt.
        if (!windowless && !child.Attribute("Left") != !child.Attribute("Top")) {
            Report(child, name + ": Left and Top go together; with one alone the control takes the default place");
        }
        // A control is recorded only after its own checks, so it cannot name itself or a later
        // control as Parent, and a windowless element never qualifies.
        if (!windowless) m_controls.insert(name);
    }

    void CheckParent(const TiXmlElement& child, const std::string& name, bool windowless) {
        const char* parent = child.Attribute("Parent");
        if (!parent || !*parent || windowless || m_controls.count(parent)) return;
        Report(child, name + ": Parent \"" + parent + "\" names no earlier control; the dialog becomes its parent");
    }

    void CheckImages(const TiXmlElement& element, const std::string& name) {
        for (const char* attribute : kImageAttributes) {
            const char* image = element.Attribute(attribute);
            if (!image || !*image || m_vocabulary.isImage(ZelGui::Utf8ToWide(image))) continue;
            Report(element, name + ": " + attribute + " \"" + image + "\" is not in the global Images");
        }
    }

    void CheckNumber(const TiXmlElement& element, const std::string& name, const NumberRule& rule) {
        const char* text = element.Attribute(rule.name);
        if (!text) return;
        int64_t value = 0;
        if (!ParseWholeNumber(text, value)) {
            return Report(element, name + ": " + rule.name + " \"" + text + "\" is not a whole number");
        }
        // The report repeats the text as written, e.g. "HorCount 2147483647" against -1 to
        // 16777216.
        if (value < rule.least || value > rule.most) {
            Report(element, name + ": " + rule.name + " " + text + " is out of range (" + std::to_string(rule.least) +
                                " to " + std::to_string(rule.most) + ")");
        }
    }

    // Optional sign and decimal digits, white space around them; saturates
    // far beyond every bound, so a huge number still reads as out of range.
    static bool ParseWholeNumber(const std::string& text, int64_t& value) {
        // Examples: " -5 " reads -5; "12px" fails at the 'p'; "-" and "" have no digits and fail.
        size_t at = text.find_first_not_of(" \t");
        if (at == std::string::npos) return false;
        const bool negative = text[at] == '-';
        if (text[at] == '-' || text[at] == '+') ++at;
        const size_t digits = at;
        value = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            // Digits after the value reaches 2^40 are dropped. Below that, value * 10 + 9 stays
            // under 2^44, so nothing overflows.
            if (value < (int64_t{1} << 40)) value = value * 10 + (text[at] - '0');
        }
        if (at == digits || text.find_first_not_of(" \t", at) != std::string::npos) return false;
        if (negative) value = -value;
        return true;
    }

    const LayoutVocabulary& m_vocabulary;
    std::set<std::string> m_controls;
    std::vector<LayoutProblem> m_problems;
};

}  // namespace

std::vector<LayoutProblem> CheckLayout(const TiXmlElement& root, const LayoutVocabulary& vocabulary) {
    return LayoutChecker(vocabulary).Check(root);
}

std::string WhyNoWindow(const TiXmlElement& root) {
    constexpr ZelGui::ZelDword kChild = 0x40000000;  // WS_CHILD
    constexpr ZelGui::ZelDword kPopup = 0x80000000;  // WS_POPUP
    const char* style = root.Attribute("Style");
    const std::string advice = ", and a child window needs a parent: write Style=\"0\" for a popup window";
    if (!style) return "the root has no Style, so it is a child window" + advice;
    const ZelGui::ZelDword value = ZelGui::ParseStyleWord(ZelGui::Utf8ToWide(style));
    // A child bit without the popup bit makes a child window. 0x50000000 has 0x40000000 set and is
    // reported. 0x90C80000 sets the popup bit and passes, and Style 0 has neither bit and passes.
    if ((value & kChild) && !(value & kPopup)) {
        return std::string("the root's Style ") + style + " makes a child window" + advice;
    }
    return std::string();
}

}  // namespace zorview
