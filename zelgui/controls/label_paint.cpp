/*
 * Plans a label's painting from its client rectangle less the last row: the gradient flag, four
 * frame lines and two rule lines chosen by style bits, and a text rectangle inset 4 on the left
 * and 1 on the right and bottom.
 */
#include "zelgui/controls/label_paint.h"

#include "zelgui/controls/text_control_attrs.h"

namespace ZelGui {

ZelLabelPaint PlanLabelPaint(const ZelRect& client, int32_t paintStyle) {
    ZelLabelPaint plan;
    const ZelRect r{client.left, client.top, client.right, client.bottom - 1};
    plan.area = r;
    plan.gradient = (paintStyle & kLabelGradient) != 0;
    if (paintStyle & kLabelFrame) {
        plan.lines.push_back({r.left, r.top, r.right - 1, r.top});
        plan.lines.push_back({r.left, r.top, r.left, r.bottom - 1});
        plan.lines.push_back({r.right - 1, r.top, r.right - 1, r.bottom});
        plan.lines.push_back({r.left, r.bottom - 1, r.right, r.bottom - 1});
    }
    if (paintStyle & kLabelRules) {
        plan.lines.push_back({r.left, r.top, r.right, r.top});
        // This rule lies on r.bottom, which is the client's last row and lies outside the area.
        plan.lines.push_back({r.left, r.bottom, r.right, r.bottom});
    }
    plan.text = ZelRect{r.left + 4, r.top, r.right - 1, r.bottom - 1};
    return plan;
}

}  // namespace ZelGui
