// Every control class a layout may name, registered with the control
// factory once at start-up (a static library's own initialisers would be
// dropped by the linker). Used by the program and by zorview.
#pragma once

namespace ZelGui {

void RegisterSkinControls();

}  // namespace ZelGui
