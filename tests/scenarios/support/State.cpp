/*
 * Copies the driver's answer into plain fields in one pass while a State is built, so a test can
 * compare numbers and strings instead of walking nested values. The small readers at the top turn
 * single entries into ints, strings and points. The queries at the end search only the copied
 * vectors, so a State stays a picture of one moment and does not follow the game.
 */
#include "scenarios/support/State.h"

#include <algorithm>

namespace scenario {
namespace {

using engine::Value;

// The record's entries are null until the game has loaded it.
int Number(const Value& value) {
    return value.IsNull() ? 0 : value.AsInt();
}

std::string Word(const Value& value) {
    return value.IsNull() ? "" : value.AsString();
}

std::vector<std::string> Words(const Value& list) {
    std::vector<std::string> words;
    for (const Value& item : list.AsList()) words.push_back(item.AsString());
    return words;
}

// The list holds x first, then y: [120, 48] becomes x = 120, y = 48. Entries after the second are
// ignored.
Point PointOf(const Value& pair) {
    return {pair.AsList().at(0).AsInt(), pair.AsList().at(1).AsInt()};
}

}  // namespace

// `json` is declared before the other members, so it is built first and the rest can read from it;
// `answer` has been moved from by then.
State::State(Value answer)
    : json(std::move(answer)),
      level(Number(json["level"])),
      coins(Number(json["coins"])),
      score(Number(json["score"])),
      touchLocks(Number(json["touchLocks"])),
      items{Number(json["items"]["bomb"]), Number(json["items"]["hint"]), Number(json["items"]["shuffle"]),
            Number(json["items"]["light"])},
      gameState(Word(json["gameState"])),
      gameType(Word(json["gameType"])),
      ad(Word(json["ad"])),
      windows(Words(json["windows"])),
      links(Words(json["links"])),
      problems(Words(json["problems"])) {
    for (const Value& tile : json["tiles"].AsList()) {
        tiles.push_back({tile["layer"].AsInt(), tile["x"].AsFloat(), tile["y"].AsFloat(),
                         tile["kind"].AsInt(), tile["free"].AsBool(), tile["golden"].AsBool(),
                         tile["selected"].AsBool(), PointOf(tile["at"])});
    }
    for (const Value& control : json["controls"].AsList()) {
        controls.push_back({control["id"].AsString(), PointOf(control["at"]), control["reachable"].AsBool()});
    }
    for (const Value& label : json["texts"].AsList()) {
        texts.push_back({label["id"].AsString(), label["text"].AsString(), label["fits"].AsBool()});
    }
}

bool State::IsOpen(std::string_view window) const {
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

// Gives a copy of the first control with that id; later duplicates are not looked at.
std::optional<State::Control> State::FindControl(std::string_view id) const {
    for (const Control& control : controls) {
        if (control.id == id) return control;
    }
    return std::nullopt;
}

// An unknown id gives false, just like a control that is there but out of reach.
bool State::CanTap(std::string_view id) const {
    const std::optional<Control> control = FindControl(id);
    return control && control->reachable;
}

bool State::Shows(std::string_view text) const {
    return std::any_of(texts.begin(), texts.end(), [&](const Label& label) { return label.text == text; });
}

}  // namespace scenario
