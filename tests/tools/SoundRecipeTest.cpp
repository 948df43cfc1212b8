/*
 * Synthesises small recipes with one fixed set of instruments and checks what comes out. Bad
 * recipes must throw a message that gives both the place and the reason, and a looped one must
 * wrap its tail and encode to equal bytes twice.
 */
#include <gmock/gmock.h>

#include "content/sounds/Recipe.h"

namespace content::sounds {
namespace {

// The only instrument is beep, so any other name in a recipe is unknown.
Signal Make(const char* recipe) {
    const char* instruments = "{beep: {partials: [[1, 1, 2]], noise: [{gain: 0.1}], release: 0.1}}";
    return Synthesise(engine::Value::FromYaml(recipe, "recipe.yaml"),
                      engine::Value::FromYaml(instruments, ""));
}

TEST(SoundRecipe, FaultsAreNamedWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"tracks: [{instrument: horn, notes: A4}]", "no instrument 'horn'"},
        {"tracks: [{instrument: beep, notes: A4 H4}]", "'H4' is not a note"},
        {"tracks: [{instrument: beep, notes: . . .}]", "silent"},
        {"{loudness: -3, tracks: [{instrument: beep, notes: A4}]}", "lower its loudness"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Make(fault.first); },
                    testing::ThrowsMessage<engine::DataError>(
                        AllOf(testing::HasSubstr("recipe.yaml:1"), testing::HasSubstr(fault.second))));
    }
}

TEST(SoundRecipe, ALoopCarriesItsTailOverItsStartAndIsTheSameEveryTime) {
    const char* recipe = "{loop: 1, tracks: [{instrument: beep, notes: A4 - - - -, at: 0.8, detune: 1}]}";
    const Signal loop = Make(recipe);
    ASSERT_EQ(loop.Frames(), FramesIn(1));
    // Samples hold two channels in turn, so frame n starts at sample 2n, and the 1000 samples span
    // 500 frames.
    const auto peakAt = [&](float seconds) {
        const auto start = loop.samples.begin() + 2 * static_cast<long>(FramesIn(seconds));
        return Signal{{start, start + 1000}}.Peak();
    };
    // The note starts at 0.8 s in a loop of 1 s, so sound at 0.25 s can only be its tail, carried
    // past the end.
    EXPECT_GT(peakAt(0.25f), 0.01f);
    EXPECT_EQ(peakAt(0.45f), 0.0f);
    EXPECT_TRUE(loop.Encode("a.mp3") == Make(recipe).Encode("a.mp3"));
}

}  // namespace
}  // namespace content::sounds
