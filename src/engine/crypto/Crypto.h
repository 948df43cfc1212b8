/// Cryptographic primitives over raw bytes. Input that cannot be decoded throws `DataError`.
#pragma once

#include <string>
#include <string_view>

namespace engine::Crypto {

std::string ToBase64(std::string_view bytes);
/// White space is passed over.
std::string FromBase64(std::string_view text);

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

// DES in CBC mode with PKCS #7 padding; key and IV are 8 bytes each.
std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string DesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// A random 16-byte IV followed by AES-128 in CBC mode with PKCS #7 padding. The key comes from the password
// through PBKDF2 (HMAC-SHA1, 100 iterations) salted with the IV.
std::string EncryptWithPassword(std::string_view plain, std::string_view password);
std::string DecryptWithPassword(std::string_view bytes, std::string_view password);

}  // namespace engine::Crypto
