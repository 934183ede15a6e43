#pragma once

#include "board/pieces/item.h"
#include "engine/draw/sprite.h"

namespace Corvella::Scripts {

/// What the obstacles with rules of their own have in common. Those that keep state are not `canBePooled`, so that
/// none comes back half used.
class Obstacle : public Item {
protected:
    /// The ordinary hit, whatever the once-a-move gate says: a cage takes it, or else the piece is destroyed.
    void PassHit(const Hit& hit);
    /// The same, with the line that some kinds log about it.
    void PassHitAndLog(const Hit& hit);
    /// Shows a stage with a flinch and a few splinters.
    void ShowStage(const std::vector<Sprite>& stages, int stage);
    void Flinch();
    /// Sends a picture from here to the level's targets.
    void SendToTargets(const Sprite& sprite);
    /// Whether the level still wants this picture.
    static bool IsWanted(const Sprite& sprite);
    /// The first colour from `first` on, wrapping round, that the level deals often enough to be played.
    static std::optional<int> PlayableColorFrom(int first);
    void ReactToAnyColor(bool any);
};

}  // namespace Corvella::Scripts
