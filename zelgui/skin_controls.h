// Every control class and windowless element a layout may name, in one
// table, registered with the control factory at start-up (a static
// library's own initialisers would be dropped by the linker). Used by the
// program, zorview and the framework's tests; registering again changes nothing.
#pragma once

namespace ZelGui {

void RegisterSkinControls();

}  // namespace ZelGui
