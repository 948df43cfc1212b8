/*
 * Turns a line of notation into notes counted in steps, then has an instrument play each one into
 * the mix at its time, level and place. Parsing is exact and uses no chance; Perform then adds the
 * small random deviations. All draws come from one generator in a fixed order, and the
 * instrument's noise takes its share in between, so reordering them changes the sound.
 */
#include "content/sounds/Track.h"

#include <fmt/core.h>

#include <cmath>
#include <regex>
#include <sstream>

namespace content::sounds {
namespace {

/// A note, placed and measured in steps.
struct Entry {
    int start = 0;
    int steps = 1;
    int semitonesFromA4 = 0;
    bool bent = false;
};

Entry ParseNote(const std::string& name, int start, const engine::Value& source) {
    static const std::regex kNote("(~?)([A-G])(#?)([0-8])");
    // A letter's position is its number of semitones above C, with dots for the black keys. For
    // `C#5`, 0 - 9 + 1 is -8, and one octave above the fourth adds 12: 4 semitones above A4.
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    std::smatch parts;
    if (!std::regex_match(name, parts, kNote)) source.Fail(fmt::format("'{}' is not a note", name));
    const int degree = static_cast<int>(kOctave.find(parts.str(2)) - kOctave.find('A') + parts.length(3));
    return {start, 1, degree + 12 * (std::stoi(parts.str(4)) - 4), parts.length(1) > 0};
}

// `A4 - . C5` gives an A4 of two steps from step 0 and a C5 at step 3; `A4+C5` gives two entries
// with the same start. Steps run on through the repeats, so entries are ordered by start and the
// last one has the latest.
std::vector<Entry> ParseNotes(const engine::Value& notes, int repeat) {
    std::vector<Entry> entries;
    int step = 0;
    for (int round = 0; round < repeat; ++round) {
        std::istringstream words(notes.AsString());
        for (std::string word; words >> word;) {
            if (word == "|") continue;
            if (word == "-") {
                // Lengthens whatever ends exactly here, which is every note of a chord. After a
                // rest nothing does, and the step merely passes.
                for (Entry& entry : entries) entry.steps += entry.start + entry.steps == step;
            } else if (word != ".") {
                std::istringstream chord(word);
                for (std::string name; std::getline(chord, name, '+');) {
                    entries.push_back(ParseNote(name, step, notes));
                }
            }
            ++step;
        }
    }
    return entries;
}

}  // namespace

void Track::Bind(engine::Fields& fields) {
    fields(FIELD(instrument));
    fields(FIELD(notes));
    fields(FIELD(at));
    fields(FIELD(step));
    fields(FIELD(repeat));
    fields(FIELD(gain));
    fields(FIELD(fade));
    fields(FIELD(pan));
    fields(FIELD(spread));
    fields(FIELD(loose));
    fields(FIELD(detune));
    fields(FIELD(uneven));
}

void Track::Perform(const Instrument& player, engine::Random& random, Signal& mix) const {
    constexpr float kA4Hertz = 440.0f;
    const std::vector<Entry> entries = ParseNotes(notes, repeat);
    for (const Entry& entry : entries) {
        // Runs from 0 at step 0 to 1 at the last note; the lower bound of 1 avoids dividing by
        // zero when everything starts at step 0. With a fade of 0.5 and the last note at step 8, a
        // note at step 4 keeps 0.71 of the gain.
        const float progress = static_cast<float>(entry.start) / std::max(1.0f, 1.0f * entries.back().start);
        const float semitones = static_cast<float>(entry.semitonesFromA4) + random.Range(-detune, detune);
        const float start = at + step * static_cast<float>(entry.start) + random.Range(0.0f, loose);
        const float level = gain * std::pow(fade, progress) * (1.0f - random.Range(0.0f, uneven));
        const float side = pan + random.Range(-spread, spread);
        const Note note{kA4Hertz * std::exp2(semitones / 12), step * static_cast<float>(entry.steps),
                        entry.bent};
        mix.Add(player.Play(note, random), FramesIn(start), level, side);
    }
}

}  // namespace content::sounds
