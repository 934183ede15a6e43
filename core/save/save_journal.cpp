#include "core/save/save_journal.h"

#include "core/preferences.h"
#include "core/save/save_file.h"
#include "platform/files.h"

namespace Corvella::Scripts::SaveJournal {
namespace {

constexpr char kPendingSave[] = "PendingSave";

/// One hiccup of the disk must not pass for a missing or broken save.
std::optional<std::string> ReadFile() {
    constexpr int kAttempts = 3;
    for (int attempt = 1;; ++attempt) {
        try {
            if (!Services().files->Exists(kSaveFileName)) return std::nullopt;
            return Services().files->Read(kSaveFileName);
        } catch (const std::exception&) {
            if (attempt == kAttempts) throw;
        }
    }
}

}  // namespace

std::optional<std::string> Read() { return IsPending() ? Prefs().GetString(kPendingSave) : ReadFile(); }

bool IsPending() { return Prefs().HasKey(kPendingSave); }

void DropPending() {
    Prefs().DeleteKey(kPendingSave);
    Prefs().Save();
}

void Write(const std::string& save) {
    platform::Preferences& prefs = Prefs();
    if (!prefs.HasChanges() && !IsPending()) return Services().files->Write(kSaveFileName, save);
    prefs.SetString(kPendingSave, save);
    prefs.Write();
    Services().files->Write(kSaveFileName, save);
    prefs.DeleteKey(kPendingSave);
    prefs.Save();
}

}  // namespace Corvella::Scripts::SaveJournal
