// The moves that make a bonus or fire one.

#include "board/bonuses/bonus_item.h"
#include "board/field.h"
#include "core/save/player_progress_data.h"
#include "core/sound/sound_base.h"
#include "economy/counters/gui_counter.h"
#include "engine/motion/animation.h"
#include "level/level_manager.h"
#include "level/tutorial/tutorial_manager.h"

namespace Corvella::Scripts {
namespace {

// Plays out the two kinds of move that involve bonuses. A group whose tapped piece carries a
// bonusNum flies onto that piece and breaks, and MakeBonus then puts the new bonus on one of the
// freed cells and may start a tutorial. A tapped bonus goes to FireBonus, which picks the two
// strongest of bonusMatches, stores them in FirstBonusItem and SecondBonusItem, and only then
// calls PullBonusesTogether, which reads both. ActivateItemAndMatch awaits either routine, so the
// move stays open until it ends.
constexpr float kGatherSeconds = 0.4f;
constexpr float kPullSeconds = 0.2f;
constexpr float kPunchDelay = 0.2f;

/// The first of the strongest bonuses, leaving one out.
Ref<Item> Strongest(const std::vector<Ref<Item>>& bonuses, const Item* except) {
    Ref<Item> strongest;
    for (const Ref<Item>& item : bonuses) {
        // Strictly greater keeps the first among equals. For Rocket, Bomb, Bomb the first call
        // gives the first Bomb, and the second call, leaving that one out, gives the other Bomb.
        // With nothing else in the list the result is null.
        if (item != except && (!strongest || item->bonus->type > strongest->bonus->type)) strongest = item;
    }
    return strongest;
}

}  // namespace

Routine LevelManager::MakeBonus(Ref<Item> tapped, std::vector<Ref<Item>> group) {
    // Number, colour and cells are copied before the first wait, because the gather breaks these
    // pieces and they can no longer be asked afterwards.
    const int bonusNum = tapped->bonusNum, color = tapped->GetColor();
    // The tapped cell goes in first, so PlaceBonus prefers it. It may occur again as part of the
    // group, which only means a second look at the same cell.
    std::vector<Vec2i> cells{tapped->pos};
    for (const Ref<Item>& piece : group) cells.push_back(piece->pos);

    Ref<Item> made;
    {
        // While this is held, CheckMovesAndTargets cannot end a level whose last move is spent.
        // The block lets go of it before the tutorial part.
        const Latch::Hold appearing(bonusAppearAnimate);
        co_await GatherGroup(tapped, group);
        // Acts only when no moves are left. Its two seconds start after the gather and so outlast
        // the latch above.
        DelayOutOfMoveCheckOnLastMove(2);
        made = PlaceBonus(bonusNum, color, cells);
        co_await Seconds(0.1f);
    }
    if (IsIdleBonus(made)) co_await TeachBonus(made->pos.y, made->bonus->type);
}

Routine LevelManager::GatherGroup(Ref<Item> tapped, std::vector<Ref<Item>> group) {
    PlayBreakSound();
    tapped->ShowEffect("BONUS_TAP_EFFECT");
    PlayMatchVoiceOver(false);
    PlaySound(Sound::BoosterCombineCommon);

    const Vec2i center = tapped->pos;
    std::vector<Ref<Task>> flights;
    for (const Ref<Item>& piece : group) {
        // The flights all start in this loop and run side by side. Each piece also books its own
        // punch at the same cell, halfway through the 0.4 second flight.
        flights.push_back(Gather(*piece, tapped->object().Position()));
        CallAfter(kPunchDelay, [this, center] { field->FieldPunchEffectAtPos(center); });
    }
    co_await Seconds(kGatherSeconds);
    // A flight may end earlier or later than the fixed wait, so each one is awaited before the
    // cells are looked at again.
    for (const Ref<Task> flight : flights) co_await Finished(flight);
}

/// The flight ends early, without breaking anything, when another blast takes the piece meanwhile.
Ref<Task> LevelManager::Gather(Item& piece, Vec2 destination) {
    piece.ShowEffect("ItemBreakEffect_Delay");
    piece.touchable = false;
    piece.falling = true;  // Keeps it out of other groups and of the falls.
    // The layer has to be saved before it is changed, or RestoreLayer in BreakGathered would have
    // nothing to go back to.
    piece.BackupLayer();
    piece.SetLayerName("Popups");
    return Animate(piece).Move(destination, kGatherSeconds).With(Ease::InBack).Then([this, &piece] {
        BreakGathered(piece);
    });
}

void LevelManager::BreakGathered(Item& piece) {
    piece.RestoreLayer();
    piece.falling = false;
    piece.latestMoveCounter = 0;  // A later move's blast may have grazed it on the way.
    // No effect here, because Gather has already shown the delayed one.
    piece.DestroyItemStart({.noEffect = true, .destroyAround = true});
    piece.object().SetLocalScale(1);
    if (!piece.object().IsActive()) return;
    piece.touchable = true;  // It had layers left.
    piece.MoveTo();
}

/// On the first of these cells that nothing else has taken.
Ref<Item> LevelManager::PlaceBonus(int bonusNum, int color, const std::vector<Vec2i>& cells) {
    const auto cell = std::ranges::find_if(cells, [this](Vec2i at) { return !field->GetItem(at); });
    // When all the cells have been filled meanwhile, the move leaves no bonus and the caller gets
    // null.
    if (cell == cells.end()) return nullptr;

    const Ref<Item> made = field->CreateItem(bonusMatch->Row(bonusNum).prefab->Name(), *cell);
    if (made->bonus->type == BonusItemTypes::Pinwheel) made->SetColor(color);
    PlayBoosterCombineSound(made->bonus->type);
    return made->UntilPooled();
}

void LevelManager::PlayBoosterCombineSound(BonusItemTypes BonusType_) {
    // Types other than these three stay silent.
    if (BonusType_ == BonusItemTypes::Rocket) PlaySound(Sound::RocketBoosterCombine);
    if (BonusType_ == BonusItemTypes::Bomb) PlaySound(Sound::BombBoosterCombine);
    if (BonusType_ == BonusItemTypes::Pinwheel) PlaySound(Sound::PinBoosterCombine);
}

// Asked after the pause in TeachBonus, since the level may have been decided during it. With no
// moves left, ActivateItem would not start the move a tutorial calls for.
bool LevelManager::CanTeach() const { return !IsDecided() && moves->GetValue() > 0; }

Routine LevelManager::TeachBonus(int row, BonusItemTypes type) {
    const Ref<PlayerProgressData> progress = PlayerProgressData::Instance;
    const Ref<TutorialManager> tutorial = TutorialManager::Instance;
    // A stored -1 means not shown yet; afterwards the value is the level in which it was shown.
    const bool isFirst = progress->isSingleBonusTutorialShown() == -1;
    if (tutorial->isAnyTutorialShowing || (!isFirst && progress->isDoubleBonusTutorialShown() != -1)) co_return;
    if (!isFirst) {
        co_await Seconds(0.2f);
        // Both conditions are tested after the wait, in which another tutorial may have opened or
        // the neighbouring bonus may have gone.
        if (tutorial->isAnyTutorialShowing || !field->isDoubleBonusNearbyFound()) co_return;
    }

    const float pause = isFirst ? 0.2f : 0.1f;
    // Claimed before the pause, so that a second bonus appearing meanwhile cannot start its own
    // tutorial. The early return below must give it back.
    tutorial->isAnyTutorialShowing = true;
    RestrictInputOnMatchLevel(pause);
    co_await Seconds(pause);
    if (!CanTeach()) {
        tutorial->isAnyTutorialShowing = false;
        co_return;
    }
    OnTutorialShow(isFirst ? 1 : 2, GetPopUpAlignmentPos(row), type);
    // Saved only once the tutorial is really on show, so an attempt given up above is made again
    // with a later bonus.
    if (isFirst) {
        progress->SetIsSingleBonusTutorialShown(progress->MatchLevelNum());
    } else {
        progress->SetIsDoubleBonusTutorialShown(progress->MatchLevelNum());
    }
}

PopupAlignmentOptions LevelManager::GetPopUpAlignmentPos(int Ypos_) {
    using enum PopupAlignmentOptions;
    constexpr std::array kByRow{Down1, Down1, Down2, Up1, Up1, Up1};
    // Rows 0 and 1 give Down1, row 2 gives Down2, and rows 3 to 5 give Up1. Any other row, such as
    // -1 or 6, falls back to Center.
    return Ypos_ >= 0 && Ypos_ < std::ssize(kByRow) ? kByRow[Ypos_] : Center;
}

Routine LevelManager::FireBonus(Ref<Item> tapped) {
    TouchedBonusItem = tapped;
    tapped->CheckBonusMatches();
    FirstBonusItem = Strongest(bonusMatches, nullptr);
    // Stays null when the tapped bonus has no partner. FirstBonusItem must not be null, as it is
    // dereferenced below.
    SecondBonusItem = Strongest(bonusMatches, FirstBonusItem);
    TouchedBonusItemPos = tapped->object().Position();

    PlaySound(Sound::BoosterAllCombine);
    PullBonusesTogether(TouchedBonusItemPos);
    PlayMatchVoiceOver(true);
    DelayOutOfMoveCheckOnLastMoveBonusTap(*FirstBonusItem);
    StartRoutine(HoldItemToFallDown(GetHoldWaitTime(FirstBonusItem, SecondBonusItem)));

    // Shared with the callback, so the flag still exists if the callback comes after this routine
    // has gone.
    const auto finished = std::make_shared<bool>(false);
    FirstBonusItem->bonus->ActivateBonus(true, [finished] { *finished = true; });
    // The pull is always given its full time, even if the activation reports back sooner.
    co_await Seconds(kPullSeconds);
    co_await Until([&finished] { return *finished; });
}

/// Only the two strongest fire; the others are swallowed.
void LevelManager::PullBonusesTogether(Vec2 destination) {
    for (const Ref<Item>& item : bonusMatches) {
        Tween& pull = Animate(*item).Move(destination, kPullSeconds).With(Ease::InBack);
        // The two that fire are left to their own activation; the rest go back to the pool on
        // arrival and never activate.
        if (item != FirstBonusItem && item != SecondBonusItem) pull.Then([item] { item->PutBackIntoPool(0); });
    }
}

}  // namespace Corvella::Scripts
