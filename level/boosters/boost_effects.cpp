/*
 * Turns a booster type into its effect on the board. The hammer waits in a routine and then
 * strikes one piece, the torpedo and the pot are effects that cross a row or a column and destroy
 * what they touch, and the shuffle recolours pieces through LevelManager. ApplyBoost only starts
 * these, so it can return before the board has changed.
 */
#include "level/boosters/boost_effects.h"

#include "board/bonuses/rocket_effect.h"
#include "board/effects/shock_wave_manager.h"
#include "board/pieces/overlap_item.h"
#include "core/settings/boost_settings.h"
#include "core/sound/sound_base.h"
#include "engine/data/resources.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/animation.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {

namespace {

Ref<Object> CreateEffect(const std::string& path, Vec2 position, float degrees = 0) {
    return Instantiate(*Resources::Template(path), nullptr, [=](Object& effect) {
        effect.SetPosition(position);
        effect.SetLocalRotation(degrees);
    });
}

void Strike(Item& item) {
    ++LevelManager::Instance->moveCounter;
    // An overlay takes the blow in place of the piece under it. A piece that cannot explode passes
    // the blow to its obstacles.
    if (const Ref<OverlapItem> overlay = item.overlapItem()) return overlay->DestroyItemStart({});
    if (item.explodable) return item.DestroyItemStart({});
    item.DestroyObstacles(item);
}

Routine SwingHammer(Ref<Item> item) {
    // The position is copied now because the piece may be gone after the wait. The shock wave
    // still plays then, but the strike is skipped.
    const Vec2 position = item->object().Position();
    const Ref<Object> hammer = CreateEffect("Prefabs/booster_hammer_effect", position + Vec2{1.5f, 0.5f});
    co_await Seconds(0.8f);
    PlaySound(Sound::HammerHitBooster);
    ShockWaveManager::Instance->ShowShockWave(ShockWaveSettings::HAMMER_BOOST, position);
    if (item) Strike(*item);
    hammer->Destroy();
}

/// Sends an effect across the board, destroying whatever it touches.
Tween& Launch(Ref<Object> effect, Vec2 end, float seconds) {
    effect->GetInChildren<RocketTrigger>()->StartTrigger();
    // The tween is returned so that a caller can still adjust it, as DropPot does with its easing.
    return LevelManager::Instance->Animate(*effect).Move(end, seconds).Then([effect] { effect->Destroy(); });
}

void FireTorpedo(float y) {
    PlaySound(Sound::TorpedoBooster);
    // The torpedo flies from left to right, starting 0.3 below the row and ending level with it.
    Launch(CreateEffect("Prefabs/rocket_booster", {-10, y - 0.3f}, -90), {9, y}, 1.2f);
}

void DropPot(float x) {
    constexpr float kTop = 8, kBottom = -10, kSpeed = 15.5f;
    const Ref<Object> pot = CreateEffect("Prefabs/pot_booster", {x, kTop});
    if (LevelManager::Instance->GetGameState() == GameState::Tutorial) {
        pot->GetInChildren<SpriteRenderer>()->layer = SortingLayer("Popups");
    }
    // Dividing the distance by the speed gives the time: 18 / 15.5 is about 1.16 seconds.
    Launch(pot, {x, kBottom}, (kTop - kBottom) / kSpeed).With(Ease::Linear);
}

void Shuffle() {
    PlaySound(Sound::SuffleBoosterSound);
    LevelManager::Instance->RecolorPlainPieces([] { LevelManager::Instance->FinishDestroy(); });
}

}  // namespace

void ApplyBoost(BoostType type, Item* item) {
    switch (type) {
        // Hammer, Torpedo and Pot read the item, so it must not be null for them.
        case BoostType::Hammer: LevelManager::Instance->StartRoutine(SwingHammer(item->UntilPooled())); break;
        case BoostType::Torpedo: FireTorpedo(item->object().Position().y); break;
        case BoostType::Pot: DropPot(item->object().Position().x); break;
        case BoostType::Random: Shuffle(); break;
        default: break;
    }
}

}  // namespace Corvella::Scripts
