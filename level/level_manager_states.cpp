// The state machine, and the states that lead into play.

#include <ranges>

#include "board/bonuses/bonus_item.h"
#include "board/field.h"
#include "board/pieces/item.h"
#include "board/pieces/item_type_changer.h"
#include "core/game_manager.h"
#include "core/popups/popup_manager.h"
#include "core/settings/boost_settings.h"
#include "core/sound/sound_base.h"
#include "economy/analytics/analytics_manager.h"
#include "engine/base/random.h"
#include "level/hud/game_ui_manager.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {
namespace {

constexpr int kBoosterCandidates = 10;

bool CanTakeBooster(const Ref<Item>& item) {
    return item && !item->bonus && !item->overlapItem() && item->object().Get<ItemTypeChanger>();
}

/// Twice as many plain pieces as there are boosters, or fewer, in rows and columns of their own as far as possible.
std::vector<Ref<Item>> DrawBoosterPieces(const Field& field, std::size_t boosters) {
    std::vector<Ref<Item>> pieces = field.GetRandomItems(kBoosterCandidates, true, true);
    std::erase_if(pieces, std::not_fn(CanTakeBooster));
    Random::Game().Shuffle(pieces);
    pieces.resize(std::min(pieces.size(), 2 * boosters));
    return pieces;
}

/// The first piece in a row and a column of its own, or when there is none, the first piece.
Ref<Item> TakeApartFrom(const std::vector<Vec2i>& taken, std::vector<Ref<Item>>& pieces) {
    if (pieces.empty()) return nullptr;
    const auto isApart = [&](const Ref<Item>& piece) {
        return std::ranges::none_of(taken,
                                    [&](Vec2i cell) { return cell.x == piece->pos.x || cell.y == piece->pos.y; });
    };
    // The draw keeps pieces apart only for as long as it can, so the last of them may share a line.
    const auto apart = std::ranges::find_if(pieces, isApart);
    const auto chosen = apart == pieces.end() ? pieces.begin() : apart;
    const Ref<Item> piece = *chosen;
    pieces.erase(chosen);
    return piece;
}

void PlaceBooster(BoostType booster, ItemTypeChanger& piece) {
    Ref<Item> made;
    if (booster == BoostType::Pinwheel) made = piece.SetPinwheel(true);
    if (booster == BoostType::Bomb) made = piece.SetBomb(true);
    if (booster == BoostType::Rocket) made = piece.SetRocket(true);
    if (made) LevelManager::PlayBoosterCombineSound(made->bonus->type);
}

}  // namespace

bool LevelManager::IsDecided() const {
    using enum GameState;
    return gameState == PreWin || gameState == PreWinAnimation || gameState == Win || gameState == GameOver;
}

bool LevelManager::CanEnter(GameState state) const {
    using enum GameState;
    return !IsDecided() || (gameState == PreWin && state == PreWinAnimation) ||
           (gameState == PreWinAnimation && state == Win);
}

void LevelManager::SetGameState(GameState state) {
    if (!CanEnter(state)) return;
    gameState = state;
    OnGamestateChanged(state);
    // A handler that set another state has run that state's entry already.
    if (gameState == state) RunEntry();
}

void LevelManager::RunEntry() {
    switch (gameState) {
        case GameState::Prepare:
            SetGameState(GameState::CameraAnimation);
            return LogStateCrumb(GameState::Prepare, "MATCH_PREPARE");
        case GameState::CameraAnimation: return GameUiManager::Instance->ShowMatchBlastHUD();
        case GameState::ShowIngameObjective: return ShowObjective();
        case GameState::Playing: return EnterPlaying();
        case GameState::Regen:
            LogStateCrumb(gameState, "MATCH_Regen");
            StartRoutine(RegenLevel());
            return;
        case GameState::Prefailed: return EnterPrefailed();
        case GameState::GameOver: return EnterGameOver();
        case GameState::PreWin: return EnterPreWin();
        case GameState::PreWinAnimation: return EnterPreWinAnimation();
        case GameState::Win: return EnterWin();
        case GameState::PrepareTutorial:
        case GameState::Tutorial:
        case GameState::SwitchTutorial:
        case GameState::Pause: return;
    }
}

void LevelManager::LogStateCrumb(GameState state, std::string_view crumb) {
    if (std::exchange(BreadID, state) != state) AnalyticsManager::LogBreadCrumbMessage(crumb);
}

void LevelManager::ShowObjective() {
    if (std::exchange(isSkipInitalObjectiveBanner, false)) return SetGameState(GameState::Playing);

    LogStateCrumb(gameState, "MATCH_ShowIngameObjective");
    popupManager->play2->Show()->OnHide.Subscribe(this, [this] { SetGameState(GameState::Playing); });
    if (std::exchange(InitalFieldPunchAnimDone, true)) return;
    SoundBase::Instance->PlayMatchObjecitveBannerVoiceOver();
    StartRoutine(field->FieldPunchLevelStartEffect());
}

void LevelManager::EnterPlaying() {
    LogStateCrumb(gameState, "MATCH_PLAYING");
    if (!boostSetup) StartRoutine(SetBoosts());
}

Routine LevelManager::SetBoosts() {
    boostSetup = true;
    // Taken at once, so that leaving the level meanwhile does not carry them into the next.
    const std::vector<BoostType> boosters = std::exchange(GameManager::Instance->boostTypes, {});
    if (boosters.empty()) co_return;  // Without a draw, so that the board's chance goes on as it would.
    std::vector<Ref<Item>> pieces = DrawBoosterPieces(*field, boosters.size());

    std::vector<Vec2i> taken;
    for (const BoostType booster : boosters) {
        // The player may be blasting pieces meanwhile, and a booster that was paid for must not be lost.
        std::erase_if(pieces, std::not_fn(CanTakeBooster));
        if (pieces.empty()) pieces = DrawBoosterPieces(*field, boosters.size() - taken.size());
        const Ref<Item> piece = TakeApartFrom(taken, pieces);
        if (!piece) break;
        taken.push_back(piece->pos);
        PlaceBooster(booster, *piece->object().Get<ItemTypeChanger>());
        co_await Seconds(0.4f);
    }
}

}  // namespace Corvella::Scripts
