#include "engine/store/SaveStore.h"

#include <fmt/core.h>

#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/crypto/Crypto.h"
#include "engine/store/SaveFile.h"

namespace engine::SaveStore {
namespace {

constexpr const char* kJournal = "/SaveJournal";

/// Puts the contents that a transaction left in its journal in place. A journal that cannot be read is
/// set aside, and its transaction counts as never made; one that cannot be carried out is kept for the
/// next start.
void Replay(const std::string& folder) {
    const std::string journal = folder + kJournal;
    if (!Files::Exists(journal)) return;
    std::vector<std::pair<std::string, std::string>> contents;
    try {
        const Value files = Value::FromJson(Files::Read(journal).value_or(""));
        if (!files.IsMap()) throw DataError("it holds no files");
        for (const auto& [name, text] : files.AsMap())
            contents.emplace_back(folder + name, Crypto::FromBase64(text.AsString()));
    } catch (const DataError& failure) {
        const std::string aside = journal + ".damaged";
        const bool moved = Files::Rename(journal, aside);
        Log::Error(fmt::format("The save journal {} is damaged ({}); {}", journal, failure.what(),
                               moved ? "it is set aside" : "it cannot be moved"));
        return;
    }
    for (const auto& [path, bytes] : contents) {
        if (Files::Read(path) == bytes) continue;
        SaveFile::KeepBackup(path);
        if (!Files::Write(path, bytes)) return Problems::Report("Cannot complete the saves of " + journal);
    }
    Log::Warning("Completed the saves that were under way when the game last ended");
    Files::Remove(journal);
}

/// The files opened so far, kept to the very end since objects may save as they are destroyed.
class OpenFiles : public Object {
public:
    static OpenFiles& Instance() {
        static OpenFiles* const instance = new OpenFiles;
        return *instance;
    }

    SaveFile& Get(const SaveSettings& settings) {
        const std::string& folder = Application::Instance().persistentDataPath;
        if (!folder.empty() && mReplayed.insert(folder).second) Replay(folder);
        const std::string path = folder + settings.path;
        return mFiles.try_emplace(path, folder.empty() ? "" : path, settings.password).first->second;
    }

    void Sync() {
        for (auto& [path, file] : mFiles) file.Sync();
    }

    /// Other pause and quit handlers save after ours has run, so their writes are flushed one by one.
    void SyncIfLeaving(SaveFile& file) const {
        const Application& application = Application::Instance();
        if (mHolding == 0 && (mQuitting || application.IsPaused() || application.IsCovered())) file.Sync();
    }

    bool Save(SaveFile& file, std::string_view key, std::optional<Value> value) {
        if (mHolding == 0) {
            const bool saved = value ? file.Save(key, std::move(*value)) : file.Delete(key);
            SyncIfLeaving(file);
            return saved;
        }
        file.Hold(key, std::move(value));
        mHeld.insert(&file);
        return true;
    }

    void Hold() { ++mHolding; }

    void Release() {
        if (--mHolding > 0) return;
        const std::set<SaveFile*> files = std::exchange(mHeld, {});
        std::map<SaveFile*, std::string> contents;
        for (SaveFile* file : files) {
            if (std::optional<std::string> bytes = file->HeldBytes())
                contents.emplace(file, std::move(*bytes));
        }
        const std::string& folder = Application::Instance().persistentDataPath;
        const bool journalled = contents.size() > 1 && WriteJournal(folder, contents);
        for (auto& [file, bytes] : contents) file->WriteHeld(bytes);
        if (journalled) Files::Remove(folder + kJournal);
        for (SaveFile* file : files) SyncIfLeaving(*file);
    }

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

    static bool WriteJournal(const std::string& folder, const std::map<SaveFile*, std::string>& contents) {
        Value::Map files;
        for (const auto& [file, bytes] : contents) {
            files.emplace_back(file->Path().substr(folder.size()), Crypto::ToBase64(bytes));
        }
        if (Files::Write(folder + kJournal, Value(std::move(files)).ToJson())) return true;
        // The files are still written, one by one.
        Problems::Report("Cannot write the save journal in " + folder);
        return false;
    }

    std::map<std::string, SaveFile> mFiles;
    std::set<std::string> mReplayed;  // Folders whose journal has been seen to.
    int mHolding = 0;
    std::set<SaveFile*> mHeld;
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

Transaction::Transaction() {
    OpenFiles::Instance().Hold();
}

Transaction::~Transaction() {
    OpenFiles::Instance().Release();
}

}  // namespace engine::SaveStore
