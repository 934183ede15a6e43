/*
 * Merges the host's focus and pause with the game's own interruption into one state, and tells the
 * components, the speaker and the preferences when it changes. The setters store what the host
 * says, and `Announce` compares the result with what was last announced. Stopping and lost files
 * are only recorded here, for the host to read.
 */
#include "engine/application.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/speaker.h"

namespace engine {

Ref<Object> Application::Interrupt(const Object& screen) {
    if (Interruption()) throw std::logic_error("the game is interrupted already");
    // This only stores the copy: the next `Announce` turns it into a pause. The reference empties
    // when the copy is destroyed, which ends the interruption.
    return Get().interruption_ = Instantiate(screen);
}

void Application::Stop(std::string reason) {
    Application& application = Get();
    // A reason that is not empty is the mark of a stopped game, so `reason` must have text.
    if (!application.stopReason_.empty()) return;
    application.stopReason_ = std::move(reason);
    platform::Log::Error("{}", application.stopReason_);
    application.quitRequested_ = true;
    application.services.files->Hold();
}

void Application::ReportLost(std::string_view file, std::string_view reason) {
    std::vector<Loss>& lost = Get().lost_;
    // "the save" and then "the preferences", lost for the same reason, become one entry: "the save
    // and the preferences".
    const auto same = std::ranges::find(lost, reason, &Loss::reason);
    if (same == lost.end()) return lost.push_back({std::string(file), std::string(reason)});
    same->files = fmt::format("{} and {}", same->files, file);
}

void Application::SetHostFocused(bool focused) {
    hostFocused_ = focused;
    Announce();
}

void Application::SetHostPaused(bool paused) {
    hostPaused_ = paused;
    Announce();
}

void Application::Announce() {
    const bool paused = hostPaused_ || interruption_;
    const bool focused = hostFocused_ && !paused;
    // This must be worked out before the calls below overwrite `focused_` and `paused_`.
    const bool isSentAway = (focused_ && !focused) || (!paused_ && paused);
    if (!focused) AnnounceFocus(false);
    if (std::exchange(paused_, paused) != paused) {
        services.speaker->SetPaused(paused);
        World::Get().Broadcast([paused](Component& component) { component.OnPause(paused); });
    }
    if (focused) AnnounceFocus(true);
    // The game may never come back, so what it holds goes to the disk now, even one that has just failed.
    if (isSentAway && !IsStopped()) services.preferences->SaveLast();
}

void Application::AnnounceFocus(bool focused) {
    // The new state is stored before the broadcast, so a component that asks for focus again from
    // its handler causes no second round.
    if (std::exchange(focused_, focused) == focused) return;
    if (!focused) Input::Get().Reset();
    World::Get().Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

}  // namespace engine
