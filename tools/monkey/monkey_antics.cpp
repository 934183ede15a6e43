// What the monkey does without a purpose.

#include "core/popups/popup_manager.h"
#include "level/level_manager.h"
#include "tools/driver/board_check.h"
#include "tools/driver/level_state.h"
#include "tools/monkey/monkey.h"
#include "tools/player/reference_player.h"

namespace Corvella::Scripts {
namespace {

// Also false while a level exists but is decided or interrupted, so the antics then use their
// ordinary weights.
bool IsInPlay() {
    const Ref<LevelManager> level = LevelManager::Instance;
    return level && level->GetGameState() == GameState::Playing && !Application::Interruption();
}

}  // namespace

// One row of the table of antics. A weight is a share of its column's total, with the second
// column used during play: tapping a piece has 500 of 901 there, but 60 of 938 elsewhere.
struct Monkey::Antic {
    std::string_view name;
    void (Monkey::*perform)();
    int weight;
    int weightInPlay;
};

void Monkey::DoAntic() {
    static constexpr Antic kAntics[]{
        {"tap a button", &Monkey::TapButton, 300, 80},
        {"tap a piece", &Monkey::TapPiece, 60, 500},
        {"tap anywhere", &Monkey::TapAnywhere, 80, 30},
        {"double tap", &Monkey::DoubleTap, 80, 60},
        {"tap two buttons", &Monkey::TapTwoButtons, 80, 20},
        {"hold", &Monkey::Hold, 30, 10},
        {"drag", &Monkey::Drag, 50, 10},
        {"pinch", &Monkey::Pinch, 20, 5},
        {"type", &Monkey::Type, 15, 2},
        {"back", &Monkey::PressBack, 70, 10},
        {"lose focus", &Monkey::LoseFocus, 15, 10},
        {"pause", &Monkey::Pause, 15, 10},
        {"idle", &Monkey::Idle, 60, 30},
        {"draw", &Monkey::Draw, 10, 10},
        {"start an errand", &Monkey::StartAnErrand, 50, 2},
        {"play well", &Monkey::PlayWell, 0, 50},
        {"check the board", &Monkey::CheckBoard, 0, 60},
        {"restart", &Monkey::Restart, 1, 1},
        {"crash", &Monkey::Crash, 2, 1},
    };
    const auto weight = IsInPlay() ? &Antic::weightInPlay : &Antic::weight;
    int total = 0;
    for (const Antic& each : kAntics) total += each.*weight;
    const Antic* antic = kAntics;
    // Walks down the table, taking each weight off the lot until it falls within one. Outside
    // play, a lot of 350 passes the first row's 300, and the 50 left is below 60, which gives "tap
    // a piece". A weight of 0 is always passed over. The lot must stay below the total, or the
    // walk would leave the table.
    for (int lot = chance_.Range(0, total); lot >= antic->*weight; ++antic) lot -= antic->*weight;

    Trace(antic->name);
    (this->*antic->perform)();
    // One antic in three is followed by the next without a pause.
    if (!OneIn(3)) game_->Wait(chance_.Range(0.f, 0.8f));
    // An antic may have made the game quit, and the next one needs a running game.
    if (game_->HasQuit()) Restart();
}

Vec2 Monkey::AnyPoint() { return Screen::Size() * Vec2{chance_.Range(0.f, 1.f), chance_.Range(0.f, 1.f)}; }

Vec2 Monkey::AnyButton() {
    const std::vector<ButtonState> buttons = game_->Buttons();
    if (buttons.empty()) return AnyPoint();
    const ButtonState& button = chance_.Pick(buttons);
    Trace(fmt::format("  {} ({})", button.path, button.action));
    return button.point;
}

Vec2 Monkey::AnyPiece() {
    std::vector<PieceState> pieces = LevelState::Read().value_or(LevelState{}).pieces;
    // Three times in four only pieces that are a move are kept; otherwise useless taps are tried
    // as well.
    if (!OneIn(4)) std::erase_if(pieces, std::not_fn(&PieceState::IsMove));
    return pieces.empty() ? AnyPoint() : chance_.Pick(pieces).point;
}

Vec2 Monkey::AnyTarget() { return OneIn(2) ? AnyButton() : AnyPiece(); }

std::chrono::seconds Monkey::AnyAbsence() {
    using namespace std::chrono_literals;
    // The last is a clock that was set back.
    constexpr std::chrono::seconds kAbsences[]{0s, 0s, 5s, 10min, 45min, 25h, 24h * 40, -2h};
    return chance_.Pick(kAbsences);
}

void Monkey::DoubleTap() {
    // Chosen once, so the second tap lands on whatever the first one has brought to that spot.
    const Vec2 point = AnyTarget();
    game_->Tap(point);
    if (OneIn(2)) game_->Wait(chance_.Range(0.f, 0.4f));
    game_->Tap(point);
}

void Monkey::TapTwoButtons() {
    // Both points are chosen before the first tap, so the second goes where its button was, even
    // if the screen has changed since.
    for (const Vec2 point : {AnyButton(), AnyButton()}) game_->Tap(point);
}

void Monkey::Hold() {
    game_->Press(AnyTarget());
    game_->Wait(chance_.Range(0.f, 1.5f));
    // Back and the pause happen while the finger is still down.
    if (OneIn(4)) PressBack();
    if (OneIn(8)) Pause();
    game_->Release();
}

void Monkey::Drag() {
    // Without an open task panel this does nothing, and an ordinary drag follows.
    if (OneIn(2) && DropTaskIcon()) return;
    const Vec2 from = AnyTarget();
    game_->Drag(from, OneIn(2) ? AnyPoint() : from + Vec2{chance_.Range(-400.f, 400.f), 0});
}

void Monkey::Pinch() { game_->Pinch(chance_.Range(-600.f, 600.f)); }

void Monkey::Type() {
    constexpr const char* kTexts[]{"Kim", " ", "Žofia Привет 名前", "{0} %s <b>\\n\",",
                                   "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
    using enum platform::Key;
    game_->Type(chance_.Pick(kTexts));
    game_->PressKey(chance_.Pick(std::array{Enter, Backspace, Space, F1}));
}

void Monkey::LoseFocus() {
    game_->SetFocus(false);
    Idle();
    game_->SetFocus(true);
}

// The game loses focus before it is paused and gets it back after, with the clock moved in
// between. The span may be negative. The final frame lets the game react to the return before the
// next input.
void Monkey::StayAway(std::chrono::seconds span) {
    game_->SetFocus(false);
    game_->SetPaused(true);
    game_->SkipTime(span);
    game_->SetPaused(false);
    game_->SetFocus(true);
    game_->RunFrame();
}

void Monkey::Restart() {
    // Quitting first is the whole difference from Crash, which drops the running game without
    // telling it.
    game_->Quit();
    Crash();
}

void Monkey::Draw() {
    if (draws_) game_->Draw();
}

void Monkey::PlayWell() {
    for (int moves = chance_.Range(1, 20); moves > 0; --moves) {
        // Waits at most five seconds for a turn. Play may have ended meanwhile, or a popup may
        // have opened, so both are asked again before the tap.
        game_->WaitUntil([] { return !IsInPlay() || ReferencePlayer::IsMyTurn(); }, 5);
        if (!IsInPlay() || PopupManager::Instance->IsAnyPopupOpen()) return;
        if (const auto tap = ReferencePlayer::ChooseTap()) game_->Tap(*tap);
    }
}

void Monkey::CheckBoard() {
    const Ref<LevelManager> level = LevelManager::Instance;
    const bool isAtRest = SettleBoard(*game_);
    // Asked only after the settling, since a level that has ended by then is not to be judged.
    if (!level || !IsInPlay()) return;
    if (!isAtRest) Fail(fmt::format("level {} does not come to rest", level->levelNum));
    // Fail throws, so the first fault is the only one reported.
    for (const std::string& fault : BoardFaults()) Fail(fmt::format("in level {}, {}", level->levelNum, fault));
}

}  // namespace Corvella::Scripts
