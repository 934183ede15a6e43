#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Keeps the save file and the preferences in step. Each file is written whole, but one after the other, so a change
/// to both would be torn by a crash between the two writes. Instead, the new save goes first into the preferences,
/// and one write of them holds both changes. The save file follows, and then the copy is dropped. Until then, the
/// copy is the save: a start that finds one writes it to the file before anything reads the record. Beside the copy,
/// the preferences keep the values that the changed keys had before, so that a copy which cannot be read is dropped
/// together with the changes that came with it.
namespace Corvella::Scripts::SaveJournal {

/// The save's content: the copy in the preferences if there is one, else the file's; nothing when there is neither.
/// Throws when the file is there but the disk does not give it.
std::optional<std::string> Read();
/// Whether the preferences hold a copy, which the next `Write` settles.
bool IsPending();
/// Whether their file holds it too, which makes it the save that the next start reads.
bool IsCopyWritten();
/// Drops a copy that cannot be read, and the changes to the preferences that came with it, leaving the file as the
/// save.
void DropPending();
/// Makes `save` the copy when the preferences have changes, so that they never reach their file without it.
void Stage(const std::string& save);
/// Writes the save, and with it whatever the preferences hold that is not yet in their file. Throws when that fails;
/// the preferences still hold their changes and the copy then, and the next write or save of them keeps the two
/// files in step.
void Write(const std::string& save);

}  // namespace Corvella::Scripts::SaveJournal
