// What the installation and uninstallation engines need of the main dialog,
// and the prompt they report through. The dialog implements the host; tests
// plug in a plain window and a prompt recorder.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

class IEngineHost {
public:
    virtual ~IEngineHost() = default;
    virtual HWND Window() = 0;
    // Installation: where the product goes. Uninstallation: the running
    // uninstaller's folder, with its trailing backslash.
    virtual std::wstring InstallFolder() = 0;
    // |done| of |total| steps of the running engine.
    virtual void Progress(uint32_t done, uint32_t total) = 0;
    // The uninstall form's check box (the product's uninstall option).
    virtual bool UninstallOptionChecked() = 0;
    // Hides the dialog and ends the program's message loop.
    virtual void CloseDialog() = 0;
};

// The package entry the licence link extracts into the temporary folder and
// opens; the uninstallation removes that copy.
constexpr wchar_t kLicenceName[] = L"readme.txt";

// Shows |text| modally; 1 for OK, 2 for Cancel or close.
using PromptFunction = int (*)(const std::wstring& text, HWND owner, bool twoButtons);

// kRestartNeeded: done, but files in use are replaced only when Windows next starts.
enum class EngineResult { kSucceeded, kFailed, kRestartNeeded };
