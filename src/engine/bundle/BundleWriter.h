/// Collects assets and lays them out as a bundle.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class BundleWriter {
public:
    /// `name` is a bare file name; a second asset of the same name throws `DataError`.
    void Add(const std::string& name, std::string_view type, std::string_view payload);
    /// The same for a payload that has been through `BundleFormat::Pack`.
    void AddPacked(const std::string& name, std::string_view type, std::string frame);

    /// The same assets give the same bytes, in whatever order they were added.
    std::string Bytes() const;

private:
    struct Entry {
        std::string type;
        std::string frame;
    };
    std::map<std::string, Entry> mEntries;
};

}  // namespace engine
