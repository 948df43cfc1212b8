/*
 * Turns each call into one journal entry for the service, so what would have been tracked can be
 * looked up by kind: start, event or adRevenue. Nothing is kept here between calls, and no call
 * depends on Start having come first.
 */
#include "platform/tracking/Adjust.h"

#include "platform/sdk/Journal.h"

namespace platform::Adjust {
namespace {

using engine::Value;

constexpr std::string_view kService = "adjust";

}  // namespace

void Start(const Config& config) {
    const char* environment = config.environment == Environment::Production ? "Production" : "Sandbox";
    Journal::Of(kService).Add("start",
                              {{"environment", environment}, {"allowSuppressLog", config.allowSuppressLog}});
}

void TrackEvent(const Event& event) {
    Value::Map parameters;
    // Reads the flat list in pairs. Five strings give two parameters and the fifth is left out;
    // comparing key + 1 also keeps an empty list from being read.
    for (size_t key = 0; key + 1 < event.callbackParameters.size(); key += 2) {
        parameters.emplace_back(event.callbackParameters[key], event.callbackParameters[key + 1]);
    }
    // A missing revenue is stored as an empty Value, which keeps it apart from a revenue of 0.
    Journal::Of(kService).Add("event", {{"token", event.token},
                                        {"parameters", std::move(parameters)},
                                        {"revenue", event.revenue ? Value(*event.revenue) : Value()},
                                        {"currency", event.currency},
                                        {"transactionId", event.transactionId}});
}

void TrackAdRevenue(const AdRevenue& record) {
    Journal::Of(kService).Add("adRevenue", {{"source", record.source},
                                            {"revenue", record.revenue},
                                            {"currency", record.currency},
                                            {"network", record.network},
                                            {"unit", record.unit},
                                            {"placement", record.placement}});
}

}  // namespace platform::Adjust
