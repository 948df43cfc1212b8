// Turns content/ into the bundles that the game loads.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "content/Steps.h"

int main(int argc, char** argv) {
    content::Folders folders;
    CLI::App app("Builds Tessaly's bundles from the sources under content/.");
    app.add_option("--project", folders.project, "The root of the repository")
        ->default_val(".")
        ->check(CLI::ExistingDirectory);
    app.add_option("--output", folders.output, "Receives bundles/ and settings.yaml")->default_val("build");
    app.add_option("--cache", folders.cache, "Keeps results between builds (default: OUTPUT/content-cache)")
        ->envname("TESSALY_CONTENT_CACHE");
    // Returns from `main` by itself when the arguments are wrong or only help was asked for.
    CLI11_PARSE(app, argc, argv);
    // The default follows `--output`, so it can be set only after parsing, and before `Build`
    // takes its copy of the folders.
    if (folders.cache.empty()) folders.cache = folders.output + "/content-cache";

    content::Build build(folders);
    content::BuildAll(build);
    // Faults were gathered along the way, so one run reports them together and then fails.
    for (const std::string& error : build.Errors()) fmt::print(stderr, "error: {}\n", error);
    return build.Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
