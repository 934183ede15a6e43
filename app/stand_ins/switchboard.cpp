/*
 * Queues calls and runs them from Deliver while the game is neither paused nor interrupted. A
 * screen's answer is queued like any other call, so it waits until its screen has gone.
 */
#include "app/stand_ins/switchboard.h"

#include "app/stand_ins/stand_in_screen.h"
#include "engine/application.h"
#include "engine/data/resources.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

void Switchboard::Reply(Answer answer, Call success, Call failure) {
    if (answer != Answer::Stall) Post(std::move(answer == Answer::Succeed ? success : failure));
}

void Switchboard::Present(std::string screen, std::string detail, std::function<void(bool)> closed) {
    Post([=, this] {
        const auto shown = Application::Interrupt(*Resources::Template("StandIns/" + screen))->Get<StandInScreen>();
        shown->detail->SetText(detail);
        shown->onClosed = [this, closed](bool accepted) { Post([=] { closed(accepted); }); };
    });
}

void Switchboard::Deliver() {
    const auto isGameRunning = [] { return !Application::Get().IsPaused() && !Application::Interruption(); };
    // Checked before each call, since one may open a screen. If the first of three does, the other
    // two keep their places ahead of that screen's answer.
    for (std::size_t due = queue_.size(); due > 0 && isGameRunning(); --due) {
        const Call call = std::move(queue_.front());
        queue_.pop_front();
        Guard(call);
    }
}

}  // namespace Corvella::Scripts
