/*
 * Turns a line of text into calls on the driver and the outcome into one line of JSON. Execute
 * answers `state` with a report of the screen and the level, and looks any other first word up in
 * kCommands, whose function reads its own arguments from the rest of the line. Failures travel as
 * exceptions up to Answer, which turns them into an answer with "ok" false, so a mistyped command
 * does not end the session.
 */
#include "tools/driver/protocol.h"

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/enum_names.h"
#include "tools/driver/level_state.h"

namespace Corvella::Scripts {
namespace {

/// The words after a command's name.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    // Gives an empty string at the end of the line, which OneOf then refuses as an unknown word.
    std::string Word() {
        std::string word;
        words_ >> word;
        return word;
    }

    float Number() {
        constexpr float kLargest = 1e6;
        float number = 0;
        // The limit stops a slip such as "wait 1e9" from running frames almost without end.
        // Negative numbers pass.
        if (!(words_ >> number) || std::abs(number) > kLargest) throw std::invalid_argument("expected a number");
        return number;
    }

    // Braces are evaluated from left to right, so the first number is x; ordinary call arguments
    // would leave the order open.
    Vec2 Point() { return {Number(), Number()}; }

    std::string Rest() {
        std::string rest;
        // Skipping the blanks first lets the text keep its inner spaces, and makes a line with
        // nothing but blanks left fail.
        if (!std::getline(words_ >> std::ws, rest)) throw std::invalid_argument("expected a text");
        return rest;
    }

    template <class Value>
    Value OneOf(const std::map<std::string, Value>& choices) {
        const std::string word = Word();
        if (!choices.contains(word)) throw std::invalid_argument("unknown word \"" + word + "\"");
        return choices.at(word);
    }

private:
    std::istringstream words_;
};

const std::map<std::string, Key> kKeys{
    {"back", Key::Back}, {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"space", Key::Space}};

void Click(Driver& driver, const std::string& name) {
    // The name may be an action or the end of a path, and the tap goes to the point found free,
    // not always the middle.
    const auto button = driver.FindButton(name);
    if (!button) throw std::invalid_argument("no button " + name + " is within reach");
    driver.Tap(button->point);
}

// The lambdas capture nothing and so convert to plain function pointers. Each takes just the words
// it needs; whatever follows them on the line is not looked at.
const std::map<std::string, void (*)(Driver&, Arguments&)> kCommands{
    {"wait", [](Driver& driver, Arguments& words) { driver.Wait(words.Number()); }},
    {"tap", [](Driver& driver, Arguments& words) { driver.Tap(words.Point()); }},
    {"click", [](Driver& driver, Arguments& words) { Click(driver, words.Rest()); }},
    {"press", [](Driver& driver, Arguments& words) { driver.Press(words.Point()); }},
    {"move", [](Driver& driver, Arguments& words) { driver.Move(words.Point()); }},
    {"release", [](Driver& driver, Arguments&) { driver.Release(); }},
    {"pinch", [](Driver& driver, Arguments& words) { driver.Pinch(words.Number()); }},
    {"key", [](Driver& driver, Arguments& words) { driver.PressKey(words.OneOf(kKeys)); }},
    {"type", [](Driver& driver, Arguments& words) { driver.Type(words.Rest()); }},
    {"focus",
     [](Driver& driver, Arguments& words) {
         // The type is spelled out because a braced list gives the template nothing to deduce it
         // from.
         driver.SetFocus(words.OneOf<bool>({{"on", 1}, {"off", 0}}));
     }},
    {"pause", [](Driver& driver, Arguments&) { driver.SetPaused(true); }},
    {"resume", [](Driver& driver, Arguments&) { driver.SetPaused(false); }},
    {"scene", [](Driver& driver, Arguments& words) { driver.LoadScene(words.Rest()); }},
    {"shot", [](Driver& driver, Arguments& words) { driver.SaveScreenshot(words.Rest()); }},
    {"quit", [](Driver&, Arguments&) { Application::Quit(); }},
};

// A piece without an overlay carries a null there, so every piece has the same keys.
Json JsonOf(const PieceState& piece) {
    return {
        {"column", piece.cell.x},  {"row", piece.cell.y},  {"x", int(piece.point.x)},
        {"y", int(piece.point.y)}, {"name", piece.name},   {"type", NameOf(piece.type)},
        {"color", piece.color},    {"group", piece.group}, {"overlay", piece.overlay ? Json(*piece.overlay) : Json()},
        {"falling", piece.falling}};
}

Json JsonOf(const LevelState& level) {
    Json json{{"number", level.number}, {"state", NameOf(level.state)}, {"moves", level.moves},
              {"width", level.size.x},  {"height", level.size.y},       {"targets", Json::array()},
              {"pieces", Json::array()}};
    for (const auto& [count, done] : level.targets) json["targets"].push_back({{"count", count}, {"done", done}});
    for (const PieceState& piece : level.pieces) json["pieces"].push_back(JsonOf(piece));
    return json;
}

// The time is rounded to milliseconds, so 1.23456 is reported as 1.235. "errors" is the count
// since launch, so compare two answers to see whether a command caused one.
Json State(const Driver& driver) {
    Json state{{"scene", Scenes::Active()},      {"time", std::round(driver.Elapsed() * 1000) / 1000},
               {"errors", driver.errors.size()}, {"popups", Json::array()},
               {"buttons", Json::array()},       {"texts", Json::array()}};
    for (const auto& [path, action, point] : driver.Buttons()) {
        // These points are whole pixels already, so the cast loses nothing.
        state["buttons"].push_back({{"path", path}, {"action", action}, {"x", int(point.x)}, {"y", int(point.y)}});
    }
    for (const auto& [path, text, overflow] : driver.Texts()) {
        state["texts"].push_back({{"path", path}, {"text", text}, {"overflow", overflow}});
    }
    // Outside a loaded level the key is absent, not null.
    if (const auto level = LevelState::Read()) state["level"] = JsonOf(*level);
    return state;
}

Json Execute(Driver& driver, const std::string& line) {
    // Reading a word uses it up, so this look at the name has its own Arguments, and the one below
    // starts again from the beginning of the line.
    if (Arguments(line).Word() == "state") return State(driver);
    Arguments words(line);
    // OneOf takes the command's name off `words`, so the function finds its first argument next.
    words.OneOf(kCommands)(driver, words);
    return {{"ok", true}};
}

}  // namespace

std::string Answer(Driver& driver, const std::string& line) {
    Json answer;
    try {
        answer = Execute(driver, line);
    } catch (const std::exception& failure) {
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // An indent of -1 keeps the JSON on one line, as an exchange by lines needs. Invalid UTF-8 is
    // replaced, since the default would throw, and here that would be outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Corvella::Scripts
