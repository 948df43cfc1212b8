// Runs the Python programs that draw the art.

#include <glib.h>

#include <regex>

#include "content/art/Art.h"

namespace content {
namespace {

constexpr const char* kGeneratorFolder = "content/art/generators";

/// Adds the module and whichever of `modules` it imports, directly or not.
void CollectImports(const SourceFile& module, const std::vector<SourceFile>& modules,
                    std::set<const SourceFile*>& found) {
    if (!found.insert(&module).second) return;
    // "from a import ..." or "import a as b, c": every word may name a module.
    static const std::regex kImport(R"((?:^|\n)[ \t]*(?:from (\w+)|import ([\w, ]+)))");
    static const std::regex kWord(R"(\w+)");
    std::set<std::string> words;
    const std::string& code = module.bytes;
    for (std::sregex_iterator line(code.begin(), code.end(), kImport), end; line != end; ++line) {
        const std::string names = line->str(1) + line->str(2);
        words.insert(std::sregex_token_iterator(names.begin(), names.end(), kWord), {});
    }
    for (const SourceFile& other : modules) {
        if (words.contains(other.Stem())) CollectImports(other, modules, found);
    }
}

Key KeyOf(const SourceFile& generator, const std::vector<SourceFile>& modules) {
    std::set<const SourceFile*> used;
    CollectImports(generator, modules, used);
    Key key{generator.path};
    for (const SourceFile* module : used) key.Add(module->path).Add(module->bytes);
    return key;
}

/// Python's own messages go straight to standard error.
void RunPython(const Build& build, const SourceFile& generator, const std::string& outputFolder) {
    const std::string script = build.ProjectFolder() + "/" + generator.path;
    // A fixed hash seed keeps the order of sets the same on every run.
    const char* command[] = {"env",          "PYTHONHASHSEED=0",   "python3", "-B",
                             script.c_str(), outputFolder.c_str(), nullptr};
    int status = 0;
    const bool started = g_spawn_sync(nullptr, const_cast<char**>(command), nullptr, G_SPAWN_SEARCH_PATH,
                                      nullptr, nullptr, nullptr, nullptr, &status, nullptr);
    if (!started || status != 0) throw DataError(generator.path + ": the generator failed");
}

}  // namespace

std::vector<SourceFile> RunArtGenerators(Build& build) {
    const std::vector<SourceFile> modules = build.Sources(kGeneratorFolder, ".py");
    std::vector<std::vector<SourceFile>> outputs(modules.size());
    build.ForEachIndex(modules.size(), [&](size_t index) {
        const SourceFile& module = modules[index];
        if (module.Stem().starts_with('_')) return;
        const std::string folder = build.Results().Folder(
            KeyOf(module, modules), [&](const std::string& empty) { RunPython(build, module, empty); });
        outputs[index] = ReadFolder(folder, "", ".svg");
        for (SourceFile& drawing : outputs[index]) drawing.path = module.path + "/" + drawing.path;
    });

    std::vector<SourceFile> drawings;
    for (std::vector<SourceFile>& output : outputs)
        std::move(output.begin(), output.end(), std::back_inserter(drawings));
    return drawings;
}

}  // namespace content
