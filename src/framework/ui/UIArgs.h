/// The loosely typed arguments handed to a window: `window.Refresh({bundle, "shop"})`.
#pragma once

#include <any>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Corvane::UI {

class UIArgs {
public:
    UIArgs() = default;
    /// Any text is kept as `std::string`. Wrap a lambda in `Action` so that the window can find it.
    UIArgs(std::initializer_list<std::any> values);

    std::size_t Size() const { return mValues.size(); }
    bool Empty() const { return mValues.empty(); }

    /// None when the argument is absent or of another type.
    template <class T>
    const T* Find(std::size_t index) const {
        return index < mValues.size() ? std::any_cast<T>(&mValues[index]) : nullptr;
    }
    template <class T>
    T Get(std::size_t index, T fallback = {}) const {
        const T* value = Find<T>(index);
        return value ? *value : fallback;
    }

private:
    std::vector<std::any> mValues;
};

}  // namespace Corvane::UI
