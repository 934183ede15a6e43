/*
 * Runs the obstacles that change between moves. MoveFollower ties each of them to the level
 * manager's move events while it is enabled. RingBox and JellySpreading remember hits until
 * OnAfterMove, while Vault and ButterFly change after each move regardless. CatCollect reuses the
 * flow of RingBox by overriding its hooks, and the jellies share static flags so that a move grows
 * at most one.
 */
#include "board/obstacles/move_followers.h"

#include "board/field.h"
#include "board/pieces/item_type_changer.h"
#include "board/pieces/overlap_item.h"
#include "core/sound/sound_base.h"
#include "engine/base/random.h"
#include "engine/data/type.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/animation.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {

void MoveFollower::OnEnable() {
    Item::OnEnable();
    // The methods are virtual, so these pointers to the base's members still reach the overrides.
    // OnDisable must undo both, or a disabled piece would still be called.
    LevelManager::OnStartMove.Subscribe(this, &MoveFollower::OnStartMove);
    LevelManager::OnAfterMove.Subscribe(this, &MoveFollower::OnAfterMove);
}

void MoveFollower::OnDisable() {
    Item::OnDisable();
    LevelManager::OnStartMove.Unsubscribe(this);
    LevelManager::OnAfterMove.Unsubscribe(this);
}

void RingBox::Describe(Type<RingBox>& type) { type.Extends<Item>().Field("RingBoxStages", &RingBox::RingBoxStages); }

void RingBox::DestroyItemStart(const Hit& hit) {
    // Noted before the early return, so that a repeated hit also keeps the box from closing in
    // OnAfterMove.
    isDestoryForThisItemcalled = true;
    if (WasHitThisMove()) return;
    if (isOpen || isOverlapItemToDestory()) return Break(hit);
    MarkHitThisMove();
    AnnounceOpening();
    SetOpen(true);
}

void RingBox::OnAfterMove() {
    // The exchange clears the note for the next move. A box opened in move 1 stays open at its
    // end, and closes after move 2 if no hit came.
    if (!std::exchange(isDestoryForThisItemcalled, false) && isOpen) SetOpen(false);
}

void RingBox::AnnounceOpening() { PlaySound(Sound::RingBoxHit, 0.6f); }

void RingBox::SetOpen(bool open) {
    isOpen = open;
    // Closed is index 0 and open is index 1, so the list needs both sprites.
    sr.at(0)->sprite = RingBoxStages.at(open);
    Flinch();
}

void CatCollect::Describe(Type<CatCollect>& type) { type.Extends<Item>().Field("Stages", &CatCollect::RingBoxStages); }

void CatCollect::DestroyItemStart(const Hit& hit) {
    Log::Info("DestroyItemStart");
    RingBox::DestroyItemStart(hit);
}

void CatCollect::OnAfterMove() {
    Log::Info("OnAfterMove");
    RingBox::OnAfterMove();
}

void CatCollect::AnnounceOpening() { Log::Info("DestroyItemStart --- DestroyObstacle "); }

void Vault::Describe(Type<Vault>& type) {
    type.Extends<Item>()
        .Field("VaultStages", &Vault::VaultStages)
        .Field("isVaultOpenAtStart", &Vault::isVaultOpenAtStart);
}

void Vault::DestroyItemStart(const Hit& hit) {
    Log::Info("DestroyItemStart");
    if (WasHitThisMove()) return;
    // A closed vault only marks the hit, which makes further hits of this move return early.
    isVaultOpenAtStart || isOverlapItemToDestory() ? PassHitAndLog(hit) : MarkHitThisMove();
}

void Vault::OnStartMove() { Log::Info("OnStartMove"); }

void Vault::OnAfterMove() {
    Log::Info("OnAfterMove");
    isVaultOpenAtStart = !isVaultOpenAtStart;
    sr.at(0)->sprite = VaultStages.at(isVaultOpenAtStart);
    Flinch();
}

void ButterFly::OnStart() {
    if (isOverlapItemToDestory()) ReactToAnyColor(true);
    spriteIndex = GetColor();
    Log::Info("** Color ID : {}", spriteIndex);
}

void ButterFly::DestroyItemStart(const Hit& hit) {
    Log::Info(">>>>>>>> DestroyItemStart");
    Item::DestroyItemStart(hit);
    // Turned off last, so the hit itself still meets the rule set in OnStart.
    ReactToAnyColor(false);
}

void ButterFly::DestroyObstacle(Item& itemDestroyed) {
    Log::Info(">>>>>>>> DestroyObstacle");
    Item::DestroyObstacle(itemDestroyed);
}

void ButterFly::OnStartMove() { Log::Info("OnStartMove"); }

void ButterFly::OnAfterMove() {
    Log::Info("OnAfterMove");
    // When no playable colour is found, it keeps the present one.
    spriteIndex = PlayableColorFrom(spriteIndex + 1).value_or(spriteIndex);
    SetColor(spriteIndex);
    Flinch();
}

void JellySpreading::DestroyItemStart(const Hit& hit) {
    jellyDestroyed = true;
    // A blast beside it hits it twice, and two tiles of a group may each be beside it.
    if (!WasHitThisMove()) SoundBase::Instance->PlayOneShot(SoundBase::Instance->HitVariations.at(0));
    Item::DestroyItemStart(hit);
}

void JellySpreading::DestroyObstacle(Item& itemDestroyed) {
    Item::DestroyObstacle(itemDestroyed);
    // Counts a blast beside the jelly as a hit, which also stops the spreading for this move.
    DestroyItemStart({});
}

void JellySpreading::OnAfterMove() {
    // Each jelly gets this call, and the shared flag lets only the first one search; it is set
    // even if no jelly finds room.
    if (jellyDestroyed || std::exchange(jellySpreaded, true)) return;
    Field::Items jellies =
        Field::Instance->GetItemsWhere([this](const Item& item) { return item.PieceType == PieceType; });
    // Rows count downward, so the greatest y is the lowest jelly.
    std::ranges::stable_sort(jellies, std::greater(), [](Ref<Item> jelly) { return jelly->pos.y; });
    for (const Ref<Item>& jelly : jellies) {
        if (SpreadFrom(*jelly)) return;
    }
}

bool JellySpreading::SpreadFrom(const Item& jelly) {
    auto neighbours = Field::Instance->GetItemsCross(jelly);
    // Shuffled so that no direction is favoured when several neighbours would do.
    Random::Game().Shuffle(neighbours);
    const auto victim = std::ranges::find_if(
        neighbours, [](Ref<Item> item) { return item && item->simpleItem && !item->overlapItem(); });
    if (victim == neighbours.end()) return false;

    const Ref<Item> grown = (*victim)->object().Get<ItemTypeChanger>()->SetType("JellySpreading", false);
    grown->object().SetLocalScale(0);
    grown->Animate().Scale(1, 0.5f).With(Ease::OutBack);
    LevelManager::Instance->UpdateTargets();
    return true;
}

}  // namespace Corvella::Scripts
