/// Values at given times, as animator states and skeletal animations hold them.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/scene/Fields.h"

namespace engine {

/// In templates a list of `[time, value]` or `[time, value, ease]`, in order of time. The ease shapes
/// the way to its key and is in-out-sine unless given. Flags and sprites switch at their keys.
template <class T>
struct Keyframes {
    struct Key {
        float time = 0.0f;
        T value{};
        Ease ease = Ease::InOutSine;
    };
    std::vector<Key> keys;

    float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }

    /// None without keys. Before the first key and after the last, that key's value.
    std::optional<T> At(float time) const {
        if (keys.empty()) return std::nullopt;
        size_t next = 0;
        while (next < keys.size() && keys[next].time <= time) ++next;
        if (next == 0) return keys.front().value;
        const Key& from = keys[next - 1];
        if constexpr (!std::is_same_v<T, bool> && requires(T value) { value * 1.0f; }) {
            if (next < keys.size()) {
                const Key& to = keys[next];
                return Lerp(from.value, to.value,
                            Evaluate(to.ease, (time - from.time) / (to.time - from.time)));
            }
        }
        return from.value;
    }
};

template <class T>
void ReadField(const Value& value, Keyframes<T>& out) {
    out.keys.clear();
    for (const Value& item : value.AsList()) {
        const Value::List& parts = item.AsList();
        if (parts.size() != 2 && parts.size() != 3)
            item.Fail("expected [time, value] or [time, value, ease]");
        typename Keyframes<T>::Key key{.time = parts[0].AsFloat()};
        if (key.time < out.EndTime()) item.Fail("keys must be in order of time");
        ReadField(parts[1], key.value);
        if (parts.size() == 3) ReadField(parts[2], key.ease);
        out.keys.push_back(std::move(key));
    }
}

}  // namespace engine
