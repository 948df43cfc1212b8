/*
 * Arranges a node's children in a line or a grid. Rebuild first settles the size of each arranged
 * child, then Arrange gives each slot a corner, measured rightwards and down from the top left of
 * the block they form. Fit may then resize the node to that block, and Place turns the corners
 * into anchored positions. The order matters, as each step reads sizes that the one before may
 * have changed.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

Vec2 Larger(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

void ReadField(const Value& value, ChildAlignment& out) {
    // The names run row by row from the top left, and AlignmentShare relies on that order.
    out = static_cast<ChildAlignment>(ReadChoice(value, {"top-left", "top", "top-right", "left", "center",
                                                         "right", "bottom-left", "bottom", "bottom-right"}));
}

void LayoutGroup::Bind(Fields& fields) {
    fields(FIELD(padding));
    fields(FIELD(spacing));
    fields(FIELD(align));
    fields(FIELD(fitWidth));
    fields(FIELD(fitHeight));
    fields(FIELD(minSize));
}

Vec2 LayoutGroup::AlignmentShare() const {
    const int index = static_cast<int>(align);
    // "right" is index 5: 5 % 3 = 2 and 5 / 3 = 1, which gives the share (1, 0.5), the right edge
    // at half height.
    return Vec2(index % 3, index / 3) * 0.5f;
}

bool LayoutGroup::Arranges(const Transform& child) const {
    return child.object().ActiveSelf() && !child.object().GetComponent<IgnoreLayout>();
}

void LayoutGroup::Rebuild(bool force) {
    std::vector<Slot> slots;
    slots.reserve(transform().Children().size());
    for (Transform* child : transform().Children()) {
        if (!Arranges(*child)) continue;
        SizeChild(*child);
        RebuildOn(*child, force);
        slots.push_back({child});
    }
    // Arrange needs at least one slot: it takes off a trailing gap, and the grid clamps between 1
    // and the count.
    const Vec2 block = slots.empty() ? Vec2(0.0f) : Arrange(slots);
    Fit(block);
    Place(slots, block, force);
}

void LayoutGroup::Fit(Vec2 block) {
    if (!fitWidth && !fitHeight) return;
    const Vec2 wanted = Larger(block + padding.Total(), minSize);
    const Vec2 size = transform().Size();
    transform().SetSize({fitWidth ? wanted.x : size.x, fitHeight ? wanted.y : size.y});
}

void LayoutGroup::Place(const std::vector<Slot>& slots, Vec2 block, bool force) {
    const Rect area = transform().LocalRect();
    // The share divides the space left over. A block larger than the inside makes that negative,
    // so a centred one sticks out equally on both sides.
    const Vec2 blockCorner = Vec2(padding.left, padding.top) + (InnerSize() - block) * AlignmentShare();
    mPlacements.resize(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        Transform& child = *slots[i].child;
        const Vec2 corner = blockCorner + slots[i].corner;
        // Corners count downwards while local y points up. With the top at 50, a corner at 10 and
        // a height of 20, the child's lower edge is at 20.
        const Vec2 lowerLeft{area.min.x + corner.x, area.max.y - corner.y - child.Size().y};
        const Vec2 anchor = child.AnchorMin() + (child.AnchorMax() - child.AnchorMin()) * child.Pivot();
        const Placement placement{
            &child, lowerLeft + child.Size() * child.Pivot() - (area.min + area.Size() * anchor)};
        // Compares with what was last placed here, not with where the child is now, so a child
        // moved by other code stays there until its computed place changes or `force` is set.
        if (force || placement != mPlacements[i]) child.SetAnchoredPosition(placement.anchoredPosition);
        mPlacements[i] = placement;
    }
}

void LinearLayout::Bind(Fields& fields) {
    LayoutGroup::Bind(fields);
    fields(FIELD(stretchChildren));
}

void LinearLayout::SizeChild(Transform& child) const {
    if (!stretchChildren) return;
    Vec2 size = InnerSize();
    // Keeps the child's own length along the line, so that only the other axis is stretched.
    size[mAxis] = child.Size()[mAxis];
    child.SetSize(size);
}

Vec2 LinearLayout::Arrange(std::vector<Slot>& slots) const {
    const int across = 1 - mAxis;
    Vec2 block{0.0f};
    for (Slot& slot : slots) {
        const Vec2 size = slot.child->Size();
        slot.corner[mAxis] = block[mAxis];
        block[mAxis] += size[mAxis] + spacing[mAxis];
        block[across] = std::max(block[across], size[across]);
    }
    // Takes off the gap after the last child: three of length 10 with a spacing of 2 start at 0,
    // 12 and 24, and end at 36 - 2 = 34.
    block[mAxis] -= spacing[mAxis];
    // A second pass, because the block's breadth is known only after every child has been
    // measured.
    for (Slot& slot : slots) {
        slot.corner[across] = (block[across] - slot.child->Size()[across]) * AlignmentShare()[across];
    }
    return block;
}

void GridLayout::Bind(Fields& fields) {
    LayoutGroup::Bind(fields);
    fields(FIELD(cellSize));
    fields(FIELD(columns));
}

Vec2 GridLayout::Arrange(std::vector<Slot>& slots) const {
    const Vec2 pitch = cellSize + spacing;
    const int count = static_cast<int>(slots.size());
    // The allowance keeps a row that fits exactly from losing a cell to rounding.
    constexpr float kAllowance = 0.01f;
    // The last cell in a row needs no gap, so one spacing is added: a width of 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The lower bound on the pitch prevents a division by
    // zero.
    const int fitting = static_cast<int>((InnerSize().x + spacing.x + kAllowance) / std::max(pitch.x, 1.0f));
    const int perRow = std::clamp(columns > 0 ? columns : fitting, 1, count);
    for (int i = 0; i < count; ++i) slots[i].corner = pitch * Vec2(i % perRow, i / perRow);
    // The row count is rounded up: 7 cells at 3 per row make (7 + 2) / 3 = 3 rows.
    return pitch * Vec2(perRow, (count + perRow - 1) / perRow) - spacing;
}

}  // namespace engine
