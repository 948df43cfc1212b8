/// A digest of everything that a result depends on, under which the result is cached.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace content {

class Key {
public:
    Key() = default;
    Key(std::initializer_list<std::string_view> parts);

    Key& Add(std::string_view part);
    /// This key with one more part.
    Key With(std::string_view part) const { return Key(*this).Add(part); }

    /// Hexadecimal.
    const std::string& Text() const { return mText; }

private:
    std::string mText;
};

}  // namespace content
