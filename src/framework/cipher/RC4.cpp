/*
 * Applies the RC4 cipher to raw bytes or to text. The key shuffles a table of the 256 byte values,
 * and the stream drawn from that table is XORed onto the data, so a second run with the same key
 * restores it and both directions share one path. The text forms first reduce key and text to
 * ASCII, and carry the cipher bytes as Base64.
 */
#include "framework/cipher/RC4.h"

#include <array>
#include <numeric>
#include <stdexcept>

#include "engine/crypto/Crypto.h"

namespace Corvane::Tools::RC4 {
namespace {

using Bytes = std::vector<uint8_t>;
/// A permutation of the byte values. Its indices are bytes too, so they wrap by themselves.
using State = std::array<uint8_t, 256>;

constexpr uint8_t kLastAscii = 0x7F;

State EncryptInitalize(std::span<const uint8_t> key) {
    if (key.empty()) throw std::invalid_argument("RC4: the key is empty");
    State state;
    std::iota(state.begin(), state.end(), uint8_t{0});
    uint8_t j = 0;
    // A short key repeats, and key bytes past the 256th have no effect. The index j wraps modulo
    // 256, so 250 + 10 gives 4.
    for (size_t i = 0; i < state.size(); ++i) {
        j += state[i] + key[i % key.size()];
        std::swap(state[i], state[j]);
    }
    return state;
}

Bytes EncryptOutput(State state, std::span<const uint8_t> data) {
    Bytes output(data.begin(), data.end());
    uint8_t i = 0;
    uint8_t j = 0;
    for (uint8_t& byte : output) {
        j += state[++i];
        std::swap(state[i], state[j]);
        byte ^= state[static_cast<uint8_t>(state[i] + state[j])];
    }
    return output;
}

Bytes ToAscii(std::string_view text) {
    Bytes ascii;
    for (const uint8_t byte : text) {
        // Skipping UTF-8 continuation bytes leaves one "?" for a whole character: C3 A9 gives "?"
        // for C3 and nothing for A9.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) ascii.push_back(byte > kLastAscii ? '?' : byte);
    }
    return ascii;
}

}  // namespace

std::string Encrypt(std::string_view key, std::string_view text) {
    const Bytes cipher = Encrypt(ToAscii(key), ToAscii(text));
    return Crypto::ToBase64(std::string(cipher.begin(), cipher.end()));
}

std::string Decrypt(std::string_view key, std::string_view base64) {
    const std::string cipher = Crypto::FromBase64(base64);
    std::string text;
    for (const uint8_t byte : Decrypt(ToAscii(key), Bytes(cipher.begin(), cipher.end()))) {
        text += byte > kLastAscii ? '?' : static_cast<char>(byte);
    }
    return text;
}

Bytes Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> data) {
    return EncryptOutput(EncryptInitalize(key), data);
}

Bytes Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> data) {
    return Encrypt(key, data);
}

}  // namespace Corvane::Tools::RC4
