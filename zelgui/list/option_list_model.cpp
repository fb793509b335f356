/*
 * Keeps the option list's items and decides, without any window, what each click or arrow key does
 * to them. Add appends an option whose index is its position in the vector and adds its height to
 * the running total. Click changes one check option, or moves a radio selection inside its group,
 * and reports which options changed. ToggleCurrent sends keyboard input through Click, and the two
 * move methods step the current index within the list's ends.
 */
#include "zelgui/list/option_list_model.h"

#include <cwctype>

namespace ZelGui {

// Lower-cases each character with towlower before comparing, so "RADIO" and "Radio" both match,
// while "Radios" or an empty string does not.
bool IsRadioType(const std::wstring& type) {
    std::wstring lower = type;
    for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(c));
    return lower == L"radio";
}

int ZelOptionListModel::Add(const std::wstring& title, const std::wstring& description, const std::wstring& icon,
                            bool radio) {
    // An option without a title is refused before Count() is read, so it takes no index and adds
    // nothing to TotalHeight.
    if (title.empty()) return kNoOption;
    ZelOption option;
    // The index is the count before the push, which keeps each option's index equal to its
    // position in m_options.
    option.index = Count();
    option.title = title;
    option.description = description;
    option.icon = icon;
    option.radio = radio;
    m_options.push_back(option);
    m_totalHeight += option.height;
    return option.index;
}

int ZelOptionListModel::IndexOfButtonId(int id) const {
    // Button ids are kFirstOptionButtonId plus the index. With 100 options, id 99 gives -1 and id
    // 200 gives 100, and both fail IsIndex.
    const int index = id - kFirstOptionButtonId;
    return IsIndex(index) ? index : kNoOption;
}

std::vector<int> ZelOptionListModel::Click(int index) {
    if (!IsIndex(index)) return {};
    ZelOption& clicked = m_options[static_cast<size_t>(index)];
    // A check option only flips its own state, so the changed list holds just its index.
    if (!clicked.radio) {
        clicked.state = !clicked.state;
        return {index};
    }
    // Clicking an already selected radio option changes nothing and reports nothing.
    if (clicked.state) return {};
    clicked.state = true;
    std::vector<int> changed{index};
    // Walks back to the start of the run of radio options, then forward until the run ends. For
    // [radio a, radio b, check, radio c], clicking 1 scans positions 0 and 1 only, so radio c
    // keeps its state.
    int first = index;
    while (first > 0 && m_options[static_cast<size_t>(first - 1)].radio) --first;
    for (int other = first; other < Count() && m_options[static_cast<size_t>(other)].radio; ++other) {
        ZelOption& option = m_options[static_cast<size_t>(other)];
        // The clicked option is skipped because it was already set above and already listed first.
        if (other == index || !option.state) continue;
        option.state = false;
        changed.push_back(other);
    }
    return changed;
}

std::vector<int> ZelOptionListModel::ToggleCurrent() {
    // No current option, or a current radio option, gives an empty result without calling Click.
    if (!IsIndex(m_current) || m_options[static_cast<size_t>(m_current)].radio) return {};
    return Click(m_current);
}

void ZelOptionListModel::MoveCurrentUp() {
    if (m_options.empty()) return;
    // From no current option, Up starts at the first option, and a current option at 0 stays
    // there.
    if (m_current == kNoOption) {
        m_current = 0;
    } else if (m_current > 0) {
        --m_current;
    }
}

void ZelOptionListModel::MoveCurrentDown() {
    if (m_options.empty()) return;
    // From no current option, Down starts at the last option, and one already at Count() - 1 stays
    // there.
    if (m_current == kNoOption) {
        m_current = Count() - 1;
    } else if (m_current < Count() - 1) {
        ++m_current;
    }
}

}  // namespace ZelGui
