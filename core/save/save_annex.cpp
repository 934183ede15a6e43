/*
 * `WriteWith` files a new text beside the old one before it writes the save, and `Read` picks
 * between them by the save's content, then settles the choice under one key.
 */
#include "core/save/save_annex.h"

#include "core/preferences.h"
#include "core/save/save_file.h"
#include "platform/files.h"

namespace Corvella::Scripts::SaveAnnex {
namespace {

constexpr char kText[] = "SaveAnnex";
constexpr char kNextText[] = "SaveAnnexNext";
constexpr char kNextSave[] = "SaveAnnexNextFor";

std::string FingerprintOf(std::string_view save) { return std::to_string(std::hash<std::string_view>()(save)); }

void Settle(const std::string& text) {
    Prefs().SetString(kText, text);
    Prefs().DeleteKey(kNextText);
    Prefs().DeleteKey(kNextSave);
    Prefs().Save();
}

}  // namespace

std::string Read(std::string_view save) {
    const std::string text = Prefs().GetString(Prefs().GetString(kNextSave) == FingerprintOf(save) ? kNextText : kText);
    if (Prefs().HasKey(kNextSave)) Settle(text);
    return text;
}

void WriteWith(std::string_view save, const std::string& text) {
    // An unchanged text suits the old save and the new one alike, so it needs no filing.
    if (text != Prefs().GetString(kText)) {
        Prefs().SetString(kNextText, text);
        Prefs().SetString(kNextSave, FingerprintOf(save));
        Prefs().Save();
    }
    // If this throws, both texts remain, and an old save still on the disk does not match the new
    // fingerprint, so `Read` returns the old text.
    Services().files->Write(kSaveFileName, save);
    if (Prefs().HasKey(kNextSave)) Settle(text);
}

}  // namespace Corvella::Scripts::SaveAnnex
