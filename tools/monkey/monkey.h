#pragma once

#include <span>

#include "engine/base/random.h"
#include "tools/driver/driver.h"

namespace Corvella::Scripts {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    /// Play goes on from the save that is there, or else from an invented one.
    std::string dataFolder;
    /// Prints every antic.
    bool trace = false;
    /// Makes the disk for each launch; the real one when empty.
    std::function<std::unique_ptr<platform::Disk>()> makeDisk;
};

/// Does to the game whatever a player's hands and device could, in an order that only the seed decides. Throws at the
/// first logged error, negative balance, broken board, or screen from which a player could not go on.
class Monkey {
public:
    explicit Monkey(MonkeyOptions options);

    /// Fools about for this much game time, and every so often proves that there is a way on.
    void Play(double seconds);
    /// By taps alone: a move in the level that is open, the idle map, a task if one can be paid for, and a move in the
    /// next level.
    void ProveWayOn();

    /// Game time over all launches.
    double Elapsed() const { return earlierLaunches_ + game_->Elapsed(); }
    Driver& game() { return *game_; }

private:
    struct Antic;
    /// Something that a player sets out to do.
    struct Errand {
        std::string_view name;
        std::function<bool()> isDone;
        /// The actions or path endings of the buttons that lead there, the best first.
        std::span<const std::string_view> buttons;
    };

    // The run: monkey.cpp.
    void Launch(std::string scene);
    void Inspect() const;
    void Trace(std::string_view what) const;
    [[noreturn]] void Fail(std::string_view fault) const;
    bool OneIn(int times) { return chance_.Range(0, times) == 0; }

    // Antics: monkey_antics.cpp.
    void DoAntic();
    Vec2 AnyPoint();
    Vec2 AnyButton();
    Vec2 AnyPiece();
    Vec2 AnyTarget();
    std::chrono::seconds AnyAbsence();
    void TapButton() { game_->Tap(AnyButton()); }
    void TapPiece() { game_->Tap(AnyPiece()); }
    void TapAnywhere() { game_->Tap(AnyPoint()); }
    void DoubleTap();
    void TapTwoButtons();
    void Hold();
    void Drag();
    void Pinch();
    void Type();
    void PressBack() { game_->PressKey(platform::Key::Back); }
    void LoseFocus();
    void Pause() { StayAway(AnyAbsence()); }
    void StayAway(std::chrono::seconds span);
    void Idle() { game_->Wait(chance_.Range(0.f, 4.f)); }
    void Restart();
    void Crash() { Launch("0_LAUNCH"); }
    void Draw();
    void PlayWell();
    void CheckBoard();

    // Errands: monkey_errands.cpp.
    static Errand MakeAMove();
    static Errand DoATask();
    static Errand EnterLevel();
    Errand GoHome() const;
    /// Gives up halfway, which leaves the antics in places that chance alone seldom finds.
    void StartAnErrand();
    void Complete(const Errand& errand);
    bool Pursue(const Errand& errand, double seconds);
    /// False when no task's panel is open.
    bool DropTaskIcon();
    void StepTowards(const Errand& errand);

    MonkeyOptions options_;
    RandomStream chance_;
    bool draws_;  ///< Pictures are slow to load, so most runs do without.
    double earlierLaunches_ = 0;
    std::unique_ptr<Driver> game_;
};

}  // namespace Corvella::Scripts
