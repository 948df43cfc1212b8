/// A file written piece by piece beside its target, which it replaces only when it is whole.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace brevan {

class StagedFile {
public:
    /// Makes missing folders.
    explicit StagedFile(std::string target);
    /// Removes what was not committed.
    ~StagedFile();

    /// False when this or an earlier write failed.
    bool Append(std::string_view bytes);
    /// False leaves the target as it was.
    [[nodiscard]] bool Commit();
    /// Removes what was written, now rather than at the end; later appends fail.
    void Discard();

private:
    std::string mTarget;
    std::string mTemporary;
    std::ofstream mFile;
};

}  // namespace brevan
