/*
 * Carries a board piece from its activation through being hit to its return to the pool.
 * DestroyItemStart marks the move and tells the neighbours, and DestroyItemFinish lets an overlay
 * or remaining layers stop the removal before the piece leaves the field, reports to the targets
 * and is pooled. Neighbours answer through the virtual DestroyObstacle, which may start the same
 * path for them. The use_ token is set on enabling and cleared on pooling, and guards that path
 * against pieces already gone. Sorting and small animations follow at the end.
 */
#include "board/pieces/item.h"

#include <utility>

#include "board/bonuses/bonus_item.h"
#include "board/effects/explosion_colors.h"
#include "board/field.h"
#include "board/pieces/color_component.h"
#include "board/pieces/icon.h"
#include "board/pieces/layered_block.h"
#include "board/pieces/overlap_item.h"
#include "board/pieces/piece_pictures.h"
#include "board/pool/object_pooler.h"
#include "core/game_manager.h"
#include "core/sound/sound_base.h"
#include "core/utils/canvas_extensions.h"
#include "engine/data/type.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/animation.h"
#include "engine/motion/animator.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {

void Item::Describe(Type<Item>& type) {
    type.Field("PieceType", &Item::PieceType)
        .Field("sr", &Item::sr)
        .Field("IconObj", &Item::IconObj)
        .Field("canBePooled", &Item::canBePooled)
        .Field("explodable", &Item::explodable)
        .Field("fixedPosition", &Item::fixedPosition)
        .Field("matchable", &Item::matchable)
        .Field("anyColor", &Item::anyColor)
        .Field("destroyOnBottomRow", &Item::destroyOnBottomRow)
        .Field("coloredObstacle", &Item::coloredObstacle)
        .Field("nonColoredObstacle", &Item::nonColoredObstacle)
        .Field("destroyObstaclesAround", &Item::destroyObstaclesAround)
        .Field("canFallThrough", &Item::canFallThrough)
        .Field("fallAfter", &Item::fallAfter)
        .Field("size", &Item::size)
        .Field("appearSound", &Item::appearSound)
        .Field("activateSound", &Item::activateSound)
        .Field("explosionSound", &Item::explosionSound)
        .Field("simpleItem", &Item::simpleItem)
        .Field("layerMultiplicator", &Item::layerMultiplicator)
        .Field("itemsParticles", &Item::itemsParticles)
        .Field("OnPress", &Item::OnPress)
        .Field("OnDestroyEvent", &Item::OnDestroyEvent)
        .Field("isCreateTargetSpriteOnItemDestory", &Item::isCreateTargetSpriteOnItemDestory);
}

void Item::OnCreate() {
    colorComponent = object().GetAllInChildren<ColorComponent>();
    animator = object().Get<Animator>();
    sortingGroup = object().GetOrAdd<SortingGroup>();
    layeredBlock = object().Get<LayeredBlock>();
    // Taken before any animation touches the scale, as OnEnable and UnSqueezeAnimation restore
    // this value.
    saveScale = object().LocalScale();
}

void Item::OnEnable() {
    // A pooled piece comes back with what its last use left behind, so its state is reset here.
    use_.emplace();
    fallAnimated = falling = isTweenInProgress = premadeFromEditor = false;
    touchable = true;
    startTimeGlobal.reset();
    SetBonusNum(0);
    object().SetLocalScale(saveScale);
    if (animator) animator->Rebind();

    const GameState state = LevelManager::Instance->GetGameState();
    // In other states, such as while a board is being prepared, pieces appear without a sound.
    if (state == GameState::Playing || state == GameState::PreWinAnimation) {
        SoundBase::Instance->PlayOneShot(appearSound);
    }
}

int Item::GetColor() const {
    // anyColor wins over whatever the colour parts hold. Without it, the first part speaks for the
    // whole piece.
    if (anyColor) return kAnyColor;
    return colorComponent.empty() ? kNoColor : colorComponent.front()->color;
}

void Item::SetColor(int color) {
    for (const Ref<ColorComponent>& part : colorComponent) part->SetColor(color);
}

// Looked up on the field at each call, so the answer changes as soon as the overlay is taken off.
Ref<OverlapItem> Item::overlapItem() const { return Field::Instance->overlapItems[index]; }

bool Item::isOverlapItemToDestory() const { return overlapItem() && overlapItem()->PieceType == PIECE_TYPE::CAGE; }

bool Item::IsOverlapFixed() const { return overlapItem() && overlapItem()->fixedItem; }

void Item::ActivateItem() {
    LevelManager& level = *LevelManager::Instance;
    // An untouchable piece still answers while a boost is chosen.
    if (!touchable && GameManager::Instance->boostTypesGame.empty()) return;
    if (level.GetGameState() != GameState::Playing && level.GetGameState() != GameState::Tutorial) return;
    if (CanvasExtensions::IsPointerOverUIObject()) return;
    OnPress();
    level.ActivateItem(*this);
}

bool Item::WasHitThisMove() const {
    // A mark made in move 7 holds while the counter is 7 and lapses at 8. Zero means no mark,
    // which PassHit relies on.
    return latestMoveCounter > 0 && latestMoveCounter >= LevelManager::Instance->moveCounter;
}

void Item::MarkHitThisMove() { latestMoveCounter = LevelManager::Instance->moveCounter; }

void Item::DestroyItemStart(const Hit& hit) {
    if (!use_ || WasHitThisMove()) return;
    // Marked before anyone else is told, so that a chain of blasts leading back here stops at the
    // gate.
    MarkHitThisMove();
    if (layeredBlock) layeredBlock->ChangeLayer(-1);
    OnDestroyEvent();
    // Comes before the finish, while the piece still has its place on the field and its neighbours
    // can be found from it.
    DestroyObstacles(hit.destroyAround);
    DestroyItemFinish(hit);
}

void Item::DestroyItemFinish(const Hit& hit) {
    // use_ is tested again, as the event or the neighbours may have retired the piece in the
    // meantime.
    if (!use_ || IsSavedByOverlay(hit)) return;
    SoundBase::Instance->PlayLimitSound(explosionSound);
    if (!hit.noEffect && itemsParticles) ShowDestroyEffect(hit.effectName);
    // A piece with layers left has shown its sound and splinters but stays on the board.
    if (layeredBlock && layeredBlock->AnyLayersExist()) return;

    // It is off the board by the time the targets hear of it, as some of them count what is left.
    if (Field::Instance->GetItem(pos) == this) {
        Field::Instance->DeleteItem(*this);
        ObjectPooler::Instance->PutBack(object());
    }
    ChangeIconSpriteIfBooster();
    // Must come before PutBackIntoPool, which moves the piece away from the position reported
    // here.
    if (isCreateTargetSpriteOnItemDestory) ReportToTargets();
    PutBackIntoPool(hit.delay);
}

bool Item::IsSavedByOverlay(const Hit& hit) {
    const Ref<OverlapItem> overlay = overlapItem();
    // Glass shields colour pieces alone; under it, other pieces are destroyed without the glass
    // being hit from here.
    if (!overlay || (overlay->PieceType == PIECE_TYPE::GLASS && PieceType != PIECE_TYPE::COLOR_PIECE)) return false;
    overlay->DestroyObstacle(*this);
    // The overlay has taken its hit by now, but a hit without effect or an activated bonus goes on
    // to destroy the piece as well.
    if (hit.noEffect || (bonus && bonus->activated)) return false;
    // An overlay that does not go with its item saves it even on the hit that breaks the overlay.
    // One that does go with it saves it only if something still covers the cell and the overlay is
    // not explodable. The cell is asked again because the hit may have cleared it.
    return !overlay->destroyWithItem || (overlapItem() && !overlay->explodable);
}

void Item::ShowDestroyEffect(std::string_view effectName) {
    // An empty name means the piece's own particles, which are also copied when the pool has
    // nothing to give. Callers must make sure that itemsParticles is set in both cases.
    Ref<Object> effect = Field::Instance->GetPooledObject(effectName.empty() ? itemsParticles->Name() : effectName);
    if (!effect) effect = Instantiate(*itemsParticles);
    if (const auto colors = effect->Get<ExplosionColors>()) colors->SetColor(GetColor());
    effect->SetPosition(object().Position());
}

void Item::ReportToTargets() {
    Sprite picture = sr.empty() ? Sprite() : sr.front()->sprite;
    if (const auto mapper = object().Get<ItemTargetSpriteMapper>()) picture = mapper->GetMappedSpriteIfAnay(picture);
    LevelManager::Instance->DestroySpriteEvent(picture, object().Position(), *this);
}

void Item::PutBackIntoPool(float delay) {
    constexpr Vec2 kOutOfSight{-2000, 0};
    // Cleared first, so that hits arriving during the delay are turned away.
    use_.reset();
    SetLayer(1, "Default");
    object().SetPosition(kOutOfSight);
    Field::Instance->DeleteItem(*this);

    const auto putBack = [this] { ObjectPooler::Instance->PutBack(object()); };
    // Without a delay, or when the object is inactive, it goes back at once.
    if (delay > 0 && object().IsActive()) {
        CallAfter(delay, putBack);
    } else {
        putBack();
    }
}

void Item::DestroyObstacle(Item& itemDestroyed) {
    // The bound keeps two pieces from matching on an equal value that is no real colour, at
    // kColorCount or above.
    const bool sameColor = GetColor() < kColorCount && GetColor() == itemDestroyed.GetColor();
    if (nonColoredObstacle || (coloredObstacle && sameColor)) DestroyItemStart({});
}

void Item::DestroyObstacles(bool destroyAround) {
    if (destroyObstaclesAround && destroyAround) DestroyObstaclesAround();
}

void Item::DestroyObstacles(Item& item) {
    // Filters out pieces that are no obstacles, so overrides of DestroyObstacle that skip the
    // flags are not reached for them from a neighbour.
    if (use_ && (coloredObstacle || nonColoredObstacle)) DestroyObstacle(item);
}

void Item::DestroyObstaclesAround() {
    for (const Ref<Item>& neighbour : Field::Instance->GetItemsCross(*this)) {
        // Entries can be null where there is no neighbour.
        if (neighbour) neighbour->DestroyObstacles(*this);
    }
}

void Item::SetLayer(int layer, std::string_view layerName, int extraOrder) {
    constexpr int kOrdersInLayer = 5;
    // Layers are five orders apart: with no multiplicator, layer 3 covers 15 to 19 and layer 4
    // starts at 20, so an extra order above 4 runs into the next layer.
    sortingGroup->order = layer * kOrdersInLayer + extraOrder + layerMultiplicator;
    SetLayerName(layerName);
    OnSetLayer(layer * kOrdersInLayer + 1);
}

void Item::SetLayerName(std::string_view layerName) { sortingGroup->layer = SortingLayer(layerName); }

void Item::SortByRow(int extraOrder) {
    constexpr int kTopRowLayer = 20;
    // Row 0 gets layer 20 and order 100, row 8 gets layer 12 and order 60, before any extras. The
    // sorting layer's name is kept.
    SetLayer(kTopRowLayer - pos.y, sortingGroup->layer.Name(), extraOrder);
}

// Holds a single backup, so a second call before RestoreLayer overwrites the first.
void Item::BackupLayer() { backupSorting_ = {sortingGroup->layer, sortingGroup->order}; }

void Item::RestoreLayer() {
    sortingGroup->layer = backupSorting_.layer;
    sortingGroup->order = backupSorting_.order;
}

void Item::SqueezeAnimation(std::function<void()> squeezed, std::function<void()> unsqueezed, float duration) {
    // squeezed runs at scale zero, when a change of picture cannot be seen. The whole takes twice
    // the duration, and the callbacks are captured by copy because they run after this call has
    // returned.
    Animate().Scale(0, duration).Then([=, this] {
        if (squeezed) squeezed();
        UnSqueezeAnimation(unsqueezed, duration);
    });
}

void Item::UnSqueezeAnimation(std::function<void()> unsqueezed, float duration) {
    // Grows back to the piece's own scale, which need not be 1.
    Animate().Scale(saveScale, duration).Then(std::move(unsqueezed));
}

void Item::ChangeIconSpriteIfBooster() {
    if (IconObj) IconObj->Get<Icon>()->SetIcon(0);
}

Ref<Object> Item::ShowEffect(std::string_view name) const {
    return ObjectPooler::Instance->ShowEffect(name, object().Position());
}

void Item::Punch(Vec2 offset, float seconds) {
    // The exchange tests and sets the flag in one step, so a second punch cannot start on top of
    // the first. falling is tested first, so that a refused punch does not leave the flag set.
    if (falling || std::exchange(isTweenInProgress, true)) return;
    Animate().Punch(offset, seconds).Then([this] { PunchComplete(); });
    // The overlay gets the same punch, so that it moves with the piece.
    if (overlapItem()) Animate(*overlapItem()).Punch(offset, seconds);
}

Ref<Task> Item::Shiver(float degrees, float period) {
    // Ends the previous shiver before shiver_ is overwritten, as that is the handle to a looping
    // task.
    StopShiver();
    return shiver_ = Animate().ShakeRotation(degrees, period).Looping(Loop::PingPong);
}

}  // namespace Corvella::Scripts
