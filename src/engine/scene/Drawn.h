/// A public field of a component whose value is drawn. Setting it to another value counts as a change of
/// the drawn scene (`DrawnScene`); it reads as its value, and its value can only be changed through it, so
/// that no change goes uncounted.
///
///     Color color;        // Drawn<Color> color;
///     label.color = kRed; // Counted.
///     label.color->a;     // Read through ->, or Get().
///     label.color.Edit().a = 0.5f;  // Counted, whatever is done with the reference.
///
/// A pointer reads through `->` only: what a drawn pointer points to is either shared as `const`, as sprites
/// and font materials are, or counts its own changes, as a texture does.
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "engine/scene/DrawnScene.h"

namespace engine {

template <class T>
class Drawn {
public:
    Drawn() = default;
    Drawn(T value) : mValue(std::move(value)) {}  // NOLINT(google-explicit-constructor): a field's default.
    Drawn(const Drawn&) = default;
    Drawn& operator=(const Drawn& other) { return *this = other.mValue; }

    Drawn& operator=(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (mValue == value) return *this;
        }
        mValue = std::move(value);
        DrawnScene::Changed();
        return *this;
    }

    const T& Get() const { return mValue; }
    /// For a pointer or an optional, whether it holds one.
    explicit operator bool() const requires std::is_class_v<T> && std::constructible_from<bool, const T&> {
        return static_cast<bool>(mValue);
    }
    friend bool operator==(const Drawn& drawn, const T& value) requires std::equality_comparable<T> {
        return drawn.mValue == value;
    }
    operator const T&() const { return mValue; }  // NOLINT(google-explicit-constructor)
    /// Members of the value; for a pointer, of what it points to.
    decltype(auto) operator->() const {
        if constexpr (requires { mValue.operator->(); }) {
            return mValue.operator->();
        } else {
            return &mValue;
        }
    }
    /// For printing, as in a test's message.
    template <class Stream>
    friend decltype(auto) operator<<(Stream& out, const Drawn& drawn) requires requires {
        out << drawn.mValue;
    }
    { return out << drawn.mValue; }
    /// What a pointer points to.
    decltype(auto) operator*() const requires requires(const T& value) { *value; }
    { return *mValue; }
    /// The value to change in place; counted as changed.
    T& Edit() {
        DrawnScene::Changed();
        return mValue;
    }

private:
    T mValue{};
};

}  // namespace engine
