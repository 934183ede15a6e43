// A move, from the accepted tap until the board is at rest.

#include "board/bonuses/bonus_item.h"
#include "board/field.h"
#include "board/matches.h"
#include "board/pieces/item.h"
#include "core/save/player_progress_data.h"
#include "core/sound/sound_base.h"
#include "economy/counters/gui_counter.h"
#include "engine/base/time.h"
#include "engine/motion/animation.h"
#include "level/level_manager.h"
#include "level/targets/target_object.h"
#include "level/tutorial/tutorial_manager.h"

namespace Corvella::Scripts {
namespace {

constexpr float kGatherSeconds = 0.4f;
constexpr float kPullSeconds = 0.2f;

void ShowEffect(const std::string& name, const Item& at) {
    Field::Instance->GetPooledObject(name)->SetPosition(at.object().Position());
}

/// The first of the strongest bonuses, leaving one out.
Ref<Item> Strongest(const std::vector<Ref<Item>>& bonuses, const Item* except) {
    Ref<Item> strongest;
    for (const Ref<Item>& item : bonuses) {
        if (item != except && (!strongest || item->bonus->type > strongest->bonus->type)) strongest = item;
    }
    return strongest;
}

bool IsReadyToFire(const Item* item) {
    return item && item->object().IsActive() && item->bonus && !item->bonus->activated;
}

}  // namespace

Routine LevelManager::ActivateItemAndMatch(Ref<Item> itemMatching) {
    TouchedBonusItem = FirstBonusItem = SecondBonusItem = nullptr;
    OnStartMove();

    const std::vector<Ref<Item>> group = GroupOf(*itemMatching);
    if (itemMatching->matchable && group.empty()) co_return RefuseLonePiece(*itemMatching);
    if (!itemMatching->matchable && !CanFire(*itemMatching)) co_return;

    ++runningMoves_;
    SpendMove();
    if (group.empty()) {
        co_await FireBonus(itemMatching);
    } else if (itemMatching->bonusNum == 0) {
        BlastGroup(*itemMatching, group);
    } else {
        co_await MakeBonus(itemMatching, group);
    }
    co_await FireQueuedBonuses();
    co_await FinishMove();
    --runningMoves_;
}

void LevelManager::AddMatches() {
    const auto overlaps = [this](const Matches& group) {
        return std::ranges::find_first_of(group.items, matchedSquares) != group.items.end();
    };
    if (std::ranges::none_of(matches, overlaps)) matches.push_back({matchedSquares});
}

std::vector<Ref<Item>> LevelManager::GroupOf(const Item& item) {
    field->CheckMatches();  // Pieces have gone and landed since the last frame's scan.
    for (const Matches& group : matches) {
        if (std::ranges::count(group.items, &item, &Ref<Item>::get)) return group.items;
    }
    return {};
}

void LevelManager::SpendMove() {
    ++moveCounter;
    moves->DecrementValue(1);
    moves->AnimateScalingText();
}

void LevelManager::RefuseLonePiece(Item& item) {
    ShowEffect("ITEM_TAP_EFFECT", item);
    field->ShakeItemEffect(item);
    PlaySound(Sound::ItemNoMove);
}

void LevelManager::PlayBreakSound() {
    SoundBase& sound = *SoundBase::Instance;
    ItemBreakIndex = (ItemBreakIndex + 1) % std::ssize(sound.ItemBreakVariations);
    sound.PlayOneShot(sound.ItemBreakVariations[ItemBreakIndex], 1);
}

void LevelManager::BlastGroup(Item& tapped, const std::vector<Ref<Item>>& group) {
    PlayBreakSound();
    ShowEffect("ITEM_TAP_EFFECT", tapped);
    for (const Ref<Item>& piece : group) {
        if (!piece->object().IsActive()) continue;
        ShowEffect("ItemBreakEffect_NoDelay", *piece);
        piece->DestroyItemStart({.destroyAround = true});
    }
}

Routine LevelManager::MakeBonus(Ref<Item> tapped, std::vector<Ref<Item>> group) {
    const int bonusNum = tapped->bonusNum, color = tapped->GetColor();
    ++appearingBonuses_;
    bonusAppearAnimate = true;
    PlayBreakSound();
    ShowEffect("BONUS_TAP_EFFECT", *tapped);
    PlayMatchVoiceOver(false);
    PlaySound(Sound::BoosterCombineCommon);

    std::vector<Vec2i> cells{tapped->pos};
    std::vector<Ref<Task>> flights;
    for (const Ref<Item>& piece : group) {
        cells.push_back(piece->pos);
        flights.push_back(Gather(*piece, tapped->object().Position()));
    }
    co_await Seconds(kGatherSeconds / 2);
    field->FieldPunchEffectAtPos(cells.front());
    co_await Seconds(kGatherSeconds / 2);
    for (const Ref<Task> flight : flights) co_await Finished(flight);

    DelayOutOfMoveCheckOnLastMove(2);
    const Ref<Item> bonus = PlaceBonus(bonusNum, color, cells);
    co_await Seconds(0.1f);
    bonusAppearAnimate = --appearingBonuses_ > 0;
    if (IsReadyToFire(bonus)) co_await TeachBonus(bonus->pos.y, bonus->bonus->type);
}

/// The flight ends early, without breaking anything, when another blast takes the piece meanwhile.
Ref<Task> LevelManager::Gather(Item& piece, Vec2 destination) {
    ShowEffect("ItemBreakEffect_Delay", piece);
    piece.touchable = false;
    piece.falling = true;  // Keeps it out of other groups and of the falls.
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
    piece.DestroyItemStart({.noEffect = true, .destroyAround = true});
    piece.object().SetLocalScale(1);
    if (!piece.object().IsActive()) return;
    piece.touchable = true;  // It had layers left.
    piece.MoveTo();
}

/// On the first of these cells that nothing else has taken.
Ref<Item> LevelManager::PlaceBonus(int bonusNum, int color, const std::vector<Vec2i>& cells) {
    const auto cell = std::ranges::find_if(cells, [this](Vec2i at) { return !field->GetItem(at); });
    if (cell == cells.end()) return nullptr;

    const Ref<Item> made = field->CreateItem(bonusMatch->Row(bonusNum).prefab->Name(), *cell);
    if (made->bonus->type == BonusItemTypes::Pinwheel) made->SetColor(color);
    PlayBoosterCombineSound(made->bonus->type);
    return made->UntilPooled();
}

bool LevelManager::CanTeach() const { return !IsDecided() && moves->GetValue() > 0; }

Routine LevelManager::TeachBonus(int row, BonusItemTypes type) {
    const Ref<PlayerProgressData> progress = PlayerProgressData::Instance;
    const Ref<TutorialManager> tutorial = TutorialManager::Instance;
    const bool isFirst = progress->isSingleBonusTutorialShown() == -1;
    if (tutorial->isAnyTutorialShowing || (!isFirst && progress->isDoubleBonusTutorialShown() != -1)) co_return;
    if (!isFirst) {
        co_await Seconds(0.2f);
        if (tutorial->isAnyTutorialShowing || !field->isDoubleBonusNearbyFound()) co_return;
    }

    const float pause = isFirst ? 0.2f : 0.1f;
    tutorial->isAnyTutorialShowing = true;
    RestrictInputOnMatchLevel(pause);
    co_await Seconds(pause);
    if (!CanTeach()) {
        tutorial->isAnyTutorialShowing = false;
        co_return;
    }
    OnTutorialShow(isFirst ? 1 : 2, GetPopUpAlignmentPos(row), type);
    if (isFirst) {
        progress->SetIsSingleBonusTutorialShown(progress->MatchLevelNum());
    } else {
        progress->SetIsDoubleBonusTutorialShown(progress->MatchLevelNum());
    }
}

PopupAlignmentOptions LevelManager::GetPopUpAlignmentPos(int Ypos_) {
    using enum PopupAlignmentOptions;
    constexpr std::array kByRow{Down1, Down1, Down2, Up1, Up1, Up1};
    return Ypos_ >= 0 && Ypos_ < std::ssize(kByRow) ? kByRow[Ypos_] : Center;
}

Routine LevelManager::FireBonus(Ref<Item> tapped) {
    TouchedBonusItem = tapped;
    tapped->CheckBonusMatches();
    std::erase_if(bonusMatches, std::not_fn(IsReadyToFire));
    FirstBonusItem = Strongest(bonusMatches, nullptr);
    SecondBonusItem = Strongest(bonusMatches, FirstBonusItem);
    TouchedBonusItemPos = tapped->object().Position();

    PlaySound(Sound::BoosterAllCombine);
    PullBonusesTogether(TouchedBonusItemPos);
    PlayMatchVoiceOver(true);
    DelayOutOfMoveCheckOnLastMoveBonusTap(*FirstBonusItem);
    StartRoutine(HoldItemToFallDown(GetHoldWaitTime(FirstBonusItem, SecondBonusItem)));

    const auto finished = std::make_shared<bool>(false);
    FirstBonusItem->bonus->ActivateBonus(true, [finished] { *finished = true; });
    co_await Seconds(kPullSeconds);
    co_await Until([&finished] { return *finished; });
}

/// Only the two strongest fire; the others are swallowed.
void LevelManager::PullBonusesTogether(Vec2 destination) {
    for (const Ref<Item>& item : bonusMatches) {
        Tween& pull = Animate(*item).Move(destination, kPullSeconds).With(Ease::InBack);
        if (item != FirstBonusItem && item != SecondBonusItem) pull.Then([item] { item->PutBackIntoPool(0); });
    }
}

Routine LevelManager::FireQueuedBonuses() {
    // The queue can grow, or be emptied, during a wait.
    for (std::size_t i = 0; i < destroyingBonusesList.size(); ++i) {
        const Ref<Item> queued = destroyingBonusesList[i];
        if (!IsReadyToFire(queued)) continue;
        queued->bonus->ActivateBonus(false);
        co_await Seconds(0.8f);
    }
    destroyingBonusesList.clear();
}

Routine LevelManager::FinishMove() {
    OnAfterMove();
    co_await Seconds(Time::kFixedStep);
    co_await While([this] { return field->IsAnyItemFalling(); });
    co_await While([this] { return AreTargetsFlying(); });
    ++moveAfterCounter;
    co_await Seconds(0.4f);
    FinishDestroy();
}

void LevelManager::FinishDestroy() {
    field->FallAndGenerateItems();
    destroyingBonusesList.clear();
}

void LevelManager::PlayBoosterCombineSound(BonusItemTypes BonusType_) {
    if (BonusType_ == BonusItemTypes::Rocket) PlaySound(Sound::RocketBoosterCombine);
    if (BonusType_ == BonusItemTypes::Bomb) PlaySound(Sound::BombBoosterCombine);
    if (BonusType_ == BonusItemTypes::Pinwheel) PlaySound(Sound::PinBoosterCombine);
}

void LevelManager::PlayMatchVoiceOver(bool isForceFullPlay_) {
    if (!isForceFullPlay_ && MatchBlastVoiceOverMovesGapCount < MatchBlastVoiceOverMinMovesCount) {
        ++MatchBlastVoiceOverMovesGapCount;
        return;
    }
    if (!isVoiceOverPlayedOnce && areObjectivesAboutToComplete() && moves->GetValue() >= 4) {
        isVoiceOverPlayedOnce = true;
        SoundBase::Instance->PlayGraceVoiceOver(GRACEVOICEID::YOUAREALMOSTTHERE);
    } else {
        SoundBase::Instance->PlayMatchBlastVoiceOver();
    }
    Log::Info("PlayMatchBlastVoiceOver **********");
    MatchBlastVoiceOverMovesGapCount = 0;
}

}  // namespace Corvella::Scripts
