/*
 * Keeps message boxes in one list whose order is also their stacking order. `Show` takes a hidden
 * box or builds one from the packaged prefab, puts it last, resets its state and makes it visible.
 * A button press goes through `Answer`, which hides the box, records the choice and runs the
 * handler, while `CloseAll` only hides. A routine waiting on `Closed` watches the visible flag, so
 * it resumes in both cases.
 */
#include "assets/update/MessageBox.h"

#include <algorithm>

#include "assets/PackagedAssets.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace brevan {
namespace {

using namespace engine;

/// Shown and hidden ones, the last to be shown at the end.
std::vector<std::unique_ptr<MessageBox>> gBoxes;

}  // namespace

MessageBox::MessageBox(const std::string& name) {
    const auto prefab = std::dynamic_pointer_cast<ObjectTemplate>(PackagedAssets::Load(kTemplate));
    if (!prefab) throw DataError("the package holds no message box");
    gameObject = &prefab->Instantiate();
    gameObject->name = name;
    for (const auto& [path, id] :
         {std::pair{"Buttons/Ok", EventId::Ok}, std::pair{"Buttons/No", EventId::No}}) {
        Node(path).object().GetComponent<Button>()->onClick.Subscribe(*this, [this, id = id] { Answer(id); });
    }
}

Ref<MessageBox> MessageBox::Show(const std::string& title, const std::string& content, const std::string& ok,
                                 const std::string& no) {
    // A change of scene takes the boxes' objects with it.
    std::erase_if(gBoxes, [](const auto& box) { return !box->gameObject || box->gameObject->IsDestroyed(); });
    const auto hidden =
        std::find_if(gBoxes.begin(), gBoxes.end(), [](const auto& box) { return !box->mVisible; });
    if (hidden == gBoxes.end()) {
        gBoxes.emplace_back(new MessageBox(title));
    } else {
        // Moves the hidden box to the end and keeps the order of the rest: A, B (hidden), C
        // becomes A, C, B.
        std::rotate(hidden, hidden + 1, gBoxes.end());
    }

    MessageBox& box = *gBoxes.back();
    const auto write = [&](std::string_view path, const std::string& text) {
        box.Node(path).object().GetComponent<Text>()->text = text;
    };
    write("Title", title);
    write("Content/Text", content);
    write("Buttons/Ok/Text", ok);
    write("Buttons/No/Text", no);
    // A reused box still carries its last answer, and the handler too if it was closed without
    // one. With `isOk` false from the start, a box closed by `CloseAll` reads as not confirmed.
    box.onComplete = nullptr;
    box.isOk = false;
    box.mVisible = true;
    box.gameObject->transform().SetAsLastSibling();
    box.gameObject->SetActive(true);
    return &box;
}

void MessageBox::CloseAll() {
    for (const auto& box : gBoxes) box->Close();
}

void MessageBox::Dispose() {
    CloseAll();
    // The list is emptied first; the boxes themselves live until the loop ends.
    for (const auto& box : std::exchange(gBoxes, {})) {
        if (box->gameObject) box->gameObject->Destroy();
    }
}

Ref<MessageBox> MessageBox::Top() {
    const auto top =
        std::find_if(gBoxes.rbegin(), gBoxes.rend(), [](const auto& box) { return box->mVisible; });
    return top == gBoxes.rend() ? nullptr : top->get();
}

WaitUntil MessageBox::Closed() {
    return WaitUntil([box = Ref<MessageBox>(this)] { return !box || !box->mVisible; });
}

Transform& MessageBox::Node(std::string_view path) const {
    return *Ref<Transform>(gameObject->transform().Find(path));
}

void MessageBox::Answer(EventId id) {
    // Hidden before the handler runs, so a `Show` inside the handler may pick this very box.
    Close();
    isOk = id == EventId::Ok;
    // Taken out first, as the handler may show this box again.
    if (onComplete) std::exchange(onComplete, nullptr)(id);
}

void MessageBox::Close() {
    mVisible = false;
    if (gameObject) gameObject->SetActive(false);
}

}  // namespace brevan
