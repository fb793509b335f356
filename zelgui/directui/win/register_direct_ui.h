// Registers the five windowless element classes with the control factory
// under their class names (exact case), so that a dialog's child list makes
// them. Call once before the first dialog; registering again changes nothing.
#pragma once

namespace ZelGui {

void RegisterDirectUIElements();

}  // namespace ZelGui
