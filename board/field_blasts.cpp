/*
 * Carries out the blasts of bonuses and of their combinations. A blast first gathers its pieces
 * into a list and then starts their destruction, so changes to the grid don't disturb the loop.
 * Effects that take time run as routines, which take their pieces as counted references or lists
 * by value because the caller has returned by the time they resume.
 */
#include "board/field.h"

#include "board/bonuses/bonus_item.h"
#include "board/bonuses/rocket_effect.h"
#include "board/pieces/overlap_item.h"
#include "core/sound/sound_base.h"
#include "engine/motion/animation.h"
#include "level/hud/camera_handler.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {
namespace {

void Blast(const Field::Items& pieces, const Item* spared = nullptr) {
    for (const Ref<Item>& item : pieces) {
        // Gathered lists start without empty entries; the null test covers references that have
        // emptied since.
        if (item && item != spared && item->explodable) item->DestroyItemStart({});
    }
}

bool TouchesBonus(const Item& item) { return item.bonus && item.bonus->isAnyBoosterNearyby(); }

}  // namespace

void Field::DestroyAround(Item& bomb) {
    // The win's own sequence fires the bonuses, one at a time.
    const bool spareBonuses = LevelManager::Instance->GetGameState() == GameState::PreWinAnimation;
    for (const Ref<Item>& item : GetItemsAround(bomb.pos, 1)) {
        if (!item) continue;
        // The bomb itself and pieces that can't explode go to the second branch, where the overlay
        // takes the hit. A spared bonus stays in the first, so its overlay is left alone too.
        if (item != &bomb && item->explodable) {
            if (!(spareBonuses && item->bonus)) item->DestroyItemStart({});
        } else if (const Ref<OverlapItem> overlay = item->overlapItem()) {
            overlay->DestroyObstacle(bomb);
        }
    }
    // Comes last because the loop still compares against the bomb and hands it to overlays.
    bomb.DestroyItemFinish();
}

void Field::DestroyBombBomb(Vec2i center, const std::function<void()>& callback) {
    PlaySound(Sound::BombExplosion);
    // Radius 2 covers up to 25 cells, 5 by 5.
    Blast(GetItemsAround(center, 2));
    if (callback) callback();
}

void Field::DestroyBombRocket(BonusItem& leader, BonusItem& partner, std::function<void()> callback, float time) {
    StartRoutine(AnimateBombRocket(&leader, &partner, std::move(callback), time));
}

Routine Field::AnimateBombRocket(Ref<BonusItem> leader, Ref<BonusItem> partner, std::function<void()> callback,
                                 float time) {
    co_await Seconds(time);
    const Ref<Object> effect = ReplacePairByEffect(*leader, *partner, "DoubleBonusPrefabs/RocketBomb");
    effect->Get<BonusRocketEffectData>()->SetPos(leader->pos);
    // Handed to the effect, not called here, as the rockets have yet to fly.
    effect->Get<BonusRocketEffectData>()->callBack = std::move(callback);
    Animate(*effect).Shake({0.1f, 0.1f}, 0.8f);
    CameraHandler::Instance->Shake();
    ScreenShockWaveEffect(ShockWaveSettings::BOMB_WAVE_IN, effect->Position());
}

void Field::PinwheelEffectFinish(Items created, Item& pinwheel, Item* partner) {
    if (partner) partner->DestroyItemFinish();
    pinwheel.DestroyItemFinish();
    StartRoutine(PinwheelEffect(std::move(created)));
}

Routine Field::PinwheelEffect(Items created) {
    for (const Ref<Item>& item : created) {
        // Tested at each turn, since pieces can go during the waits. A skipped piece costs no
        // time: five that fire take 2.5 seconds, including the wait after the last. Those that
        // fire must have a `bonus`.
        if (!item || !item->explodable) continue;
        item->bonus->ActivateBonus(false);
        co_await Seconds(0.5f);
    }
}

void Field::DestroyRow(int row, const Item* spared) { Blast(GetRow(row), spared); }

void Field::DestroyColumn(int column, const Item* spared) { Blast(GetColumn(column), spared); }

void Field::DestroyColor(Item& item) {
    // Colours are compared while gathering, before any piece is destroyed.
    Blast(GetItemsWhere([&](const Item& other) { return other.matchable && other.GetColor() == item.GetColor(); }));
    item.DestroyItemStart({});
}

void Field::CheckNearbyBoosterEffectStatus() {
    // Unlike `GetDoubleBonusItems`, this visits raw cells, so a large bonus is checked once for
    // each of its cells.
    for (const Item* item : items) {
        if (item && item->bonus) item->bonus->CheckAnyBoosterNearyby();
    }
}

bool Field::isDoubleBonusNearbyFound() const {
    if (GetDoubleBonusItems().empty()) return false;
    Log::Info("DOUBLE BONUS FOUND *** ");
    return true;
}

Field::Items Field::GetDoubleBonusItems() const { return GetItemsWhere(TouchesBonus); }

}  // namespace Corvella::Scripts
