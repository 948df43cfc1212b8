/*
 * Builds small object trees from YAML, steps frames by hand and checks the order of component
 * callbacks, the geometry of transforms and the way templates resolve names. Probe writes each
 * callback it receives to the shared gCalls, which the tests compare with the expected order. Most
 * trees come from Make, which turns a YAML text into a template and instantiates it.
 */
#include <gmock/gmock.h>

#include "engine/core/Frame.h"
#include "engine/reactive/Routine.h"
#include "engine/reactive/Timers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Kept outside the components, so that OnDestroy can still be read here when the Probe that noted
// it is gone.
std::vector<std::string> gCalls;

/// Records its callbacks, and can destroy its object from one of them.
class Probe : public Component {
public:
    std::string destroyIn;
    Ref<Transform> handle;
    std::vector<Ref<SceneObject>> rows;
    Color tint;

    void Bind(Fields& fields) override {
        fields(FIELD(destroyIn));
        // Optional lets a template without a node named "handle" load. A name that is written out,
        // such as knob in the last test, must still be found.
        fields.Optional(FIELD(handle));
        fields(FIELD(rows));
        fields(FIELD(tint));
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const std::string& call) {
        gCalls.push_back(call);
        // The call is noted before the destruction is asked for, so the log has the callback that
        // caused it ahead of what follows from it.
        if (call == destroyIn) object().Destroy();
    }
};

SceneObject& Make(const std::string& yaml) {
    ComponentRegistry::Add<Probe>("Probe");
    // "door.yaml" is no file here, just the source name that error messages carry. The template is
    // a temporary, so the objects it makes must live on without it.
    return ObjectTemplate(Value::FromYaml(yaml, "door.yaml")).Instantiate();
}

TEST(Scene, AnObjectDestroyedFromItsOwnCallbackFinishesTheFrame) {
    for (const std::string callback : {"Awake", "OnEnable", "Start", "Update"}) {
        gCalls.clear();
        const Ref<SceneObject> object = &Make("Probe: {destroyIn: " + callback + "}");
        EXPECT_TRUE(object);
        Frame::Run(0.1f);
        EXPECT_FALSE(object);
        // The same six calls are expected whichever callback destroys the object: after a Destroy
        // in Awake, Start and Update still run, and OnDisable and OnDestroy close the frame.
        EXPECT_THAT(gCalls, ElementsAre("Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"));
        // A Ref to a destroyed object turns false, and going through it throws instead of reaching
        // freed memory.
        EXPECT_THROW(object->SetActive(true), std::logic_error);
    }
    EXPECT_THAT(Scene::Instance().Roots(), IsEmpty());
}

TEST(Scene, AComponentWakesOnlyOnceItsWholeBranchIsActive) {
    SceneObject& root = Make("{active: false, children: [{Probe: {}}]}");
    Frame::Run(0.1f);
    EXPECT_THAT(gCalls, IsEmpty());
    root.SetActive(true);
    root.SetActive(false);
    root.SetActive(true);
    Frame::Step(Frame::kFixedStep);
    // Awake comes once, at the first activation, while OnEnable and OnDisable follow each switch
    // without waiting for a frame. Start waits for the frame, so switching off and on before it
    // gives one Start.
    EXPECT_THAT(gCalls, ElementsAre("Awake", "OnEnable", "OnDisable", "OnEnable", "Start", "Update"));
}

Routine CountFrames(int* count) {
    // The loop has no end of its own: the routine stops when its owner drops it. The counter
    // behind the pointer must live until then.
    while (true) {
        ++*count;
        co_await WaitNextFrame();
    }
}

TEST(Scene, DeactivationStopsRoutinesAndOnlyDestructionStopsTimers) {
    auto& probe = SceneObject::Create("probe").AddComponent<Probe>();
    int frames = 0;
    int ticks = 0;
    probe.StartRoutine(CountFrames(&frames));
    Timers::Every(probe, 0.5f, [&] { ++ticks; });
    Frame::Run(1.0f);
    probe.SetActive(false);
    Frame::Run(1.0f);
    probe.SetActive(true);
    probe.object().Destroy();
    Frame::Run(1.0f);
    // One count comes before the first wait and 60 from the frames of the first second;
    // reactivating does not resume the routine. The timer ticks twice a second through the
    // inactive second too, 2 + 2 = 4, and not after Destroy.
    EXPECT_EQ(frames, 61);
    EXPECT_EQ(ticks, 4);
}

TEST(Transform, RectanglesFollowTheirAnchorsAndTheParentsScale) {
    Transform& root = Make(R"(
        size: [1000, 2000]
        scale: 0.01
        children:
          - {name: bar, anchor: stretch-top, pivot: [0.5, 1], size: [-100, 200], pos: [0, -50]}
          - {name: body, anchor: stretch, margins: [10, 20, 30, 40]})")
                          .transform();
    const Transform& bar = *root.Find("bar");
    // Along a stretched axis the size is added to the parent's: 1000 - 100 = 900. The top edge is
    // 1000 above the root's middle, less 50, times the scale 0.01: 9.5.
    EXPECT_EQ(bar.Size(), Vec2(900, 200));
    EXPECT_NEAR(bar.WorldRect().max.y, 9.5f, 1e-4f);
    // Margins run left, top, right, bottom, and the position is the shift of the middle: (10 - 30)
    // / 2 = -10 across and (40 - 20) / 2 = 10 up.
    EXPECT_EQ(root.Find("body")->LocalPosition(), Vec3(-10, 10, 0));

    root.SetSizeDelta({1200, 2400});
    EXPECT_EQ(bar.Size(), Vec2(1100, 200));
    EXPECT_NEAR(bar.WorldRect().max.y, 11.5f, 1e-4f);
}

TEST(Transform, ReparentingCanKeepTheWorldPlace) {
    Transform& moved =
        *Make("{scale: 2, pos: [5, 0], children: [{name: a, pos: [1, 1]}]}").transform().Find("a");
    Transform& turned = Make("{scale: 0.5, rotation: 90, pos: [0, 3]}").transform();
    // The node sits at 5 + 2 * 1 = 7 across and 2 up, with scale 2, so its local point (1, 0) is
    // at (9, 2) in the world. Passing true must keep that under a parent that is turned and scaled
    // differently.
    moved.SetParent(&turned, true);
    const Vec3 point = moved.TransformPoint({1, 0, 0});
    EXPECT_NEAR(point.x, 9.0f, 1e-4f);
    EXPECT_NEAR(point.y, 2.0f, 1e-4f);
    // moved is now a child of turned, so this would close a loop in the tree.
    EXPECT_THROW(turned.SetParent(&moved), std::logic_error);
}

TEST(ObjectTemplate, ReferencesFindTheNearestNodeOfTheirName) {
    SceneObject& root = Make(R"(
        name: door
        Probe: {tint: "#ff000080"}
        children:
          - {name: rows, Probe: {handle: hinge}, children: [{name: handle}]}
          - {name: rows}
          - {name: handle}
          - {name: hinge})");
    Probe& door = *root.GetComponent<Probe>();
    // The field's own name serves as the node name when the template gives none. The direct child
    // wins over the handle that lies deeper, under rows.
    EXPECT_EQ(door.handle->object().Path(), "door/handle");
    // The search goes beyond the component's own branch: hinge is a sibling of the first rows
    // node.
    EXPECT_EQ(door.rows.at(0)->GetComponent<Probe>()->handle->object().Path(), "door/hinge");
    EXPECT_EQ(door.tint, (Color{1, 0, 0, 128 / 255.0f}));

    std::vector<std::string> names;
    for (const NamedReference& reference : ListReferences(door)) names.push_back(reference.name);
    EXPECT_THAT(names, ElementsAre("handle", "rows[0]", "rows[1]"));
}

TEST(ObjectTemplate, AMistakeNamesItsLineAndLeavesNothingBehind) {
    const std::pair<std::string, std::string> cases[] = {
        {"Prope: {}", "unknown component \"Prope\""},
        {"Probe: {tnit: 1}", "unknown field \"tnit\""},
        {"Probe: {tint: red}", "\"red\" is not a colour"},
        {"Probe: {handle: knob}", "no node is named \"knob\""},
        {"anchor: middle", "unknown anchor \"middle\""},
        {"position: [1, 2]", "unknown key \"position\""},
    };
    for (const auto& [line, message] : cases) {
        const std::string source = "name: door\n" + line;
        EXPECT_THAT([&] { Make(source); }, ThrowsMessage<DataError>(HasSubstr("door.yaml:2: " + message)));
    }
    EXPECT_THAT(Scene::Instance().Roots(), IsEmpty());
    EXPECT_THAT(gCalls, IsEmpty());
}

}  // namespace
}  // namespace engine
