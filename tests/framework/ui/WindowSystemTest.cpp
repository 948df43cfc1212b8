/*
 * Drives the window manager through a loaded start scene and checks what its windows report and in
 * what state they end. Events and callbacks put names into one list, `heard`, so a test can
 * compare their order across both kinds. Instant openings and closings are over when the call
 * returns, while animated ones move on only as `Frame::Run` advances time. The `NumberRoll` tests
 * at the end do without the scene and check how numbers are grouped and rolled in a label.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Frame.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/constants/Commands.h"
#include "framework/core/GameFacade.h"
#include "framework/i18n/I18N.h"
#include "framework/startup/BuildinSceneLoader.h"
#include "framework/ui/UIAnimationHelper.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIOrderedPopupHelper.h"
#include "framework/ui/UISystemEvent.h"
#include "screens/game/tips/CommonFloatTipsUI.h"
#include "screens/home/dialogs/CommonTipsDialog.h"
#include "screens/home/dialogs/ExitGameView.h"
#include "support/BuiltContent.h"
#include "support/StartScene.h"
#include "support/TempFolder.h"

namespace Corvane::UI {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Status = UIWindowBase::WindowStatus;

class WindowSystem : public testing::Test {
protected:
    void SetUp() override {
        // The save path is set before anything is loaded, so that the steps below work on this
        // fixture's own folder.
        Application::Instance().persistentDataPath = mSaves.Path();
        Settings::Load(support::BuildFolder() + "/settings.yaml");
        support::LoadBuiltTables();
        GameFacade::Instance().SendNotification(Commands::INIT_PROXIES);
        support::LoadIdleStartScene();
    }

    // The handler hears the event from every window and notes only the name given here, not which
    // window sent it.
    void Record(UIEvent event, const std::string& name) {
        UISystemEvent::RegisterAllUIEvent(event, Note(name));
    }
    // The name is copied because the action runs after this call has returned; `this` is not, so
    // the fixture must still exist then.
    Action Note(const std::string& name) {
        return [this, name] { heard.push_back(name); };
    }
    static void Tap(const Component& control) {
        // The press lands on the control's own position, carried from world to screen space.
        const Vec2 point = WorldToScreenFor(control.transform()).Apply(Vec2(control.transform().Position()));
        Input::QueuePointerDown(point);
        Input::QueuePointerUp(point);
        // Queued input is taken up only as frames run, so the tap has its effect before this
        // returns.
        Frame::Run(2 * Frame::kFixedStep);
    }

    std::vector<std::string> heard;

private:
    support::TempFolder mSaves;
};

TEST_F(WindowSystem, CallbacksRunBeforeTheCloseStepOnlyWithAnimation) {
    Record(UIEvent::OnInit, "init");
    Record(UIEvent::OnOpened, "opened");
    Record(UIEvent::OnClosed, "closed");

    // The callback comes after the `OnOpened` handlers, once the animation is over; until then the
    // status is `OpenAnim`.
    auto& dialog = Windows().OpenUIWindow<CommonTipsDialog>(kAnimated, Note("open callback"));
    EXPECT_EQ(dialog.windowStatus(), Status::OpenAnim);
    Frame::Run(1.0f);
    dialog.Close(kAnimated, Note("animated"));
    // During its exit the window counts neither as open nor as hidden, so neither lookup finds it.
    EXPECT_FALSE(Windows().GetUI<CommonTipsDialog>() || Windows().GetHideUI<CommonTipsDialog>());
    Frame::Run(1.0f);

    // A closed window is kept and used again: the address is the same and "init" is heard only
    // once.
    EXPECT_EQ(&Windows().OpenUIWindow<CommonTipsDialog>(kInstant), &dialog);
    // The last exit was animated, and an instant opening has no animation that could bring the
    // scale back to one.
    EXPECT_EQ(dialog.uiRoot->transform().LocalScale(), Vec3(1.0f));
    dialog.Close(kInstant, Note("instant"));
    // "animated" precedes its "closed", but "instant" follows its own: only an animated exit calls
    // back before the close step.
    EXPECT_THAT(heard, ElementsAre("init", "opened", "open callback", "animated", "closed", "opened",
                                   "closed", "instant"));
}

// The opening is cut short after 0.05 s by the exit, and the exit after another 0.05 s by the
// second opening.
TEST_F(WindowSystem, AWindowReopenedDuringItsExitStaysOpen) {
    auto& dialog = Windows().OpenUIWindow<CommonTipsDialog>(kAnimated);
    Frame::Run(0.05f);
    dialog.Close(kAnimated, Note("closed"));
    Frame::Run(0.05f);
    Windows().OpenUIWindow<CommonTipsDialog>(kAnimated);
    // Long enough for anything left of the two interrupted animations to run out; a late end of
    // the exit would hide the window again.
    Frame::Run(2.0f);
    // The interrupted exit still calls back, and does so once.
    EXPECT_THAT(heard, ElementsAre("closed"));
    EXPECT_EQ(dialog.windowStatus(), Status::Open);
    EXPECT_TRUE(dialog.ActiveInHierarchy());
    EXPECT_EQ(dialog.uiRoot->transform().LocalScale(), Vec3(1.0f));
}

// A hook or a callback may open or close the window in the middle of a transition; the window then
// ends as that later opening or closing leaves it.
TEST_F(WindowSystem, AWindowOpenedOrClosedAgainMidwayEndsAsTheLaterCallLeavesIt) {
    // Made and closed beforehand, so that the cases start from a hidden window; the reference
    // stays good because closing keeps the window.
    auto& dialog = Windows().OpenUIWindow<CommonTipsDialog>(kInstant);
    dialog.Close(kInstant);
    Record(UIEvent::OnClosed, "closed");
    // Handlers cannot be removed from within, so each case's hook acts once only.
    const auto once = [](UIEvent event, Action action) {
        // The flag is set before the action runs, so an action that raises the same event again
        // does not call itself. Copies of the handler share the flag through the pointer.
        UISystemEvent::RegisterAllUIEvent(event, [done = std::make_shared<bool>(false), action] {
            if (!std::exchange(*done, true)) action();
        });
    };
    const auto reopen = [] { Windows().OpenUIWindow<CommonTipsDialog>(kInstant); };
    const struct {
        const char* name;
        std::function<void()> act;
        Status status;
        std::vector<std::string> heard;
    } kCases[] = {
        {"closed by its OnOpen",
         [&] {
             // The exit starts while the window is still opening. The opening's callback is run
             // all the same, ahead of "closed".
             once(UIEvent::OnOpen, [&] { dialog.Close(kAnimated); });
             Windows().OpenUIWindow<CommonTipsDialog>(kAnimated, Note("opened"));
         },
         Status::Close,
         {"opened", "closed"}},
        {"reopened by its exit's callback",
         [&] {
             reopen();
             // The callback runs before the close step, so reopening here cancels that step and
             // "closed" is never heard.
             dialog.Close(kAnimated, reopen);
         },
         Status::Open,
         {}},
        {"closed by its exit's callback",
         [&] {
             reopen();
             // The inner closing does the whole close step; the outer one must not repeat it,
             // hence a single "closed".
             dialog.Close(kAnimated, [&] { dialog.Close(kInstant, Note("again")); });
         },
         Status::Close,
         {"closed", "again"}},
        {"reopened by its OnClose",
         [&] {
             reopen();
             // `OnClose` comes before `OnClosed`, so a window reopened in between drops the rest
             // of the closing and nothing is noted.
             once(UIEvent::OnClose, reopen);
             dialog.Close(kInstant);
         },
         Status::Open,
         {}},
    };
    for (const auto& [name, act, status, expected] : kCases) {
        SCOPED_TRACE(name);
        // Also drops the "closed" that the clean-up of the case before may have added.
        heard.clear();
        act();
        Frame::Run(1.0f);
        EXPECT_EQ(dialog.windowStatus(), status);
        const bool open = status == Status::Open;
        // The window must be found in exactly one of the two places, open or hidden.
        EXPECT_EQ(Windows().GetUI<CommonTipsDialog>(), open ? &dialog : nullptr);
        EXPECT_EQ(Windows().GetHideUI<CommonTipsDialog>(), open ? nullptr : &dialog);
        EXPECT_EQ(dialog.ActiveInHierarchy(), open);
        EXPECT_EQ(heard, expected);
        // Hides the window again for the next case.
        if (open) dialog.Close(kInstant);
    }
}

TEST_F(WindowSystem, NeitherAClosingWindowNorALockedOneTakesInput) {
    Record(UIEvent::OnStartExitAnim, "exit");
    auto& dialog = Windows().OpenUIWindow<CommonTipsDialog>(kInstant);
    // Locks are counted: after two locks and one unlock, one is left and the tap does nothing.
    Windows().LockTouch();
    Windows().LockTouch();
    Windows().UnlockTouch();
    Tap(*dialog.okBtn);
    EXPECT_THAT(heard, IsEmpty());

    // Drops whatever locks remain, however many there are.
    Windows().ForceUnlockTouch();
    Tap(*dialog.okBtn);
    // The first tap has started the exit. This second one and the back key arrive while it plays,
    // and neither may start another.
    Tap(*dialog.okBtn);
    Input::QueueBack();
    Frame::Run(1.0f);
    EXPECT_THAT(heard, ElementsAre("exit"));
}

TEST_F(WindowSystem, TheLatestWindowIsOnTopAndADestroyedOneIsMadeAnew) {
    auto& dialog = Windows().OpenUIWindow<CommonTipsDialog>(kInstant);
    // Held as a `Ref` because the window is destroyed below: the `Ref` then tests false, where a
    // plain reference would dangle.
    const Ref<ExitGameView> exit = &Windows().OpenUIWindow<ExitGameView>(kInstant);
    EXPECT_EQ(dialog.canvas().sortingOrder, std::numeric_limits<int>::min() + 2);
    // Listed in the order of opening, the topmost last.
    EXPECT_THAT(Windows().OpenedWindows(), ElementsAre(&dialog, exit.Get()));

    // Its exit's callback destroys it: it is closed first, while its mediator still hears it.
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnClose, [this] {
        // Looked up at the moment of the event, which shows whether the mediator is still
        // registered while the window closes.
        const bool mediated = GameFacade::Instance().RetrieveMediator("ExitGameViewMediator") != nullptr;
        Note(mediated ? "close heard" : "close unheard")();
    });
    Record(UIEvent::OnDestroy, "destroy");
    Tap(*exit->no);
    Frame::Run(1.0f);
    EXPECT_THAT(heard, ElementsAre("close heard", "destroy"));
    EXPECT_FALSE(exit);
    EXPECT_FALSE(GameFacade::Instance().RetrieveMediator("ExitGameViewMediator"));

    // The old window is gone, so this opening makes another, whose button has to work as well.
    Tap(*Windows().OpenUIWindow<ExitGameView>(kInstant).yes);
    EXPECT_TRUE(Application::Instance().QuitRequested());
    EXPECT_THAT(Problems::All(), IsEmpty());
}

TEST_F(WindowSystem, APreparedWindowIsMadeOnceHiddenAndOpenedAsItIs) {
    Record(UIEvent::OnInit, "init");
    Record(UIEvent::OnOpen, "open");
    // Preparing makes the window and runs `OnInit` at once, but leaves it hidden and raises no
    // `OnOpen`.
    Windows().Prepare(WindowKeys::ExitGameView);
    const Ref<UIWindowBase> prepared = Windows().GetHideUI(WindowKeys::ExitGameView);
    ASSERT_TRUE(prepared);
    EXPECT_FALSE(prepared->object().ActiveInHierarchy());
    // With a hidden window already there, this makes no second one.
    Windows().Prepare(WindowKeys::ExitGameView);

    EXPECT_EQ(&Windows().OpenUIWindow<ExitGameView>(kInstant), prepared.Get());
    // Preparing a window that is open neither hides it nor makes another.
    Windows().Prepare(WindowKeys::ExitGameView);
    EXPECT_EQ(Windows().GetUI(WindowKeys::ExitGameView), prepared.Get());
    EXPECT_THAT(heard, ElementsAre("init", "open"));
    EXPECT_THAT(Problems::All(), IsEmpty());
}

TEST_F(WindowSystem, FailuresAreNamedAndDoNotStopAnOpening) {
    // The exception's text carries the name asked for, so a wrong key can be told from the
    // message.
    EXPECT_THAT([] { Windows().OpenUIWindow("Corvane.UI.Nowhere", kInstant); },
                testing::ThrowsMessage<DataError>(HasSubstr("Corvane.UI.Nowhere")));

    // This handler throws, yet the window's own handler still runs and the opening is completed;
    // the exception ends up as a reported problem.
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnOpen, [] { throw std::runtime_error("broken"); });
    UISystemEvent::RegisterEvent("common_tips_dialog", UIEvent::OnOpen, Note("own handler"));
    EXPECT_EQ(Windows().OpenUIWindow<CommonTipsDialog>(kInstant).windowStatus(), Status::Open);
    EXPECT_THAT(heard, ElementsAre("own handler"));
    EXPECT_THAT(Problems::All(), ElementsAre("UISystemEvent Dispatch error:broken"));
}

TEST_F(WindowSystem, TipsStartOneAfterAnother) {
    // Collects the texts of the tips now showing under the window manager.
    const auto shown = [] {
        std::vector<std::string> texts;
        for (const auto* tip : Windows().object().GetComponentsInChildren<CommonFloatTipsUI>()) {
            texts.push_back(tip->msgText->text);
        }
        return texts;
    };
    for (const char* text : {"a", "b", "c"}) Windows().PushMessage(text);
    // Time adds up over the checks: at 0.3 s only "a" has started, at 0.75 s all three are up
    // together, and by 2.25 s they are gone.
    Frame::Run(0.3f);
    EXPECT_THAT(shown(), ElementsAre("a"));
    Frame::Run(0.45f);
    EXPECT_THAT(shown(), ElementsAre("a", "b", "c"));
    Frame::Run(1.5f);
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(WindowSystem, AQueuedPopupWaitsForTheOneBeforeItToClose) {
    UIOrderedPopupHelper& queue = UIOrderedPopupHelper::Instance();
    // Its trigger returns false, so the queue passes over it and does not wait for it to close.
    queue.EnqueuePopups("not due");
    queue.RegisterTriggerCallback("not due", [] { return false; });
    for (const std::string_view key : {WindowKeys::CommonTipsDialog, WindowKeys::ExitGameView}) {
        queue.EnqueuePopups(std::string(key));
        // Returning true tells the queue that a popup was opened, and it then waits for that
        // window to close.
        queue.RegisterTriggerCallback(std::string(key), [key] {
            Windows().OpenUIWindow(key, kInstant);
            return true;
        });
    }
    queue.StartProcessPopups();
    EXPECT_FALSE(Windows().GetUI<ExitGameView>());
    // Closing moves the queue on within this very call; no frame is run before the check.
    Windows().CloseUIWindow<CommonTipsDialog>(kInstant);
    EXPECT_TRUE(Windows().GetUI<ExitGameView>());
}

TEST_F(WindowSystem, LabelsTakeTheTextFontAndMaterialOfTheLanguage) {
    // The language is chosen before `Init`, and the window opened after both, so that its label is
    // filled in Japanese.
    Application::Instance().systemLanguage = SystemLanguage::Japanese;
    I18N::Init();
    const Text& label =
        *Windows().OpenUIWindow<ExitGameView>(kInstant).no->object().GetComponentInChildren<Text>();
    // Spaces and line breaks around a key are ignored in the lookup.
    EXPECT_EQ(label.text, I18N::T(" UI_EXIT_NO\r\n"));
    EXPECT_EQ(label.text, "続ける");
    EXPECT_EQ(label.font->Name(), "ja_font");
    EXPECT_EQ(label.material->name, "ja_font_underlay_Material");

    // An unknown key comes back trimmed as the text itself and is reported as a problem.
    EXPECT_EQ(I18N::T(" NO_SUCH_KEY "), "NO_SUCH_KEY");
    EXPECT_THAT(Problems::All(), ElementsAre(HasSubstr("NO_SUCH_KEY")));
}

TEST(NumberRoll, StartsFromTheShownNumberAndAddsUpWhenRepeated) {
    UIAnimationHelper& helper = UIAnimationHelper::Instance();
    Text& label = SceneObject::Create("label").AddComponent<Text>();
    // The roll reads 1234 from this, leaving out the prefix and the comma.
    label.text = "X1,234";
    helper.TextRollAnim(&label, 10, 1.0f, "X");
    Frame::Run(0.2f);
    // Comes 0.2 s into the first roll and adds to that roll's target, not to the number then
    // shown: 1,234 + 10 + 1,000,000 = 1,001,244.
    helper.TextRollAnim(&label, 1'000'000, 1.0f, "X");
    Frame::Run(1.1f);
    EXPECT_EQ(label.text, "X1,001,244");

    // Called without the prefix that stands in the label, this gives back a tween that is not
    // running.
    EXPECT_FALSE(helper.TextRollAnimDirectly(&label, 5, 1.0f).Active());
    // Here the number is the target and not an amount to add, so the label ends at 1,244 and not
    // at 1,002,488.
    helper.TextRollAnimDirectly(&label, 1244, 1.0f, "X").Complete();
    EXPECT_EQ(label.text, "X1,244");
}

TEST(NumberRoll, GroupsTheThousandsAsTheLanguageWritesThem) {
    // Four digits with the language's separator standing for {0}; Spanish groups none of four.
    const std::tuple<SystemLanguage, const char*, const char*> kGroupings[] = {
        {SystemLanguage::English, ",", "4{0}800"},
        {SystemLanguage::Japanese, ",", "4{0}800"},
        {SystemLanguage::German, ".", "4{0}800"},
        {SystemLanguage::Spanish, ".", "4800"},
        {SystemLanguage::Portuguese, ".", "4{0}800"},
        {SystemLanguage::French, "", "4{0}800"},  // Either no-break space, whichever the font has.
    };
    Text& label = SceneObject::Create("label").AddComponent<Text>();
    for (const auto& [language, expected, fourDigits] : kGroupings) {
        SCOPED_TRACE(static_cast<int>(language));
        Application::Instance().systemLanguage = language;
        const std::string separator(I18N::ThousandsSeparator());
        if (language == SystemLanguage::French) {
            EXPECT_THAT(separator, testing::AnyOf("\u202f", "\u00a0"));
            // Glyph 0 stands for a missing character, so the separator chosen must be one that the
            // default font can draw.
            EXPECT_NE(Font::Default()->GlyphFor(separator == "\u202f" ? U'\u202f' : U'\u00a0').index, 0u);
        } else {
            EXPECT_EQ(separator, expected);
        }
        // German gives "4.800"; Spanish has no placeholder, so its separator goes unused and
        // "4800" remains.
        const std::string four = fmt::format(fmt::runtime(fourDigits), separator);
        EXPECT_EQ(I18N::FormatN0(4'800), four);
        EXPECT_EQ(I18N::FormatN0(-4'800), "-" + four);
        // From five digits on Spanish groups too, as in "12.500".
        EXPECT_EQ(I18N::FormatN0(12'500), fmt::format("12{}500", separator));
        EXPECT_EQ(I18N::FormatN0(-1'234'567), fmt::format("-1{0}234{0}567", separator));
        EXPECT_EQ(I18N::FormatN0(999), "999");
        EXPECT_EQ(I18N::FormatAmount("+4800"), "+" + four);  // As a template writes it.

        // A roll reads the number back through the separators that it writes.
        label.text = "x" + I18N::FormatN0(1'234);
        // 1,234 + 1,000 = 2,234, and the next roll must read that back to reach 12,234. In Spanish
        // it reads a number without a separator and writes one with it.
        UIAnimationHelper::Instance().TextRollAnim(&label, 1'000, 1.0f, "x").Complete();
        EXPECT_EQ(label.text, "x" + I18N::FormatN0(2'234));
        UIAnimationHelper::Instance().TextRollAnim(&label, 10'000, 1.0f, "x").Complete();
        EXPECT_EQ(label.text, "x" + I18N::FormatN0(12'234));
    }
    // The application object is shared, so the language is put back for whatever runs next.
    Application::Instance().systemLanguage = SystemLanguage::English;
}

}  // namespace
}  // namespace Corvane::UI
