/*
 * Keeps keyed values in memory as one map and stores it whole as JSON, encrypted when there is a
 * password, with a backup beside it. The constructor takes the first source that decodes: the
 * journalled content, the file, then the backup. Save and Delete write at once, while Hold changes
 * memory only, until WriteHeld stores the bytes. mUnwritten remembers a write that did not
 * succeed, and mProtected stops writing altogether.
 */
#include "engine/store/SaveFile.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/crypto/Crypto.h"

namespace engine {
namespace {

// Tries "x.damaged", then "x.damaged2", "x.damaged3" and so on, so an earlier damaged copy is
// kept.
std::string FreeNameForDamaged(const std::string& path) {
    std::string name = path + ".damaged";
    for (int number = 2; Files::Exists(name); ++number) name = fmt::format("{}.damaged{}", path, number);
    return name;
}

}  // namespace

SaveFile::SaveFile(std::string path, std::string password, const std::optional<std::string>& journalled)
    : mPath(std::move(path)), mPassword(std::move(password)) {
    // An empty path means the entries live in memory only.
    if (mPath.empty()) return;
    if (std::optional<Value> entries = journalled ? DecodeJournalled(*journalled) : std::nullopt) {
        mEntries = std::move(*entries);
        // Read now because the first write replaces the backup. The bytes stay undecoded until
        // RecoverKey needs them.
        mFirstBackup = Files::Read(BackupPath());
    } else if (std::optional<Value> entries = ReadEntries(mPath)) {
        mEntries = std::move(*entries);
        mFirstBackup = Files::Read(BackupPath());
    } else if (std::optional<Value> backup = ReadEntries(BackupPath())) {
        Log::Warning("Restoring " + mPath + " from its backup");
        mEntries = std::move(*backup);
        // If the damaged file was moved away or never existed, KeepBackup finds nothing at mPath
        // and leaves the good backup alone.
        Write();
    }
}

// False means that the key is absent or that neither copy of it could be read. The callback may
// run twice, first on the stored value and then on the backup's, so it has to cope with a first
// run that stopped halfway.
bool SaveFile::Load(std::string_view key, const std::function<void(const Value&)>& read) {
    const Value* stored = mEntries.Find(key);
    if (!stored) return false;
    try {
        read(*stored);
        return true;
    } catch (const DataError& failure) {
        if (mPath.empty()) return false;
        // The whole file is set aside before the key is erased, so the bad value survives in that
        // copy while Write makes a new file from the remaining keys.
        SetAside(mPath, fmt::format("{}: {}", key, failure.what()));
    }
    // The other keys are sound and newer than the backup's, so they stay.
    mEntries.Erase(key);
    const bool recovered = RecoverKey(key, read);
    Write();
    return recovered;
}

bool SaveFile::RecoverKey(std::string_view key, const std::function<void(const Value&)>& read) {
    if (!mFirstBackup) return false;
    try {
        const Value backup = Decode(*mFirstBackup);
        const Value* stored = backup.Find(key);
        if (!stored) return false;
        // Read before it is stored, so a backup value that the callback rejects does not enter
        // mEntries.
        read(*stored);
        mEntries.Set(key, *stored);
    } catch (const DataError& failure) {
        SetAside(BackupPath(), fmt::format("{}: {}", key, failure.what()));
        return false;
    }
    Log::Warning(fmt::format("Restoring {} of {} from its backup", key, mPath));
    return true;
}

bool SaveFile::Save(std::string_view key, Value value) {
    // An equal value is not written again, except after a failed write, when the call serves as a
    // retry.
    if (const Value* stored = mEntries.Find(key); stored && *stored == value && !mUnwritten) return true;
    mEntries.Set(key, std::move(value));
    return Write();
}

bool SaveFile::Delete(std::string_view key) {
    // Erase runs in either case. Deleting an absent key succeeds without touching the file, unless
    // a failed write is waiting.
    return mEntries.Erase(key) || mUnwritten ? Write() : true;
}

void SaveFile::Sync() {
    if (mUnwritten) Write();
}

Value SaveFile::Decode(const std::string& bytes) const {
    Value entries =
        Value::FromJson(mPassword.empty() ? bytes : Crypto::DecryptWithPassword(bytes, mPassword));
    // Valid JSON of another kind, such as a list, counts as damage like text that does not parse.
    if (!entries.IsMap()) throw DataError("it holds no keys");
    return entries;
}

std::optional<Value> SaveFile::DecodeJournalled(const std::string& bytes) const {
    try {
        return Decode(bytes);
    } catch (const DataError& failure) {
        Log::Error(fmt::format("The journalled content of {} is damaged ({})", mPath,
                               mPassword.empty() ? failure.what() : "a wrong password or bad content"));
        return std::nullopt;
    }
}

std::optional<Value> SaveFile::ReadEntries(const std::string& path) {
    // A missing file is no damage: nothing is logged or set aside, and the constructor goes on to
    // the backup.
    if (!Files::Exists(path)) return std::nullopt;
    try {
        const std::optional<std::string> bytes = Files::Read(path);
        if (!bytes) throw DataError("it cannot be read");
        return Decode(*bytes);
    } catch (const DataError& failure) {
        SetAside(path, failure.what());
        return std::nullopt;
    }
}

void SaveFile::SetAside(const std::string& path, std::string_view reason) {
    if (!Files::Exists(path)) return;
    // A reason may quote the text, which for an encrypted file is not for the log.
    if (!mPassword.empty()) reason = "a wrong password or bad content";
    const std::string aside = FreeNameForDamaged(path);
    const bool moved = Files::Rename(path, aside);
    // From here on Put refuses to write, so the damaged content left in place is not overwritten.
    if (!moved) mProtected = true;
    Log::Error(
        fmt::format("The save file {} is damaged ({}); {}", path, reason,
                    moved ? "it is set aside as " + aside : "it cannot be moved, so nothing is saved"));
}

// No value means that the key is deleted. Nothing reaches the file until the next Put, which
// clears mHeld.
void SaveFile::Hold(std::string_view key, std::optional<Value> value) {
    if (value) {
        mEntries.Set(key, std::move(*value));
    } else {
        mEntries.Erase(key);
    }
    mHeld = true;
}

bool SaveFile::Unsaved(const std::optional<std::string>& journalled) const {
    if (mPath.empty() || (!mUnwritten && !mHeld)) return false;
    if (!journalled) return true;
    try {
        // Contents are compared, not bytes. A journalled copy that does not decode cannot stand in
        // for the file, so the entries count as unsaved.
        return Decode(*journalled) != mEntries;
    } catch (const DataError&) {
        return true;
    }
}

std::optional<std::string> SaveFile::HeldBytes() const {
    if (!mHeld || mPath.empty() || mProtected) return std::nullopt;
    return Encode();
}

bool SaveFile::WriteHeld(const std::string& bytes, bool reportFailure) {
    // Both ways store the bytes as given, without encoding mEntries again; they differ only in
    // whether a failure is reported as a problem.
    return reportFailure ? Write(bytes) : Put(bytes);
}

// Restores memory only: the file and mUnwritten stay as they are.
void SaveFile::PutBack(Mark mark) {
    mEntries = std::move(mark.entries);
    mHeld = mark.held;
}

/// The file stays in place throughout: the backup is a second name for it until it is replaced.
void SaveFile::KeepBackup(const std::string& path) {
    if (!Files::Exists(path)) return;
    const std::string backup = path + ".bak";
    // The old backup gives up its name first; if it cannot be removed, it simply stays.
    if (Files::Remove(backup)) Files::AddName(path, backup);
}

std::string SaveFile::Encode() const {
    const std::string json = mEntries.ToJson();
    return mPassword.empty() ? json : Crypto::EncryptWithPassword(json, mPassword);
}

bool SaveFile::Write() {
    // Encrypting costs nothing worth saving when the file is to be kept in memory only.
    return Write(mPath.empty() || mProtected ? std::string() : Encode());
}

bool SaveFile::Write(const std::string& bytes) {
    if (Put(bytes)) return true;
    Problems::ReportEachTime(mProtected ? "Not saving over the damaged file " + mPath
                                        : "Cannot write the save file " + mPath);
    return false;
}

bool SaveFile::Put(const std::string& bytes) {
    if (mPath.empty()) return true;
    mHeld = false;
    // Set before the attempt, so a refusal or an exception also leaves the write marked as owed,
    // for Sync or the next Save to retry.
    const bool retrying = std::exchange(mUnwritten, true);
    if (mProtected) return false;
    // A retry keeps the backup made before the first failure, since what that attempt left at
    // mPath may be incomplete.
    if (!retrying) KeepBackup(mPath);
    const bool written = Files::Write(mPath, bytes);
    mUnwritten = !written;
    return written;
}

}  // namespace engine
