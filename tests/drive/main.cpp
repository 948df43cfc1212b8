// tessaly-drive: a command a line in, a line of JSON out. See docs/driver.md.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "drive/Driver.h"

namespace {

void Declare(CLI::App& app, drive::DriverOptions& options) {
    app.add_option("--data-dir", options.device.dataDir, "Folder of the saves")->required();
    app.add_option("--size", options.size, "Window size")->capture_default_str();
    app.add_option("--lang", options.device.language, "en, de, fr, ja, es or pt")->capture_default_str();
    app.add_option("--seed", options.seed, "Seed of all chance")->capture_default_str();
    app.add_option("--now", options.now, "Local time at the start, such as 2026-03-07T12:00:00");
    app.add_option("--settings", options.device.settingsFile, "YAML file laid over the default settings");
}

void Serve(const drive::DriverOptions& options) {
    // Standard output is kept for the answers; whatever a library prints joins the log.
    std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
    if (!answers) throw std::runtime_error("standard output is closed");
    dup2(STDERR_FILENO, STDOUT_FILENO);

    drive::Driver driver(options);
    for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
        std::fprintf(answers, "%s\n", driver.Execute(line).ToJson().c_str());
        std::fflush(answers);
    }
    driver.Quit();
    std::fclose(answers);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        drive::DriverOptions options;
        CLI::App app("Plays Tessaly without a display, by commands from standard input.", "tessaly-drive");
        Declare(app, options);
        CLI11_PARSE(app, argc, argv);
        // An empty folder would stand for the player's own saves.
        if (options.device.dataDir.empty()) throw std::runtime_error("--data-dir needs the name of a folder");
        Serve(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "tessaly-drive: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
