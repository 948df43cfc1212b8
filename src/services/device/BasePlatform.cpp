/*
 * Supplies the shared platform object and the default behaviour behind its virtual methods.
 * Callers go through Instance, which makes an AndroidPlatform, so an override there wins over the
 * version here. Apart from RateUs, which also opens the store address, and GetUdid, which mixes
 * random bytes with the clock, the defaults just log and ignore their arguments.
 */
#include "services/device/BasePlatform.h"

#include <array>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "framework/core/LogManager.h"
#include "services/device/AndroidPlatform.h"

namespace Corvane {
namespace {

constexpr int64_t kSecondsFromYearOneTo1970 = 62'135'596'800;
constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr int64_t kTicksPerMillisecond = 10'000;

/// The bytes of a random (version 4) GUID.
std::array<uint8_t, 16> NewGuid() {
    std::array<uint8_t, 16> bytes{};
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(Random::Shared()());
    // Only the upper four bits change, so 0xAB becomes 0x4B. Index 7 fits the GUID layout that
    // stores the third group low byte first.
    bytes[7] = (bytes[7] & 0x0f) | 0x40;  // The version.
    bytes[8] = (bytes[8] & 0x3f) | 0x80;  // The variant.
    return bytes;
}

/// Local time in units of 100 ns since 1 January of the year 1.
uint64_t LocalTicks() {
    const int64_t shift = kSecondsFromYearOneTo1970 + Clock::UtcOffset(Clock::UnixSeconds());
    // The offset joins the sum in seconds, before scaling. With an offset of 3600, Unix time 0
    // gives 621'356'004'000'000'000, which still fits int64_t.
    return (Clock::UnixMilliseconds() + shift * kMillisecondsPerSecond) * kTicksPerMillisecond;
}

}  // namespace

BasePlatform& BasePlatform::Instance() {
    // Never deleted, so references handed out stay valid until the process ends.
    static BasePlatform* const instance = new AndroidPlatform;
    instance->Init();
    return *instance;
}

void BasePlatform::Init() {
    LogManager::Log("BasePlatform Init...");
}

void BasePlatform::SendMail(const std::string& /*email*/, const std::string& /*subject*/,
                            const std::string& /*body*/) {
    LogManager::Log("BasePlatform SendMail...");
}

void BasePlatform::Vibrate() {
    LogManager::Log("BasePlatform Vibrate...");
}

void BasePlatform::Share(const std::string& /*url*/, const std::string& /*title*/,
                         const std::string& /*encodedData*/) {
    LogManager::Log("BasePlatform Share...");
}

void BasePlatform::RateUs(const std::string& storeUrl) {
    LogManager::Log("BasePlatform RateUs...");
    Application::Instance().openUrl(storeUrl);
}

void BasePlatform::AddNoti(const std::string& /*title*/, const std::string& /*desc*/) {
    LogManager::Log("BasePlatform AddNoti...");
}

void BasePlatform::RemoveNoti() {
    LogManager::Log("BasePlatform RemoveNoti...");
}

std::string BasePlatform::GetUdid() const {
    uint64_t product = 1;
    // Adding one keeps a zero byte from wiping out the product. Sixteen factors of up to 256 can
    // exceed 64 bits; unsigned arithmetic then wraps, as does the subtraction below, so the text
    // has at most 16 digits.
    for (const uint8_t byte : NewGuid()) product *= byte + 1u;
    return fmt::format("{:x}", product - LocalTicks());
}

}  // namespace Corvane
