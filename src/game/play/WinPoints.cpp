/*
 * Turns the score of a won board into points: a share of it set by the rate, shifted by a small
 * random amount. Early levels take a fixed number instead.
 */
#include "game/play/WinPoints.h"

#include <array>

#include "framework/utils/CommonUtils.h"

namespace TileGame::Scripts::WinPoints {
namespace {

constexpr std::array kFixedLevelPoints{0, 2, 3, 3};  // By level number.
constexpr float kLevelRate = 0.025f;
constexpr float kChallengeRate = 0.037f;
constexpr int kLuck = 2;
constexpr int kMostForPoorScore = 4;

int FromScore(int score, float rate) {
    const auto luck = static_cast<float>(CommonUtils::GetRandom(-kLuck, kLuck + 1));
    const int points = static_cast<int>(static_cast<float>(score) * rate + luck);
    // A score of 400 at 0.025 gives 10, moved by luck. A result of 1 or less is drawn anew, from 1
    // up.
    return points > 1 ? points : CommonUtils::GetRandom(1, kMostForPoorScore + 1);
}

}  // namespace

int ForLevel(int level, int score) {
    return level < std::ssize(kFixedLevelPoints) ? kFixedLevelPoints.at(level) : FromScore(score, kLevelRate);
}

int ForChallenge(int score) {
    return FromScore(score, kChallengeRate);
}

}  // namespace TileGame::Scripts::WinPoints
