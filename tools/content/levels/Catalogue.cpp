#include "content/levels/Catalogue.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_set>

namespace content {
namespace {

constexpr int kGrowthsPerMotif = 3000;
constexpr float kLeastScale = 0.65f;
/// A motif rests for this many boards after its turn.
constexpr int kRestingMotifs = 12;
/// The next motif is one of those that have waited longest, so that their order does not repeat.
constexpr size_t kMotifsInTurn = 6;

/// Stones with no other stone of their layer against them; more than a few look like litter.
int CountStrays(const Shape::Layer& layer) {
    return static_cast<int>(std::count_if(layer.begin(), layer.end(), [&](Spot a) {
        return std::none_of(layer.begin(), layer.end(), [&](Spot b) {
            const int dx = std::abs(a.x - b.x);
            const int dy = std::abs(a.y - b.y);
            return std::max(dx, dy) == kTileSpan && std::min(dx, dy) < kTileSpan;
        });
    }));
}

/// A board should rise like a hill: a sheer block hides its tiles and shows no relief.
bool Tapers(const Shape& shape) {
    const auto& layers = shape.layers;
    int repeats = 0;
    for (size_t layer = 1; layer < layers.size(); ++layer) {
        if (layers[layer].size() != layers[layer - 1].size()) continue;
        if (++repeats > 1 || layer + 1 == layers.size()) return false;
    }
    return 2 * layers.back().size() <= layers.front().size();
}

bool IsGood(const Shape& shape) {
    constexpr int kMostStrays = 4;
    constexpr int kLeastUpperPercent = 30;
    const int tileCount = shape.TileCount();
    const int upperCount = tileCount - static_cast<int>(shape.layers.front().size());
    return tileCount % 2 == 0 && 100 * upperCount >= kLeastUpperPercent * tileCount && Tapers(shape) &&
           shape.FitScale() >= kLeastScale &&
           std::all_of(shape.layers.begin() + 1, shape.layers.end(),
                       [](const Shape::Layer& layer) { return CountStrays(layer) <= kMostStrays; });
}

}  // namespace

Catalogue::Catalogue(std::vector<Motif> motifs) {
    std::unordered_set<uint64_t> seen;
    for (Motif& motif : motifs) {
        Shelf shelf{std::move(motif)};
        for (int growth = 0; growth < kGrowthsPerMotif; ++growth) {
            const uint64_t seed = mRandom();
            const Shape shape = shelf.motif.Grow(seed);
            if (seen.insert(shape.Fingerprint()).second && IsGood(shape)) {
                shelf.seedsByTileCount[shape.TileCount()].push_back(seed);
            }
        }
        mShelves.insert(mShelves.begin() + mRandom.Range(0, static_cast<int>(mShelves.size()) + 1),
                        std::move(shelf));
    }
}

Board Catalogue::Take(int tileCount) {
    struct Offer {
        int shelf;
        std::vector<uint64_t>* seeds;
    };
    std::vector<Offer> offers;
    for (int shelf = 0; shelf + kRestingMotifs < std::ssize(mShelves) && offers.size() < kMotifsInTurn;
         ++shelf) {
        auto& stock = mShelves[shelf].seedsByTileCount;
        if (const auto exact = stock.find(tileCount); exact != stock.end() && !exact->second.empty()) {
            offers.push_back({shelf, &exact->second});
        }
    }
    if (offers.empty())
        throw engine::DataError(fmt::format("the motifs give no more boards of {} tiles", tileCount));

    const Offer offer = offers[mRandom.Range(0, static_cast<int>(offers.size()))];
    // The seeds found first are those of the likeliest, plainest growths.
    const uint64_t seed = offer.seeds->front();
    offer.seeds->erase(offer.seeds->begin());
    std::rotate(mShelves.begin() + offer.shelf, mShelves.begin() + offer.shelf + 1, mShelves.end());

    const Motif& motif = mShelves.back().motif;
    return {motif.Name(), motif.Grow(seed)};
}

}  // namespace content
