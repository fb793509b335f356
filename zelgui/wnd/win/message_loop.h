// CMessageLoop: the program's one message loop; registered filters see each
// message before it is translated and dispatched. Run returns the quit code
// (or -1 when retrieving a message fails).
#pragma once

#include <windows.h>

namespace ZelGui {

class CMessageLoop {
public:
    int Run();
};

}  // namespace ZelGui
