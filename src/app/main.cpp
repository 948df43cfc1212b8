// The desktop game: reads the command line, opens the window and runs until quit.

#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/Game.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "platform/desktop/Device.h"
#include "platform/desktop/Heap.h"
#include "platform/desktop/MainLoop.h"
#include "platform/desktop/Window.h"

namespace {

// CLI11 keeps references to these fields from Declare until the parse writes them, so the object
// has to outlive the parsing; main holds both in one scope.
struct Options {
    platform::DeviceOptions device;
    std::string size;
    bool developer = false;
};

void Declare(CLI::App& app, Options& options) {
    app.set_version_flag("--version", "Tessaly " TESSALY_VERSION);
    app.add_option("--data-dir", options.device.dataDir, "Folder of the saves [~/.local/share/tessaly]")
        ->type_name("DIR");
    app.add_option("--lang", options.device.language, "en, de, fr, ja, es or pt [the system's language]")
        ->type_name("CODE");
    app.add_option("--size", options.size, "Window size, such as 540x960 [fits the screen]")
        ->type_name("WxH");
    app.add_option("--settings", options.device.settingsFile, "YAML file laid over the default settings")
        ->type_name("FILE");
    app.add_flag("--dev", options.developer,
                 "Show the frame rate; a click on it opens the developer console");
}

// The device is declared before the window, so it is destroyed after it, also when an exception
// unwinds.
void Play(const Options& options) {
    const std::optional<engine::Vec2> size = platform::ParseWindowSize(options.size);
    // A missing size is an error only if some text was given: "" passes on as no size, while text
    // that cannot be parsed stops here, before the device or window exists.
    if (!size && !options.size.empty()) throw std::runtime_error("--size takes a size such as 540x960");

    platform::CatchQuitSignals();
    const platform::Device device(options.device);
    engine::Application::Instance().developerMode = options.developer;
    // Before any other thread starts; then the threads work while the window opens.
    platform::Window::StartVideo();
    platform::FillHeapAhead();
    TileGame::Scripts::ReadAhead();
    engine::AudioDevice::FindSpeakers();
    platform::Window window("Tessaly", size);
    // Fulfils the promise that the atlas decoding begun by ReadAhead waits on; without this call
    // that thread would stay blocked. Call it once, as setting a promise twice throws.
    TileGame::Scripts::WindowOpened();
    window.SetIcon(device.Installed().Icon());
    engine::AudioDevice::OpenSpeakers();

    TileGame::Scripts::StartGame();
    // The function itself is passed, not its result, so the loop can ask again as loading
    // proceeds.
    platform::RunMainLoop(window, TileGame::Scripts::IsLoading);
    // Skipped when anything above throws; control then goes straight to the handler in main.
    engine::Frame::Shutdown();
}

}  // namespace

int main(int argc, char** argv) {
    platform::PrepareHeap();
    try {
        Options options;
        CLI::App app("Tessaly, a mahjong tile-matching game. Escape is the back key.", "tessaly");
        Declare(app, options);
        // This macro returns from main by itself, for --help and --version as well as for bad
        // arguments, so what follows runs only after a successful parse.
        CLI11_PARSE(app, argc, argv);
        // Left out, the option means the player's own folder; given empty, it is a mistake.
        if (app.count("--data-dir") > 0 && options.device.dataDir.empty())
            throw std::runtime_error("--data-dir needs the name of a folder");
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "tessaly: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
