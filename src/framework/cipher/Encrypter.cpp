#include "framework/cipher/Encrypter.h"

#include "engine/core/Settings.h"
#include "engine/crypto/Crypto.h"
#include "framework/utils/StringTool.h"

namespace Corvane {

Encrypter::Encrypter() {
    constexpr size_t kKeyBytes = 8;
    const Value& key = Settings::Get("cipher.desKey");
    encryptKey = key.AsString();
    if (encryptKey.size() != kKeyBytes) key.Fail("the DES key must have 8 ASCII characters");
}

std::string Encrypter::DESEncrypt(std::string_view text) const {
    return Crypto::ToBase64(Crypto::DesEncrypt(text, encryptKey, encryptKey));
}

std::string Encrypter::DESDecrypt(std::string_view base64) const {
    return StringTool::Bytes2Str(Crypto::DesDecrypt(Crypto::FromBase64(base64), encryptKey, encryptKey));
}

}  // namespace Corvane
