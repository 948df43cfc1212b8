/*
 * Turns the keys of maps into texts and back.
 */
#include "engine/store/Record.h"

#include <charconv>

namespace engine::MapKey {

std::string Write(int key) {
    return std::to_string(key);
}

std::string Write(const std::string& key) {
    return key;
}

void Read(const std::string& text, int& key) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, key);
    // The whole text must be used up: "-12" reads, while "", "12a" or a number too big for int
    // throws.
    if (error != std::errc() || stop != end) throw DataError("expected a number as the key");
}

void Read(const std::string& text, std::string& key) {
    key = text;
}

}  // namespace engine::MapKey
