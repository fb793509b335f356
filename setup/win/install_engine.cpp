/*
 * Runs the installation. On an upgrade, the old version's actions run first and its record is
 * read. Then every package entry is extracted, each callback sending progress to the host and a
 * log line. Only when extraction succeeded and a script is present are the new record, the removal
 * of files the package dropped, and the post-install steps done. A failed extraction is shown once
 * through the prompt. The dialog is closed before any result is returned. The extraction callback
 * and Install share one ExtractionProgress through the reader's user-data pointer.
 */
#include "setup/win/install_engine.h"

#include <shlobj.h>

#include "setup/link_target.h"
#include "setup/script/script_bounds.h"
#include "setup/run_log.h"
#include "setup/win/action_executors.h"
#include "setup/win/manifest_file.h"
#include "setup/win/message_pump.h"
#include "setup/win/paths.h"
#include "setup/win/registry.h"
#include "setup/win/shell_folder.h"
#include "setup/win/shortcut.h"
#include "setup/win/uninstall_registration.h"
#include "ui/extraction_failure_text.h"
#include "ui/text_catalogue.h"

namespace {

// The reader reports an entry after it only when it was written: an entry
// announced and never reported is one that failed.
struct ExtractionProgress {
    IEngineHost& host;
    uint32_t done;
    uint32_t total;
    // The entry the last kBeforeEntry announced, not yet reported as written; empty between
    // entries.
    std::wstring pending;

    // Called at each new announcement and once after ExtractAll, so a failure of the last entry is
    // logged as well.
    void SettlePending() {
        if (pending.empty()) return;
        LogStep(L"extract " + pending + L": not written");
        pending.clear();
    }
};

int OnExtractProgress(uint32_t code, const PackageEntry& entry, void* userData) {
    auto* progress = static_cast<ExtractionProgress*>(userData);
    // Runs on every callback, so the dialog keeps repainting and taking input during a long
    // extraction.
    PumpMessages();
    if (code == package::kBeforeEntry) {
        progress->SettlePending();
        progress->pending = entry.name;
    } else if (code == package::kAfterEntry) {
        LogResult(L"extract " + entry.name, package::kSuccess);
        progress->pending.clear();
        // Counts only written entries: done reaches total only when every entry was written.
        progress->host.Progress(++progress->done, progress->total);
    }
    return 0;
}

void CreateShortcuts(const std::vector<script::ScriptLink>& links, int folderId, const std::wstring& installFolder,
                     HWND owner) {
    if (links.empty()) return;
    const std::wstring folder = ShellFolder(folderId, owner);
    if (folder.empty()) return;  // never a shortcut at the root of the current drive
    for (const script::ScriptLink& link : links) {
        // A link without a file attribute splits empty text, which makes the target the
        // installation folder itself.
        const LinkTarget target = SplitLinkFile(link.file.value_or(std::wstring()));
        const std::wstring targetPath = installFolder + L"\\" + target.file;
        const std::wstring shortcut = folder + L"\\" + link.name;
        // Arguments go to the shortcut only when the link text had them; otherwise a null pointer
        // is passed.
        LogResult(L"shortcut " + shortcut,
                  CreateShortcut(targetPath, target.hasArguments ? &target.arguments : nullptr, shortcut));
    }
}

// Only names that stay inside the folder: an installed record may have been edited.
void RemoveDroppedFiles(const InstallManifest& old, const InstallManifest& current, const std::wstring& installFolder) {
    for (const std::wstring& name : DroppedFiles(old, current)) {
        // A non-empty answer means the name is rejected, so that file is left alone.
        if (!script::CheckInstalledFile(name).empty()) continue;
        std::wstring path = installFolder;
        AppendPath(path, name);
        // Clears read-only first, which DeleteFileW would otherwise refuse. Both results are
        // ignored, so a file that cannot go simply stays.
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
    }
}

uint64_t PackageBytes(const CSelfExtractor& reader) {
    uint64_t bytes = 0;
    // The sum of the entries' unpacked sizes, not the bytes found on disk afterwards.
    for (uint32_t k = 0; k < reader.EntryCount(); ++k) bytes += reader.Entry(k).unpackedSize;
    return bytes;
}

}  // namespace

void RunPostInstallSteps(const script::SetupScript& script, const std::wstring& installFolder, HWND owner,
                         bool hiddenMode, uint64_t installedBytes) {
    CreateShortcuts(script.startMenu, CSIDL_PROGRAMS, installFolder, owner);
    CreateShortcuts(script.desktop, CSIDL_DESKTOP, installFolder, owner);
    WriteUninstallRegistration(script, installFolder, installedBytes);
    // The completion actions run after the shortcuts and the registration.
    ExecuteActions(script.onComplete, {installFolder, hiddenMode});
}

EngineResult Install(IEngineHost& host, CSelfExtractor& reader, const LoadedScript& script,
                     const InstallOptions& options, PromptFunction prompt) {
    // Read once: whatever the dialog does meanwhile, the steps after the
    // extraction go where the files went.
    const std::wstring installFolder = host.InstallFolder();
    // Stays empty on a fresh install or when no record could be read; then no file is removed.
    std::optional<InstallManifest> old;
    if (options.upgrade) {
        // Runs before the old record is read and before any file is replaced.
        ExecuteActions(script.model.onUpgrade, {installFolder, options.hiddenMode});
        old = ReadManifest(installFolder);
    }
    LogStep(L"install into " + installFolder);
    // Files in use are put off to the next start only on an upgrade.
    reader.ReplaceFilesInUseAtRestart(options.upgrade);
    ExtractionProgress progress{host, 0, reader.EntryCount(), {}};
    host.Progress(0, progress.total);
    const uint32_t extraction = reader.ExtractAll(installFolder, OnExtractProgress, &progress);
    // The last entry announced may still be pending once ExtractAll returns.
    progress.SettlePending();
    LogResult(L"extraction", extraction);
    const bool extracted = extraction == package::kSuccess;
    if (extracted && script.present) {
        // Hashed from the files as extracted, so the record describes what is really there.
        const InstallManifest current = RecordInstalledFiles(reader, installFolder, script.model.profile.version);
        // Removal compares the old record with the new one, before the new record replaces it on
        // disk.
        if (old) RemoveDroppedFiles(*old, current, installFolder);
        WriteManifest(installFolder, current);
        RunPostInstallSteps(script.model, installFolder, host.Window(), options.hiddenMode, PackageBytes(reader));
    } else if (!extracted) {
        const ExtractFailure& failure = reader.LastFailure();
        prompt(ui::ExtractionFailureText(failure.problem, failure.target), host.Window(), false);
    }
    for (const std::wstring& file : reader.PendingReplacements()) LogStep(L"replaced when Windows next starts: " + file);
    host.CloseDialog();
    // A refused script still had its post-install steps run above, but the result is kFailed.
    if (!extracted || !script.present || script.refused) return EngineResult::kFailed;
    return reader.PendingReplacements().empty() ? EngineResult::kSucceeded : EngineResult::kRestartNeeded;
}
