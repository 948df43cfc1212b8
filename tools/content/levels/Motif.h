/// A hand-drawn figure, and the boards that grow from it by stretching it and piling layers on it.
#pragma once

#include <string>
#include <vector>

#include "content/levels/Drawing.h"

namespace content {

class Motif {
public:
    /// Throws `DataError` for a drawing that is malformed or not symmetric.
    Motif(std::string name, const engine::Value& drawing);

    const std::string& Name() const { return mName; }
    /// The same seed gives the same board. It keeps the figure's symmetry, and every stone rests
    /// wholly on the layer below.
    Shape Grow(uint64_t seed) const;

private:
    std::string mName;
    std::vector<std::vector<DrawnTile>> mFootprints;  ///< The figure in each of its sizes.
};

}  // namespace content
