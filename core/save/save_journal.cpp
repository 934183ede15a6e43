#include "core/save/save_journal.h"

#include <nlohmann/json.hpp>

#include "core/preferences.h"
#include "core/save/save_file.h"
#include "platform/files.h"

namespace Corvella::Scripts::SaveJournal {
namespace {

constexpr char kPendingSave[] = "PendingSave";
/// The values that the preferences' file held, before the copy, for the keys that changed with it.
constexpr char kPendingUndo[] = "PendingUndo";

/// Those of earlier copies still waiting take precedence, since the save file goes with the values from before them.
std::string ValuesBeforeTheCopy() {
    auto values = nlohmann::json::parse(Prefs().WrittenValuesOfChanges());
    const auto earlier = nlohmann::json::parse(Prefs().GetString(kPendingUndo), nullptr, false);
    if (earlier.is_object()) values.update(earlier);
    values.erase(kPendingSave);
    values.erase(kPendingUndo);
    return values.dump();
}

void ForgetTheCopy() {
    Prefs().DeleteKey(kPendingSave);
    Prefs().DeleteKey(kPendingUndo);
    Prefs().Save();
}

}  // namespace

std::optional<std::string> Read() {
    return IsPending() ? Prefs().GetString(kPendingSave) : Services().files->ReadIfAny(kSaveFileName);
}

bool IsPending() { return Prefs().HasKey(kPendingSave); }

bool IsCopyWritten() { return IsPending() && !Prefs().HasChanges(); }

void DropPending() {
    Prefs().Restore(Prefs().GetString(kPendingUndo, "{}"));
    ForgetTheCopy();
}

void Stage(const std::string& save) {
    if (!Prefs().HasChanges() && !IsPending()) return;
    Prefs().SetString(kPendingUndo, ValuesBeforeTheCopy());
    Prefs().SetString(kPendingSave, save);
}

void Write(const std::string& save) {
    Stage(save);
    if (!IsPending()) return Services().files->Write(kSaveFileName, save);
    Prefs().Write();
    Services().files->Write(kSaveFileName, save);
    ForgetTheCopy();
}

}  // namespace Corvella::Scripts::SaveJournal
