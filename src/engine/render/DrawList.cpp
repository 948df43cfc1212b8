#include "engine/render/DrawList.h"

#include <compare>
#include <numeric>
#include <span>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

/// The objects that a walk of the scene finds drawing or changing how things are drawn, as its shape last had
/// them: in hierarchy order, each active object with a draw node whose ancestors are all active, with its
/// nearest such ancestor. It holds only what changes with the shape, which only the scene's own calls change;
/// the states and orders, which any field may change, are found again in every walk.
class DrawTree {
public:
    /// Valid until the next walk.
    const std::vector<DrawItem>& Walk() {
        Refresh();
        mStates.resize(mEntries.size());
        mItems.clear();
        const bool hasCameras = Camera::Main() != nullptr;
        for (size_t i = 0; i < mEntries.size(); ++i) {
            if (i + kLookAhead < mEntries.size()) Prefetch(mEntries[i + kLookAhead]);
            const Entry& entry = mEntries[i];
            DrawState& state = mStates[i];
            state = entry.parent < 0 ? DrawState{} : mStates[entry.parent];
            if (state.hidden) continue;  // Its ancestor's drawables and everything below it are not drawn.
            // An object's canvas, group and mask apply to its own drawables, whichever was added first.
            const std::span<const Node> nodes(mNodes.data() + entry.firstNode, entry.nodes);
            for (const Node& node : nodes) node.node->Modify(state);
            if (state.hidden) continue;
            for (const Node& node : nodes) {
                if (node.drawable && node.node->IsRunning()) Add(*node.drawable, entry, state, hasCameras);
            }
        }
        return mItems;
    }

private:
    struct Node {
        DrawNode* node;
        Drawable* drawable;  // The same component, when it is one.
    };
    struct Entry {
        const SceneObject* object;
        int parent;  // Of the entries before it; -1 for none.
        uint32_t firstNode;
        uint32_t nodes;
    };

    // Walking the scene waits mostly for memory, as each frame finds its components and objects out of the
    // caches; so those of an entry a few ahead are asked for early.
    static constexpr size_t kLookAhead = 4;

    void Prefetch(const Entry& entry) const {
        __builtin_prefetch(&entry.object->layer);
        for (uint32_t i = 0; i < entry.nodes; ++i) __builtin_prefetch(mNodes[entry.firstNode + i].node);
    }

    void Add(Drawable& drawable, const Entry& entry, const DrawState& state, bool hasCameras) {
        // Not value_or, which would read the object's layer even under a canvas.
        const Camera* camera =
            Camera::ForLayer(state.canvasLayer ? *state.canvasLayer : entry.object->layer.Get());
        if (!camera && hasCameras) return;
        DrawOrder order = drawable.OrderWithin(state);
        order.cameraDepth = camera ? camera->depth.Get() : 0;
        mItems.push_back({&drawable, camera, order, state});
    }

    void Refresh() {
        const Scene& scene = Scene::Instance();
        if (mKnown && mShape == scene.Shape()) return;
        mEntries.clear();
        mNodes.clear();
        for (const Transform* root : scene.Roots()) Gather(root->object(), -1);
        mShape = scene.Shape();
        mKnown = true;
    }

    void Gather(const SceneObject& object, int parent) {
        if (!object.ActiveSelf()) return;
        const size_t first = mNodes.size();
        for (const auto& component : object.Components()) {
            if (DrawNode* node = component->AsDrawNode()) mNodes.push_back({node, node->AsDrawable()});
        }
        if (mNodes.size() > first) {
            mEntries.push_back({&object, parent, static_cast<uint32_t>(first),
                                static_cast<uint32_t>(mNodes.size() - first)});
            parent = static_cast<int>(mEntries.size() - 1);
        }
        for (const Transform* child : object.transform().Children()) Gather(child->object(), parent);
    }

    bool mKnown = false;
    uint64_t mShape = 0;
    std::vector<Entry> mEntries;
    std::vector<Node> mNodes;
    // Kept for their memory: the state of each entry after its own nodes, and the items of the last walk.
    std::vector<DrawState> mStates;
    std::vector<DrawItem> mItems;
};

/// Sorts items that are in hierarchy order by their draw order, keeping the hierarchy among equals. The
/// permutation depends on nothing but the sequence of orders, so while that stays the same, the last one is
/// used.
class DrawSort {
public:
    /// Indexes of `items` in drawing order.
    const std::vector<uint32_t>& Order(const std::vector<DrawItem>& items) {
        const bool same =
            items.size() == mOrders.size() &&
            std::equal(items.begin(), items.end(), mOrders.begin(),
                       [](const DrawItem& item, const DrawOrder& order) { return item.order == order; });
        if (!same) {
            mOrders.clear();
            for (const DrawItem& item : items) mOrders.push_back(item.order);
            mPermutation.resize(items.size());
            std::iota(mPermutation.begin(), mPermutation.end(), 0u);
            std::stable_sort(mPermutation.begin(), mPermutation.end(),
                             [this](uint32_t a, uint32_t b) { return mOrders[a] < mOrders[b]; });
        }
        return mPermutation;
    }

private:
    std::vector<DrawOrder> mOrders;
    std::vector<uint32_t> mPermutation;
};

DrawTree& TheTree() {
    static DrawTree tree;
    return tree;
}

DrawSort& TheSort() {
    static DrawSort sort;
    return sort;
}

DrawOrder OrderOf(const SceneObject& object) {
    const auto* renderer = object.GetComponentInChildren<Renderer>();
    DrawOrder order =
        renderer ? renderer->OrderWithin({}) : DrawOrder{.nearness = -object.transform().Position().z};
    if (const Camera* camera = Camera::ForLayer(object.layer)) order.cameraDepth = camera->depth;
    return order;
}

/// The sibling indices from the root down, which compare as the hierarchy is walked.
std::vector<int> PlaceInHierarchy(const SceneObject& object) {
    std::vector<int> place;
    for (const Transform* node = &object.transform(); node; node = node->Parent()) {
        place.push_back(node->SiblingIndex());
    }
    std::reverse(place.begin(), place.end());
    return place;
}

}  // namespace

Affine DrawItem::WorldToScreen() const {
    return camera ? camera->WorldToScreen() : Camera::ViewOfLayer(0);
}

std::vector<DrawItem> CollectDrawItems(const DrawFilter& wanted) {
    const std::vector<DrawItem>& items = TheTree().Walk();
    std::vector<DrawItem> sorted;
    sorted.reserve(items.size());
    for (const uint32_t index : TheSort().Order(items)) {
        if (!wanted || wanted(items[index])) sorted.push_back(items[index]);
    }
    return sorted;
}

const std::vector<DrawItem>& DrawItemsInOrder() {
    // Its own, so that a call of the other kind while these are read leaves them be.
    static std::vector<DrawItem> sorted;
    const std::vector<DrawItem>& items = TheTree().Walk();
    sorted.clear();
    for (const uint32_t index : TheSort().Order(items)) sorted.push_back(items[index]);
    return sorted;
}

bool DrawsAbove(const SceneObject& a, const SceneObject& b) {
    const auto comparison = OrderOf(a) <=> OrderOf(b);
    return std::is_eq(comparison) ? PlaceInHierarchy(a) > PlaceInHierarchy(b) : std::is_gt(comparison);
}

}  // namespace engine
