/*
 * Follows one target of a level from the board to its widget. When a piece is destroyed, the
 * level's event reaches OnCheck, which sends a copy of the piece's picture flying to the widget;
 * the count changes only when that copy lands, through CountLanding and SetCount. SetCount leads
 * to UpdateTarget, which redraws the number and decides whether the target is done. Targets marked
 * countFromField are recounted from the field instead of being counted down. Copies in flight are
 * kept in a list, so that they can be hidden when the widget is disabled and asked about until
 * they land.
 */
#include "level/targets/target_object.h"

#include "board/field.h"
#include "board/pieces/item.h"
#include "board/pieces/overlap_item.h"
#include "board/pieces/piece_pictures.h"
#include "core/sound/sound_base.h"
#include "core/text/localization_service.h"
#include "engine/base/random.h"
#include "engine/data/type.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {
namespace {

constexpr float kTravelSeconds = 0.7f;
constexpr int kCopyOrder = 10;

// Compares sprites themselves, not their names, so a picture must be the same sprite as the one
// listed in the target.
bool IsAmong(const Sprite& sprite, const std::vector<Sprite>& pictures) {
    return std::ranges::find(pictures, sprite) != pictures.end();
}

/// What `weight` gives for the pieces on the board, or when that is nothing, for the overlays.
template <class Weight>
int SumOverBoard(Weight weight) {
    // Sums the weights over one layer of cells. The test `index == i` takes a piece only at its
    // own cell: a piece with index 12 that also fills cells 13, 21 and 22 is weighed once, at 12.
    // Inactive pieces add nothing.
    const auto sum = [&](const auto& cells) {
        int total = 0;
        for (int i = 0; i < std::ssize(cells); ++i) {
            // A large piece is in several cells.
            if (cells[i] && cells[i]->index == i && cells[i]->object().IsActive()) total += weight(*cells[i]);
        }
        return total;
    };
    // The overlays are a fallback, not an addition: 3 matching pieces and 5 matching overlays give
    // 3, while 0 and 5 give 5.
    const int pieces = sum(Field::Instance->items);
    return pieces > 0 ? pieces : sum(Field::Instance->overlapItems);
}

// Counts renderers, not pieces, so one piece that shows listed pictures on two renderers counts as
// 2.
int CountShowing(const Item& item, const std::vector<Sprite>& pictures) {
    return std::ranges::count_if(item.sr, [&](const auto& renderer) { return IsAmong(renderer->sprite, pictures); });
}

}  // namespace

void TargetObject::Describe(Type<TargetObject>& type) {
    type.Field("countUI", &TargetObject::countUI)
        .Field("check", &TargetObject::check)
        .Field("image", &TargetObject::image)
        .Field("CollectionParticleEffect", &TargetObject::CollectionParticleEffect)
        .Field("updatable", &TargetObject::updatable);
}

void TargetObject::OnEnable() { LevelManager::OnDestroySprite.Subscribe(this, &TargetObject::OnCheck); }

void TargetObject::OnDisable() {
    HideAllFlyingObjects();
    LevelManager::OnDestroySprite.Unsubscribe(this);
}

void TargetObject::OnStart() {
    using enum TARGET_SHOWLOCATION;
    if (CollectionParticleEffect) {
        CollectionParticleEffect->object().SetActive(TargetShowlocation == GAMEPLAY_HUD || TargetShowlocation == NONE);
    }
    // The count must be set before the widget starts, because this is the moment when it is kept
    // as the starting amount. Widgets on the fail screen read it later, through
    // GetFromOriginalLevelStartTargets.
    if (TargetShowlocation == LEVEL_START || TargetShowlocation == GAMEPLAY_HUD) OriginalCount = count;
    if (TargetShowlocation == LEVEL_FAIL) SetCount(GetFromOriginalLevelStartTargets());
}

// Pairs widgets by their icon. Without a level widget that has the same icon the result is 0.
int TargetObject::GetFromOriginalLevelStartTargets() const {
    for (const Ref<TargetObject>& widget : LevelManager::Instance->targetObjects) {
        if (widget->image->sprite == image->sprite) return widget->OriginalCount;
    }
    return 0;
}

void TargetObject::SetTargetBind(TargetSprite entry) {
    // The entry is stored first, since CountsFromBoard and CountFromField both read targetBind.
    targetBind = std::move(entry);
    SetCount(CountsFromBoard() ? CountFromField(targetBind.sprites) : targetBind.count);
}

void TargetObject::SetCount(int value) {
    // Several copies may be in flight for the last unit, as OnCheck refuses new ones only at 0.
    // With a count of 1 and two copies, the landings ask for 0 and then -1, and both leave 0.
    count = std::max(value, 0);
    UpdateTarget();
}

bool TargetObject::Lists(const Sprite& sprite) const { return IsAmong(sprite, targetBind.sprites); }

bool TargetObject::ShowsLevelInPlay() const {
    return LevelManager::Instance && TargetShowlocation != TARGET_SHOWLOCATION::LEVEL_WIN_NEXT;
}

bool TargetObject::CountsFromBoard() const { return targetBind.countFromField && updatable && ShowsLevelInPlay(); }

// Holds a foam target open at count 0 while more foam is coming or its pieces are still on the
// field.
bool TargetObject::AwaitsFoam() const {
    return targetBind.sprites.front().Name().ends_with("/hand_wash_bubble") &&
           (LevelManager::Instance->isFoamOnItsWay ||
            Field::Instance->isItemAvailableInField(PIECE_TYPE::HANDWASH_BUBBLES));
}

void TargetObject::UpdateTarget() {
    if (!countUI) return;
    countUI->SetNumber(count);
    if (!ShowsLevelInPlay()) {
        // A level still to come has no board to count on, so a target counted from the field shows
        // the word for "all" instead of a number, as does a count of 0.
        if (targetBind.countFromField || count == 0) countUI->SetText(Translate("all"));
        return;
    }

    // The old value is kept so that the sound below plays only on the change to done, not on each
    // redraw. `done` is updated before the test for `check`, so a widget without a tick still
    // tracks it.
    const bool wasDone = std::exchange(done, count == 0 && !AwaitsFoam());
    if (!check) return;
    check->SetActive(done);
    countUI->object().SetActive(!done);
    const bool isPlaying = LevelManager::Instance->GetGameState() == GameState::Playing;
    if (done && !wasDone && isPlaying) PlaySound(Sound::PositiveNotify, 0.6f);
}

void TargetObject::UpdateTargetFromField() {
    if (CountsFromBoard()) SetCount(CountFromField(targetBind.sprites));
}

int TargetObject::CountFromField(const std::vector<Sprite>& pictures) const {
    return SumOverBoard([&](const Item& item) -> int {
        // With a prefab, a piece counts once if its object bears the prefab's name, and the
        // pictures are ignored. Otherwise each matching renderer counts.
        return targetBind.prefab ? item.object().Name() == targetBind.prefab->Name() : CountShowing(item, pictures);
    });
}

int TargetObject::CountFromField(const Sprite& picture) const {
    if (targetBind.prefab) return CountFromField(targetBind.sprites);
    // Unlike the overload for a list, this one counts a piece once, however many of its renderers
    // show the picture.
    return SumOverBoard([&](const Item& item) -> int { return CountShowing(item, {picture}) > 0; });
}

void TargetObject::CheckForAnyTargetConflict() {
    const int onBoard = CountFromField(targetBind.sprites);
    // Only ever lowers the count: with 5 to collect and 3 on the board it becomes 3, but with 7 on
    // the board it stays 5.
    if (onBoard >= count) return;
    SetCount(onBoard);
    Log::Info("$$$$$$$$$$$$$$ WARNING :: Udpate from Count from Field :: {}", count);
}

bool TargetObject::isApplicableToCheckTargetConflict() const {
    if (targetBind.sprites.empty() || !targetBind.sprites.front().Name().ends_with("item_07")) return false;
    // Below 10 the answer is yes without a look at the board. From 10 to 14 the board must hold
    // fewer than the count: 12 wanted with 11 present passes, 12 with 12 does not, and 15 never
    // does.
    return count < 10 || (count <= 14 && CountFromField(targetBind.sprites) < count);
}

bool TargetObject::ShowsIconOf(const Item& item) const {
    const Ref<IconEditor> palette = item.object().Get<IconEditor>();
    return targetBind.prefab && palette && !palette->icon.empty() && palette->icon.front() == image->sprite;
}

void TargetObject::OnCheck(const Sprite& spr, Vec2 pos, Item& item, const std::function<void(bool)>& action) {
    // A prefab target may be shown by an icon that differs from the destroyed sprite. The icon
    // then stands in for it, both in the lookup and as the flying picture.
    const Sprite& picture = ShowsIconOf(item) ? image->sprite : spr;
    if (Lists(picture)) {
        if (count == 0) return;
        AnimateSprite(picture, pos, item, image->object().Position(), [this, action] {
            CountLanding();
            if (action) action(false);
        });
    } else if (item.fallAfter && !item.fallAnimated && !LevelManager::Instance->FindTarget(picture)) {
        // A piece that no target wants drops 8 units and drifts towards x = 0: from x = 2 it ends
        // between 1 and 1.8. Other widgets hear the same event, and `fallAnimated`, set in
        // AnimateSprite, keeps them from dropping it again.
        const Vec2 below{pos.x * (1 - Random::Effects().Range(0.1f, 0.5f)), pos.y - 8};
        AnimateSprite(picture, pos, item, below, {});
    }
}

void TargetObject::CountLanding() {
    CheerLanding();
    SetCount(targetBind.countFromField ? CountFromField(targetBind.sprites) : count - 1);
    // Comes after SetCount, so the level's check finds the new count in place.
    LevelManager::Instance->CheckMovesAndTargets();
}

void TargetObject::CheerLanding() {
    if (LevelManager::Instance->isPinWheelBoosterInProgress) return;
    Animate(*image).PunchScale(Vec2(0.3f), 0.5f);  // Much more, and it spills over its panel.
    PlaySound(Sound::ObjectiveCountIncrement, 0.6f);
    if (CollectionParticleEffect) CollectionParticleEffect->Play();
}

void TargetObject::AnimateSprite(const Sprite& spr, Vec2 pos, Item& item, Vec2 targetPosition, Landing callback) {
    item.fallAnimated = true;
    CollectItem(*CreateSprite(spr, pos), pos, targetPosition, std::move(callback));
}

Ref<Object> TargetObject::CreateSprite(const Sprite& spr, Vec2 pos) {
    const Ref<Object> copy = CreateObject("target_sprite");
    copy->SetTag("AnimatedTarget");
    copy->SetPosition(pos);
    const Ref<SpriteRenderer> renderer = copy->Add<SpriteRenderer>();
    renderer->sprite = spr;
    renderer->layer = SortingLayer("UI");
    renderer->order = kCopyOrder;
    return copy;
}

void TargetObject::CollectItem(Object& obj, Vec2 start, Vec2 end, Landing callback) {
    // References that have become null are dropped at each launch, which keeps the list from
    // growing through the level.
    std::erase(FlyingTargetObjlist, nullptr);
    FlyingTargetObjlist.emplace_back(&obj);
    // Takes the current stagger and moves it on by 0.1, going back to 0 once it has passed 1.
    // Three copies launched together therefore travel for 0.7, 0.8 and 0.9 seconds.
    const float stagger = std::exchange(relativetimediff, relativetimediff <= 1 ? relativetimediff + 0.1f : 0);
    const float travelTime = LevelManager::Instance->isPinWheelBoosterInProgress ? 0 : stagger + kTravelSeconds;

    Animate(obj).MoveAlong({start, start - Vec2{1.8f, 1}, end}, travelTime).With(Ease::Linear);
    Animate(obj).Scale(1.5f, 0.1f);
    Animate(obj).Scale(0.8f, 1.5f).After(0.5f);
    StartRoutine(DeleteFlyingObject(travelTime, &obj, std::move(callback)));
}

Routine TargetObject::DeleteFlyingObject(float travelTime, Ref<Object> obj, Landing callback) {
    co_await Seconds(travelTime);
    // The copy goes before the callback runs, so a check made from there no longer finds it in
    // flight.
    obj->DestroyNow();
    if (callback) callback();
    // The stagger is reset some time after landing: for a first copy, 0.7 + 1.2 = 1.9 seconds
    // after launch.
    co_await Seconds(travelTime + 0.5f);
    relativetimediff = 0;
}

bool TargetObject::HasCopiesInFlight() const {
    // Hidden copies do not count as in flight, so HideAllFlyingObjects also ends any wait for
    // them.
    return std::ranges::any_of(FlyingTargetObjlist, [](const Ref<Object>& copy) { return copy && copy->IsActive(); });
}

void TargetObject::HideAllFlyingObjects() {
    for (const Ref<Object>& copy : FlyingTargetObjlist) {
        if (copy) copy->SetActive(false);
    }
}

void TargetObjectFail::OnUpdate() {
    // A fail widget receives its count in OnStart, and gets 0 if no level widget shares its icon;
    // it then takes itself away here.
    if (count == 0) object().SetActive(false);
}

}  // namespace Corvella::Scripts
