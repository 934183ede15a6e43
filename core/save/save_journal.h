#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Keeps the save file and the preferences in step. Each file is written whole, but one after the other, so a change
/// to both would be torn by a crash between the two writes. Instead, the new save goes first into the preferences,
/// and one write of them holds both changes. The save file follows, and then the copy is dropped. Until then, the
/// copy is the save: a start that finds one writes it to the file before anything reads the record.
namespace Corvella::Scripts::SaveJournal {

/// The save's content: the copy in the preferences if there is one, else the file's; nothing when there is neither.
std::optional<std::string> Read();
/// Whether the preferences hold a copy, which the next `Write` settles.
bool IsPending();
/// Drops a copy that cannot be read, leaving the file as the save.
void DropPending();
/// Writes the save, and with it whatever the preferences hold that is not yet in their file. Throws when that fails;
/// the preferences still hold their changes then, and the next write or save of them keeps the two files in step.
void Write(const std::string& save);

}  // namespace Corvella::Scripts::SaveJournal
