#include "engine/store/SaveStore.h"

#include <fmt/core.h>
#include <fmt/format.h>
#include <pthread.h>

#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/crypto/Crypto.h"
#include "engine/store/SaveFile.h"

namespace engine::SaveStore {
namespace {

constexpr const char* kJournal = "/SaveJournal";

/// Paths of files, each with its new content.
using Contents = std::map<std::string, std::string>;

/// What a transaction which could not be completed reports, each time that it is tried.
std::string Incomplete(const std::string& journal) {
    return "Cannot complete the saves of " + journal + "; they are kept to be completed later";
}

/// The contents of the journal in the folder: none when there is none, or it cannot be read and is set
/// aside, so that its transaction counts as never made.
std::optional<Contents> ReadJournal(const std::string& folder) {
    const std::string journal = folder + kJournal;
    if (!Files::Exists(journal)) return std::nullopt;
    try {
        const Value files = Value::FromJson(Files::Read(journal).value_or(""));
        if (!files.IsMap()) throw DataError("it holds no files");
        Contents contents;
        for (const auto& [name, text] : files.AsMap())
            contents.emplace(folder + name, Crypto::FromBase64(text.AsString()));
        return contents;
    } catch (const DataError& failure) {
        const bool moved = Files::Rename(journal, journal + ".damaged");
        Log::Error(fmt::format("The save journal {} is damaged ({}); {}", journal, failure.what(),
                               moved ? "it is set aside" : "it cannot be moved"));
        return std::nullopt;
    }
}

/// What the folder's journal holds for the file.
std::optional<std::string> JournalledContent(const std::string& folder, const std::string& path) {
    const std::optional<Contents> contents = ReadJournal(folder);
    if (!contents) return std::nullopt;
    const auto found = contents->find(path);
    return found == contents->end() ? std::nullopt : std::optional(found->second);
}

/// Puts the contents of the folder's journal in place, and removes it. False keeps the journal, when a
/// file or its removal cannot be written.
bool Replay(const std::string& folder) {
    const std::string journal = folder + kJournal;
    const std::optional<Contents> contents = ReadJournal(folder);
    if (!contents) return true;
    for (const auto& [path, bytes] : *contents) {
        if (Files::Read(path) == bytes) continue;
        SaveFile::KeepBackup(path);
        if (!Files::Write(path, bytes)) {
            Problems::ReportEachTime(Incomplete(journal));
            return false;
        }
    }
    if (!Files::Remove(journal)) return false;
    Log::Warning("Completed the saves of " + journal);
    return true;
}

/// Writes the saves on a thread of its own, one piece of work at a time, so that waiting for the disk
/// costs no frame. The main thread waits for the piece in hand before it touches the files again, so
/// the two never work on them at once and the saves reach the disk in the order in which they were made.
class Writer {
public:
    Writer() {
        std::atexit([] { Instance().Await(); });
        // A copy of the process has no writing thread, and must not wait for the one that it copied.
        pthread_atfork([] { Instance().Lock(); }, [] { Instance().Unlock(); },
                       [] {
                           Instance().Unlock();
                           Instance().mState = new State;
                       });
    }

    static Writer& Instance() {
        static Writer* const writer = new Writer;
        return *writer;
    }

    /// Waits for the piece in hand, if there is one, and hands over the next.
    void Post(std::function<void()> work) {
        State& state = *mState;
        std::unique_lock guard(state.lock);
        state.changed.wait(guard, [&] { return !state.work; });
        if (!state.started) {
            std::thread([&state] { Run(state); }).detach();
            state.started = true;
        }
        state.work = std::move(work);
        state.changed.notify_all();
    }

    void Await() {
        State& state = *mState;
        std::unique_lock guard(state.lock);
        state.changed.wait(guard, [&] { return !state.work; });
    }

private:
    struct State {
        std::mutex lock;
        std::condition_variable changed;
        std::function<void()> work;  ///< Set until it is done.
        bool started = false;
    };

    static void Run(State& state) {
        std::unique_lock guard(state.lock);
        for (;;) {
            state.changed.wait(guard, [&] { return bool(state.work); });
            const std::function<void()> work = state.work;
            guard.unlock();
            Guarded(work);
            guard.lock();
            state.work = nullptr;
            state.changed.notify_all();
        }
    }

    /// Before a copy of the process is made: no piece of work is half done in it.
    void Lock() {
        Await();
        mState->lock.lock();
    }
    void Unlock() { mState->lock.unlock(); }

    State* mState = new State;
};

/// The files opened so far, kept to the very end since objects may save as they are destroyed.
///
/// A journal that cannot be completed at once, because a file of its transaction or its own removal could
/// not be written, waits. Until it is completed every save is held back as in a transaction, since a file
/// written meanwhile would be put back to the journal's older content if the game ended; it is tried again
/// at the next save, pause or quit, and then what was held back is written, as one.
class OpenFiles : public Object {
public:
    static OpenFiles& Instance() {
        static OpenFiles* const instance = new OpenFiles;
        return *instance;
    }

    SaveFile& Get(const SaveSettings& settings) {
        Writer::Instance().Await();
        const std::string& folder = Folder();
        if (!folder.empty() && mSeen.insert(folder).second) {
            mWaiting.insert(folder);
            Settle(folder);
        }
        const std::string path = folder + settings.path;
        if (const auto open = mFiles.find(path); open != mFiles.end()) return open->second;
        // A file still to be completed from the journal starts from the content that it is to have.
        const std::optional<std::string> journalled =
            mWaiting.contains(folder) ? JournalledContent(folder, path) : std::nullopt;
        return mFiles.try_emplace(path, folder.empty() ? "" : path, settings.password, journalled)
            .first->second;
    }

    /// Writes what waits, and says which files keep changes that are not on the disk.
    void Sync() {
        Writer::Instance().Await();
        if (Settle(Folder())) {
            for (auto& [path, file] : mFiles) file.Sync();
        }
        ReportUnsaved();
    }

    /// After `Get`. A save made while the game is leaving is written at once, since the game may end
    /// before the writer could write it; the others go to the writer.
    bool Save(SaveFile& file, std::string_view key, std::optional<Value> value) {
        if (mHolding > 0 || Leaving()) return SaveNow(Folder(), file, key, std::move(value), Leaving());
        Writer::Instance().Post(
            [this, folder = Folder(), &file, key = std::string(key), value = std::move(value)]() mutable {
                SaveNow(folder, file, key, std::move(value), false);
            });
        return true;
    }

    void Hold() {
        Writer::Instance().Await();
        ++mHolding;
    }

    /// A transaction given up gives up the outermost one with it: what it held back never reaches the
    /// disk, and the files in memory are put back as they were before it.
    void Release(bool givenUp) {
        Writer::Instance().Await();
        mGivenUp |= givenUp;
        if (--mHolding > 0) return;
        if (std::exchange(mGivenUp, false)) {
            for (auto& [file, before] : mBefore) {
                file->PutBack(std::move(before.mark));
                if (!before.held) mHeld.erase(file);
            }
        }
        mBefore.clear();
        Write(Folder());
    }

    void Await() { Writer::Instance().Await(); }

private:
    OpenFiles() {
        Application::Instance().onPause.Subscribe(*this, [this](bool paused) {
            if (paused) Sync();
        });
        Application::Instance().onQuit.Subscribe(*this, [this] {
            mQuitting = true;
            Sync();
        });
    }

    static const std::string& Folder() { return Application::Instance().persistentDataPath; }

    /// Other pause and quit handlers save after ours has run, so what they cannot write is told as it
    /// happens.
    bool Leaving() const {
        const Application& application = Application::Instance();
        return mQuitting || application.IsPaused() || application.IsCovered();
    }

    /// What `Save` does, once it is the save's turn to be written.
    bool SaveNow(const std::string& folder, SaveFile& file, std::string_view key, std::optional<Value> value,
                 bool leaving) {
        if (mHolding == 0 && Settle(folder)) {
            const bool saved = value ? file.Save(key, std::move(*value)) : file.Delete(key);
            if (!saved && leaving) ReportUnsaved();
            return saved;
        }
        if (mHolding > 0) mBefore.try_emplace(&file, Before{file.Marked(), mHeld.contains(&file)});
        file.Hold(key, std::move(value));
        mHeld.insert(&file);
        if (mHolding == 0 && leaving) ReportUnsaved();
        return mHolding > 0;
    }

    /// Settles the folder, at once while the game is leaving and by the writer otherwise.
    void Write(const std::string& folder) {
        if (Leaving()) {
            Settle(folder);
        } else {
            Writer::Instance().Post([this, folder] { Settle(folder); });
        }
    }

    /// Completes a waiting journal, then writes what is held back. True when nothing waits any more.
    bool Settle(const std::string& folder) {
        if (mWaiting.contains(folder)) {
            if (!Replay(folder)) return false;
            mWaiting.erase(folder);
        }
        if (mHolding == 0 && !mHeld.empty()) WriteHeld(folder);
        return mHeld.empty() && !mWaiting.contains(folder);
    }

    /// The journal is removed only once every file is written. One that cannot be written itself leaves
    /// the transaction held back, whole, to be tried again.
    void WriteHeld(const std::string& folder) {
        std::map<SaveFile*, std::string> contents;
        for (SaveFile* file : mHeld) {
            if (std::optional<std::string> bytes = file->HeldBytes())
                contents.emplace(file, std::move(*bytes));
        }
        const bool journalled = contents.size() > 1;
        if (journalled && !WriteJournal(folder, contents)) return;
        mHeld.clear();
        // With a journal, its one problem stands for the files that could not be written.
        bool written = true;
        for (auto& [file, bytes] : contents) written = file->WriteHeld(bytes, !journalled) && written;
        if (journalled && !written) Problems::ReportEachTime(Incomplete(folder + kJournal));
        if (journalled && (!written || !Files::Remove(folder + kJournal))) mWaiting.insert(folder);
    }

    static bool WriteJournal(const std::string& folder, const std::map<SaveFile*, std::string>& contents) {
        Value::Map files;
        for (const auto& [file, bytes] : contents) {
            files.emplace_back(file->Path().substr(folder.size()), Crypto::ToBase64(bytes));
        }
        if (Files::Write(folder + kJournal, Value(std::move(files)).ToJson())) return true;
        Problems::ReportEachTime("Cannot write the save journal in " + folder);
        return false;
    }

    /// Names the files whose changes would be lost if the game ended now: at quit they are given up, at a
    /// pause they may be, since the system can end a game in the background without a word.
    void ReportUnsaved() {
        const std::string& folder = Folder();
        const std::optional<Contents> journal = folder.empty() ? std::nullopt : ReadJournal(folder);
        std::vector<std::string> names;
        for (const auto& [path, file] : mFiles) {
            std::optional<std::string> journalled;
            if (journal) {
                if (const auto found = journal->find(path); found != journal->end())
                    journalled = found->second;
            }
            if (file.Unsaved(journalled)) names.push_back(path.substr(path.rfind('/') + 1));
        }
        if (names.empty()) return;
        const std::string files = fmt::to_string(fmt::join(names, ", "));
        Problems::ReportEachTime(
            mQuitting ? fmt::format("Giving up the saves of {} at quit, as they cannot be written", files)
                      : fmt::format("The saves of {} cannot be written; they are kept in memory and lost if "
                                    "the game is ended before they are",
                                    files));
    }

    std::map<std::string, SaveFile> mFiles;
    std::set<std::string> mSeen;     // Folders whose journal, left by an earlier run, has been looked for.
    std::set<std::string> mWaiting;  // Folders whose journal waits to be completed.
    int mHolding = 0;
    std::set<SaveFile*> mHeld;
    /// What the transaction under way changed: each file as it was before, and whether it was held then.
    struct Before {
        SaveFile::Mark mark;
        bool held = false;
    };
    std::map<SaveFile*, Before> mBefore;
    bool mGivenUp = false;
    bool mQuitting = false;
};

}  // namespace

bool KeyExists(std::string_view key, const SaveSettings& settings) {
    return OpenFiles::Instance().Get(settings).Has(key);
}

bool SaveValue(std::string_view key, Value value, const SaveSettings& settings) {
    OpenFiles& files = OpenFiles::Instance();
    return files.Save(files.Get(settings), key, std::move(value));
}

bool DeleteKey(std::string_view key, const SaveSettings& settings) {
    OpenFiles& files = OpenFiles::Instance();
    return files.Save(files.Get(settings), key, std::nullopt);
}

bool LoadValue(std::string_view key, const std::function<void(const Value&)>& read,
               const SaveSettings& settings) {
    return OpenFiles::Instance().Get(settings).Load(key, read);
}

void Sync() {
    OpenFiles::Instance().Sync();
}

void Wait() {
    OpenFiles::Instance().Await();
}

Transaction::Transaction() {
    OpenFiles::Instance().Hold();
}

Transaction::~Transaction() {
    OpenFiles::Instance().Release(mGivenUp || std::uncaught_exceptions() > mExceptions);
}

void Transaction::GiveUp() {
    mGivenUp = true;
}

}  // namespace engine::SaveStore
