#include "app/win/install_decision.h"

#include "app/win/startup_checks.h"
#include "setup/install_kind.h"
#include "setup/win/uninstall_registration.h"
#include "ui/message_box.h"
#include "ui/text_catalogue.h"

bool DecideInstallation(const LoadedScript& script, RunState& state) {
    const script::SetupScript& model = script.model;
    const bool keyFound = startup::IsProductInstalled(model.profile.installedKey);
    InstalledProduct installed;
    if (model.hasProfile) installed = ReadInstalledProduct(model.product.name.value_or(std::wstring()));
    switch (DecideInstallKind(keyFound || installed.registered, installed.version, model.profile.version)) {
        case InstallKind::kFresh:
            return true;
        case InstallKind::kUpgrade:
            state.upgrade = true;
            state.upgradeFolder = installed.location;
            return true;
        case InstallKind::kSameVersion:
            ui::Prompt(ui::Texts().Get("already-installed"), nullptr, false);
            break;
        case InstallKind::kNewerInstalled:
            ui::Prompt(ui::Texts().Get("newer-installed"), nullptr, false);
            break;
    }
    state.alreadyInstalled = true;
    return false;
}
