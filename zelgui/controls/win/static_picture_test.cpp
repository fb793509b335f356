// The picture under Wine: its image 1:1, or the first column repeated, or nothing.
#include "zelgui/controls/win/static_picture.h"

#include "zelgui/controls/win/text_controls_fixture.h"

namespace ZelGui {
namespace {

TEST_F(TextControlsTest, PictureDrawsItsImage) {
    const struct {
        const wchar_t* name;
        int inkRight;   // columns [0, inkRight) carry the image
        int inkBottom;  // rows [0, inkBottom)
    } cases[] = {{L"ID_PICTURE", 30, 20}, {L"ID_STRIP", 3, 20}, {L"ID_NO_PICTURE", 0, 0}};
    for (const auto& c : cases) {
        Canvas canvas(40, 24);
        Control<CZelGuiStaticPicture>(c.name).DoPaint(canvas.Dc());
        const auto ink = canvas.Ink(0, 0, 40, 24);
        EXPECT_EQ(static_cast<size_t>(c.inkRight * c.inkBottom), ink.size()) << testing::PrintToString(c.name);
        for (const Point& p : ink) {
            EXPECT_LT(p.x, c.inkRight);
            EXPECT_EQ(kRed, canvas.Pixel(p.x, p.y));
        }
    }
}

}  // namespace
}  // namespace ZelGui
