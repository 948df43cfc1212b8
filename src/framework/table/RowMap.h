/// The rows of one table: found by key, and iterated in the order in which their keys first appeared.
#pragma once

#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace CorvaneTable {

template <class RowType>
class RowMap {
public:
    using Row = RowType;
    using Key = std::remove_cvref_t<decltype(std::declval<Row>().Key())>;

    /// A row whose key is taken replaces the earlier one in its place.
    void Put(Row row) {
        const auto [entry, added] = mPositions.emplace(row.Key(), mRows.size());
        (added ? mRows.emplace_back() : mRows[entry->second]) = std::move(row);
    }

    const Row* Find(const Key& key) const {
        const auto found = mPositions.find(key);
        return found == mPositions.end() ? nullptr : &mRows[found->second];
    }

    size_t size() const { return mRows.size(); }
    bool empty() const { return mRows.empty(); }
    auto begin() const { return mRows.begin(); }
    auto end() const { return mRows.end(); }

private:
    std::vector<Row> mRows;
    std::unordered_map<Key, size_t> mPositions;
};

}  // namespace CorvaneTable
