// One call that makes the control factory create all three list controls:
// the option list, the table strip and the report list. Registering twice
// replaces the creators with themselves; nothing can fail.
#pragma once

namespace ZelGui {

void RegisterListControls();

}  // namespace ZelGui
