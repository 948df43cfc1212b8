/*
 * Compiles small templates through the real template step and compares the built object with a
 * plain template written out by hand. The fixture supplies shared styles, a panel piece and one
 * text key, and each test overwrites the same source file. Faults are checked by the text that the
 * build reports, which is empty when it succeeds.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/ObjectTemplate.h"
#include "framework/constants/Res.h"
#include "framework/res/UIAssetPathConfig.h"
#include "tools/ContentFixture.h"

namespace content {
namespace {

using testing::HasSubstr;

// The folder "deep" of the source is not part of the built path: only the file's name counts.
constexpr const char* kBuiltPath = "Assets/Game/GameRes/Prefabs/UI/sample.prefab";

// A component whose reference must be set: leaving out the handle is one of the faults below.
struct Door : Component {
    Ref<SceneObject> handle;
    void Bind(Fields& fields) override { fields(FIELD(handle)); }
};

class Templates : public ContentFixture {
protected:
    Templates() {
        ComponentRegistry::Add<Door>("Door");
        // The style "loop" builds on itself, yet the tests that expect no errors have it too, so
        // it may be reported only where a node uses it.
        Write("styles.yaml", R"(
colors: {jade: "#25a871", ink: "#4a2f1b"}
styles:
  body: {fontSize: 40, color: ink}
  title: {style: body, fontSize: 60, outline: {color: jade, width: 3}}
  loop: {style: loop})");
        // The caption is null unless given, which drops the child that depends on it. Children of
        // the node that uses the panel go into "inside".
        Write("pieces/kit/panel.yaml", R"(
params: {width: 100, caption: null}
size: [$width, 50]
tag: panel
Text: {text: "w${width}", fontSize: 20, wrap: false}
children:
  - {name: caption, if: $caption, Text: {text: $caption}}
  - {name: inside, slot: true})");
    }

    void Write(const std::string& path, std::string_view yaml) {
        project.Write("content/templates/" + path, yaml);
    }

    // Returns the errors of the build. The text table gets its one row here because only the
    // template step runs, and a key must exist to be accepted.
    std::string Compile(std::string_view yaml) {
        Write("ui/deep/sample.yaml", yaml);
        return Run([](Build& run) {
            run.tables.I18nById.Put({.Id = "UI_OK"});
            BuildTemplates(run);
        });
    }

    /// Maps compare whatever the order of their keys.
    static Value Sorted(Value value) {
        if (value.IsList()) {
            for (Value& item : value.EditList()) item = Sorted(item);
        } else if (value.IsMap()) {
            for (auto& entry : value.EditMap()) entry.second = Sorted(entry.second);
            std::ranges::sort(value.EditMap(), {}, &Value::Map::value_type::first);
        }
        // Numbers all become doubles, so that 300 and 300.0 compare equal.
        return value.IsNumber() ? Value(value.AsDouble()) : value;
    }

    // A failed assertion leaves only this helper, and the calling test goes on. The expected root
    // gets the name "sample" because a built template is named after its file.
    void ExpectExpansion(std::string_view authored, std::string_view plain) {
        ASSERT_EQ(Compile(authored), "");
        Value expected = Value::FromYaml(plain, "expected");
        expected.Set("name", "sample");
        const auto built = std::dynamic_pointer_cast<ObjectTemplate>(build->Load(kBuiltPath));
        EXPECT_EQ(Sorted(built->Data()).ToJson(), Sorted(expected).ToJson());
    }
};

// A null removes what the piece set, here the tag and wrap. The caption "$4.99" comes through as
// it is, not read as a parameter, while the width of 300 reaches both the size and the text
// "w300".
TEST_F(Templates, ANodeOverridesItsPieceAndFillsItsSlot) {
    ExpectExpansion(R"(
use: panel
with: {width: 300, caption: "$4.99"}
tag: null
Text: {fontSize: 30, wrap: null}
children: [{name: mine}])",
                    R"(
size: [300, 50]
Text: {text: w300, fontSize: 30}
children: [{name: caption, Text: {text: "$4.99"}}, {name: inside, children: [{name: mine}]}])");
}

// The wrapper's root is a box, so "a" joins "first" in the hole. The holder has its box as a
// child, so "b" lands beside that box and the hole stays empty. A slot of the piece's own takes
// over: "c" goes into the tray, not straight into the hole.
TEST_F(Templates, ASlotPassesThroughAPiecesRootButNotThroughItsChildren) {
    ExpectExpansion(R"(
pieces:
  box: {children: [{name: hole, slot: true}]}
  wrapper: {use: box, children: [{name: first}]}
  holder: {children: [{use: box}]}
  own: {use: box, children: [{name: tray, slot: true}]}
children:
  - {use: wrapper, children: [{name: a}]}
  - {use: holder, children: [{name: b}]}
  - {use: own, children: [{name: c}]})",
                    R"(
children:
  - children: [{name: hole, children: [{name: first}, {name: a}]}]
  - children: [{children: [{name: hole}]}, {name: b}]
  - children: [{name: hole, children: [{name: tray, children: [{name: c}]}]}])");
}

// $n counts from 1 and $i from 0, and each copy is moved by $i steps from its own position: the
// second cell lies at [5, 5] + 1 * [0, 20] = [5, 25]. Its entry has no mark, so it gets no tag.
TEST_F(Templates, RepeatAndEachMakeSteppedCopies) {
    ExpectExpansion(R"(
pieces:
  cell: {params: {label: plain, n: 0}, name: "${label}${n}", pos: [5, 5]}
children:
  - {repeat: 2, name: "dot${n}", rotation: $i, step: [10, -1]}
  - {use: cell, each: [{label: gold, mark: x}, {}], tag: $mark, step: [0, 20]})",
                    R"(
children:
  - {name: dot1, rotation: 0, pos: [0, 0]}
  - {name: dot2, rotation: 1, pos: [10, -1]}
  - {name: gold1, tag: x, pos: [5, 5]}
  - {name: plain2, pos: [5, 25]})");
}

// The title takes its colour from body but keeps its own font size. The outline merges key by key,
// so setting the width to 5 leaves its jade colour, while the text "jade" stays a word.
TEST_F(Templates, StylesBuildOnEachOtherAndColourNamesStayOutOfTexts) {
    ExpectExpansion("{Text: {style: title, text: jade, outline: {width: 5}}, CanvasGroup: }", R"(
Text: {text: jade, fontSize: 60, color: "#4a2f1b", outline: {color: "#25a871", width: 5}}
CanvasGroup: {})");
}

TEST_F(Templates, AKeyOrAnAmountInsideTextBecomesAMarker) {
    ExpectExpansion("Text: {key: UI_OK, wrap: false}", "{Text: {wrap: false}, I18NTextMarker: {key: UI_OK}}");
    ExpectExpansion("Text: {amount: 4800}", "{Text: {}, I18NTextMarker: {amount: \"4800\"}}");
    ExpectExpansion("Text: {amount: \"+1000\"}", "{Text: {}, I18NTextMarker: {amount: \"+1000\"}}");
}

TEST_F(Templates, EveryFaultNamesItsFileAndLine) {
    const std::pair<const char*, const char*> faults[] = {
        {"{Nonsense: {}}", "Nonsense"},
        {"{Text: {nonsense: 1}}", "nonsense"},
        {"{Text: {color: mauve}}", ""},
        {"{Image: {sprite: tex_nonsense}}", "unknown sprite"},
        {"{Text: {key: UI_NONSENSE}}", "unknown text key"},
        {"{Text: {amount: \"4.99\"}}", "no whole number"},
        {"{Text: {amount: \"+-1\"}}", "no whole number"},
        {"{Door: {}}", "handle"},
        {"{use: nonsense}", "unknown piece"},
        {"{use: panel, with: {nonsense: 1}}", "has no parameter"},
        {"{use: panel, with: {width: wide}}", ""},
        {"{use: panel, Text: {nonsense: 1}}", "nonsense"},
        {"{name: $nonsense}", "unknown parameter"},
        {"{Text: {style: nonsense}}", "unknown style"},
        {"{repeat: -1}", "negative"},
        {"{name: a, name: b}", "twice"},
    };
    for (const auto& [node, message] : faults) {
        const std::string errors = Compile(std::string("children:\n  - {name: fine}\n  - ") + node);
        EXPECT_THAT(errors, HasSubstr("content/templates/ui/deep/sample.yaml:3: ")) << node;
        EXPECT_THAT(errors, HasSubstr(message)) << node;
    }
    EXPECT_THAT(Compile("{pieces: {echo: {children: [{use: echo}]}}, use: echo}"), HasSubstr("uses itself"));
    EXPECT_THAT(Compile("Text: {style: loop}"), HasSubstr("builds on itself"));
    // Both sources would build to the same path. The extra file stays in the project, so this
    // check has to come last.
    Write("ui/sample.yaml", "{}");
    EXPECT_THAT(Compile("{}"), HasSubstr("two sources make"));
}

TEST_F(Templates, TheWindowTableNamesOnlyTemplatesThatExist) {
    // A window may name its template by file name, by source path with or without the ending, or
    // by built path, and all four give the built path.
    for (const std::string reference : {"sample", "ui/deep/sample", "ui/deep/sample.yaml", kBuiltPath}) {
        Write("windows.yaml", "Corvane.UI.Sample: " + reference);
        ASSERT_EQ(Compile("{}"), "");
        using Corvane::UI::UIAssetPathConfig;
        AssetTypes::Register(UIAssetPathConfig::kAssetType, UIAssetPathConfig::Decode);
        const auto table =
            std::dynamic_pointer_cast<UIAssetPathConfig>(build->Load(TileGameConst::Res::UIASSETPATHCONFIG));
        EXPECT_EQ(table->GetUIPathByClassName("Corvane.UI.Sample"), kBuiltPath);
    }
    Write("windows.yaml", "A: sample\nB: absent");
    EXPECT_THAT(Compile("{}"), HasSubstr("windows.yaml:2: there is no template"));
}

}  // namespace
}  // namespace content
