#include "platform/sdk/Journal.h"

#include <map>

#include "platform/sdk/SdkThread.h"

namespace platform {

Journal& Journal::Of(std::string_view service) {
    static std::map<std::string, Journal> journals;
    // Creates the journal on first use; map nodes never move, so the returned reference stays
    // valid as services are added.
    return journals[std::string(service)];
}

void Journal::Add(std::string kind, engine::Value::Map fields) {
    if (mEntries.size() == kCapacity) mEntries.pop_front();
    mEntries.push_back({std::move(kind), std::move(fields), SdkThread::Now()});
}

std::vector<Journal::Entry> Journal::Find(std::string_view kind) const {
    std::vector<Entry> matches;
    for (const Entry& entry : mEntries) {
        if (entry.kind == kind) matches.push_back(entry);
    }
    return matches;
}

}  // namespace platform
