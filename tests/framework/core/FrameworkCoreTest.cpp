// Singletons, typed events, the log front, the small utilities and the ciphers.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <numeric>

#include "engine/core/Files.h"
#include "engine/core/Frame.h"
#include "engine/core/Settings.h"
#include "engine/crypto/Crypto.h"
#include "framework/cipher/Encrypter.h"
#include "framework/cipher/RC4.h"
#include "framework/core/EventManager.h"
#include "framework/core/LogManager.h"
#include "framework/core/MonoSingleton.h"
#include "framework/utils/CommonUtils.h"
#include "framework/utils/CorvaneAPIExtension.h"
#include "framework/utils/FileTool.h"
#include "framework/utils/StringTool.h"
#include "support/Processes.h"

namespace Corvane {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
namespace RC4 = Tools::RC4;

// Counts its creation hook, and fails the test if Init is called, since asking for the instance
// must not do that. The constructor is private, so the base needs to be a friend to make the
// object.
class Plain : public Singleton<Plain> {
public:
    int created = 0;
    void OnSingletonCreate() override { ++created; }
    void Init() override { FAIL() << "only the start-up calls Init"; }

private:
    friend Singleton;
    Plain() = default;
};

// Names no path, so an object made for it is called after the class.
struct Placed : MonoSingleton<Placed> {
    int created = 0;
    void OnSingletonCreate() override { ++created; }
};

struct Nested : MonoSingleton<Nested> {
    static constexpr const char* MonoSingletonPath = "Managers/Sound";
    int created = 0;
    // Asks for the instance while it is still being made. The count of 1 in the test shows that
    // this neither makes a second one nor repeats the hook.
    void Awake() override { Instance(); }
    void OnSingletonCreate() override { ++created; }
};

TEST(Singletons, APlainOneIsMadeOnce) {
    EXPECT_EQ(&Plain::Instance(), &Plain::Instance());
    EXPECT_EQ(Plain::Instance().created, 1);
}

// An instance already in the scene is adopted, and one that was disposed of is replaced on the
// next request. The new one outlives a scene unload, but after the shutdown a request gives null
// and must not create an object again.
TEST(Singletons, ASceneOneIsFoundThenRemadeThenGoneForGood) {
    Placed& placed = SceneObject::Create("from the scene").AddComponent<Placed>();
    EXPECT_EQ(Placed::Instance().Get(), &placed);
    EXPECT_EQ(Placed::Instance()->created, 1);

    placed.Dispose();
    Frame::Step(Frame::kFixedStep);
    const Ref<Placed> remade = Placed::Instance();
    EXPECT_EQ(remade->object().name, "Placed");
    Scene::Instance().Unload();
    Frame::Step(Frame::kFixedStep);
    EXPECT_TRUE(remade);

    Frame::Shutdown();
    EXPECT_FALSE(Placed::Instance());
    EXPECT_TRUE(Scene::Instance().Roots().empty());
}

TEST(Singletons, APathReusesWhatExistsAndAwakeMayAskForTheInstance) {
    SceneObject::Create("Managers");
    // With both flags false this is a pure lookup: it gives null for the missing child and creates
    // nothing.
    EXPECT_EQ(MonoSingletonCreator::FindSceneObject("Managers/Sound", false, false), nullptr);
    EXPECT_EQ(Nested::Instance()->object().Path(), "Managers/Sound");
    EXPECT_EQ(Nested::Instance()->created, 1);
    // The existing parent was used for the path; a second one would make two roots.
    EXPECT_EQ(Scene::Instance().Roots().size(), 1u);
}

// The 1 is sent before anyone listens and is not kept for later. The 2 travels as the derived
// class, which listeners of the base do not hear. Only the 3 arrives, in order of subscription.
TEST(EventManager, DeliversByExactClassInOrderWithoutReplay) {
    struct Won {
        int level = 0;
    };
    struct WonBig : Won {};
    std::vector<int> heard;
    EventManager::Send(Won{1});
    for (const int sign : {1, -1}) {
        // The sign is captured by value because it changes with each round, and it shows which of
        // the two handlers ran first.
        EventManager::Register<Won>().Subscribe(Owner::Process(),
                                                [&, sign](Won won) { heard.push_back(sign * won.level); });
    }
    EventManager::Send(WonBig{{2}});
    EventManager::Send(Won{3});
    EXPECT_THAT(heard, ElementsAre(3, -3));
}

TEST(LogManager, JoinsItsValuesOnlyWhileEnabled) {
    std::vector<std::pair<Log::Level, std::string>> lines;
    Log::SetListener([&](Log::Level level, std::string_view text) { lines.emplace_back(level, text); });
    LogManager::LogError("unheard");
    CorvaneLog::enabled = true;
    // The values are joined without separators and the null adds nothing, so the line reads a1b.
    // The message sent while logging was off is not delivered later.
    LogManager::LogError("a", 1, nullptr, "b"s);
    EXPECT_THAT(lines, ElementsAre(std::pair(Log::Level::Error, "a1b")));
}

// The whole text has to be a number, apart from spaces around it. Commas are accepted between
// digits of the integer part but not in front or after the point. Values too large for the type
// give the default, here 7, which no valid case yields.
TEST(Utilities, NumbersParseOrGiveTheDefault) {
    const std::pair<const char*, float> kFloats[] = {
        {"1,234.5", 1234.5f}, {" -2.5e1\t", -25}, {"+.5", 0.5f}, {"abc", 7}, {"", 7}, {"1.5x", 7}, {",1", 7},
        {"1.2,3", 7},         {"+-1", 7},         {"inf", 7},    {"1e99", 7}};
    for (const auto& [text, value] : kFloats) EXPECT_EQ(CorvaneAPIExtension::ToFloat(text, 7), value) << text;
    // A fraction is refused, not cut off, and 2147483648 is one more than an int can hold.
    const std::pair<const char*, int> kInts[] = {
        {" +12 ", 12}, {"-3", -3}, {"2.9", 7}, {"2147483648", 7}, {" ", 7}};
    for (const auto& [text, value] : kInts) EXPECT_EQ(CorvaneAPIExtension::ToInt(text, 7), value) << text;
}

TEST(Utilities, ChanceFollowsTheWeightsAndShufflesEvenly) {
    constexpr int kDraws = 24'000;
    // A fixed seed makes the draws repeatable, so the tolerances cannot fail by chance from run to
    // run.
    Random::Shared() = Random(5);
    std::map<char, int> picks;
    std::map<std::string, int> orders;
    for (int i = 0; i < kDraws; ++i) {
        ++picks[CorvaneAPIExtension::GetRandomWithWeight(
            std::map<char, int>{{'a', 0}, {'b', 5}, {'c', 0}, {'d', 3}})];
        std::string order = "xyz";
        CorvaneAPIExtension::Shuffle(order);
        ++orders[order];
    }
    EXPECT_EQ(picks['b'] + picks['d'], kDraws);
    // Weights of 5 and 3 give b five eighths of the draws, 15000 of 24000. The margin of 300 is
    // about four standard deviations. Entries of weight 0 must never be drawn.
    EXPECT_NEAR(picks['b'], kDraws * 5.0 / 8, 300);
    // Three letters have 6 orders, so each is expected 4000 times. A biased shuffle would favour
    // some of them.
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, kDraws / 6.0, 250) << order;

    // A list of weights gives an index, and -1 when there is nothing to draw from, whether it is
    // empty or all zero.
    EXPECT_EQ(CorvaneAPIExtension::GetRandomWithWeight(std::vector{0, 0}), -1);
    EXPECT_EQ(CorvaneAPIExtension::GetRandomWithWeight(std::vector<int>()), -1);
    EXPECT_THROW(CorvaneAPIExtension::GetRandom(std::vector<int>()), std::invalid_argument);
    // The upper bound is excluded, so 3 is the only result here. Equal bounds give that bound, and
    // reversed ones throw.
    EXPECT_EQ(CommonUtils::GetRandom(3, 4), 3);
    EXPECT_EQ(CommonUtils::GetRandom(3, 3), 3);
    EXPECT_THROW(CommonUtils::GetRandom(4, 3), std::invalid_argument);
}

TEST(Utilities, RectanglesThatTouchOrLieApartDoNotOverlap) {
    const Rect tile{{0, 0}, {2, 3}};
    EXPECT_EQ(CorvaneAPIExtension::GetOverlapsRectArea(tile, {{1, 1}, {5, 5}}), 2.0f);
    EXPECT_EQ(CorvaneAPIExtension::GetOverlapsRectArea(tile, {{2, 0}, {4, 3}}), 0.0f);
    // Both sides come out negative here, 2 - 5 and 3 - 6, and their product would be a false area
    // of 9 without clamping.
    EXPECT_EQ(CorvaneAPIExtension::GetOverlapsRectArea(tile, {{5, 5}, {6, 6}}), 0.0f);
}

TEST(Utilities, TextsConvertAndFilesAreListed) {
    // The same text in UTF-16, low byte first; the last character needs two units, which makes 8
    // bytes in all. The s suffix keeps the zero byte, which would end a plain literal.
    const std::string units = "a\0\x4C\x72\x3C\xD8\x04\xDC"s;
    EXPECT_EQ(StringTool::GetBytes("a牌🀄"), units);
    EXPECT_EQ(StringTool::GetString(units), "a牌🀄");
    // An invalid byte and a sequence cut off at the end each become one replacement character.
    EXPECT_EQ(StringTool::Bytes2Str("é\xFFz\xC3"), "é\uFFFDz\uFFFD");
    // Line breaks and tabs go, but ordinary spaces stay.
    EXPECT_EQ(StringTool::RemoveSpace("{\r\n\t  a b\n}"), "{  a b}");

    const support::TemporaryDataFolder folder;
    for (const char* name : {"/1.json", "/12.json", "/3.json/4.json"})
        ASSERT_TRUE(Files::Write(folder.Path(name), ""));
    // The question mark stands for exactly one character, which rules out 12.json. 3.json fits the
    // pattern but is a folder, and the file inside it is not listed.
    EXPECT_THAT(FileTool::GetFileFullNames(folder.Path(""), "?.j*"), ElementsAre(folder.Path("/1.json")));
}

TEST(Ciphers, RC4MatchesTheVectorsOfRfc6229) {
    struct Vector {
        size_t keyLength, offset;
        const char* keystream;
    };
    const Vector kVectors[] = {{5, 0, "b2396305f03dc027ccc3524a0a1118a8"},
                               {5, 240, "28cb1132c96ce286421dcaadb8b69eae"},
                               {5, 4096, "ff25b58995996707e51fbdf08b34d875"},
                               {16, 0, "9ac7cc9a609d1ef7b2932899cde41b97"},
                               {32, 0, "eaa6bd25880bf93d3f5d1e4ca2611d91"}};
    for (const auto& [keyLength, offset, keystream] : kVectors) {
        std::vector<uint8_t> key(keyLength);
        std::iota(key.begin(), key.end(), 1);
        // Encrypting zeros gives the keystream itself, so its 16 bytes at the offset can be
        // compared directly.
        const std::vector<uint8_t> output = RC4::Encrypt(key, std::vector<uint8_t>(offset + 16));
        std::string hex;
        for (size_t i = offset; i < output.size(); ++i) hex += fmt::format("{:02x}", output[i]);
        EXPECT_EQ(hex, keystream);
    }
}

// The cipher text is Base64, and line breaks in it are ignored. A character outside ASCII becomes
// one question mark before encryption; on decryption, so does a byte outside ASCII, as the single
// zero byte in AA== turns into.
TEST(Ciphers, RC4TextsAreAsciiAndBadInputThrows) {
    EXPECT_EQ(RC4::Encrypt("Key", "Plaintext"), "u/MW6NlArwrT");
    EXPECT_EQ(RC4::Decrypt("Key", "u/MW6NlA\nrwrT\n"), "Plaintext");
    EXPECT_EQ(RC4::Decrypt("Key", RC4::Encrypt("Key", "a牌b")), "a?b");
    EXPECT_EQ(RC4::Decrypt("Key", "AA=="), "?");
    EXPECT_EQ(RC4::Decrypt("Key", RC4::Encrypt("Key", "")), "");
    EXPECT_THROW(RC4::Encrypt("", "text"), std::invalid_argument);
    for (const char* bad : {"u/MW6", "u/M!", "=AAA"})
        EXPECT_THROW(RC4::Decrypt("Key", bad), DataError) << bad;
}

// The command gets the same eight bytes as key and as initial vector, so Encrypter has to use its
// key for both. The text of exactly 8 bytes matters because padding then adds a whole block.
TEST(Ciphers, DesMatchesTheOpensslCommand) {
    Settings::Set("cipher.desKey", "ABCDEFGH");
    const Encrypter encrypter;
    for (const std::string text : {"", "8 bytes.", "a longer text with 麻雀 in it"}) {
        const std::string expected =
            support::ShellOutput("printf %s '" + text +
                                 "' | openssl enc -des-cbc -provider legacy -provider default -a -A"
                                 " -K 4142434445464748 -iv 4142434445464748");
        EXPECT_EQ(encrypter.Encrypt(text), expected);
        EXPECT_EQ(encrypter.Decrypt(expected), text);
    }
    // Even an empty text encrypts to one block, so no bytes at all is an error. So are a length
    // that is not a multiple of 8 and a whole block whose padding is wrong.
    for (const std::string bad : {"", "short", "12345678"}) {
        EXPECT_THROW(encrypter.Decrypt(Crypto::ToBase64(bad)), DataError) << bad;
    }
    // The key is checked on construction, so a wrong length shows before anything is encrypted.
    Settings::Set("cipher.desKey", "short");
    EXPECT_THROW(Encrypter(), DataError);
}

}  // namespace
}  // namespace Corvane
