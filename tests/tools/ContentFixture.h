/// A project folder of a test's own, and runs of the content build over it.
#pragma once

#include <gmock/gmock.h>

#include "content/Steps.h"
#include "support/TempFolder.h"

namespace content {

class ContentFixture : public testing::Test {
protected:
    /// Starts a new run with the cache and the output of the earlier ones.
    Build& NewBuild() { return build.emplace(Folders{project.Path(), project / "out", project / "cache"}); }

    /// Runs a step, and returns the errors, one to a line.
    std::string Run(const std::function<void(Build&)>& step) {
        Build& run = NewBuild();
        run.Try([&] { step(run); });
        std::string errors;
        for (const std::string& error : run.Errors()) errors += error + "\n";
        return errors;
    }

    support::TempFolder project;
    std::optional<Build> build;
};

}  // namespace content
