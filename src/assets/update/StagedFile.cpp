/*
 * Writes to a numbered `.part` file beside the target and renames it to the target's name on
 * commit.
 */
#include "assets/update/StagedFile.h"

#include <fmt/core.h>

#include <cstdio>

#include "assets/update/Utility.h"

namespace brevan {

StagedFile::StagedFile(std::string target) : mTarget(std::move(target)) {
    // Numbered, so that two writers of one target never share a temporary.
    static int count = 0;
    mTemporary = fmt::format("{}.{}.part", mTarget, ++count);
    Utility::CreateFolder(Utility::FolderOf(mTarget));
    mFile.open(mTemporary, std::ios::binary);
}

StagedFile::~StagedFile() {
    Utility::RemoveFile(mTemporary);
}

bool StagedFile::Append(std::string_view bytes) {
    return mFile.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).good();
}

void StagedFile::Discard() {
    mFile.close();
    // Makes a later `Append` or `Commit` return false even though the close went well.
    mFile.setstate(std::ios::failbit);
    Utility::RemoveFile(mTemporary);
}

bool StagedFile::Commit() {
    // Closing flushes the buffer and may itself fail, so the stream is tested only afterwards.
    mFile.close();
    return mFile && std::rename(mTemporary.c_str(), mTarget.c_str()) == 0;
}

}  // namespace brevan
