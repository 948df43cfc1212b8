/// Layouts that arrange their active children in a row, a column or a grid. A child is moved only when
/// its place changes, so it can be animated away from it.
#pragma once

#include <vector>

#include "engine/ui/Layout.h"

namespace engine {

/// In a template: top-left, top, top-right, left, center, right, bottom-left, bottom, bottom-right.
enum class ChildAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
void ReadField(const Value& value, ChildAlignment& out);

class LayoutGroup : public Layout {
public:
    Padding padding;
    Vec2 spacing{0.0f};  ///< Between columns and between rows; one number sets both.
    ChildAlignment align = ChildAlignment::Center;
    bool fitWidth = false;  ///< The group takes the size of its children and padding.
    bool fitHeight = false;
    Vec2 minSize{0.0f};  ///< Fitting goes no lower.

    void Bind(Fields& fields) override;

protected:
    /// Where a child's rectangle goes, measured right and down from the block's top left corner.
    struct Slot {
        Transform* child;
        Vec2 corner{0.0f};
    };

    /// Sizes the children, before their own layouts run.
    virtual void SizeChild(Transform& child) const = 0;
    /// Fills in the corners and returns the size of the whole block.
    virtual Vec2 Arrange(std::vector<Slot>& slots) const = 0;

    Vec2 InnerSize() const { return transform().Size() - padding.Total(); }
    /// The share of spare room that goes to the left of and above the children.
    Vec2 AlignmentShare() const;

private:
    struct Placement {
        const Transform* child;  // Only compared.
        Vec2 anchoredPosition;

        bool operator==(const Placement&) const = default;
    };

    void Rebuild(bool force) override;
    bool Arranges(const Transform& child) const override;
    void Fit(Vec2 block);
    void Place(const std::vector<Slot>& slots, Vec2 block, bool force);

    std::vector<Placement> mPlacements;
};

/// Children keep their own size along the line.
class LinearLayout : public LayoutGroup {
public:
    bool stretchChildren = false;  ///< Across the line, children take all the room there is.

    void Bind(Fields& fields) override;

protected:
    explicit LinearLayout(int axis) : mAxis(axis) {}

private:
    void SizeChild(Transform& child) const override;
    Vec2 Arrange(std::vector<Slot>& slots) const override;

    int mAxis;
};

/// Left to right.
class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

/// Top to bottom.
class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

/// Equal cells, filled row by row.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100.0f};
    int columns = 0;  ///< 0 is as many as fit.

    void Bind(Fields& fields) override;

private:
    void SizeChild(Transform& child) const override { child.SetSize(cellSize); }
    Vec2 Arrange(std::vector<Slot>& slots) const override;
};

}  // namespace engine
