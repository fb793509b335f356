// What a skin author gets wrong in a layout that the framework would pass
// over in silence: unknown class, image or font names, a Parent that names no
// earlier control, a root without Style, numbers out of range. Portable: the
// names the skin knows come from the caller. Reports; changes nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

class TiXmlElement;

namespace zorview {

// The names the running skin knows.
struct LayoutVocabulary {
    std::function<bool(const std::wstring&)> isControlClass;
    std::function<bool(const std::wstring&)> isWindowlessClass;
    std::function<bool(const std::wstring&)> isImage;
    std::function<bool(const std::wstring&)> isFont;
};

struct LayoutProblem {
    int line;
    std::string text;  // UTF-8
};

// In document order.
std::vector<LayoutProblem> CheckLayout(const TiXmlElement& root, const LayoutVocabulary& vocabulary);

// Why a root makes no window by itself, or empty when it should make one.
std::string WhyNoWindow(const TiXmlElement& root);

}  // namespace zorview
