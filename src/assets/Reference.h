/// A count of holders. Whatever nobody holds is unloaded by `Assets`.
#pragma once

#include <vector>

#include "engine/core/Lifetime.h"
#include "framework/core/Namespaces.h"

namespace brevan {

class Reference {
public:
    virtual ~Reference() = default;

    int refCount = 0;

    void Retain() { ++refCount; }
    /// Never refuses: the count may fall below 0.
    void Release() { --refCount; }

    /// Holds one count for as long as `holder` lives, or until `Dequire`.
    void Require(Owner holder);
    void Dequire(const Owner& holder);
    /// Gives back the counts of destroyed requirers first.
    bool IsUnused();

private:
    std::vector<Owner> mRequirers;
};

}  // namespace brevan
