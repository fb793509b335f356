// The option list's items and the decisions about them that need no window:
// which element makes an option, button ids, clicks, the current option and
// the scroll range. The model owns its items; bad indices and ids change nothing.
#pragma once

#include <string>
#include <vector>

namespace ZelGui {

constexpr int kOptionHeight = 58;
constexpr int kFirstOptionButtonId = 100;
constexpr int kNoOption = -1;

struct ZelOption {
    int index = kNoOption;
    int height = kOptionHeight;
    std::wstring title;
    std::wstring description;
    bool radio = false;
    bool state = false;  // a radio option: selected; a check option: checked
    std::wstring icon;
};

// "radio" in any case makes a radio option; anything else a check option.
bool IsRadioType(const std::wstring& type);

class ZelOptionListModel {
public:
    // The index of the new option, or kNoOption when the title is empty.
    int Add(const std::wstring& title, const std::wstring& description, const std::wstring& icon, bool radio);

    int Count() const { return static_cast<int>(m_options.size()); }
    const ZelOption& At(int index) const { return m_options[static_cast<size_t>(index)]; }
    int TotalHeight() const { return m_totalHeight; }

    static int ButtonId(int index) { return kFirstOptionButtonId + index; }
    // kNoOption for an id that names no option's button.
    int IndexOfButtonId(int id) const;

    // What the button's click does: a check option toggles; a radio option is
    // selected and the selection moves to it from its group, the run of
    // radio options around it that no check option interrupts. Returns the
    // options whose state changed, the clicked one first; none for a radio
    // option that was already selected.
    std::vector<int> Click(int index);

    // Space acts on the current option when it is a check option; a radio
    // option is chosen by a click, not toggled. Returns what Click returns.
    std::vector<int> ToggleCurrent();

    int Current() const { return m_current; }
    void MoveCurrentUp();
    void MoveCurrentDown();

private:
    bool IsIndex(int index) const { return index >= 0 && index < Count(); }

    std::vector<ZelOption> m_options;
    int m_totalHeight = 0;
    int m_current = kNoOption;
};

}  // namespace ZelGui
