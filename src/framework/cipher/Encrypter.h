/// Enciphers texts for the game server: DES in CBC mode, written as Base64.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/Namespaces.h"

namespace Corvane {

class Encrypter {
public:
    /// Takes the key from the settings; throws unless it is 8 bytes long.
    Encrypter();

    std::string Encrypt(std::string_view text) const { return DESEncrypt(text); }
    std::string Decrypt(std::string_view base64) const { return DESDecrypt(base64); }

    std::string DESEncrypt(std::string_view text) const;
    /// Throws `DataError` for bad Base64, length or padding.
    std::string DESDecrypt(std::string_view base64) const;

private:
    std::string encryptKey;  ///< Both the key and the initialisation vector.
};

}  // namespace Corvane
