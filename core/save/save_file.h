#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/player_data.h"

namespace Corvella::Scripts {

inline constexpr char kSaveFileName[] = "PlayerProgression.json";

/// The record of a player who has not played yet, with the hearts and boosters that the settings give.
PlayerData NewPlayerRecord();

/// The content of a save file: the Base64 of the record's JSON.
std::string EncodeRecord(const PlayerData& record);
/// Missing keys keep what `defaults` holds, unknown keys are ignored, and values are brought into range. Throws when
/// the content is not a record.
PlayerData DecodeRecord(std::string_view content, PlayerData defaults = {});

std::string EncryptString(std::string_view text);
/// Throws when the text is not Base64.
std::string DecryptString(std::string_view text);

}  // namespace Corvella::Scripts
