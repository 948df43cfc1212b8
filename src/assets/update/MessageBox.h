/// A question with two buttons. It comes from the package itself, so it works before the asset system
/// and the window manager run. Closed boxes are kept for reuse.
#pragma once

#include "engine/reactive/Routine.h"
#include "engine/scene/SceneObject.h"

namespace brevan {

class MessageBox final : public engine::Object {
public:
    enum class EventId { Ok, No };

    static constexpr const char* kTemplate = "Assets/Resources/MessageBox.prefab";

    engine::Ref<engine::SceneObject> gameObject;
    bool isOk = false;
    /// Runs once, when a button is pressed.
    std::function<void(EventId)> onComplete;

    static engine::Ref<MessageBox> Show(const std::string& title, const std::string& content,
                                        const std::string& ok = "确定", const std::string& no = "取消");
    /// Hides every box without an answer.
    static void CloseAll();
    /// Destroys every box.
    static void Dispose();
    /// The box on top, or none.
    static engine::Ref<MessageBox> Top();

    bool Visible() const { return mVisible; }
    /// For a routine: `co_await box->Closed();`.
    engine::WaitUntil Closed();

private:
    explicit MessageBox(const std::string& name);
    engine::Transform& Node(std::string_view path) const;
    void Answer(EventId id);
    void Close();

    bool mVisible = false;
};

}  // namespace brevan
