/*
 * Keeps `mRequirers` in step with `refCount`: each entry stands for one count, and both change
 * together.
 */
#include "assets/Reference.h"

#include <algorithm>

namespace brevan {

void Reference::Require(Owner holder) {
    mRequirers.push_back(std::move(holder));
    Retain();
}

void Reference::Dequire(const Owner& holder) {
    const auto found = std::find(mRequirers.begin(), mRequirers.end(), holder);
    if (found == mRequirers.end()) return;
    // Only one entry goes, so a holder that required twice must dequire twice.
    mRequirers.erase(found);
    Release();
}

bool Reference::IsUnused() {
    refCount -=
        static_cast<int>(std::erase_if(mRequirers, [](const Owner& holder) { return !holder.Alive(); }));
    return refCount < 1;
}

}  // namespace brevan
