/// A local stand-in for the attribution service. Everything ends in `Journal::Of("adjust")`.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::Adjust {

enum class Environment { Sandbox, Production };

struct Config {
    std::string appToken;
    Environment environment = Environment::Sandbox;
    bool allowSuppressLog = false;
};

struct Event {
    std::string token;
    std::vector<std::string> callbackParameters{};  ///< Key, value, key, value...
    std::optional<double> revenue{};
    std::string currency{};
    std::string transactionId{};
};

struct AdRevenue {
    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

void Start(const Config& config);
void TrackEvent(const Event& event);
void TrackAdRevenue(const AdRevenue& record);

}  // namespace platform::Adjust
