/*
 * Turns rewards into debts, debts into flying copies and landings into credit. Promise puts each
 * reward that can fly into `owed_` and saves the amounts before anything moves; ShowPromised and
 * SpawnCopies then schedule the copies. Whichever comes first, the landing of copy 0 or
 * SettleDebts, takes the reward out of `owed_` and credits it, so the later one finds nothing to
 * pay. The landing of the last copy unblocks the input. A win that waits in the record takes the
 * same path, marked as pending.
 */
#include "economy/rewards/reward_manager.h"

#include "core/game_manager.h"
#include "core/save/player_progress_data.h"
#include "core/settings/boost_settings.h"
#include "core/sound/sound_base.h"
#include "core/utils/saturating.h"
#include "economy/counters/gui_counter.h"
#include "economy/hud/hud_controller.h"
#include "economy/rewards/reward_gift_box_manager.h"
#include "economy/rewards/reward_item_controller.h"
#include "engine/base/enum_names.h"
#include "engine/base/random.h"
#include "engine/data/type.h"
#include "engine/draw/camera.h"
#include "home/tasks/todo_tasks_ui_controller.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {

namespace {

using enum CURRENCY_TYPE;

// Marks a pending field as empty. It differs from 0, which is a win of nothing that still has to
// be cleared.
constexpr int kNothingPending = -1;

// An empty pending field of -1 coins gives min(-1, 10) = -1 copies, so it neither flies nor
// becomes a debt.
bool Flies(const PromisedReward& reward) { return reward->ItemGenerationCount > 0; }

/// Empty for a currency that the record does not hold.
std::string_view RecordKeyOf(CURRENCY_TYPE currency) {
    switch (currency) {
        case HEARTS: return PlayerProgressData::kLife;
        case COINS: return PlayerProgressData::kCoins;
        case STARS: return PlayerProgressData::kStars;
        case TASK_STARS:
        case MATCH_LAST_COIN: return {};
        // Boosters are shifted to start at 0: B_BOMB is 4 and B_ROCKET 3, which makes BoostType 1.
        // Reordering either enum would credit the wrong booster.
        default: return NameOf(static_cast<BoostType>(static_cast<int>(currency) - static_cast<int>(B_ROCKET)));
    }
}

Vec2 SourceOf(const RewardItemDataModel& reward) {
    if (reward.isSpecificSource) return reward.SourcePos;
    const Vec2 center = Camera::MainView().Center();
    if (reward.Transition == TRANSITION_TYPE::STRAIGHT) return center;
    const Vec2 direction = Direction(Random::Effects().Range(0.f, 360.f));
    // A random start lies in any direction, at most 2 world units from the middle of the view.
    return center + direction * Random::Effects().Range(0.f, 2.f);
}

/// The record keeps a win's stars in its "coin" amount and the coins in its "gems" amount.
RewardList PendingWin() {
    RewardList win{{COINS, Record().isLastMatchWon_GemsAmount()}, {STARS, Record().isLastMatchWon_CoinAmount()}};
    // The mark keeps SaveDebts from recording the same win a second time.
    for (RewardItemDataModel& reward : win) reward.isPendingWin = true;
    return win;
}

void ClearPendingWin(CURRENCY_TYPE currency) {
    PlayerProgressData& progress = Record();
    if (currency == STARS && progress.isLastMatchWon_CoinAmount() >= 0) {
        GameManager::Instance->isGiveMatchWinRewardOnMainMenu = false;
        progress.SetIsLastMatchWon_CoinAmount(kNothingPending);
    } else if (currency == COINS && progress.isLastMatchWon_GemsAmount() >= 0) {
        progress.SetIsLastMatchWon_GemsAmount(kNothingPending);
    }
}

}  // namespace

void RewardManager::Describe(Type<RewardManager>& type) {
    type.Field("RewardItemTemplate", &RewardManager::RewardItemTemplate)
        .Field("GameobjectGenerationRoot", &RewardManager::GameobjectGenerationRoot)
        .Field("CurrenyIconSpriteList", &RewardManager::CurrenyIconSpriteList)
        .Field("InputBlockerPanelObj", &RewardManager::InputBlockerPanelObj)
        .Field("WaitBetweenTwoRewardItems", &RewardManager::WaitBetweenTwoRewardItems);
}

void RewardManager::OnCreate() {
    Instance = this;
    InputBlockerPanelObj->SetActive(false);
}

void RewardManager::ShowCollectionReward(const RewardList& RewardItemList_) { ShowPromised(Promise(RewardItemList_)); }

void RewardManager::ShowRewardToPlayer(const RewardItemDataModel& RewardItemDetails_) {
    // Promise returns an entry for each reward given, even one that does not fly, so there is a
    // front. This way in neither blocks the input nor plays the appearing sound.
    SpawnCopies(Promise({RewardItemDetails_}).front());
}

std::vector<PromisedReward> RewardManager::Promise(const RewardList& rewards) {
    std::vector<PromisedReward> promised;
    for (const RewardItemDataModel& reward : rewards) {
        promised.push_back(std::make_shared<RewardItemDataModel>(reward));
        if (Flies(promised.back())) owed_.push_back(promised.back());
    }
    // Saved before the first copy is spawned, so the debt is on record however the flight ends.
    SaveDebts();
    return promised;
}

void RewardManager::SaveDebts() const {
    std::map<std::string_view, int> amounts;
    for (const PromisedReward& reward : owed_) {
        const std::string_view key = RecordKeyOf(reward->Curreny);
        // Rewards of the same currency add up under one key: debts of 20 and 30 coins are saved as
        // 50. Task stars and the last coin of a match have no key and are left out.
        if (!key.empty() && !reward->isPendingWin) amounts[key] = AddCounts(amounts[key], reward->Value);
    }
    Record().SetOwed(amounts);
}

void RewardManager::ShowPromised(const std::vector<PromisedReward>& rewards) {
    Log::Info("ShowCollectionReward");
    // The landing of a last copy lifts the block, so with nothing to fly it must not go up.
    if (std::ranges::any_of(rewards, Flies)) InputBlockerPanelObj->SetActive(true);
    float delay = 0;
    for (const PromisedReward& reward : rewards) {
        if (!Flies(reward)) continue;
        CallAfter(delay, [this, reward] {
            SpawnCopies(reward);
            PlaySound(Sound::RewardAppearSound, 0.7f);
        });
        // Counted for flying rewards alone: at the default gap three of them start at 0, 1.75 and
        // 3.5 seconds, with no pause for one that is skipped.
        delay += WaitBetweenTwoRewardItems;
    }
}

void RewardManager::SpawnCopies(const PromisedReward& reward) {
    for (int index = 0; index < reward->ItemGenerationCount; ++index) {
        // With a gap of 0.03 the tenth copy appears 0.27 seconds after the first. The lambda holds
        // the reward by shared pointer, so it outlives the caller's list.
        CallAfter(static_cast<float>(index) * reward->GenerationGapDelay, [=, this] { SpawnCopy(reward, index); });
    }
}

void RewardManager::SpawnCopy(const PromisedReward& reward, int index) {
    const bool isGift = reward->RewardType == REWARD_TYPE::GIFTBOX;
    Object* root = isGift ? RewardGiftBoxManager::Instance->GameobjectGenerationRoot : GameobjectGenerationRoot;
    const Ref<RewardItemController> copy = Instantiate(*RewardItemTemplate, root);
    // The position has to be set before StartTransition, which starts from wherever the object
    // stands.
    copy->object().SetPosition(SourceOf(*reward));
    copy->StartTransition(reward, index);
}

Ref<Object> RewardManager::TargetOf(const RewardItemDataModel& reward) {
    if (reward.isSpecificTarget) return nullptr;
    const HudController& hud = *HudController::Instance;
    switch (reward.Curreny) {
        case HEARTS: return hud.HeartIconTransform;
        case COINS: return hud.CoinsIconTransform;
        case STARS: return hud.StarsIconTransform;
        // Task stars and the last coin of a match have no icon here and fly to the reward's own
        // TargetPos.
        default: return reward.IsBooster() ? hud.LevelButtonTransform : nullptr;
    }
}

void RewardManager::FirstItemReachedTarget(const PromisedReward& reward) {
    Pay(reward);
    const CURRENCY_TYPE currency = reward->Curreny;
    if (currency == COINS || currency == STARS || currency == TASK_STARS) PlaySound(Sound::HudValueUpdate);
    if (currency == HEARTS) PlaySound(Sound::HudValueUpdate_SingleDigit);
}

void RewardManager::LastItemReachedTarget(const RewardItemDataModel& reward) {
    RemoveTouchRestriction();
    if (reward.IsBooster()) HudController::Instance->ShakeLevelButton();
    if (reward.Curreny == TASK_STARS) TodoTasksUiController::Instance->RequiredStarsReceived_TellManagerToPerformTask();
}

void RewardManager::RemoveTouchRestriction() {
    CallAfter(0, [this] { InputBlockerPanelObj->SetActive(false); });
}

// Adds the amount and nothing else; the debt and the pending win are the business of Pay and
// Credit.
void RewardManager::AddReward(CURRENCY_TYPE Currency_, int Amount_) {
    HudController& hud = *HudController::Instance;
    switch (Currency_) {
        case HEARTS: hud.Hearts->UpdateReward(Amount_); return hud.ShakeHeartHUD();
        case COINS: hud.Coins->UpdateReward(Amount_); return hud.ShakeCoinHUD();
        case STARS: hud.Stars->UpdateReward(Amount_); return hud.ShakeStarHUD();
        case MATCH_LAST_COIN:
            if (LevelManager::Instance) LevelManager::Instance->SetDefaultLevelWinReward(Amount_);
            return;
        // Nothing is credited for task stars: the landing of their last copy starts the task
        // instead.
        case TASK_STARS: return;
        default: return PlayerProgressData::SaveBoosterValueInPlayerProgress(RecordKeyOf(Currency_), Amount_, true);
    }
}

void RewardManager::Pay(const PromisedReward& reward) {
    // Rewards are told apart by pointer, so two equal ones are two debts. A copy that lands after
    // SettleDebts erases nothing here and pays nothing.
    if (std::erase(owed_, reward) > 0) Credit(reward->Curreny, reward->Value);
}

void RewardManager::Credit(CURRENCY_TYPE currency, int amount) {
    // The credit, the cleared win and the shorter list of debts go into one write. Saved apart, a
    // crash in between could pay a reward twice or lose it. Pay has already taken the reward out
    // of `owed_`, so SaveDebts no longer counts it.
    PlayerProgressData::InOneWrite([&] {
        AddReward(currency, amount);
        ClearPendingWin(currency);
        SaveDebts();
    });
}

void RewardManager::SettleDebts() {
    // Pay erases from `owed_`, so the loop runs over a copy.
    for (const PromisedReward& reward : std::vector(owed_)) Pay(reward);
}

void RewardManager::ShowPendingWin() { ShowCollectionReward(PendingWin()); }

void RewardManager::PayPendingWin() {
    // A win already in flight is among the debts. Paying it first sets its field to -1, so the
    // list read next skips it and it is not credited again.
    SettleDebts();
    for (const RewardItemDataModel& reward : PendingWin()) {
        if (reward.Value >= 0) Credit(reward.Curreny, reward.Value);
    }
}

}  // namespace Corvella::Scripts
