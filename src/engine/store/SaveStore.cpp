#include "engine/store/SaveStore.h"

#include <map>

#include "engine/core/Application.h"
#include "engine/store/SaveFile.h"

namespace engine::SaveStore {
namespace {

/// The files opened so far, kept to the very end since objects may save as they are destroyed.
class OpenFiles : public Object {
public:
    static OpenFiles& Instance() {
        static OpenFiles* const instance = new OpenFiles;
        return *instance;
    }

    SaveFile& Get(const SaveSettings& settings) {
        const std::string& folder = Application::Instance().persistentDataPath;
        const std::string path = folder + settings.path;
        return mFiles.try_emplace(path, folder.empty() ? "" : path, settings.password).first->second;
    }

    void Sync() {
        for (auto& [path, file] : mFiles) file.Sync();
    }

    /// Other pause and quit handlers save after ours has run, so their writes are flushed one by one.
    void SyncIfLeaving(SaveFile& file) const {
        const Application& application = Application::Instance();
        if (mQuitting || application.IsPaused() || application.IsCovered()) file.Sync();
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

    std::map<std::string, SaveFile> mFiles;
    bool mQuitting = false;
};

}  // namespace

bool KeyExists(std::string_view key, const SaveSettings& settings) {
    return OpenFiles::Instance().Get(settings).Has(key);
}

bool SaveValue(std::string_view key, Value value, const SaveSettings& settings) {
    SaveFile& file = OpenFiles::Instance().Get(settings);
    const bool saved = file.Save(key, std::move(value));
    OpenFiles::Instance().SyncIfLeaving(file);
    return saved;
}

bool DeleteKey(std::string_view key, const SaveSettings& settings) {
    SaveFile& file = OpenFiles::Instance().Get(settings);
    const bool deleted = file.Delete(key);
    OpenFiles::Instance().SyncIfLeaving(file);
    return deleted;
}

bool LoadValue(std::string_view key, const std::function<void(const Value&)>& read,
               const SaveSettings& settings) {
    return OpenFiles::Instance().Get(settings).Load(key, read);
}

void Sync() {
    OpenFiles::Instance().Sync();
}

}  // namespace engine::SaveStore
