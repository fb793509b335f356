// The one prompt of the program: a small skinned modal box with an HTML text
// area and OK, or OK and Cancel. Each call builds its own dialog from a
// layout held in the program and discards it afterwards.
#pragma once

#include <windows.h>

#include <string>

namespace ui {

enum PromptResult : int {
    kPromptCannotCreate = -1,
    kPromptClosed = 0,
    kPromptOk = 1,
    kPromptCancel = 2,
};

// One of PromptResult. Callers only ever ask for kPromptOk.
int Prompt(const std::wstring& text, HWND owner, bool twoButtons);

// The prompt of a silent run: nothing is shown, and a question takes the
// answer that ends the run safely (Cancel: no restart, nothing more done).
int AnswerSilently(const std::wstring& text, HWND owner, bool twoButtons);

}  // namespace ui
