/// What a stand-in was asked to do, kept in memory in place of sending it anywhere. Main thread only.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace platform {

class Journal {
public:
    /// The oldest entry makes room beyond this.
    static constexpr size_t kCapacity = 512;

    struct Entry {
        std::string kind;
        engine::Value fields;
        double time = 0.0;  ///< By `SdkThread::Now`.
    };

    /// The journal of a service such as "adjust" or "max".
    static Journal& Of(std::string_view service);

    void Add(std::string kind, engine::Value::Map fields = {});
    /// The entries of one kind, oldest first.
    std::vector<Entry> Find(std::string_view kind) const;
    void Clear() { mEntries.clear(); }

private:
    std::deque<Entry> mEntries;
};

}  // namespace platform
