#pragma once

#include <string>
#include <string_view>

#include "core/save/player_data.h"

namespace Corvella::Scripts {

inline constexpr char kSaveFileName[] = "PlayerProgression.json";

/// The content of a save file: the Base64 of the record's JSON.
std::string EncodeRecord(const PlayerData& record);
/// Missing keys keep what `defaults` holds, unknown keys are ignored, and values are brought into range. Throws when
/// the content is not a record.
PlayerData DecodeRecord(std::string_view content, PlayerData defaults = {});

}  // namespace Corvella::Scripts
