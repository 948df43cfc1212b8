// Taps, drags and typing on every control, through the input queue and the hit test.

#include <gmock/gmock.h>

#include "engine/core/Frame.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Controls.h"
#include "engine/ui/GraphicComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerClickTrigger.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// On the default screen a canvas unit is a pixel; points here are measured from its centre.
class Controls : public testing::Test {
protected:
    // A problem recorded while a test ran fails that test, even when its own expectations hold.
    void TearDown() override { EXPECT_THAT(Problems::All(), IsEmpty()); }

    // Wraps the children in a scaled canvas and runs one frame, so layouts and start-up work are
    // done before a test looks. A second call points mRoot at the new canvas, and paths are looked
    // up there from then on.
    void Build(const std::string& children) {
        RegisterGraphicComponents();
        RegisterControlComponents();
        const std::string yaml = "{name: canvas, Canvas: {}, CanvasScaler: {}, children: [" + children + "]}";
        mRoot = &ObjectTemplate(Value::FromYaml(yaml, "test")).Instantiate();
        Step();
    }

    // The path starts below the canvas, so the canvas's own name is not part of it.
    Transform& Node(std::string_view path) { return *Ref<Transform>(mRoot->transform().Find(path)); }
    template <class T>
    T& Get(std::string_view path) {
        return *Ref<T>(Node(path).object().GetComponent<T>());
    }

    // The stream passes no value, so the copied name is what tells the sources apart. Names land
    // in mHeard in the order the events fire, which lets tests check order as well as count.
    void Note(Subject<>& stream, std::string name) {
        stream.Subscribe(mScope, [this, name] { mHeard.push_back(name); });
    }
    // Empties the record while returning it, so each expectation covers only what happened since
    // the last call.
    std::vector<std::string> Heard() { return std::exchange(mHeard, {}); }

    static Vec2 Screen(Vec2 point) { return point + Vec2(540.0f, 960.0f); }
    static void Step() { Frame::Step(Frame::kFixedStep); }
    static void Down(Vec2 point) {
        Input::QueuePointerDown(Screen(point));
        Step();
    }
    // Starts from where the pointer is now and covers the distance in equal parts, one per frame.
    // The frame count therefore sets the speed: 200 units in 8 frames is 25 a frame. The last part
    // lands exactly on the target.
    static void Move(Vec2 to, int frames = 1) {
        const Vec2 from = Input::PointerPosition();
        for (int i = 1; i <= frames; ++i) {
            Input::QueuePointerMove(Lerp(from, Screen(to), static_cast<float>(i) / frames));
            Step();
        }
    }
    // Releases at the last pointer position, so the release adds no movement of its own.
    static void Up() {
        Input::QueuePointerUp(Input::PointerPosition());
        Step();
    }
    static void Tap(Vec2 point) {
        Down(point);
        Up();
    }
    // Text is queued ahead of the keys and all of it arrives in one frame, so the keys act on the
    // field after the text went in. An empty text sends the keys alone.
    static void Type(std::string text, std::initializer_list<EditKey> thenKeys = {}) {
        Input::QueueText(std::move(text));
        for (EditKey key : thenKeys) Input::QueueKey(key);
        Step();
    }

    Ref<SceneObject> mRoot;
    Scope mScope;
    std::vector<std::string> mHeard;
};

// The button covers x from -100 to 100 and y from -50 to 50. The badge covers x from 125 to 175,
// outside its parent, yet is part of it for taps. The shield is invisible, fills the canvas and
// comes last, so it lies on top once a test activates it.
constexpr const char* kButton = R"(
    {name: button, size: [200, 100], Image: {}, Button: {}, children: [
        {name: badge, pos: [150, 0], size: [50, 50], Image: {raycastTarget: true}}]},
    {name: shield, active: false, anchor: stretch, Image: {color: "#00000000", raycastTarget: true}})";

// Only the two ends of a press count. Leaving and coming back still clicks, and so does a release
// on another spot of the button, while a press begun or ended outside does not.
TEST_F(Controls, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    Build(kButton);
    Note(Get<Button>("button").onClick, "click");
    const struct {
        Vec2 down, via, up;
        size_t clicks;
    } cases[] = {
        {{0, 0}, {0, 0}, {0, 0}, 1},       {{-90, 0}, {0, 0}, {90, 40}, 1}, {{150, 0}, {150, 0}, {150, 0}, 1},
        {{0, 0}, {0, 300}, {0, 0}, 1},     {{0, 0}, {0, 300}, {0, 300}, 0}, {{0, 300}, {0, 0}, {0, 0}, 0},
        {{99, 49}, {99, 49}, {99, 49}, 1},  // The button shrinks from under the pointer, but only to the eye.
    };
    for (const auto& [down, via, up, clicks] : cases) {
        Down(down);
        // Twenty frames give the press effect time to play. At a scale of 0.95 the button reaches
        // only to 95 by 47.5, so the point (99, 49) is then outside what is drawn but must still
        // click.
        Move(via, 20);
        Move(up);
        Up();
        EXPECT_EQ(Heard().size(), clicks)
            << "from " << down.x << "," << down.y << " to " << up.x << "," << up.y;
    }
}

// Both presses and releases are queued before a frame runs. An input system that kept only the
// latest pointer state per frame would lose a tap here.
TEST_F(Controls, TapsQueuedWithinOneFrameAreAllDelivered) {
    Build(kButton);
    Note(Get<Button>("button").onClick, "click");
    for (int i = 0; i < 2; ++i) {
        Input::QueuePointerDown(Screen({0, 0}));
        Input::QueuePointerUp(Screen({0, 0}));
    }
    Frame::Run(0.1f);
    EXPECT_THAT(Heard(), ElementsAre("click", "click"));
}

// Four ways to block are run through the same steps: something on top, not interactable, disabled,
// and a group that is not interactable. The button's own click and the separate trigger on its
// object have to agree in each.
TEST_F(Controls, WhateverBlocksAButtonAlsoSilencesItsTrigger) {
    Build(kButton);
    Button& button = Get<Button>("button");
    auto& group = button.object().AddComponent<CanvasGroup>();
    Note(button.onClick, "click");
    Note(PointerClickTrigger::On(button.object()).onClick, "trigger");
    const std::function<void(bool)> blockers[] = {
        [&](bool blocked) { Node("shield").SetActive(blocked); },
        [&](bool blocked) { button.SetInteractable(!blocked); },
        [&](bool blocked) { button.SetEnabled(!blocked); },
        [&](bool blocked) { group.interactable = !blocked; },
    };
    for (const auto& block : blockers) {
        // The block comes between press and release, so a press that began on a working button
        // must not click either. The tap after it covers a press that begins while blocked.
        Down({0, 0});
        block(true);
        Up();
        Tap({0, 0});
        EXPECT_THAT(Heard(), IsEmpty());
        // A blocked control still counts as interface under the pointer, although there is nothing
        // there to tap. The two queries answer different questions.
        EXPECT_TRUE(EventSystem::IsPointerOverUI());
        EXPECT_EQ(EventSystem::TapTarget(Screen({0, 0})), nullptr);
        block(false);
        Tap({0, 0});
        // The button's own click is heard before the trigger's, and the order is part of the
        // expectation.
        EXPECT_THAT(Heard(), ElementsAre("click", "trigger"));
        EXPECT_EQ(EventSystem::TapTarget(Screen({0, 0})), &button.object());
    }
}

// The press effect borrows the sprite and the scale. It must hand both back when interrupted, and
// must not undo what the game changed in the meantime.
TEST_F(Controls, AButtonsLooksGiveWayToTheGamesOwnChanges) {
    Build(kButton);
    Button& button = Get<Button>("button");
    Image& image = Get<Image>("button");
    const auto own = std::make_shared<Sprite>(), other = std::make_shared<Sprite>();
    image.sprite = own;
    button.pressedSprite = std::make_shared<Sprite>();

    Down({0, 0});
    Frame::Run(0.3f);
    EXPECT_EQ(image.sprite, button.pressedSprite);
    EXPECT_NEAR(Node("button").LocalScale().x, 0.95f, 0.001f);
    button.SetActive(false);
    // The sprite has to be back as soon as the button is deactivated, with no frame in between and
    // before the pointer is released.
    EXPECT_EQ(image.sprite, own);
    Up();
    EXPECT_EQ(Node("button").LocalScale().x, 1.0f);

    button.SetActive(true);
    Down({0, 0});
    // Replaces the pressed sprite during the press. On release the button must leave this one
    // alone instead of putting back the sprite it remembered.
    image.sprite = other;
    // Like a tween that doubles whatever scale it finds.
    Subscription grow = Frame::On(Frame::Phase::Animation).Subscribe(mScope, [&] {
        Node("button").SetLocalScale(Node("button").LocalScale() * 2.0f);
    });
    Step();
    grow.Dispose();
    Up();
    Frame::Run(0.5f);
    EXPECT_EQ(image.sprite, other);
    // The doubling hits a scale that already contains the press effect. The end value of exactly 2
    // shows that the effect is taken out again and the game's factor kept; restoring a remembered
    // scale would give 1.
    EXPECT_EQ(Node("button").LocalScale().x, 2.0f);
}

// The buttons lie on the same spot with b on top. After b is destroyed during the press, a lies
// bare under the pointer but must not inherit the press.
TEST_F(Controls, AControlMayBeDestroyedUnderThePointerOrByItsOwnHandler) {
    Build(R"({name: a, size: [99, 99], Button: {}}, {name: b, size: [99, 99], Button: {}})");
    Note(Get<Button>("a").onClick, "a");
    Note(Get<Button>("b").onClick, "b");
    Down({0, 0});
    Node("b").object().Destroy();
    Move({5, 5}, 3);
    Up();
    EXPECT_THAT(Heard(), IsEmpty());

    // Destroys the whole canvas from inside the click, so dispatch has to survive losing the
    // object it is working on. The second tap then finds nothing, which leaves a single "a".
    Get<Button>("a").onClick.Subscribe(mScope, [&] { mRoot->Destroy(); });
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_THAT(Heard(), ElementsAre("a"));
}

// Subscribing delivers the current value at once, here true, and the tap adds false. Setting false
// again is no change, so there is no third entry.
TEST_F(Controls, AToggleReportsItsStateAtOnceAndThenEveryChange) {
    Build(R"({name: t, size: [160, 80], Toggle: {isOn: true},
              children: [{name: background}, {name: checkMark}, {name: knob}]})");
    std::vector<bool> values;
    Toggle& toggle = Get<Toggle>("t");
    toggle.onValueChanged.Subscribe(mScope, [&](bool on) { values.push_back(on); });
    // Checked right after the build: the starting state puts the knob in place without a slide.
    // After the tap it gets a second to travel to the other side, hence the tolerance there.
    EXPECT_EQ(Node("t/knob").AnchoredPosition().x, 40.0f);
    Tap({0, 0});
    toggle.SetIsOn(false);
    Frame::Run(1.0f);
    EXPECT_THAT(values, ElementsAre(true, false));
    EXPECT_FALSE(Node("t/checkMark").ActiveInHierarchy());
    EXPECT_TRUE(Node("t/background").ActiveInHierarchy());
    EXPECT_NEAR(Node("t/knob").AnchoredPosition().x, -40.0f, 0.01f);
}

// The field reaches from x = -300 to 300 and its label fills it, aligned left, so text starts at
// the left edge. The limit of 5 counts characters, not bytes.
constexpr const char* kField = R"(
    {name: field, size: [600, 100], InputField: {characterLimit: 5}, children: [
        {name: label, anchor: stretch, Text: {align: left}}, {name: placeholder}]})";

TEST_F(Controls, AnInputFieldEditsWholeCharactersUpToItsLimit) {
    Build(kField);
    InputField& field = Get<InputField>("field");
    // Nothing has focus yet, so the text goes nowhere and the placeholder stays.
    Type("unheard");
    EXPECT_TRUE(Node("field/placeholder").ActiveInHierarchy());
    Tap({0, 0});
    // Each of these keys has nothing to act on in an empty field and must do no harm.
    Type("", {EditKey::Backspace, EditKey::Delete, EditKey::Left, EditKey::Right});
    // The line break and the invalid byte are dropped without using up the limit. Five characters
    // then fit, and the c is refused.
    Type("é\n麻\xff雀abc");
    EXPECT_EQ(field.Text(), "é麻雀ab");
    // The field is full, so x is refused. Two steps left put the caret behind the third character,
    // which Backspace removes; the caret is then at 2.
    Type("x", {EditKey::Left, EditKey::Left, EditKey::Backspace});
    EXPECT_EQ(field.Text(), "é麻ab");
    // Four characters leave room for the 1 but not the 2, giving é麻1ab. Home and Delete then take
    // the first character away.
    Type("12", {EditKey::Home, EditKey::Delete});
    EXPECT_EQ(field.Text(), "麻1ab");
    Tap({-300 + 44, 0});  // Behind the first character, which is one em wide.
    Type("-");
    EXPECT_EQ(Get<Text>("field/label").text, "麻-1ab");
    EXPECT_FALSE(Node("field/placeholder").ActiveInHierarchy());
}

// The caret is not in the YAML; the field adds it below the label. It has to follow the label's
// colour and the laid-out characters.
TEST_F(Controls, AFocusedFieldBlinksACaretWhereTypingGoes) {
    Build(R"({name: field, size: [600, 100], InputField: {}, children: [
        {name: label, anchor: stretch, Text: {align: left, color: "#204060"}}]})");
    InputField& field = Get<InputField>("field");
    const Text& label = Get<Text>("field/label");
    const Image& caret = Get<Image>("field/label/caret");
    EXPECT_FALSE(caret.Enabled());

    field.Activate();
    Type("abc", {EditKey::Left});
    EXPECT_TRUE(caret.Enabled());
    EXPECT_EQ(caret.color, label.color);
    // After abc and one step left the caret is at index 2, in front of the c, so it stands where
    // that character's pen starts.
    EXPECT_NEAR(caret.transform().LocalPosition().x, label.Layout().characters[2].pen.x, 0.01f);
    EXPECT_GT(caret.transform().Size().y, label.Layout().fontSize);

    const auto shownAfter = [&](float seconds) {
        Frame::Run(seconds);
        return caret.Enabled();
    };
    // The times add up to 0.4, 0.6 and 1.05 seconds after the typing: shown, hidden, shown again.
    // The braces matter, as they guarantee that the three calls run from left to right.
    EXPECT_THAT((std::vector{shownAfter(0.4f), shownAfter(0.2f), shownAfter(0.45f)}),
                ElementsAre(true, false, true));
    field.Deactivate();
    EXPECT_FALSE(caret.Enabled());
}

// Four endings, by Enter, a tap elsewhere, the back key and deactivation, must each report the
// text exactly once. Deactivation comes last because the field is not activated again as an
// object.
TEST_F(Controls, EditingEndsOnceHoweverItEnds) {
    Build(kField);
    InputField& field = Get<InputField>("field");
    field.onEndEdit.Subscribe(mScope, [&](const std::string& text) { mHeard.push_back(text); });
    field.SetText("Ann");
    const Action endings[] = {
        [] { Type("", {EditKey::Enter}); },
        [] {
            Tap({0, 500});
        },
        [] {
            Input::QueueBack();
            Step();
            // The field uses up the back key that closes it, so the game does not see it as well.
            // With no field being edited, the same key reaches the game further down, for one
            // frame only.
            EXPECT_FALSE(Input::BackReleased());
        },
        [&] { field.SetActive(false); },
    };
    for (const Action& end : endings) {
        field.Activate();
        end();
        // Typing after the end must change nothing. If it did, the next round would report
        // something other than Ann.
        Type("more");
        EXPECT_THAT(Heard(), ElementsAre("Ann"));
    }
    Input::QueueBack();
    Step();
    EXPECT_TRUE(Input::BackReleased());
    Step();
    EXPECT_FALSE(Input::BackReleased());
}

/// Four rows of 500 in a view of 1000, so a range of 1000.
class List : public Controls {
protected:
    // The content starts with no height and its layout grows it to 2000. The view spans y from 500
    // down to -500, so at rest a and b fill it while c and d lie below, clipped.
    void SetUp() override {
        std::string rows;
        for (std::string name : {"a", "b", "c", "d"})
            rows += "{name: " + name + ", size: [600, 500], Button: {}},";
        Build(
            "{name: list, size: [600, 1000], ScrollView: {}, children: [{name: content, size: [600, 0],"
            " VerticalLayout: {fitHeight: true}, children: [" +
            rows + "]}]}");
        for (std::string name : {"a", "b", "c", "d"}) Note(Get<Button>("list/content/" + name).onClick, name);
        Note(View().onBeginDrag, "drag");
    }

    ScrollView& View() { return Get<ScrollView>("list"); }
    /// How far the content's top has moved up from the view's.
    float Travel() {
        return (Node("list/content").WorldRect().max.y - Node("list").WorldRect().max.y) * 100.0f;
    }
};

// Ten units of movement still count as a tap on a. A real drag goes to the list, and the button
// under it then hears no click.
TEST_F(List, ADragIsTakenFromTheButtonButAWobbleIsNot) {
    Down({0, 200});
    Move({0, 210});
    Up();
    Tap({0, -700});  // Row c lies there, clipped.
    EXPECT_THAT(Heard(), ElementsAre("a"));
    EXPECT_NEAR(Travel(), 0.0f, 0.1f);

    Down({0, -200});
    Move({50, 200}, 10);
    // Holding still before the release lets the speed die away, so the list stays where the finger
    // left it: 400 of 1000 travelled, and 1 - 0.4 = 0.6 as the position, which counts from the
    // bottom. The sideways 50 is ignored.
    Frame::Run(0.5f);
    Up();
    Frame::Run(1.0f);
    EXPECT_NEAR(Travel(), 400.0f, 0.5f);
    EXPECT_EQ(Node("list/content").AnchoredPosition().x, 0.0f);
    EXPECT_NEAR(View().VerticalNormalizedPosition(), 0.6f, 0.001f);
    // With the content 400 higher, row c covers y from -100 to -600, so this point now hits it.
    Tap({0, -300});
    EXPECT_THAT(Heard(), ElementsAre("drag", "c"));
}

// The drag covers 200 units and is released at full speed, so passing 300 proves that the list
// coasts on. A touch on a coasting list only stops it, although a button lies under the finger.
TEST_F(List, AFlingCoastsAndATouchStopsItWithoutClicking) {
    Down({0, -200});
    Move({0, 0}, 8);
    Up();
    Frame::Run(0.2f);
    const float caught = Travel();
    EXPECT_GT(caught, 300.0f);
    Tap({0, 0});
    Frame::Run(1.0f);
    EXPECT_NEAR(Travel(), caught, 0.1f);
    EXPECT_THAT(Heard(), ElementsAre("drag"));
}

TEST_F(List, TheEndsGiveAndSpringBack) {
    Down({0, 400});
    Move({0, 0}, 10);
    // A pull of 400 beyond the top moves the content, but by clearly less than the finger.
    EXPECT_THAT(Travel(), testing::AllOf(testing::Lt(-50.0f), testing::Gt(-300.0f)));
    Up();
    Frame::Run(1.5f);
    EXPECT_NEAR(Travel(), 0.0f, 0.1f);

    Down({0, -400});
    // The finger covers 800 of the 1000, so the fling has to carry the rest, and the list must
    // then settle on its end instead of beyond it.
    Move({0, 400}, 4);
    Up();
    Frame::Run(2.0f);
    EXPECT_NEAR(Travel(), 1000.0f, 0.1f);
}

// Fifty notches ask for far more than the range. If the excess were kept, the notch back would
// only eat into it; instead it moves the list by 160 at once, to 840. The notch at y = 800 misses
// the view, or the result would be 680.
TEST_F(List, TheWheelStopsAtTheEndsAndStoresNothingUp) {
    Input::QueueWheel(Screen({0, 0}), {0, -50});
    Frame::Run(1.0f);
    EXPECT_NEAR(Travel(), 1000.0f, 0.1f);
    Input::QueueWheel(Screen({0, 0}), {0, 1});
    Input::QueueWheel(Screen({0, 800}), {0, 1});  // Beside the list.
    Frame::Run(1.0f);
    EXPECT_NEAR(Travel(), 840.0f, 0.1f);
}

// The position runs from 1 at the top to 0 at the bottom, so 0.25 is 750 travelled and -3 is
// treated as 0.
TEST_F(List, ThePositionIsClampedAndSafeWhenTheContentFits) {
    View().SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Travel(), 750.0f, 0.1f);
    View().SetVerticalNormalizedPosition(-3.0f);
    EXPECT_NEAR(Travel(), 1000.0f, 0.1f);
    // One row of 500 is left in a view of 1000, so the range is gone and a division by it has to
    // be avoided. Values that are not finite must not reach the content's position either.
    for (const char* row : {"list/content/b", "list/content/c", "list/content/d"}) Node(row).SetActive(false);
    for (float position : {0.0f, NAN, INFINITY}) {
        View().SetVerticalNormalizedPosition(position);
        Step();
        EXPECT_NEAR(Travel(), 0.0f, 0.1f);
        EXPECT_EQ(View().NormalizedPosition(), Vec2(0.0f, 1.0f));
    }
}

// The inner row sits at the centre of the page, so both drags start on it. The main direction
// decides who takes each: the row scrolls only sideways, and the upright drag passes on to the
// page.
TEST_F(Controls, NestedScrollViewsShareDragsByDirection) {
    Build(
        R"({name: page, size: [600, 600], ScrollView: {}, children: [{name: content, size: [600, 2000], children: [
        {name: row, anchor: top, pos: [0, -300], size: [600, 400], ScrollView: {horizontal: true, vertical: false},
         children: [{name: content, size: [2000, 400]}]}]}]})");
    Note(Get<ScrollView>("page").onBeginDrag, "page");
    Note(Get<ScrollView>("page/content/row").onBeginDrag, "row");
    for (Vec2 to : {Vec2(-140, 20), Vec2(20, 140)}) {
        Down({0, 0});
        Move(to, 4);
        Frame::Run(0.5f);
        Up();
    }
    EXPECT_THAT(Heard(), ElementsAre("row", "page"));
    // The row's range is 2000 - 600 = 1400, and 140 of it is 0.1. The 20 units sideways in the
    // second drag must not reach it.
    EXPECT_NEAR(Get<ScrollView>("page/content/row").HorizontalNormalizedPosition(), 0.1f, 0.001f);
}

// Three children take part: 100 by 50 twice and 100 by 80. In the first case they need 3 * 100 + 2
// * 10 = 320, so the first centre is at -160 + 50 = -110. Padding is given as left, top, right,
// bottom: in the second case the last centre is at 300 - 20 - 50 = 230.
TEST_F(Controls, LayoutsPlaceTheirActiveChildren) {
    const struct {
        std::string layout;
        Vec2 size, first, last;
    } cases[] = {
        {"HorizontalLayout: {spacing: 10}", {600, 400}, {-110, 0}, {110, 0}},
        {"HorizontalLayout: {align: top-right, padding: [0, 5, 20, 0]}", {600, 400}, {30, 170}, {230, 155}},
        {"HorizontalLayout: {fitWidth: true, padding: 30}", {360, 400}, {-100, 0}, {100, 0}},
        {"VerticalLayout: {fitHeight: true, align: left, spacing: 10}", {600, 200}, {-250, 75}, {-250, -60}},
        {"GridLayout: {cellSize: [295, 100], spacing: 10, fitHeight: true}",
         {600, 210},
         {-152.5, 55},
         {-152.5, -55}},
    };
    for (const auto& [layout, size, first, last] : cases) {
        SCOPED_TRACE(layout);
        Build("{name: group, size: [600, 400], " + layout + R"(, children: [
            {name: first, size: [100, 50]}, {name: off, size: [70, 70], active: false},
            {name: back, pos: [1, 2], IgnoreLayout: {}}, {size: [100, 50]},
            {name: last, size: [100, 80], anchor: top-left, pivot: [0, 1]}]})");
        // The last child has its pivot in a corner, so positions alone could not be compared.
        // Adding the centre of its own rectangle gives the middle for any pivot and anchor.
        const auto centre = [&](const char* path) {
            return Vec2(Node(path).LocalPosition()) + Node(path).LocalRect().Center();
        };
        EXPECT_EQ(Node("group").Size(), size);
        EXPECT_EQ(centre("group/first"), first);
        EXPECT_EQ(centre("group/last"), last);
        EXPECT_EQ(centre("group/back"), Vec2(1, 2));
    }
}

// The box takes its height from the label, and the label its height from the wrapped text, so both
// have to be settled within the one rebuild, without a frame in between.
TEST_F(Controls, ABoxFitsItsTextAtOnceAndLeavesAnAnimatedChildAlone) {
    Build(
        R"({name: box, size: [400, 0], VerticalLayout: {fitHeight: true, stretchChildren: true, padding: 20},
              children: [{name: label, Text: {text: One}, ContentSizeFitter: {fitHeight: true}}]})");
    const float oneLine = Node("box").Size().y;
    Text& label = Get<Text>("box/label");
    label.text = "A sentence that is long enough to need several lines in so narrow a box.";
    Layout::RebuildNow(Node("box"));
    EXPECT_GT(Node("box").Size().y, 2.0f * oneLine);
    // The padding of 20 on both sides adds 40 to width and height alike.
    EXPECT_EQ(Node("box").Size(), label.transform().Size() + 40.0f);
    EXPECT_TRUE(label.Fits());
    EXPECT_EQ(label.Layout().fontSize, label.fontSize);

    // Moving a child by hand must not trigger a new layout, or an animation of its position would
    // be undone every frame.
    label.transform().SetAnchoredPosition({77, 0});
    Step();
    EXPECT_EQ(label.transform().AnchoredPosition(), Vec2(77, 0));
}

/// Two colliders of one world unit; the near one lies half over the far one.
class Colliders : public Controls {
protected:
    // No canvas is built here, so mRoot stays empty and Node and Get cannot be used. With 100
    // pixels to a world unit, near covers x from 0 to 100 and far from -50 to 50; they share 0 to
    // 50.
    void SetUp() override {
        mNear = Add("near", {0.5f, 0.0f, -1.0f});
        Add("far", {0.0f, 0.0f, 0.0f});
    }

    BoxCollider2D* Add(const std::string& name, Vec3 position) {
        auto& collider = SceneObject::Create(name).AddComponent<BoxCollider2D>();
        collider.transform().SetPosition(position);
        Note(collider.onPointerDown, name + " down");
        Note(collider.onPointerDrag, name + " drag");
        Note(collider.onPointerExit, name + " exit");
        Note(collider.onPointerUp, name + " up");
        return &collider;
    }

    Ref<BoxCollider2D> mNear;
};

// The taps hit the shared part, far alone, and neither. After that the press stays with near
// although the pointer moves onto far, which hears nothing.
TEST_F(Colliders, TheTopmostGetsThePressAndKeepsItToTheEnd) {
    Tap({25, 0});
    Tap({-25, 0});
    Tap({-75, 0});
    EXPECT_THAT(Heard(), ElementsAre("near down", "near up", "far down", "far up"));
    Down({25, 0});
    Step();
    Move({-25, 0});
    Step();
    Up();
    EXPECT_THAT(Heard(),
                ElementsAre("near down", "near drag", "near drag", "near exit", "near drag", "near up"));
}

// The drag handler moves the collider under the pointer before the exit is decided. Were the order
// reversed, this jump would count as leaving.
TEST_F(Colliders, OneThatFollowsThePointerIsNeverLeft) {
    mNear->onPointerDrag.Subscribe(mScope, [&] {
        mNear->transform().SetPosition({(Input::PointerPosition() - Screen({0, 0})) / 100.0f, -3.0f});
    });
    Down({50, 0});
    Move({400, 700});
    Up();
    EXPECT_THAT(Heard(), ElementsAre("near down", "near drag", "near up"));
}

TEST_F(Colliders, ACancelledPressIsNoTapAndARecycledObjectHearsNoMore) {
    Down({50, 0});
    Input::QueuePointerCancel();
    Step();
    // The exit in front of the up is what tells a cancelled press from a tap, which gives only
    // down and up.
    EXPECT_THAT(Heard(), ElementsAre("near down", "near exit", "near up"));

    Down({50, 0});
    // One frame of being inactive ends the press for good. Coming back under a pointer that is
    // still held brings no drag, exit or up.
    mNear->SetActive(false);
    Step();
    mNear->SetActive(true);
    Step();
    Up();
    EXPECT_THAT(Heard(), ElementsAre("near down"));
}

}  // namespace
}  // namespace engine
