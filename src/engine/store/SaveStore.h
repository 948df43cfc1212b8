/// Typed values under text keys, kept in JSON files of the data folder (see Record.h for the types).
///
/// Every save replaces its file in one step and keeps the previous version as a backup. A damaged file
/// is set aside, never overwritten, and its backup is used. A save counts as made once it is on the disk.
/// The saves are written on a thread of their own, in the order in which they are made, except while the
/// application pauses or quits, when they are written at once. Without a data folder the values live in
/// memory only. Main thread only.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/store/Record.h"

namespace engine {

struct SaveSettings {
    std::string path = "/SaveFile";  ///< Follows the data folder.
    std::string password;            ///< The file is encrypted unless this is empty.
};

namespace SaveStore {

bool KeyExists(std::string_view key, const SaveSettings& settings = {});
/// Writes the key's file, keeping its other keys. A failure is reported and leaves the old file whole;
/// the value stays in memory and goes out with the next write. False when it is known at once that the
/// value could not be written, which is only while the application pauses or quits.
bool SaveValue(std::string_view key, Value value, const SaveSettings& settings = {});
bool DeleteKey(std::string_view key, const SaveSettings& settings = {});
/// Hands the stored value to `read`, which marks it as damaged by throwing `DataError`; the backup's
/// value is tried next. False when the key is absent or neither could be read.
bool LoadValue(std::string_view key, const std::function<void(const Value&)>& read,
               const SaveSettings& settings = {});

/// Tries again, at once, to write what could not be written.
void Sync();
/// Waits until the saves made so far have been written, or have failed.
void Wait();

/// Holds back the writes made while it lives, then makes them as one: a process that is ended at any
/// moment leaves all of them or none. The new contents go to one journal file first; once it is in place
/// they count as written, and what a file lacks of them is put there at the next start. A journal that
/// cannot be written keeps the writes held back; one whose files cannot all be written is kept and
/// completed at the next save, pause, quit or start, and the saves made until then wait for it.
/// Transactions may nest; the outermost one writes.
///
/// One that ends by an exception, or is given up, writes nothing: the store's files in memory are put back
/// as they were when the outermost transaction began, and the outermost one, given up with it, writes
/// nothing either. Records kept elsewhere in memory are their owners' to put back.
class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Ends it, when its scope ends, as if by an exception.
    void GiveUp();

private:
    int mExceptions = std::uncaught_exceptions();  ///< Those under way when it began.
    bool mGivenUp = false;
};

template <class T>
bool Save(std::string_view key, const T& value, const SaveSettings& settings = {}) {
    return SaveValue(key, ToValue(value), settings);
}

/// Fields that the stored record lacks keep their values. A record that `possible` refuses counts as
/// damaged, like one that cannot be read, and the backup's is tried. False leaves `target` untouched.
template <class T>
bool LoadInto(std::string_view key, T& target, const SaveSettings& settings = {},
              const std::function<bool(const T&)>& possible = {}) {
    const auto read = [&](const Value& stored) {
        T loaded = target;
        FromValue(stored, loaded);
        if (possible && !possible(loaded)) throw DataError("it holds what no game can have written");
        target = std::move(loaded);
    };
    return LoadValue(key, read, settings);
}

template <class T>
T Load(std::string_view key, T fallback = {}, const SaveSettings& settings = {}) {
    LoadInto(key, fallback, settings);
    return fallback;
}

}  // namespace SaveStore
}  // namespace engine
