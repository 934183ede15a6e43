#pragma once

#include <map>
#include <set>

#include "tools/playthrough/sight.h"

namespace Corvella::Scripts {

struct PlaythroughOptions {
    /// Stop once this area is finished, or this level won; 0 plays on to the end of the content.
    int lastArea = 0;
    int lastLevel = 0;
    /// Gets a picture of each kind of screen in each area, when given.
    std::string shotFolder;
    /// Hears of each win and each finished area.
    std::function<void(const std::string&)> report = [](const std::string&) {};
};

/// Plays the whole game as a player would: it goes by what is on the screen, and changes nothing but by its input.
class Playthrough {
public:
    Playthrough(Driver& game, PlaythroughOptions options) : game_(game), options_(std::move(options)) {}

    /// Throws at a logged error, a text that overflows, or a screen that leads nowhere.
    void Run();

    /// How often a screen of the table has come up.
    int Visits(std::string_view screen) const;
    std::string Summary() const;

private:
    /// One kind of screen, known by a button or a text, and what to do there.
    struct Screen {
        std::string_view name;
        std::string_view cue;
        /// Buttons to take in turn, so that each way out gets used.
        std::vector<std::string_view> choices;
        void (Playthrough::*play)() = nullptr;
    };

    static const std::vector<Screen> kScreens;

    const Screen& Look();
    void Arrive(const Screen& screen);
    void Answer(const Screen& screen);
    bool Tap(std::string_view button);
    void Photograph(std::string_view name);
    void NoteProgress() { lastProgress_ = game_.Elapsed(); }
    [[noreturn]] void Fail(const std::string& reason);

    // In playthrough_screens.cpp.
    void TapAnywhere();
    void ReadStory();
    void GiveName();
    void FollowTutorial();
    void MakeMove();
    void NoteWin();
    void NoteLoss();
    void WaitForHearts();
    void ChooseErrand();
    void PayByCard();
    void DragIcon();
    void ChooseOption();
    void EnterCurrentArea();
    void NoteEndOfContent();
    void StayAway(std::chrono::hours span);
    bool CanAfford(std::string_view price);
    bool HasAreasLeft() const;

    Driver& game_;
    PlaythroughOptions options_;
    Sight sight_;
    std::string_view screen_, previousScreen_;
    std::map<std::string_view, int> visits_, turns_;
    std::set<std::string> photographs_;
    double lastProgress_ = 0;
    bool isDone_ = false;

    int area_ = 0;  ///< 0 until the area page has told.
    int level_ = 0;
    int levelWon_ = 0;
    int lossesAtLastWin_ = 0;
    int levelAtBedtime_ = 0;
    int stars_ = 0;
    std::optional<int> tooFewStars_;  ///< A balance that was found not to pay for the next task.
};

}  // namespace Corvella::Scripts
