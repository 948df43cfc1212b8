/*
 * Wraps mbedTLS so that callers pass and receive strings of raw bytes and see failures as
 * DataError. The DES and AES functions share RunCbc, which pads, runs and trims in one call. The
 * password functions store the IV in front of the ciphertext and also use it as the salt, so
 * decryption can read it back and derive the same key before it runs the cipher.
 */
#include "engine/crypto/Crypto.h"

#include <fmt/core.h>
#include <mbedtls/base64.h>
#include <mbedtls/cipher.h>
#include <mbedtls/md.h>
#include <mbedtls/pkcs5.h>
#include <unistd.h>

#include <climits>

#include "engine/core/Value.h"

namespace engine::Crypto {
namespace {

constexpr size_t kAesBlockBytes = 16;
constexpr size_t kAesKeyBytes = 16;
// Encryption and decryption must agree on this count: data written with another one yields a
// different key and cannot be read.
constexpr unsigned kKeyIterations = 100;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// The string must already have its full size, since the library writes into it and cannot make it
// grow.
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// The library calls checked here, and getentropy, return 0 on success.
void Check(int status, const char* failure) {
    if (status != 0) throw DataError(failure);
}

/// Pairs the set-up of a library context with its clean-up.
template <class Context, void (*Init)(Context*), void (*Free)(Context*)>
struct Scoped : Context {
    // Initialising first means the destructor can free the context even when a later Check throws
    // halfway through the set-up.
    Scoped() { Init(this); }
    // A copy would free the same internals a second time.
    Scoped(const Scoped&) = delete;
    ~Scoped() { Free(this); }
};

std::string RunCbc(mbedtls_cipher_type_t type, mbedtls_operation_t operation, std::string_view input,
                   std::string_view key, std::string_view iv) {
    Scoped<mbedtls_cipher_context_t, mbedtls_cipher_init, mbedtls_cipher_free> cipher;
    Check(mbedtls_cipher_setup(&cipher, mbedtls_cipher_info_from_type(type)), "the cipher is not available");
    // The library counts key lengths in bits: 8 bytes are passed as 64, 16 bytes as 128. The
    // set-up must come first, as it tells the context which cipher the key is for.
    Check(mbedtls_cipher_setkey(&cipher, In(key), static_cast<int>(key.size() * CHAR_BIT), operation),
          "the key has the wrong length");
    Check(mbedtls_cipher_set_padding_mode(&cipher, MBEDTLS_PADDING_PKCS7), "the padding is not available");

    // Padding adds between one byte and a whole block. With AES, 20 bytes of input get a buffer of
    // 36, of which 32 are used and the rest is cut off below.
    std::string output(input.size() + MBEDTLS_MAX_BLOCK_LENGTH, '\0');
    size_t length = 0;
    Check(mbedtls_cipher_crypt(&cipher, In(iv), iv.size(), In(input), input.size(), Out(output), &length),
          "wrong key or damaged ciphertext");
    output.resize(length);
    return output;
}

std::string DeriveKey(std::string_view password, std::string_view salt) {
    Scoped<mbedtls_md_context_t, mbedtls_md_init, mbedtls_md_free> hmac;
    // The final 1 asks for the HMAC buffers, which PBKDF2 needs.
    Check(mbedtls_md_setup(&hmac, mbedtls_md_info_from_type(MBEDTLS_MD_SHA1), 1), "SHA-1 is not available");
    std::string key(kAesKeyBytes, '\0');
    Check(mbedtls_pkcs5_pbkdf2_hmac(&hmac, In(password), password.size(), In(salt), salt.size(),
                                    kKeyIterations, kAesKeyBytes, Out(key)),
          "the key cannot be derived");
    return key;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    size_t length = 0;
    // The measured length includes a terminating zero, which the second call leaves out of its
    // count: three bytes measure 5 and then give 4 digits. This call reports a buffer that is too
    // small, so its status is not checked.
    mbedtls_base64_encode(nullptr, 0, &length, In(bytes), bytes.size());  // Only measures.
    std::string text(length, '\0');
    Check(mbedtls_base64_encode(Out(text), text.size(), &length, In(bytes), bytes.size()), "too long");
    text.resize(length);
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // The library would silently drop an incomplete last group.
    if (digits.size() % 4 != 0) throw DataError("not Base64");
    // Ample room, as four digits hold at most three bytes: "QUI=" gets 4 bytes and is trimmed to
    // the 2 of "AB".
    std::string bytes(digits.size(), '\0');
    size_t length = 0;
    Check(mbedtls_base64_decode(Out(bytes), bytes.size(), &length, In(digits), digits.size()), "not Base64");
    bytes.resize(length);
    return bytes;
}

std::string Md5Hex(std::string_view bytes) {
    const mbedtls_md_info_t* md5 = mbedtls_md_info_from_type(MBEDTLS_MD_MD5);
    std::string digest(mbedtls_md_get_size(md5), '\0');
    Check(mbedtls_md(md5, In(bytes), bytes.size(), Out(digest)), "MD5 is not available");
    std::string hex;
    // Going through unsigned char keeps bytes from 0x80 up positive, and the padding to two digits
    // turns 0x0a into "0a".
    for (const unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunCbc(MBEDTLS_CIPHER_DES_CBC, MBEDTLS_ENCRYPT, plain, key, iv);
}

std::string DesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunCbc(MBEDTLS_CIPHER_DES_CBC, MBEDTLS_DECRYPT, cipher, key, iv);
}

std::string EncryptWithPassword(std::string_view plain, std::string_view password) {
    // From the system rather than `Random`: an IV must not follow from a seed, nor saving change a deal.
    std::string iv(kAesBlockBytes, '\0');
    Check(getentropy(iv.data(), iv.size()), "no random bytes are available");
    // Five bytes of plain text give 32 bytes: 16 of IV and one padded block.
    return iv + RunCbc(MBEDTLS_CIPHER_AES_128_CBC, MBEDTLS_ENCRYPT, plain, DeriveKey(password, iv), iv);
}

std::string DecryptWithPassword(std::string_view bytes, std::string_view password) {
    // Even an empty text encrypts to a full block of padding, so something must follow the IV.
    if (bytes.size() <= kAesBlockBytes) throw DataError("the ciphertext is cut short");
    const std::string_view iv = bytes.substr(0, kAesBlockBytes);
    return RunCbc(MBEDTLS_CIPHER_AES_128_CBC, MBEDTLS_DECRYPT, bytes.substr(kAesBlockBytes),
                  DeriveKey(password, iv), iv);
}

}  // namespace engine::Crypto
