/*
 * Builds the list of tile kinds for a deal in four steps: it chooses distinct kinds, gives each
 * two or four tiles, breaks some fours into pairs, and writes the groups out one after another.
 * Group sizes stay even throughout, so each pair begins at an even index of the list. The
 * placeholders for seasons and flowers stay single kinds until the last step, where `AppendGroup`
 * replaces them with faces.
 */
#include "game/levels/KindList.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "framework/constants/ConstDefine.h"
#include "framework/core/LogManager.h"
#include "framework/utils/CommonUtils.h"
#include "framework/utils/CorvaneAPIExtension.h"

namespace TileGame::Scripts::KindList {
namespace {

constexpr int kSuitLength = 9;
constexpr int kSuitKinds = 3 * kSuitLength;
constexpr float kSpecialShare = 0.2f;

struct Group {
    TileKind kind;
    int count;
};

TileKinds KindRange(int first, int last) {
    TileKinds kinds(last - first + 1);
    std::iota(kinds.begin(), kinds.end(), static_cast<TileKind>(first));
    return kinds;
}

TileKinds DrawDistinct(TileKinds pool, int count) {
    TileKinds drawn;
    // The pool may run out first, so the result can be shorter than `count`; `ChooseKinds` then
    // logs it.
    while (std::ssize(drawn) < count && !pool.empty()) {
        drawn.push_back(CorvaneAPIExtension::GetRandom(pool));
        std::erase(pool, drawn.back());
    }
    return drawn;
}

/// Shuffled suit kinds, with about a fifth of special kinds spread evenly between them.
TileKinds ChooseKinds(int kindCount, int kindLimit) {
    // 12 kinds make 2 special and 10 suit kinds. At 40, only 27 suit kinds exist, so 13 must be
    // special.
    const int suitCount = std::min(kindCount - static_cast<int>(kindCount * kSpecialShare), kSuitKinds);
    const int specialCount = kindCount - suitCount;

    TileKinds kinds = KindRange(1, kSuitKinds);
    if (suitCount < kSuitKinds) kinds = DrawDistinct(kinds, suitCount);
    CorvaneAPIExtension::Shuffle(kinds);

    const int step = suitCount / (specialCount + 1);
    // Goes from back to front, so an insertion does not shift the places still to come. With 10
    // suit kinds and 2 specials the step is 3 and the places are 7 and 4.
    int position = suitCount;
    for (const TileKind special : DrawDistinct(KindRange(kSuitKinds + 1, kindLimit), specialCount)) {
        position -= step;
        kinds.insert(kinds.begin() + position, special);
    }
    if (std::ssize(kinds) != kindCount) {
        LogManager::LogError("最后随机选择的麻将种类和总数量不同，需要检查算法错误！！");
    }
    return kinds;
}

std::vector<Group> AssignCounts(const TileKinds& kinds, int twosLeft, int foursLeft) {
    std::vector<Group> groups;
    for (const TileKind kind : kinds) {
        // Tosses about evenly until one size is used up; the remaining kinds take the other, so
        // the totals come out exactly.
        const bool isFour = foursLeft > 0 && (twosLeft <= 0 || CommonUtils::GetRandom(0, 100) >= 50);
        --(isFour ? foursLeft : twosLeft);
        groups.push_back({kind, isFour ? 4 : 2});
    }
    return groups;
}

/// Breaks the last groups of four into two pairs each, at random places.
void SplitGroups(std::vector<Group>& groups, int splitCount) {
    for (int split = 0; split < splitCount; ++split) {
        const auto last = std::find_if(groups.rbegin(), groups.rend(), [](Group g) { return g.count == 4; });
        if (last == groups.rend()) return;
        const Group pair{last->kind, 2};
        // `base()` of a reverse iterator points one past its element, hence the `next`.
        groups.erase(std::next(last).base());
        for (int half = 0; half < 2; ++half) {
            groups.insert(groups.begin() + CommonUtils::GetRandom(0, static_cast<int>(groups.size())), pair);
        }
    }
}

template <class Faces>
TileKind DrawUnusedFace(const Faces& faces, const TileKinds& used) {
    TileKinds unused(faces.begin(), faces.end());
    std::erase_if(unused,
                  [&](TileKind face) { return std::find(used.begin(), used.end(), face) != used.end(); });
    // Once each face is used, the choice starts over from the full set.
    if (unused.empty()) unused.assign(faces.begin(), faces.end());
    return CorvaneAPIExtension::GetRandom(unused);
}

}  // namespace

int KindLimit(int level, bool isDailyLevel) {
    const bool hasSpecials = isDailyLevel || level > ConstDefine::START_SHOW_SPECIAL_MAHJONG_LEVEL;
    return hasSpecials ? ConstDefine::TOTAL_TYPE_COUNT : ConstDefine::TOTAL_NORMAL_TYPE_COUNT;
}

TileKinds GenInitialTypeList(int level, int typeCount2, int typeCount4, const GenLevelConfig& config) {
    const TileKinds kinds = ChooseKinds(typeCount2 + typeCount4, KindLimit(level, config.IsDailyLevel));
    std::vector<Group> groups = AssignCounts(kinds, typeCount2, typeCount4);
    // 7 fours at 30 percent give 210 / 100 = 2 splits. The clamp keeps a percentage outside 0 to
    // 100 from asking for more than there are.
    SplitGroups(groups, std::clamp(typeCount4 * config.SplitPercent / 100, 0, typeCount4));

    TileKinds list;
    list.reserve(2 * typeCount2 + 4 * typeCount4);
    for (const Group& group : groups) AppendGroup(list, group.kind, group.count);
    return list;
}

void AppendGroup(TileKinds& list, TileKind kindClass, int count) {
    for (int tile = 0; tile < count; ++tile) {
        if (kindClass == ConstDefine::SEASON_TYPES_TAKEPLACE) {
            // The growing list is searched for each tile, so a group also avoids the faces it has
            // just added.
            list.push_back(DrawUnusedFace(ConstDefine::SEASONS_TYPES, list));
        } else if (kindClass == ConstDefine::PLANT_TYPES_TAKEPLACE) {
            list.push_back(DrawUnusedFace(ConstDefine::PLANTS_TYPES, list));
        } else {
            list.push_back(kindClass);
        }
    }
}

std::string StoneTypeToStoneName(TileKind kind) {
    static constexpr std::array kSuits = {"饼", "条", "万"};
    static constexpr std::array kHonours = {"东", "西", "南", "北", "中", "发", "白"};
    switch (ClearTypeOf(kind)) {
        case ClearType::Dot:
        case ClearType::Bamboo:
        case ClearType::Char:
            // Kind 14 gives the number 13 % 9 + 1 = 5 and the suit 13 / 9 = 1, so "5条".
            return std::to_string((kind - 1) % kSuitLength + 1) + kSuits[(kind - 1) / kSuitLength];
        case ClearType::Wind:
        case ClearType::Dragon: return kHonours[kind - kSuitKinds - 1];
        case ClearType::Season: return "四季";
        case ClearType::Flower: return "花";
        default: return {};
    }
}

}  // namespace TileGame::Scripts::KindList
