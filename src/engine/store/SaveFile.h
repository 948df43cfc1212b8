/// One file of the save store, with its backup. The file is read once; after that, memory is the truth.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

class SaveFile {
public:
    /// With an empty path nothing is read or written; with an empty password nothing is encrypted.
    /// `journalled` is the content that a transaction still to be completed gives the file, and is read in
    /// place of the file's.
    SaveFile(std::string path, std::string password, const std::optional<std::string>& journalled = {});

    bool Has(std::string_view key) const { return mEntries.Find(key) != nullptr; }
    /// See `SaveStore::LoadValue`.
    bool Load(std::string_view key, const std::function<void(const Value&)>& read);
    bool Save(std::string_view key, Value value);
    bool Delete(std::string_view key);
    /// Changes the entries in memory only, for a group of files that are written together.
    void Hold(std::string_view key, std::optional<Value> value);
    /// The file's new content, when `Hold` has changed it and it may be written.
    std::optional<std::string> HeldBytes() const;
    /// The entries as they stand, with whether they are held, so that a transaction given up can put them
    /// back.
    struct Mark {
        Value entries;
        bool held = false;
    };
    Mark Marked() const { return {mEntries, mHeld}; }
    void PutBack(Mark mark);
    /// Writes the held changes, as exactly these bytes. After a failure they stay in memory and go out with
    /// the next write.
    bool WriteHeld(const std::string& bytes, bool reportFailure);
    /// Whether the entries hold changes that neither the file nor `journalled`, the journal's content for
    /// it, holds: changes that would be lost if the game ended now.
    bool Unsaved(const std::optional<std::string>& journalled) const;
    /// Where the file is, or empty for one kept in memory.
    const std::string& Path() const { return mPath; }
    /// Keeps a file's present content as its backup, before it is replaced.
    static void KeepBackup(const std::string& path);
    /// Makes up for a failed write. Every write reaches the disk before it counts as made.
    void Sync();

private:
    std::string BackupPath() const { return mPath + ".bak"; }
    Value Decode(const std::string& bytes) const;
    std::optional<Value> DecodeJournalled(const std::string& bytes) const;
    /// None when the file is missing, or was damaged and has been set aside.
    std::optional<Value> ReadEntries(const std::string& path);
    void SetAside(const std::string& path, std::string_view reason);
    bool RecoverKey(std::string_view key, const std::function<void(const Value&)>& read);
    std::string Encode() const;
    bool Write();
    /// Reports a failure.
    bool Write(const std::string& bytes);
    /// Leaves a failure unreported.
    bool Put(const std::string& bytes);

    std::string mPath;
    std::string mPassword;
    Value mEntries = Value::Map();
    /// The backup as it was found: a key may turn out bad only after writes have replaced that file.
    std::optional<std::string> mFirstBackup;
    bool mUnwritten = false;  ///< The entries differ from the file.
    bool mHeld = false;       ///< They do so on purpose, until `WriteHeld`.
    bool mProtected = false;  ///< A damaged file could not be moved, so nothing may be written.
};

}  // namespace engine
