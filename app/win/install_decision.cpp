/*
 * Lets an installation go on or stops it. The installed key and the product's registration record
 * together decide whether the product is present, and the install-kind decision compares the
 * versions. A stop shows a one-button prompt and marks the run as already installed.
 */
#include "app/win/install_decision.h"

#include "app/win/startup_checks.h"
#include "setup/install_kind.h"
#include "setup/run_log.h"
#include "setup/win/uninstall_registration.h"
#include "ui/text_catalogue.h"

bool DecideInstallation(const LoadedScript& script, RunState& state, PromptFunction prompt) {
    const script::SetupScript& model = script.model;
    const bool keyFound = startup::IsProductInstalled(model.profile.installedKey);
    InstalledProduct installed;
    // Without a profile the record stays default, so only the installed key can report the product
    // as present.
    if (model.hasProfile) installed = ReadInstalledProduct(model.product.name.value_or(std::wstring()));
    switch (DecideInstallKind(keyFound || installed.registered, installed.version, model.profile.version)) {
        case InstallKind::kFresh:
            return true;
        case InstallKind::kUpgrade:
            LogStep(L"upgrade from " + installed.version + L" in " + installed.location);
            state.upgrade = true;
            // The upgrade installs into the folder the registered product reports.
            state.upgradeFolder = installed.location;
            return true;
        case InstallKind::kSameVersion:
            LogStep(L"already installed");
            prompt(ui::Texts().Get("already-installed"), nullptr, false);
            break;
        case InstallKind::kNewerInstalled:
            LogStep(L"a newer version is installed: " + installed.version);
            prompt(ui::Texts().Get("newer-installed"), nullptr, false);
            break;
    }
    // Reached after either prompt case breaks out of the switch.
    state.alreadyInstalled = true;
    return false;
}
