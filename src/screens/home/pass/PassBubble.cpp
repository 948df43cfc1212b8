#include "screens/home/pass/PassBubble.h"

#include <algorithm>

#include "framework/ui/UIWindowBase.h"

namespace Corvane::UI {
namespace {

constexpr float kCellWidth = 116.0f;
constexpr float kLeastWidth = 450.0f;

}  // namespace

void PassBubble::Show() const {
    // Sorting by itself frees the bubble from the list's mask; it takes the window's own place in the order.
    const Canvas& window = node->object().GetComponentInParent<UIWindowBase>()->canvas();
    node->overrideSorting = true;
    node->sortingLayer = window.sortingLayer;
    node->sortingOrder = window.sortingOrder;
    node->SetActive(true);
}

void PassBubble::ShowParts(const std::vector<GeneralReward>& parts, float padding) const {
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->SetActive(i < parts.size());
        if (i < parts.size()) cells[i]->UpdateItem(parts[i].itemType, parts[i].itemNum);
    }
    SetWidth(std::max(kLeastWidth, static_cast<float>(parts.size()) * kCellWidth + padding));
}

void PassBubble::SetWidth(float width) const {
    background->SetSize({width, background->Size().y});
}

void PassBubble::SetHeight(float height) const {
    background->SetSize({background->Size().x, height});
}

}  // namespace Corvane::UI
