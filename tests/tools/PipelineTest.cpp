/*
 * Runs the content build in a temporary project and checks both its results and what it avoids
 * doing again. The pipeline tests write sources, run steps through new builds that share one cache
 * and output folder, and look at errors, file times or run counts to tell reuse from fresh work.
 * The sprite tests need no project: they render, pack and outline small pictures whose pixels can
 * be worked out by hand.
 */
#include <fmt/core.h>

#include <atomic>

#include "assets/Assets.h"
#include "content/art/Art.h"
#include "content/art/AtlasPacker.h"
#include "tools/ContentFixture.h"

namespace content {
namespace {

using testing::HasSubstr;
using Pipeline = ContentFixture;
namespace fs = std::filesystem;

TEST_F(Pipeline, TextChecksNameTheKeyTheLanguageAndTheLine) {
    const auto check = [&](const std::string& cells) {
        project.Write(
            "content/texts/a.yaml",
            "FINE: {en: '50% of %n%', de: '%n%: 50%', fr: '%n%', ja: '%n%枚', es: '¡%n%!', pt: 'ã %n%'}\n"
            "KEY: {en: '%n% of {0}', fr: '%n%{0}', ja: '{0}%n%', es: '%n%{0}', pt: '%n%{0}', " +
                cells + "}");
        return Run([](Build& run) {
            BuildFonts(run);
            BuildTexts(run);
        });
    };
    // YAML turns the escape into a line break. The translation passes although its placeholders
    // stand in another order than in English, and the lone "50%" in FINE is not taken for one.
    ASSERT_EQ(check("de: \"{0}\\n%n%\""), "");
    EXPECT_EQ(build->tables.I18nById.Find("FINE")->Ja, "%n%枚");

    // A blank text counts as empty, and a placeholder used twice differs from one used once. In
    // the last case the unquoted comma ends the German text, so YAML reads "gern" as another key.
    const std::pair<const char*, const char*> faults[] = {
        {"", "KEY (de) is empty"},
        {"de: ' '", "KEY (de) is empty"},
        {"de: '%n1% {0}'", "KEY (de) has other placeholders"},
        {"de: '%n% %n% {0}'", "KEY (de) has other placeholders"},
        {"de: '%n% {0} 😀'", "KEY (de) has \"😀\" (U+1F600)"},
        {"de: Ja, gern", "KEY has the unknown language \"gern\""},
    };
    for (const auto& [cells, message] : faults) {
        EXPECT_THAT(check(cells), HasSubstr(std::string("content/texts/a.yaml:2: ") + message));
    }
    // This file stays in the project while check rewrites the other one, so FINE is now defined
    // twice.
    project.Write("content/texts/b.yaml", "FINE: {en: a, de: a, fr: a, ja: a, es: a, pt: a}");
    EXPECT_THAT(check("de: '%n%{0}'"), HasSubstr("b.yaml:1: FINE is also at content/texts/a.yaml:1"));
}

TEST_F(Pipeline, AResultIsMadeOnceForAllWhoWantItAndAFailureIsNotKept) {
    const Cache cache(project / "cache");
    // The maker throws, so nothing may be stored under this key; the requests below use the same
    // key and must get a value of their own.
    EXPECT_THROW(cache.Get(Key{"k"}, []() -> std::string { throw DataError("no"); }), DataError);

    std::atomic<int> makes = 0;
    Build& run = NewBuild();
    // All 32 requests must see the one value, which ends in 1. A second make would end in 2, and a
    // value cut short in x.
    run.ForEachIndex(32, [&](size_t) {
        EXPECT_EQ(
            cache.Get(Key{"k"}, [&] { return std::string(1 << 20, 'x') + std::to_string(++makes); }).back(),
            '1');
    });
    EXPECT_EQ(makes, 1);
    EXPECT_THAT(run.Errors(), testing::IsEmpty());
    // Both keys join to "abc", so the text of a key must keep its parts apart.
    EXPECT_NE((Key{"ab", "c"}.Text()), (Key{"a", "bc"}.Text()));
}

TEST_F(Pipeline, OnlyChangedOrDamagedBundlesAreWrittenAndTheGameReadsThem) {
    const auto write = [&](const std::map<std::string, std::string>& texts) {
        Build& run = NewBuild();
        for (const auto& [path, text] : texts) run.Add("Assets/Game/" + path, AssetTypes::kText, text);
        // A dependency between two assets must come out as one between their bundles, as the last
        // check shows.
        run.AddDependency("Assets/Game/Same/1.txt", "Assets/Game/Edited/1.txt");
        run.WriteBundles();
    };
    const auto bundle = [&](const std::string& name) { return project / "out/bundles/" + name + ".tovra3d"; };
    write({{"Same/1.txt", "same"}, {"Edited/1.txt", "old"}, {"Cut/1.txt", "cut"}, {"Gone/1.txt", "gone"}});
    // An hour back is far enough that rewriting the file would surely change its time, however
    // coarse the file system's clock.
    const fs::file_time_type longAgo = fs::last_write_time(bundle("same")) - std::chrono::hours(1);
    fs::last_write_time(bundle("same"), longAgo);
    // The sources of this bundle do not change, so only the state of the output file can tell that
    // it must be written again.
    fs::resize_file(bundle("cut"), fs::file_size(bundle("cut")) - 1);

    // One bundle is unchanged, one edited, one damaged and one no longer has a source.
    write({{"Same/1.txt", "same"}, {"Edited/1.txt", "new"}, {"Cut/1.txt", "cut"}});
    EXPECT_EQ(fs::last_write_time(bundle("same")), longAgo);
    EXPECT_FALSE(fs::exists(bundle("gone")));

    using brevan::Assets;
    Assets::basePath = Assets::updatePath = project / "out/bundles/";
    Assets::Initialize()->LoadImmediate();
    std::string texts;
    for (const std::string& path : Assets::GetAllAssetPaths())
        texts += Assets::LoadAsset(path)->As<TextAsset>()->bytes + " ";
    // "cut" can be read again, so the shortened bundle was repaired, and "new" comes from the
    // edited one.
    EXPECT_EQ(texts, "cut new same ");
    EXPECT_THAT(Assets::GetAllDependencies("same.tovra3d"), testing::ElementsAre("edited.tovra3d"));
}

TEST_F(Pipeline, AGeneratorRunsAgainOnlyWhenItOrAModuleItImportsChanges) {
    const std::string folder = "content/art/generators/";
    // Each run appends an x to a file outside the output, so the number of x counts the runs. The
    // generator reaches _deep.py only through _middle.py.
    project.Write(folder + "draw.py", fmt::format(R"(import sys, pathlib, _middle as middle
open("{}", "a").write("x")
pathlib.Path(sys.argv[1], "a.svg").write_text(middle.TEXT)
)",
                                                  project / "runs"));
    project.Write(folder + "_middle.py", "from _deep import TEXT");
    const auto draw = [&](const std::string& module, const std::string& code) {
        project.Write(folder + module, code);
        const std::vector<SourceFile> drawings = RunArtGenerators(NewBuild());
        // A failed generator gives no drawing; the first error then takes the place of its bytes.
        return (drawings.empty() ? *build->Errors().begin() : drawings[0].bytes) + " " +
               ReadFile(project / "runs");
    };
    EXPECT_EQ(draw("_deep.py", "TEXT = 'one'"), "one x");
    EXPECT_EQ(draw("_unused.py", ""), "one x");
    // The change lies two imports away and must still cause a second run.
    EXPECT_EQ(draw("_deep.py", "TEXT = 'two'"), "two xx");
    EXPECT_THAT(draw("_deep.py", "raise SystemExit(1)"), HasSubstr("draw.py: the generator failed"));
}

SpriteImage RenderSvg(const std::string& attributes, const std::string& body = "") {
    return SpriteImage::Render(
        {"x.svg", "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>"});
}

TEST(Sprites, RenderPremultipliedAtTheirScale) {
    // Encoding and decoding again checks that the size, borders and pixels survive storage too.
    const SpriteImage image = SpriteImage::Decode(
        "x", RenderSvg("width='40' height='20' data-scale='0.5' data-slice='1 2 3 4'",
                       "<rect x='20' width='20' height='10' fill='#ff0033' opacity='0.4'/>")
                 .Encode());
    EXPECT_EQ(image.size, Vec2(40, 20));
    EXPECT_EQ(image.borders, (Borders{1, 2, 3, 4}));
    ASSERT_EQ(Vec2(image.bitmap.width, image.bitmap.height), Vec2(20, 10));
    // Row 0, pixel 19 lies in the rectangle, which the scale moves to x 10 to 20 and y 0 to 5. Its
    // opacity of 0.4 gives alpha 102, and the premultiplied red is 255 * 0.4 = 102 and blue 51 *
    // 0.4 = 20.
    EXPECT_EQ(image.bitmap.pixels.substr(19 * 4, 4), std::string({102, 0, 20, 102}));
    EXPECT_EQ(image.bitmap.At(19, 5).a, 0.0f);

    for (const char* faulty :
         {"", "width='8' height='8' <", "width='8' height='8' data-slice='1 2'",
          "width='8' height='8' data-slice='5 0 5 0'", "width='8' height='8' data-scale='0'"}) {
        EXPECT_THAT([&] { RenderSvg(faulty); }, testing::ThrowsMessage<DataError>(HasSubstr("x.svg: ")))
            << faulty;
    }
}

TEST(Sprites, ArePackedWithTheirOwnColourAllAroundAndSpillOntoASmallPage) {
    std::vector<SpriteImage> sprites;
    const auto add = [&](int width, int height) {
        // The shade serves as both the name and the fill of a sprite, so a pixel on a page tells
        // whose it is.
        const char shade = static_cast<char>(sprites.size() + 1);
        sprites.push_back({std::string(1, shade), {width, height, std::string(width * height * 4, shade)}});
    };
    for (int i = 0; i < 4; ++i) add(1010, 1013);
    // Sizes run from 3 by 58 to 57 by 4, narrow and tall to wide and low.
    for (int i = 1; i < 20; ++i) add(3 * i, 61 - 3 * i);

    const AtlasSheet sheet = PackAtlas(sprites);
    ASSERT_EQ(sheet.entries.size(), sprites.size());
    ASSERT_EQ(sheet.pages.size(), 2U);
    // Smaller than a single big sprite, so the four big ones must share the first page.
    EXPECT_LT(sheet.pages[1].width * sheet.pages[1].height, 200 * 200);
    constexpr int kPadding = AtlasSheet::kPadding;
    for (const AtlasSheet::Entry& entry : sheet.entries) {
        const Bitmap& page = sheet.pages[entry.page];
        // Neither remainder is negative, so a sum of zero means that the padded sprite starts on
        // the grid along both axes.
        EXPECT_EQ((entry.x - kPadding) % (2 * kPadding) + (entry.y - kPadding) % (2 * kPadding), 0);
        const std::string row((entry.width + 2 * kPadding) * 4, entry.name[0]);
        for (int y = entry.y - kPadding; y < entry.y + entry.height + kPadding; ++y) {
            ASSERT_EQ(page.pixels.substr((y * page.width + entry.x - kPadding) * 4, row.size()), row);
        }
    }
    // With its padding, a sprite as long as the longest page side no longer fits.
    add(kMaxPageSide, 1);
    EXPECT_THROW(PackAtlas(sprites), DataError);
}

/// Whether a point, in pixels from the top left, lies in the fan from the centre to the outline.
bool InFan(const std::vector<Vec2>& outline, Vec2 size, Vec2 point) {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const Vec2 centre = size * 0.5f;
    for (size_t i = 0; i < outline.size(); ++i) {
        // Outlines hold fractions with y counted from the bottom, while points count pixels from
        // the top.
        const auto pixels = [&](Vec2 fraction) { return Vec2(fraction.x, 1.0f - fraction.y) * size; };
        const Vec2 a = pixels(outline[i]) - centre, b = pixels(outline[(i + 1) % outline.size()]) - centre;
        const Vec2 p = point - centre;
        const float turn = cross(a, b);
        // An edge in line with the centre encloses nothing, and would divide by zero below.
        if (turn == 0.0f) continue;
        // Solves p = s * a + t * b. The point is in the triangle when s and t are not negative and
        // add up to at most 1; dividing by the signed turn makes this hold for either winding.
        const float s = cross(p, b) / turn, t = cross(a, p) / turn;
        if (s >= -1e-4f && t >= -1e-4f && s + t <= 1.0f + 1e-4f) return true;
    }
    return false;
}

TEST(Sprites, AnOutlineCoversEveryPointWhereAPixelThatShowsIsSampledAndLeavesOutTheRest) {
    const auto picture = [](int width, int height, const std::function<bool(int, int)>& shows) {
        Bitmap bitmap = Bitmap::Blank(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Alpha 0.02 is about 5 of 255, so even a faint pixel counts as one that shows.
                if (shows(x, y)) bitmap.Set(x, y, {0.02f, 0.02f, 0.02f, 0.02f});
            }
        }
        return bitmap;
    };
    const auto within = [](int x, int y, float cx, float cy, float radius) {
        return std::hypot(x + 0.5f - cx, y + 0.5f - cy) <= radius;
    };
    // The share of the picture that its outline may cover at most: the gaps between rays are left out.
    const struct {
        const char* name;
        Bitmap bitmap;
        bool outlined;
        // The disc itself fills pi * 30 * 30 / (64 * 64) = 0.69 of its picture, which leaves its
        // outline little to spare.
        double most = 0.8;
    } cases[] = {
        {"a disc", picture(64, 64, [&](int x, int y) { return within(x, y, 32, 32, 30); }), true},
        {"a ring off the centre of a wide picture",
         picture(120, 50, [&](int x, int y) { return within(x, y, 80, 20, 12) && !within(x, y, 80, 20, 6); }),
         true, 0.2},
        {"rays", picture(96, 96, [](int x, int y) { return (x == 48 || y == 48 || x == y) && x % 7 != 3; }),
         true, 0.2},
        {"a pixel in each corner",
         picture(40, 40, [](int x, int y) { return (x == 0 || x == 39) && (y == 0 || y == 39); }), true, 0.2},
        {"a border",
         picture(40, 30,
                 [](int x, int y) {
                     // A ring one pixel in from the edge: a fan from the centre that reaches it
                     // would cover nearly the whole picture, so no outline is expected.
                     return std::min({x, y, 39 - x, 29 - y}) == 1;
                 }),
         false},
        {"all of it", picture(30, 20, [](int, int) { return true; }), false},
    };
    for (const auto& [name, bitmap, outlined, most] : cases) {
        SCOPED_TRACE(name);
        const std::vector<Vec2> outline = OutlineOf(bitmap);
        ASSERT_EQ(!outline.empty(), outlined);
        if (!outlined) continue;
        const Vec2 size(bitmap.width, bitmap.height);
        double area = 0.0;
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            // Sums the signed areas between the edges and the origin. The corners are fractions,
            // so the total is already a share of the picture, and its sign depends only on the
            // winding.
            area += (double{a.x} * b.y - double{b.x} * a.y) / 2;
            EXPECT_TRUE(a.x >= 0.0f && a.x <= 1.0f && a.y >= 0.0f && a.y <= 1.0f) << a.x << ", " << a.y;
        }
        EXPECT_LT(std::abs(area), most);
        // Sampling at a point mixes the four pixels whose centres lie within one pixel of it.
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                if (bitmap.At(x, y).a == 0.0f) continue;
                // Stops just short of a whole pixel, where the weight of this pixel in the mix
                // falls to zero.
                for (float dy = -0.99f; dy <= 0.99f; dy += 0.33f) {
                    for (float dx = -0.99f; dx <= 0.99f; dx += 0.33f) {
                        // Points beyond the picture are moved to its edge, since the outline may
                        // not leave it.
                        const Vec2 point(std::clamp(x + 0.5f + dx, 0.0f, size.x),
                                         std::clamp(y + 0.5f + dy, 0.0f, size.y));
                        ASSERT_TRUE(InFan(outline, size, point)) << point.x << ", " << point.y;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace content
