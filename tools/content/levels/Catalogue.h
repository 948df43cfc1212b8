/// Every good board that the motifs give, handed out by size so that no board comes twice and the
/// motifs take turns.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/levels/Motif.h"
#include "engine/core/Random.h"

namespace content {

struct Board {
    std::string motif;
    Shape shape;
};

class Catalogue {
public:
    explicit Catalogue(std::vector<Motif> motifs);

    /// A board of `tileCount` tiles, of a motif that has not been taken lately.
    /// Throws `DataError` when the motifs have run dry.
    Board Take(int tileCount);

private:
    struct Shelf {
        Motif motif;
        std::map<int, std::vector<uint64_t>> seedsByTileCount;
    };

    std::vector<Shelf> mShelves;  ///< The motif taken longest ago comes first.
    engine::Random mRandom{1};
};

}  // namespace content
