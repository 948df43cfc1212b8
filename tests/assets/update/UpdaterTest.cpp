// The whole flow, played by taps on the real update scene against a loopback server.

#include <gmock/gmock.h>

#include "app/Game.h"
#include "assets/PackagedAssets.h"
#include "assets/update/ContentServer.h"
#include "assets/update/MessageBox.h"
#include "assets/update/UpdateScreen.h"
#include "assets/update/Utility.h"
#include "assets/update/Versions.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scene.h"
#include "framework/startup/BuildinSceneLoader.h"
#include "support/BuiltContent.h"
#include "support/TestBundles.h"

namespace brevan {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using support::FilesIn;
using support::RunUntil;
using Fault = support::ContentServer::Fault;

// Names for the answers given to the message boxes: true taps the Ok button, false the No button.
constexpr bool kOk = true;
constexpr bool kNo = false;

/// Publishes a release whose bundles "a" and "b" hold these texts.
void Publish(const support::TempFolder& folder, int version, const std::string& text,
             const std::string& textOfB = "B") {
    support::TestBundles release;
    release.Add("a.tovra3d", "Assets/a.txt", text);
    release.Add("sub/b.tovra3d", "Assets/b.txt", textOfB);
    // Its root object is named "Game", which is what Play looks for to tell that the game's scene
    // has opened.
    release.Add("game.tovra3d", "Assets/Pakkor/Demo/Scenes/Game.tovra",
                Value::FromYaml("children: [{name: Game}]", "game").ToCbor(), AssetTypes::kTemplate);
    release.Write();
    std::vector<std::string> names;
    // The bundles are built in a folder of their own and copied over, so publishing again replaces
    // files of the same name. A bundle whose text is unchanged is no update, which the tests use
    // to keep "b" from being fetched.
    for (const auto& [name, bytes] : FilesIn(release.package.Path())) {
        folder.Write(name, bytes);
        names.push_back(name);
    }
    // Comes last, once the files it is to list are in the folder.
    Versions::BuildVersions(folder.Path(), names, version);
}

/// The package holds version 1 and the server version 2.
class UpdaterTest : public Test {
protected:
    UpdaterTest() {
        Publish(package, 1, "one");
        Publish(server.root, 2, "two");
        // The real update scene needs the built bundles, so they are linked in beside the test's
        // own. Names that Publish has already written are kept, and the links are not in the
        // version list made before.
        for (const auto& built : fs::directory_iterator(support::BuildFolder() + "/bundles")) {
            const std::string link = package / built.path().filename();
            if (!fs::exists(link)) fs::create_symlink(built.path(), link);
        }
        app.packageAssetsPath = package.Path();
        app.persistentDataPath = data.Path();
        BackgroundLoad::SetLockstep(true);
        TileGame::Scripts::RegisterComponents();
    }
    // Makes a recorded problem fail whichever test caused it. The body runs before the members are
    // destroyed, so the server and the folders still exist here.
    ~UpdaterTest() override { EXPECT_THAT(Problems::All(), IsEmpty()); }

    /// Opens the update scene as a fresh launch would, and answers the questions on the disk and the copy.
    void Launch(bool useDisk, std::optional<bool> copy = std::nullopt) {
        // The process stays the same between launches, so the old scene is unloaded, given some
        // frames to go, and the disk closed before the scene is opened again. The request list is
        // emptied too and then covers this launch alone.
        Scene::Instance().Unload();
        Frame::Run(0.1f);
        Versions::UnloadDisk();
        server.ForgetRequests();
        AssetSource::Install(PackagedAssets::Load);
        AssetSource::Load<ObjectTemplate>("Assets/Game/Scenes/update.scene")->InstantiateScene();
        updater = Scene::Instance().FindComponent<Updater>();
        screen = Scene::Instance().FindComponent<UpdateScreen>();
        // The scene brings its own settings; these replace them before the tap on the start button
        // sets the update going.
        updater->baseURL = server.url;
        updater->gameScene = "Game.tovra";
        Frame::Run(0.1f);
        Shot("start");
        Tap(screen->buttonStart->transform());
        Answer("是否开启VFS", useDisk);
        // Left out where the question about copying is not expected, as on a second launch over
        // installed content.
        if (copy) Answer("是否将资源解压到本地？", *copy);
    }

    // Taps through the real input path: the control's position is turned into a screen point by
    // the camera of its layer. Press and release go into separate frames, so that each is seen on
    // its own.
    static void Tap(const Transform& control) {
        const Vec2 point(Camera::ViewOfLayer(control.object().layer).Apply(control.Position()));
        Input::QueuePointerDown(point);
        Frame::Step(Frame::kFixedStep);
        Input::QueuePointerUp(point);
        Frame::Step(Frame::kFixedStep);
    }

    // Accepts the first box that appears, so an unexpected one fails the text check and is not
    // waited out. The box stays open, which lets a test change the server or the files before it
    // answers the same prompt.
    static void Await(const std::string& prompt) {
        ASSERT_TRUE(RunUntil([] { return MessageBox::Top() != nullptr; })) << prompt;
        const SceneObject& box = *MessageBox::Top()->gameObject;
        EXPECT_THAT(box.transform().Find("Content/Text")->object().GetComponent<Text>()->text,
                    HasSubstr(prompt));
        for (const Text* label : box.GetComponentsInChildren<Text>())
            EXPECT_TRUE(label->Fits()) << label->text;
        Shot(prompt);
    }

    static void Answer(const std::string& prompt, bool ok) {
        Await(prompt);
        Tap(*MessageBox::Top()->gameObject->transform().Find(ok ? "Buttons/Ok" : "Buttons/No"));
    }

    // Does nothing unless the environment variable names a folder. The start screen, for example,
    // becomes "update-start.png" there.
    static void Shot(const std::string& name) {
        if (const char* folder = std::getenv("TESSALY_SHOTS")) {
            EXPECT_TRUE(Rendering::Capture().WritePng(std::string(folder) + "/update-" + name + ".png"));
        }
    }

    /// Waits for the game's scene and returns the texts of both bundles.
    static std::string Play() {
        // Stops at a message box as well, so a flow that halts on a question gives "no game" at
        // once and does not use up the whole wait.
        RunUntil([] { return Scene::Instance().FindRoot("Game") || MessageBox::Top(); });
        if (!Scene::Instance().FindRoot("Game")) return "no game";
        std::string texts;
        for (const char* path : {"Assets/a.txt", "Assets/b.txt"}) {
            const AssetRequestPtr request = Assets::LoadAsset(path);
            // A failed load adds its error to the result, so a mismatch shows the reason. With
            // "two" and "B" loaded the result is "twoB". The text is copied out before the request
            // is released.
            texts += request->asset ? request->As<TextAsset>()->bytes : request->error;
            request->Release();
        }
        return texts;
    }

    // For updates that must ask first. Tests that expect no question call Play directly, and a box
    // would then make them fail.
    std::string Download() {
        Answer("发现内容更新", kOk);
        return Play();
    }

    // Read from the file each time, so it tells what is installed on disk and not what the running
    // updater believes. It is -1 when nothing is installed.
    int InstalledVersion() const { return Versions::LoadVersion(data / "DLC/ver"); }

    Application& app = Application::Instance();
    support::ContentServer server;
    support::TempFolder package;
    support::TempFolder data;
    // Both point into a scene that is replaced at each launch. A Ref turns empty when its object
    // is gone, which one test uses to see that the updater has left.
    engine::Ref<Updater> updater;
    engine::Ref<UpdateScreen> screen;
};

TEST(UpdaterPlatform, TheServersFoldersFollowATableOfTheirOwn) {
    using enum RuntimePlatform;
    // The two names differ on some platforms: the OSX editor loads Android bundles but downloads
    // from the iOS folder.
    const std::tuple<RuntimePlatform, std::string, std::string> kFolders[] = {
        // Platform, its bundles, its folder on the server.
        {Android, "Android", "Android"},       {IPhonePlayer, "iOS", "iOS"},
        {OSXEditor, "Android", "iOS"},         {OSXPlayer, "Android", "iOS"},
        {WindowsEditor, "Android", "Windows"}, {WindowsPlayer, "Android", "Windows"},
        {WebGLPlayer, "WebGL", "WebGL"},       {LinuxPlayer, "", ""},
    };
    for (const auto& [platform, bundles, folder] : kFolders) {
        EXPECT_EQ(Assets::GetPlatformForAssetBundles(platform), bundles) << static_cast<int>(platform);
        EXPECT_EQ(Updater::GetPlatformForAssetBundles(platform), folder) << static_cast<int>(platform);
    }

    Application::Instance().platform = WindowsPlayer;
    Updater& updater = SceneObject::Create("updater").AddComponent<Updater>();
    updater.baseURL = "http://127.0.0.1/DLC/";
    // The platform's folder is put between the base address and the name, and the space in the
    // name is escaped as %20.
    EXPECT_EQ(updater.GetDownloadURL("a b"), "http://127.0.0.1/DLC/Windows/a%20b");
}

/// With the virtual disk on and off.
class UpdateFlow : public UpdaterTest, public WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Disk, UpdateFlow, Bool());

TEST_P(UpdateFlow, FetchesOnlyTheChangedBundleAndLoadsIt) {
    // The one parameter answers both questions: with the disk the package is copied as well,
    // without it neither is done.
    Launch(GetParam(), GetParam());
    EXPECT_EQ(Download(), "twoB");
    // "b" has the same text in both releases, so only the list and "a" are fetched.
    EXPECT_THAT(server.Requests(), ElementsAre("ver", "a.tovra3d bytes=0-"));
    // With the disk on, the bundle goes into it and must not also lie in the folder as a loose
    // file.
    EXPECT_EQ(Files::Exists(data / "DLC/a.tovra3d"), !GetParam());
    EXPECT_EQ(InstalledVersion(), 2);

    Launch(GetParam());
    EXPECT_EQ(Play(), "twoB");
    EXPECT_THAT(server.Requests(), ElementsAre("ver"));

    // Back to the package's content, which no downloaded copy may hide.
    Publish(server.root, 3, "one");
    Launch(GetParam());
    // Version 3 has the text that the package holds, so the flow runs through without a download
    // question, yet the "two" fetched earlier must no longer be loaded.
    EXPECT_EQ(Play(), "oneB");
}

TEST_P(UpdateFlow, EveryFailureIsReportedAndLeavesTheInstalledContent) {
    Launch(GetParam(), kOk);
    ASSERT_EQ(Download(), "twoB");
    // What is in use: all but the server's list and the files that wait for the rest of an update.
    const auto inUse = [&] {
        auto files = FilesIn(data.Path());
        std::erase_if(files, [](const auto& file) {
            return file.first.starts_with("DLC/incoming/") || file.first == "DLC/ver.new";
        });
        return files;
    };
    const auto installed = inUse();
    const auto expectIntact = [&] {
        EXPECT_EQ(inUse(), installed);
        // Everything must lie below DLC. The count of top entries that follows also catches an
        // empty folder, which a list of files would not show.
        EXPECT_THAT(FilesIn(data.Path()), Each(Key(StartsWith("DLC/"))));
        EXPECT_EQ(std::distance(fs::directory_iterator(data.Path()), {}), 1);
    };

    // Each record would write outside the folder or over the updater's own files. The third does
    // so by its hash, since that names the partial file. The last one uses the long s, U+017F,
    // which equals "s" when case is folded, so the name matches "res".
    for (const VFile& hostile : {VFile{"../out/x", 1, "0a"},
                                 {data / "x", 1, "0a"},
                                 {"x", 1, "../x"},
                                 {"ver", 1, "0a"},
                                 {"incoming", 1, "0a"},
                                 {"incoming/x", 1, "0a"},
                                 // The same files where case does not count.
                                 {"VER", 1, "0a"},
                                 {"ver.New", 1, "0a"},
                                 {"Incoming/x", 1, "0a"},
                                 {"RES", 1, "0a"},
                                 {"re\u017f", 1, "0a"}}) {
        // Version 9 is newer than the installed 2, so the list is not passed over as old.
        server.root.Write("ver", EncodeInt32(9) + EncodeRecords({hostile}));
        Launch(GetParam());
        Await("版本文件加载失败");
        expectIntact();
    }

    // Bundle "b" arrives in full, yet must not be used while "a" fails.
    Publish(server.root, 3, "three", "B3");
    // Dropped has to come last: it leaves the 40 bytes from which the final attempt is expected to
    // resume.
    for (const auto& [fault, prompt] : {std::pair{Fault::Corrupt, "下载文件哈希异常:"},
                                        {Fault::Missing, "404"},
                                        {Fault::Dropped, "下载失败"}}) {
        server.SetFault("a.tovra3d", fault);
        // Confirms the box left open by the round before, or at first by the last refused list.
        // The fault is already set by then, so the retry meets it.
        Tap(*MessageBox::Top()->gameObject->transform().Find("Buttons/Ok"));
        Answer("发现内容更新", kOk);
        Await(prompt);
        expectIntact();
    }

    server.SetFault("a.tovra3d", Fault::None);
    Answer("下载失败", kOk);
    EXPECT_EQ(Download(), "threeB3");
    // Looks for this request among others, because the list still holds the failed attempts made
    // since the launch.
    EXPECT_THAT(server.Requests(), Contains("a.tovra3d bytes=40-"));
    EXPECT_EQ(InstalledVersion(), 3);
}

TEST_F(UpdaterTest, AnEndlessListOrATrickleOfABundleEndsInTheRetryPrompt) {
    // Lowered so that the endless list passes its limit quickly and the trickle of ten bytes a
    // second is given up after a short window.
    Settings::Set("downloads.maxTextBytes", 64 * 1024);
    Settings::Set("downloads.lowSpeedSeconds", 1);
    server.SetFault("ver", Fault::Endless);
    Launch(kNo, kNo);
    Await("获取服务器版本失败：the answer is longer than 65536 bytes");
    // What arrived of the refused list must not stay behind as a file.
    EXPECT_THAT(FilesIn(data.Path()), Not(Contains(Key(HasSubstr("ver.new")))));

    server.SetFault("ver", Fault::None);
    server.SetFault("a.tovra3d", Fault::Trickle);
    Answer("获取服务器版本失败", kOk);
    Answer("发现内容更新", kOk);
    Await("下载失败：Operation too slow");
    // The fault is lifted while the prompt is still open; the request made by the retry is then
    // answered normally.
    server.SetFault("a.tovra3d", Fault::None);
    Answer("下载失败", kOk);
    EXPECT_EQ(Download(), "twoB");
}

TEST_F(UpdaterTest, AMissingOrDamagedDiskIsFetchedWhole) {
    data.Write("DLC/res", "damaged");
    data.Write("DLC/a.tovra3d", "stale");
    Launch(kOk, kNo);
    EXPECT_EQ(Download(), "twoB");
    // The disk "res" is fetched from its first byte as one file, and neither the damaged disk nor
    // the stale loose bundle is used.
    EXPECT_THAT(server.Requests(), ElementsAre("ver", "res bytes=0-"));
}

TEST_F(UpdaterTest, ACompletePartialFileIsInstalledWithoutAsking) {
    const std::string bytes = *Files::Read(server.root / "a.tovra3d");
    // Partial files wait in this folder under the hash of the whole content. This one already has
    // its full length, so nothing is left to download or to ask about.
    data.Write("DLC/incoming/" + Utility::GetCRC32Hash(bytes), bytes);
    Launch(kNo, kNo);
    EXPECT_EQ(Play(), "twoB");
    EXPECT_THAT(server.Requests(), ElementsAre("ver"));
}

TEST_F(UpdaterTest, AnEmptyListLeadsStraightIntoTheRealGame) {
    app.packageAssetsPath = support::BuildFolder() + "/bundles";
    server.root.Write("ver", EncodeInt32(1) + EncodeRecords({}));
    Launch(kOk);
    // Set after Launch, which has just named the small test scene, and before more frames run.
    updater->gameScene = Corvane::kScenes[0];
    // The updater must be gone and the loading over before the scene is examined.
    EXPECT_TRUE(RunUntil([this] { return !updater && !TileGame::Scripts::IsLoading(); }));
    EXPECT_NE(Scene::Instance().FindRoot("UIManager"), nullptr);
    // Stops the real game inside the test, before the fixture checks for problems and removes its
    // folders.
    Frame::Shutdown();
}

TEST_F(UpdaterTest, AFailedCopyOrListOffersToRetryOrQuit) {
    // Without "res" the copy cannot succeed. The file is put back while the failure prompt is
    // open, so the retry gets past the copy and meets the missing list next.
    fs::rename(package / "res", package / "away");
    server.SetFault("ver", Fault::Missing);
    Launch(kOk, kOk);
    Await("复制文件失败");
    fs::rename(package / "away", package / "res");
    Answer("复制文件失败", kOk);
    Answer("获取服务器版本失败：", kNo);
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_EQ(InstalledVersion(), -1);
}

TEST_F(UpdaterTest, DownloadsGoOnAfterTheFocusOrTheNetworkReturns) {
    Launch(kNo, kNo);
    Await("发现内容更新");
    // Held only once the question is up, when the list has been answered, so it is the bundle that
    // waits.
    server.Hold(true);
    Answer("发现内容更新", kOk);
    // The requests for the list and for "a" make two. Pausing and resuming must send a third.
    EXPECT_EQ(server.CountSimultaneous(2), 2u);
    EXPECT_THAT(screen->progressText->text, StartsWith("下载中...0.00B/"));
    Shot("downloading");

    app.SetPaused(true);
    app.SetPaused(false);
    EXPECT_EQ(server.CountSimultaneous(3), 3u);
    app.internetReachable = false;
    Await("找不到网络");
    app.internetReachable = true;
    Frame::Run(1.0f);
    server.Hold(false);
    // Nothing taps the network prompt, so it has to close by itself once the network is back; left
    // open, it would make Play return "no game".
    EXPECT_EQ(Play(), "twoB");
}

TEST_F(UpdaterTest, AMissingSceneIsReportedAndClearingRemovesTheDownloads) {
    Launch(kOk, kOk);
    // Changed while the question waits for its answer, so the download succeeds and only the
    // opening of the scene fails. The label accordingly shows resources of version 2.
    updater->gameScene = "";
    Answer("发现内容更新", kOk);
    Await("初始化异常错误：");
    EXPECT_EQ(screen->version->text, "APP: 4.0\nRES: 2");

    // The box is reused, and must not bring along the handler that quits.
    MessageBox::CloseAll();
    MessageBox::Show("提示", "更新完成");
    Answer("更新完成", kNo);
    EXPECT_FALSE(app.QuitRequested());

    updater->Clear();
    Answer("清除数据后", kOk);
    EXPECT_FALSE(Files::Exists(data / "DLC"));
    // With the downloads cleared, the bundle is looked up in the package again.
    EXPECT_EQ(Assets::GetDataPath("a.tovra3d"), Assets::basePath);
    EXPECT_TRUE(screen->buttonStart->ActiveInHierarchy());
}

}  // namespace
}  // namespace brevan
