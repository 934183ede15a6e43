#pragma once

#include <deque>
#include <functional>
#include <string>

namespace Corvella::Scripts {

/// How a stand-in answers one kind of request.
enum class Answer { Succeed, Fail, Stall };

/// Carries the stand-ins' answers and screens to the game, in order, between the frames in which it is not paused.
class Switchboard {
public:
    using Call = std::function<void()>;

    void Post(Call call) { queue_.push_back(std::move(call)); }
    /// Posts one of the two calls, or for a stall neither.
    void Reply(Answer answer, Call success, Call failure);
    /// Shows the template "StandIns/" + `screen`, and calls back when the game has resumed.
    void Present(std::string screen, std::string detail, std::function<void(bool accepted)> closed);

    /// What these calls post in turn waits for the next frame.
    void Deliver();

private:
    std::deque<Call> queue_;
};

}  // namespace Corvella::Scripts
