#include "zelgui/html/html_length.h"

#include <cstdint>

namespace ZelGui {
namespace {

int LeadingNumber(const std::wstring& text, size_t from) {
    int64_t number = 0;
    for (size_t i = from; i < text.size() && text[i] >= L'0' && text[i] <= L'9' && number < INT32_MAX; ++i) {
        number = number * 10 + (text[i] - L'0');
    }
    return static_cast<int>(number < INT32_MAX ? number : INT32_MAX);
}

// Rounded toward zero like the platform's integer arithmetic, with no overflow on the way.
int Scale(int number, int64_t multiplier, int64_t divisor) {
    return static_cast<int>(static_cast<int64_t>(number) * multiplier / divisor);
}

// Percentages round to the nearest, half away from zero, as the platform's MulDiv does.
int PercentOf(int current, int percent) {
    const int64_t product = static_cast<int64_t>(current) * percent;
    return static_cast<int>((product + (product < 0 ? -50 : 50)) / 100);
}

// Divisors are in hundredths so that centimetres stay integer (2.54 -> 254).
int WithUnit(int number, const std::wstring& unit, const ZelLengthDevice& device) {
    struct Unit {
        const wchar_t* name;
        int64_t hundredthsPerInch;
    };
    static const Unit kPerInch[] = {{L"in", 100}, {L"cm", 254}, {L"mm", 2540}, {L"pt", 7200}, {L"pc", 600}};
    if (unit == L"ex") return Scale(number, device.xHeight, 1);
    for (const Unit& perInch : kPerInch) {
        if (unit == perInch.name) return Scale(number, device.pixelsPerInch * int64_t{100}, perInch.hundredthsPerInch);
    }
    return number;
}

std::wstring UnitOf(const std::wstring& text) { return text.size() >= 2 ? text.substr(text.size() - 2) : L""; }

}  // namespace

int ParseHtmlLength(const std::wstring& text, int current, const ZelLengthDevice& device, ZelLengthUse use) {
    if (text.empty()) return 0;
    if (text.back() == L'%') return PercentOf(current, LeadingNumber(text, 0));
    // A sign makes the number a step from the current value, in its units: no unit applies.
    if (text[0] == L'+') return current + LeadingNumber(text, 1);
    if (text[0] == L'-') return current - LeadingNumber(text, 1);
    const int number = WithUnit(LeadingNumber(text, 0), UnitOf(text), device);
    static const int kFontSizeLadder[] = {8, 10, 12, 14, 18, 24, 36};
    const bool bare = text.find_first_not_of(L"0123456789") == std::wstring::npos;
    if (use == ZelLengthUse::kFontSize && bare && number >= 1 && number <= 7) return kFontSizeLadder[number - 1];
    return number;
}

}  // namespace ZelGui
