/*
 * Holds the table that maps what is on the screen to a response, and the handlers that the table
 * names. From the map the player picks an errand: rest, find out the area, see to a task or play a
 * level. The screens that follow are answered by their own rows until the map returns. Handlers
 * share the counts of levels, losses, stars and areas, and end the run through isDone_ or Fail.
 */
#include "core/save/areas.h"
#include "core/settings/game_settings.h"
#include "engine/base/enum_names.h"
#include "tools/player/reference_player.h"
#include "tools/playthrough/playthrough.h"

namespace Corvella::Scripts {
namespace {

using namespace std::chrono_literals;

constexpr int kLevelsADay = 12;

/// The middle of an object that is on show.
std::optional<Vec2> Locate(std::string_view name) {
    const Ref<Object> found = Scenes::Find(name);
    return found ? std::optional(Driver::PointOf(*found)) : std::nullopt;
}

}  // namespace

// The first row whose cue is on the screen holds, so what lies in front comes first. A row with
// nothing to do is waited out.
const std::vector<Playthrough::Screen> Playthrough::kScreens{
    {"consent", "Decline", {"Accept"}},
    {"advertisement", "StandInScreen::Close", {}},
    {"privacy", "SplashHomeManager::AgreeButtonClicked", {"SplashHomeManager::AgreeButtonClicked"}},
    {"splash", "SplashHomeManager::PlayButtonClicked", {"SplashHomeManager::PlayButtonClicked"}},
    {"loading", "Activity/Label", {}},
    {"gift", "GiftBox/Prompt", {}, &Playthrough::TapAnywhere},

    {"booster-unlock", "BoosterUnlockController::OkButtonClicked", {"Ok", "Close"}},
    {"rate-us", "RateUs::CloseButtonClicked", {"Close"}},
    {"offer", "StarterPack::CloseButtonClicked", {"Close"}},
    {"coin-shop", "ShopCardController::BuyButtonClicked", {"Close"}},
    {"hearts", "LifeShop::BuyLife", {"Watch", "Close", "Price", "Close"}, &Playthrough::WaitForHearts},
    {"coming-soon", "ComingSoon::CloseButtonClicked", {"Close"}, &Playthrough::NoteEndOfContent},
    {"new-rooms", "NewAreaAvailableDownload::SureButtonclicked", {"NewAreaAvailableDownload::SureButtonclicked"}},
    {"daily-bonus", "DailyBonusManager::CollectButtonPressed", {"Collect"}},

    {"play", "PlayMenu::StartLevel", {"Play"}},
    {"out-of-moves", "OutOfMoves::BuyContinue", {"Close", "Video", "Close", "Buy"}},
    {"loss", "PlayTryAgainMenu::RestartLevel", {"Play", "Play", "Close"}, &Playthrough::NoteLoss},
    {"win",
     "MenuComplete::ContinueButtonPressed",
     {"MenuComplete::ContinueButtonPressed", "Double", "Next", "Close"},
     &Playthrough::NoteWin},
    {"tutorial", "Panel/Bubble/Words", {}, &Playthrough::FollowTutorial},
    {"finale", "SkipWin/Hint", {}, &Playthrough::TapAnywhere},
    {"board", "Moves/Count", {}, &Playthrough::MakeMove},

    {"name", "Keyboard::OkButtonPressed", {"Ok"}, &Playthrough::GiveName},
    {"blueprint", "TouchToClose", {}, &Playthrough::TapAnywhere},
    {"story", "Box/Line", {}, &Playthrough::ReadStory},
    {"downloading", "AssetDownloaderUI::CloseButtonDownloadProgressClicked", {}},
    {"download-failed", "AssetDownloaderUI::OkButtonDownloadFailedClicked", {}},
    {"downloaded", "AssetDownloaderUI::OkButtonDownloadSuccessClicked", {"Ok"}},
    {"areas", "AreaPageManager::CloseAreaPage", {}, &Playthrough::EnterCurrentArea},
    {"options", "DecorOptionPanel::DecorSelected", {"Confirm"}, &Playthrough::ChooseOption},
    {"to-do", "TodoTaskCard::CardButtonClicked", {}, &Playthrough::PayByCard},
    {"empty-to-do", "TodoTasksUiController::CloseButtonClicked", {"Close"}},
    {"short-of-stars", "Missing/Count", {"Close"}},
    {"task-icon", "Details/Price/Amount", {}, &Playthrough::DragIcon},
    {"map", "HudController::LevelButtonPressed", {}, &Playthrough::ChooseErrand},
    {"icon-hint", "TaskIconUiManager::TaskIconClicked", {"TaskIconUiManager::TaskIconClicked"}},
    {"to-do-hint", "HudController::TaskButtonPressed", {"TaskButton"}},
    {"nothing to do", "", {}},
};

void Playthrough::TapAnywhere() { game_.Tap(engine::Screen::Size() * Vec2(0.5f, 0.3f)); }

void Playthrough::ReadStory() {
    // Visits 5, 10 and so on try to skip; without a Skip button the story is tapped through as
    // usual.
    const bool skipped = Visits(screen_) % 5 == 0 && Tap("Skip");
    if (!skipped) TapAnywhere();
}

void Playthrough::GiveName() {
    // Typing depends on the placeholder, so a later round does not add the name twice once the
    // placeholder has gone.
    if (sight_.Has("Field/Placeholder")) game_.Type("Kim");
}

void Playthrough::FollowTutorial() {
    game_.Wait(0.5);
    // This row has no choices, so its turn count is free to number the pictures.
    Photograph(fmt::format("tutorial-{}-{}", level_, turns_[screen_]++));
    if (Tap("GotIt")) return;
    const std::optional<Vec2> fingertip = Locate("Ripple");
    if (const std::optional<Vec2> point = fingertip ? fingertip : Locate("Unmask")) game_.Tap(*point);
}

void Playthrough::MakeMove() {
    // Waits briefly and gives up, so that the main loop can look again while the board is busy.
    if (!game_.WaitUntil(ReferencePlayer::IsMyTurn, 1)) return;
    Photograph("first-move");
    if (const std::optional<Vec2> point = ReferencePlayer::ChooseTap()) game_.Tap(*point);
}

void Playthrough::NoteWin() {
    // The win screen may be answered several times while its buttons take turns, but a level is
    // booked on the first round alone.
    if (std::exchange(levelWon_, level_) == level_) return;
    NoteProgress();
    options_.report(
        fmt::format("level {} won; {} losses and {:.1f} hours so far", level_, Visits("loss"), game_.Elapsed() / 3600));
    lossesAtLastWin_ = Visits("loss");
    isDone_ = level_ == options_.lastLevel;
    game_.Wait(1.5);  // For the buttons to rise.
}

void Playthrough::NoteLoss() {
    constexpr int kMostLosses = 100;
    // The 101st loss since the last win ends the run. Until then a loss counts as progress and
    // restarts the time limit.
    if (Visits("loss") - lossesAtLastWin_ > kMostLosses) Fail("the level cannot be won");
    NoteProgress();
}

/// Before each turn on which the shop is simply closed.
void Playthrough::WaitForHearts() {
    // Turns 1 and 3 of the four hearts choices are both Close, so a change to that list has to
    // keep Close on the odd turns.
    if (turns_[screen_] % 2 == 1) StayAway(3h);
}

void Playthrough::ChooseErrand() {
    // A save may start midway: a button that shows 37 makes 36 the last level won. Without a
    // number the result is 0, and the next visit tries again.
    if (levelWon_ == 0) levelWon_ = sight_.Number("LevelButton/Number").value_or(1) - 1;
    // After a rest at level 24 the next one comes at level 36.
    if (level_ >= levelAtBedtime_ + kLevelsADay) {
        levelAtBedtime_ = level_;
        return StayAway(22h);
    }
    if (area_ == 0 && Tap("AreaButton")) return;
    // A balance that proved too small is not tried again until it changes, which sends the player
    // off to win stars. While none is recorded, the comparison lets any balance through.
    if (HasAreasLeft() && stars_ != tooFewStars_) {
        // The parity of the visits to the options alternates the two ways to a task; if the icon
        // is absent, the button is tried.
        const bool byIcon = Visits("options") % 2 == 0;
        if ((byIcon && Tap("TaskIconUiManager::TaskIconClicked")) || Tap("TaskButton")) return;
    }
    Tap("LevelButton");
}

void Playthrough::PayByCard() { Tap(CanAfford("Pay/Price") ? "Pay" : "Close"); }

void Playthrough::DragIcon() {
    const std::optional<Vec2> icon = Locate("Copy"), place = Locate("Target");
    if (!CanAfford("Details/Price/Amount")) {
        Tap("Close");
    } else if (icon && place) {
        game_.Drag(*icon, *place);
    }
}

bool Playthrough::CanAfford(std::string_view price) {
    // An empty optional compares less than any number, so a price that cannot be read counts as
    // affordable, as does one equal to the balance.
    if (sight_.Number(price) <= stars_) return true;
    tooFewStars_ = stars_;
    return false;
}

void Playthrough::ChooseOption() {
    NoteProgress();
    // Visits 1, 2 and 3 take Option2, Option3 and Option1; the row's Confirm follows.
    Tap(fmt::format("Option{}", Visits(screen_) % 3 + 1));
    game_.Wait(0.5);
}

void Playthrough::EnterCurrentArea() {
    const auto isCurrent = [this](AREAS area) { return sight_.Has(fmt::format("{}/InProgress/Label", NameOf(area))); };
    const auto areas = ValuesOf<AREAS>();
    const auto current = std::ranges::find_if(areas, isCurrent);
    if (current == areas.end()) return;

    const int before = std::exchange(area_, static_cast<int>(*current));
    // The first sighting replaces 0 and reports nothing, while a rise from 3 to 4 reports area 3
    // as finished.
    if (before > 0 && area_ > before) {
        options_.report(fmt::format("area {} finished after level {}, with {} stars left", before, levelWon_, stars_));
        isDone_ = before == options_.lastArea;
        if (isDone_) return;
    }
    // Past the last area the page is left by its close button only after coming-soon has been seen
    // once; until then the area's own buttons are tapped.
    const bool hasBeenTold = !HasAreasLeft() && Visits("coming-soon") > 0;
    if (hasBeenTold) {
        Tap("Page/Close");
    } else if (!Tap(fmt::format("{}/Download", NameOf(*current)))) {
        Tap(fmt::format("{}/View", NameOf(*current)));
    }
}

// Here screen_ is already coming-soon, so previousScreen_ tells where it was opened from.
void Playthrough::NoteEndOfContent() {
    // The area page announces the end of the rooms, and the map's button the end of the levels.
    if (previousScreen_ != "map") return;
    if (HasAreasLeft()) Fail("the levels ran out before the rooms were paid for");
    isDone_ = true;
}

// With an AreaCount of 5, area 5 still has work and area 6 means that none is left. The unknown
// area 0 counts as having some.
bool Playthrough::HasAreasLeft() const { return area_ <= GameSettings::Load().AreaCount; }

// The time is skipped while the game is both unfocused and paused, and the two are undone in
// reverse order, so the span passes as an absence and not as play.
void Playthrough::StayAway(std::chrono::hours span) {
    game_.SetFocus(false);
    game_.SetPaused(true);
    game_.SkipTime(span);
    game_.SetPaused(false);
    game_.SetFocus(true);
}

}  // namespace Corvella::Scripts
