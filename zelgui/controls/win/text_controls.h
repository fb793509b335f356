// Registration of the text, link, check box, colour button and picture
// controls with the control factory, in one call for the entry point (a
// static library drops self-registering initialisers). Safe to call again.
#pragma once

namespace ZelGui {

void RegisterTextControls();

}  // namespace ZelGui
