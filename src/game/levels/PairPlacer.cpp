/*
 * Builds a deal by playing it backwards: pairs are put on the board one at a time, and the kind
 * list's first pair is the last to be cleared. Each step draws candidate pairs of stones, scores
 * the board with each in place, and chooses one by role, score and distance. When no candidate
 * turns up, the last pair is taken back and remembered as a dead end. Roles are fixed before the
 * first step and mark which neighbouring pairs of the list should form a stacked or a side-by-side
 * group.
 */
#include "game/levels/PairPlacer.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "framework/constants/ConstDefine.h"
#include "framework/core/LogManager.h"
#include "framework/utils/CommonUtils.h"
#include "framework/utils/CorvaneAPIExtension.h"
#include "game/levels/KindList.h"

namespace TileGame::Scripts {
namespace {

constexpr size_t kPlainCandidates = 15;
// A pair of a group should also lie in a certain place, so it gets a wider choice.
constexpr size_t kGroupCandidates = 30;
// With only two stones to choose from, each draw repeats the first index half the time, so all
// four fail once in 16.
constexpr int kSecondIndexDraws = 4;
/// A pair that forms a stair step is too easy to spot, so most of them are passed over.
constexpr int kStepSkipPercent = 80;
constexpr int kLayerDistanceWeight = 3;
/// The first four entries are the last tiles cleared and never form a group.
constexpr size_t kFirstGroupEntry = 4;

// True for stones on neighbouring layers that are in line on one axis and exactly one tile apart
// on the other. A stone straight above another is no step.
bool FormsStep(const StoneData& a, const StoneData& b) {
    const int dx = std::abs(a.PosX - b.PosX);
    const int dy = std::abs(a.PosY - b.PosY);
    return std::abs(a.LayerIndex - b.LayerIndex) == 1 && std::min(dx, dy) == 0 &&
           std::max(dx, dy) == ConstDefine::TILE_UNIT_INT;
}

// A squared distance, good only for comparing. An offset of 2 along x and one layer gives 4 + 3 =
// 7.
int Distance(const StoneData& a, const StoneData& b) {
    const int dx = a.PosX - b.PosX;
    const int dy = a.PosY - b.PosY;
    const int layers = a.LayerIndex - b.LayerIndex;
    return dx * dx + dy * dy + kLayerDistanceWeight * layers * layers;
}

std::optional<int> DrawOtherIndex(int first, int count) {
    for (int draw = 0; draw < kSecondIndexDraws; ++draw) {
        if (const int second = CommonUtils::GetRandom(0, count); second != first) return second;
    }
    return std::nullopt;
}

bool HoldsPair(const std::vector<StonePairData>& pairs, int a, int b) {
    return std::any_of(pairs.begin(), pairs.end(),
                       [&](const StonePairData& pair) { return pair.Joins(a, b); });
}

}  // namespace

// The kind list is read two entries at a time, so the number of placed pairs is also the position
// in it. A step either places a pair or takes one back, and the end is noticed at the start of a
// step, which costs one more.
bool PairPlacer::TryToGenLevelData(const TileKinds& kinds, int sameUpDownCount, int sameLeftRightCount,
                                   int maxRunSteps, bool isGenShuffle) {
    lastSetPairList.clear();
    curUpDownCount = curLeftRightCount = 0;
    mIsGenShuffle = isGenShuffle;
    mCountsBefore.clear();
    mDeadEnds.clear();
    ChooseGroupStarts(kinds, sameUpDownCount, sameLeftRightCount);

    for (int step = 0; step < maxRunSteps; ++step) {
        const size_t depth = lastSetPairList.size();
        if (depth == mRoles.size()) return true;

        const TileKind kind = kinds[2 * depth];
        DrawCandidates(kind, mRoles[depth] == RandomType::Plain ? kPlainCandidates : kGroupCandidates);
        if (!mCandidates.empty()) {
            // Must come before the choice, which may raise the counters; `TakeBack` restores them
            // from here.
            mCountsBefore.push_back({curUpDownCount, curLeftRightCount});
            const StonePairData pair = GetRandomStonePairWithLevelConfig(mCandidates, kind, mRoles[depth]);
            mGraph.SetType(pair.FirstStone, kind);
            // The two entries of a pair may be different kinds that match, so each stone gets its
            // own.
            mGraph.SetType(pair.SecondStone, kinds[2 * depth + 1]);
            lastSetPairList.push_back(pair);
        } else if (depth > 0) {
            TakeBack();
        } else {
            LogManager::LogError("已经回退到头的，肯定有错误，需要检查！！");
            return false;
        }
    }
    return false;
}

void PairPlacer::ChooseGroupStarts(const TileKinds& kinds, int upDownCount, int leftRightCount) {
    mRoles.assign(kinds.size() / 2, RandomType::Plain);
    if (upDownCount < 1 && leftRightCount < 1) return;

    std::vector<size_t> starts;
    // Steps of two keep a group on pair boundaries: entries 6 to 9 are pairs 3 and 4. The bound
    // leaves room for the group's second pair.
    for (size_t entry = kFirstGroupEntry; entry + 3 < kinds.size(); entry += 2) {
        const auto matchesFirst = [&](TileKind kind) { return KindsMatch(kind, kinds[entry]); };
        if (std::all_of(&kinds[entry], &kinds[entry] + 4, matchesFirst)) starts.push_back(entry / 2);
    }
    CorvaneAPIExtension::Shuffle(starts);

    // Both wishes shrink together until they fit. Asking for 5 stacked and 2 side by side with 4
    // groups goes to 4 and 1, then to 3 and 0, which leaves one group plain.
    while (upDownCount + leftRightCount > std::ssize(starts)) {
        upDownCount = std::max(upDownCount - 1, 0);
        leftRightCount = std::max(leftRightCount - 1, 0);
    }
    for (int group = 0; group < upDownCount + leftRightCount; ++group) {
        const bool isUpDown = group < upDownCount;
        mRoles[starts[group]] = isUpDown ? RandomType::UpDownStart : RandomType::LeftRightStart;
        mRoles[starts[group] + 1] = isUpDown ? RandomType::UpDownEnd : RandomType::LeftRightEnd;
    }
}

// Collects up to `limit` random pairs whose stones can be filled now. The draws are random and
// limited, so an empty result means that no pair was found, not that none exists.
void PairPlacer::DrawCandidates(TileKind kind, size_t limit) {
    mSettable.clear();
    mGraph.WithoutKind().ForEach([&](int stone) {
        if (mGraph.CanSetStoneWithLeftRightCheck(stone)) mSettable.push_back(stone);
    });
    CorvaneAPIExtension::Shuffle(mSettable);

    // A new pair can only block stones, so only those free now and the pair itself can be free after it.
    const StoneIndexList freeBefore = mGraph.ClearableStones();
    const int count = static_cast<int>(mSettable.size());
    mCandidates.clear();
    // Six stones allow 30 draws. None or one allows 0, so an index is never drawn from an empty
    // list and a pair always has two stones.
    for (int draw = 0; draw < count * (count - 1) && mCandidates.size() < limit; ++draw) {
        const int first = CommonUtils::GetRandom(0, count);
        const std::optional<int> second = DrawOtherIndex(first, count);
        if (!second) continue;
        const int a = mSettable[first];
        const int b = mSettable[*second];
        if (HoldsPair(mCandidates, a, b)) continue;
        if (FormsStep(mGraph[a], mGraph[b]) && CommonUtils::GetRandom(0, 100) < kStepSkipPercent) continue;
        if (IsDeadEnd(a, b)) continue;

        // The marks stand in for the new pair while gaps and matches are checked. They must be
        // gone again before the next draw, or later candidates would be judged on a fuller board.
        mGraph.SetType(a, StoneData::kMarked);
        mGraph.SetType(b, StoneData::kMarked);
        if (!mGraph.LeavesGap(a) && !mGraph.LeavesGap(b)) {
            StoneIndexList maybeFree = freeBefore;
            maybeFree.Add(a);
            maybeFree.Add(b);
            // The list may hold stones that the new pair now blocks; `CountMatches` tests each
            // again and leaves those out.
            mCandidates.push_back({a, b, CountMatches(maybeFree, kind, true)});
        }
        mGraph.SetType(a, StoneData::kNoKind);
        mGraph.SetType(b, StoneData::kNoKind);
    }
}

// In a re-deal a pair is barred only at the depth where it failed. In a new deal every failure
// lies in the first list, so a pair once taken back stays barred for the rest of the run.
bool PairPlacer::IsDeadEnd(int a, int b) const {
    const size_t depth = mIsGenShuffle ? lastSetPairList.size() : 0;
    return depth < mDeadEnds.size() && HoldsPair(mDeadEnds[depth], a, b);
}

void PairPlacer::TakeBack() {
    const StonePairData pair = lastSetPairList.back();
    lastSetPairList.pop_back();
    mGraph.SetType(pair.FirstStone, StoneData::kNoKind);
    mGraph.SetType(pair.SecondStone, StoneData::kNoKind);

    // Deeper dead ends were found with this pair in place and say nothing without it.
    mDeadEnds.resize(mIsGenShuffle ? lastSetPairList.size() + 1 : 1);
    mDeadEnds.back().push_back(pair);

    curUpDownCount = mCountsBefore.back().upDown;
    curLeftRightCount = mCountsBefore.back().leftRight;
    mCountsBefore.pop_back();
}

// Tells whether a pair lies where its role wants it. A start looks for a neighbouring stone that
// could be filled next, on top or beside, and an end looks for its kind already placed below or
// beside. A plain pair must have no tile of its own kind under or beside it, so that no group
// arises by chance.
bool PairPlacer::Suits(const StonePairData& pair, TileKind kind, RandomType randomType) const {
    const StoneData& first = mGraph[pair.FirstStone];
    const StoneData& second = mGraph[pair.SecondStone];
    const StoneIndexList under = first.DownStoneIndexList | second.DownStoneIndexList;
    const StoneIndexList beside = first.LeftStoneIndexList | first.RightStoneIndexList |
                                  second.LeftStoneIndexList | second.RightStoneIndexList;
    // Compares exact kinds, unlike `CountMatches`, which goes by class.
    const auto hasKind = [&](int stone) { return mGraph[stone].StoneType == kind; };
    const auto completesSupport = [&](const StoneData& stone) {
        return stone.TopStoneIndexList.Any([&](int top) { return mGraph.CanSetStone(top, &stone); });
    };

    switch (randomType) {
        case RandomType::UpDownStart: return completesSupport(first) || completesSupport(second);
        case RandomType::UpDownEnd: return under.Any(hasKind);
        case RandomType::LeftRightStart:
            return beside.Any([&](int stone) { return mGraph.CanSetStone(stone); });
        case RandomType::LeftRightEnd: return beside.Any(hasKind);
        case RandomType::Plain: break;
    }
    return !(under | beside).Any(hasKind);
}

StonePairData PairPlacer::GetRandomStonePairWithLevelConfig(const std::vector<StonePairData>& candidates,
                                                            TileKind curAddType, RandomType randomType) {
    mShortlist.clear();
    for (const StonePairData& pair : candidates) {
        if (curAddType >= 1 && Suits(pair, curAddType, randomType)) mShortlist.push_back(pair);
    }
    // The role is a wish and not a condition: if no candidate suits it, all of them compete and no
    // group is counted. Otherwise a rare position could stop the whole deal.
    if (mShortlist.empty()) {
        mShortlist = candidates;
    } else {
        curUpDownCount += randomType == RandomType::UpDownStart;
        curLeftRightCount += randomType == RandomType::LeftRightStart;
    }

    // Gathers the distinct scores, highest first: 3, 1, 3, 2 become 3, 2, 1. The first entry of
    // `DiffParam` is thus the weight of the highest score present, whatever that score is.
    mClasses.clear();
    for (const StonePairData& pair : mShortlist) {
        const auto at =
            std::lower_bound(mClasses.begin(), mClasses.end(), pair.CanMatchPairCount, std::greater());
        if (at == mClasses.end() || *at != pair.CanMatchPairCount)
            mClasses.insert(at, pair.CanMatchPairCount);
    }
    const std::vector<int>& diffParam = mConfig.DiffParam;
    // Cut to the shorter of the two lists, so a drawn index is valid in both. With two weights and
    // three scores, the lowest score cannot be chosen.
    mWeights.assign(diffParam.begin(), diffParam.begin() + std::min(diffParam.size(), mClasses.size()));
    const int chosen = CorvaneAPIExtension::GetRandomWithWeight(mWeights);
    // A negative index means that no weight could be drawn; the first pair of the shortlist then
    // keeps the run going.
    if (chosen < 0) {
        LogManager::LogError("随机麻将可消除对数index出错：", chosen);
        LogManager::LogError("当前两个list长度：", mWeights.size());
        LogManager::LogError("当前两个list长度：", mClasses.size());
        LogManager::LogError("当前关卡参数长度可能有问题：", diffParam.size());
        return mShortlist.front();
    }

    std::erase_if(mShortlist,
                  [&](const StonePairData& pair) { return pair.CanMatchPairCount != mClasses[chosen]; });
    return PickByDistance(mShortlist);
}

StonePairData PairPlacer::PickByDistance(std::vector<StonePairData>& members) const {
    const int count = static_cast<int>(members.size());
    // The window is a share of the pairs ordered from far to near. With 10 pairs and 20 to 50
    // percent, the pick falls on places 2 to 5, counted from 0. The clamp keeps 100 percent at the
    // last place and needs at least one member.
    const int high = std::clamp(count * mConfig.DisChoosePercent.max / 100, 0, count - 1);
    const int low = std::clamp(count * mConfig.DisChoosePercent.min / 100, 0, high);
    const int pick = CommonUtils::GetRandom(low, high + 1);

    // An exchange sort, farthest first. Each pass settles one place, so it can stop at the pick.
    const auto distance = [&](const StonePairData& pair) {
        return Distance(mGraph[pair.FirstStone], mGraph[pair.SecondStone]);
    };
    // This reorders the caller's list. Places after the pick stay unsorted, as they are not read.
    for (int a = 0; a <= pick; ++a) {
        int farthest = distance(members[a]);
        for (int b = a + 1; b < count; ++b) {
            if (const int other = distance(members[b]); farthest < other) {
                std::swap(members[a], members[b]);
                farthest = other;
            }
        }
    }
    return members[pick];
}

int PairPlacer::CalCurCanMatchPairCount(TileKind curAddStoneType, bool isMiddleOrLastCal) const {
    return CountMatches(mGraph.WithKind(), curAddStoneType, isMiddleOrLastCal);
}

// Adds up a score per class of matching kinds, looking only at stones that can be cleared. When
// placing, three free tiles of one class and two of another give 2 + 1 = 3.
int PairPlacer::CountMatches(const StoneIndexList& stones, TileKind markedKind, bool isPlacing) const {
    // What each further free stone of a class adds to the score. A fifth takes the class's score away.
    static constexpr std::array kPlacingGain = {0, 1, 1, 2, -4};
    static constexpr std::array kFinishedGain = {0, 2, 1, 1, -4};
    const auto& gain = isPlacing ? kPlacingGain : kFinishedGain;

    std::array<uint8_t, ConstDefine::TOTAL_TYPE_COUNT + 1> freeOfClass{};
    int score = 0;
    stones.ForEach([&](int stone) {
        if (!mGraph.CanClearStone(stone)) return;
        const TileKind kind = mGraph[stone].StoneType;
        const int slot = ClassOf(kind == StoneData::kMarked ? markedKind : kind);
        // After five tiles a class has used up its gains, and 0 + 1 + 1 + 2 - 4 leaves it at 0.
        // Further ones are skipped, which keeps the score at 0 and the index inside the table.
        if (slot < 1 || slot >= std::ssize(freeOfClass) || freeOfClass[slot] == gain.size()) return;
        score += gain[freeOfClass[slot]++];
    });
    return score;
}

// Compares the groups actually started with the accepted range. A complete run can still fail
// here, because `ChooseGroupStarts` may have lowered the wishes or no candidate suited a start.
bool PairPlacer::HasGroupsWithin(CountRange upDown, CountRange leftRight) const {
    if (!upDown.Contains(curUpDownCount)) {
        LogManager::Log("上下压的对数不满足要求！");
        return false;
    }
    if (!leftRight.Contains(curLeftRightCount)) {
        LogManager::Log("左右贴的对数不满足要求！");
        return false;
    }
    return true;
}

// 12 groups at 30 percent give 3.6, cut to 3, and so a range of 2 to 4. 20 groups at 42 percent
// give a centre of 8 and a range of 6 to 10. The low end cannot fall below 0, since the smallest
// centre with a margin is 1.
CountRange PairPlacer::GroupRange(int typeCount4, int percent) {
    constexpr int kWideFrom = 8;
    const int centre = static_cast<int>(static_cast<float>(typeCount4 * percent) * 0.01f);
    if (centre <= 0) return {0, 0};
    const int margin = centre >= kWideFrom ? 2 : 1;
    return {centre - margin, centre + margin};
}

}  // namespace TileGame::Scripts
