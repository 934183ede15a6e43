/*
 * Drives the game in a loop of looking and answering. Look takes a fresh sight of the screen,
 * updates the star and level counts and finds the first row of the screen table that fits. A
 * screen that differs from the last one is noted and given time; when it is seen again, its row's
 * handler runs and its next button is tapped. Trouble ends the loop through the exception that
 * Fail throws.
 */
#include "tools/playthrough/playthrough.h"

#include <algorithm>

#include "tools/driver/level_state.h"

namespace Corvella::Scripts {
namespace {

constexpr double kTimeToTakeIn = 0.9;
constexpr double kTimeBetweenTaps = 0.25;
/// Game seconds without a level decided or a task paid for, after which the player counts as stuck.
constexpr double kPatience = 600;

}  // namespace

void Playthrough::Run() {
    while (!isDone_) {
        const int starsBefore = stars_;
        const Screen& screen = Look();
        if (screen.cue.empty() || stars_ != starsBefore) {
            game_.Wait(kTimeBetweenTaps);  // Until there is something to do, and the counter has come to rest.
        } else {
            // A look that finds nothing to do leaves screen_ alone, so a screen that returns
            // afterwards is answered without counting as a new visit.
            screen.name == screen_ ? Answer(screen) : Arrive(screen);
        }
        if (game_.Elapsed() - lastProgress_ > kPatience) Fail("there is no way on");
    }
}

const Playthrough::Screen& Playthrough::Look() {
    sight_ = Sight(game_);
    if (!game_.errors.empty()) Fail("an error was logged: " + game_.errors.front());
    for (const TextState& label : sight_.texts) {
        if (label.overflow) Fail(label.path + " overflows");
    }
    stars_ = sight_.Number("TopBar/Stars/Value").value_or(stars_);
    // Held once the win screen has been noted, so that the win is booked to the level just played.
    if (const auto level = LevelState::Read(); level && screen_ != "win") level_ = level->number;
    // The table ends with an empty cue, so the search finds a row and its result can be
    // dereferenced.
    return *std::ranges::find_if(kScreens,
                                 [this](const Screen& each) { return each.cue.empty() || sight_.Has(each.cue); });
}

void Playthrough::Arrive(const Screen& screen) {
    previousScreen_ = std::exchange(screen_, screen.name);
    ++visits_[screen.name];
    game_.Wait(kTimeToTakeIn);
}

void Playthrough::Answer(const Screen& screen) {
    Photograph(screen.name);
    if (screen.play) (this->*screen.play)();
    if (isDone_) return;
    // The handler may have changed the screen, so it is looked at again and the rows are compared
    // by address. Four choices go by turns 0, 1, 2, 3 and then from the start; a turn is used up
    // even if its button is absent.
    if (!screen.choices.empty() && &Look() == &screen) {
        Tap(screen.choices[turns_[screen.name]++ % screen.choices.size()]);
    }
    game_.Wait(kTimeBetweenTaps);
}

bool Playthrough::Tap(std::string_view button) {
    const ButtonState* found = sight_.Button(button);
    if (found) game_.Tap(found->point);
    return found;
}

void Playthrough::Photograph(std::string_view name) {
    if (options_.shotFolder.empty()) return;
    const std::string kind = fmt::format("area{:02}-{}", area_, name);
    if (photographs_.insert(kind).second) game_.SaveScreenshot(fmt::format("{}/{}.png", options_.shotFolder, kind));
}

void Playthrough::Fail(const std::string& reason) {
    Photograph("failure");
    throw std::runtime_error(fmt::format("{}\nat {:.1f} s in area {}, level {}, on \"{}\" after \"{}\":{}", reason,
                                         game_.Elapsed(), area_, level_, screen_, previousScreen_, sight_.Describe()));
}

int Playthrough::Visits(std::string_view screen) const { return visits_.contains(screen) ? visits_.at(screen) : 0; }

std::string Playthrough::Summary() const {
    std::string summary = fmt::format("{:.1f} hours of play, {} stars left. Screens:", game_.Elapsed() / 3600, stars_);
    for (const Screen& screen : kScreens) {
        if (Visits(screen.name) > 0) summary += fmt::format("\n{:>7} {}", Visits(screen.name), screen.name);
    }
    return summary;
}

}  // namespace Corvella::Scripts
