/*
 * Checks the option list model through its public calls only. The tests cover how the type string
 * maps to radio, how indices and heights are assigned, how button ids map to indices, how clicks
 * change check and radio states across groups, and how Up, Down and Space move and toggle the
 * current option.
 */
#include "zelgui/list/option_list_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace ZelGui {
namespace {

// Each case pairs a type string with the expected radio flag, and the printed string names the
// case that failed.
TEST(OptionListModelTest, TypeRadioInAnyCaseMakesARadioOption) {
    const struct {
        const wchar_t* type;
        bool radio;
    } cases[] = {{L"Radio", true},   {L"RADIO", true}, {L"radio", true},
                 {L"Radios", false}, {L"", false},     {L"Check", false}};
    for (const auto& c : cases) EXPECT_EQ(c.radio, IsRadioType(c.type)) << testing::PrintToString(c.type);
}

// The untitled option is added between two titled ones, so the second titled option must still get
// index 1 and the total must count only two heights of 58.
TEST(OptionListModelTest, AnOptionWithoutTitleTakesNoIndexAndNoHeight) {
    ZelOptionListModel model;
    EXPECT_EQ(0, model.Add(L"first", L"", L"", false));
    EXPECT_EQ(kNoOption, model.Add(L"", L"described", L"IDB_ICON", true));
    EXPECT_EQ(1, model.Add(L"second", L"", L"", true));
    EXPECT_EQ(2, model.Count());
    EXPECT_EQ(1, model.At(1).index);
    EXPECT_EQ(2 * 58, model.TotalHeight());
}

// With 100 options, 99 and 200 fall just outside the id range 100 to 199, and 0 is far below it.
TEST(OptionListModelTest, ButtonIdsStartAtOneHundredAndNameOnlyExistingOptions) {
    ZelOptionListModel model;
    for (int i = 0; i < 100; ++i) model.Add(L"option", L"", L"", false);
    EXPECT_EQ(199, ZelOptionListModel::ButtonId(99));
    EXPECT_EQ(100 * 58, model.TotalHeight());
    const struct {
        int id;
        int index;
    } cases[] = {{99, kNoOption}, {100, 0}, {199, 99}, {200, kNoOption}, {0, kNoOption}};
    for (const auto& c : cases) EXPECT_EQ(c.index, model.IndexOfButtonId(c.id)) << c.id;
}

// Two radio groups are split by the check option at 2: {0, 1} and {3}. Each step clicks one index
// and checks both the changed list and every state after the click.
TEST(OptionListModelTest, ClicksToggleChecksAndMoveTheRadioSelectionWithinItsGroup) {
    ZelOptionListModel model;
    model.Add(L"radio a", L"", L"", true);
    model.Add(L"radio b", L"", L"", true);
    model.Add(L"check", L"", L"", false);
    model.Add(L"radio c", L"", L"", true);
    struct Step {
        int clicked;
        std::vector<int> changed;
        std::vector<bool> states;
    };
    // Clicking 1 lists 1 and then 0, clicked option first. Clicking 4 or kNoOption is out of range
    // and changes nothing.
    const Step steps[] = {
        {0, {0}, {true, false, false, false}},
        {0, {}, {true, false, false, false}},
        {1, {1, 0}, {false, true, false, false}},
        {3, {3}, {false, true, false, true}},  // another group: b keeps its selection
        {0, {0, 1}, {true, false, false, true}},
        {2, {2}, {true, false, true, true}},
        {2, {2}, {true, false, false, true}},
        {4, {}, {true, false, false, true}},
        {kNoOption, {}, {true, false, false, true}},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(step.changed, model.Click(step.clicked)) << "click on " << step.clicked;
        for (int i = 0; i < model.Count(); ++i)
            EXPECT_EQ(step.states[i], model.At(i).state) << step.clicked << "/" << i;
    }
}

// The radio option comes first, so Up (which starts at 0) makes it current, and Down then reaches
// the check option.
TEST(OptionListModelTest, SpaceTogglesACurrentCheckOptionOnly) {
    ZelOptionListModel model;
    EXPECT_TRUE(model.ToggleCurrent().empty()) << "no current option";
    model.Add(L"radio", L"", L"", true);
    model.Add(L"check", L"", L"", false);
    model.MoveCurrentUp();
    EXPECT_TRUE(model.ToggleCurrent().empty()) << "a radio option is not toggled";
    EXPECT_FALSE(model.At(0).state);
    model.MoveCurrentDown();
    EXPECT_EQ(std::vector<int>{1}, model.ToggleCurrent());
    EXPECT_TRUE(model.At(1).state);
    EXPECT_EQ(std::vector<int>{1}, model.ToggleCurrent());
    EXPECT_FALSE(model.At(1).state);
}

// fromUp copies the model before any move, so it also starts with no current option, while model
// itself tests Down from none.
TEST(OptionListModelTest, UpStartsAtTheFirstDownAtTheLastAndBothStopAtTheEnds) {
    ZelOptionListModel model;
    model.MoveCurrentDown();
    EXPECT_EQ(kNoOption, model.Current()) << "an empty list has no current option";
    for (int i = 0; i < 3; ++i) model.Add(L"option", L"", L"", false);
    struct Step {
        bool up;
        int current;
    };
    ZelOptionListModel fromUp = model;
    // From none, Up goes to 0 and stays at 0. Down then climbs to 2 and stops at the last option.
    for (const Step& step : {Step{true, 0}, Step{true, 0}, Step{false, 1}, Step{false, 2}, Step{false, 2}}) {
        step.up ? fromUp.MoveCurrentUp() : fromUp.MoveCurrentDown();
        EXPECT_EQ(step.current, fromUp.Current());
    }
    model.MoveCurrentDown();
    EXPECT_EQ(2, model.Current()) << "down from none goes to the last";
}

}  // namespace
}  // namespace ZelGui
