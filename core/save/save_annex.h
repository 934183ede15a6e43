#pragma once

#include <string>
#include <string_view>

/// A text that belongs with the save file but has no key in it, and so is kept in the preferences. The two files
/// cannot be written at one stroke, so a new text is first filed under the fingerprint of the save that it goes with:
/// wherever a crash falls, the text that is read back is the one for the save on disk.
namespace Corvella::Scripts::SaveAnnex {

/// The text that goes with this content of the save file.
std::string Read(std::string_view save);
/// Writes the save file and its text. Throws when the save file cannot be written.
void WriteWith(std::string_view save, const std::string& text);

}  // namespace Corvella::Scripts::SaveAnnex
