/// Makes chosen steps of the file layer fail as they do on a full disk, so that tests can fail each step
/// of a save in turn and see what a restart finds. Every write of a temporary, rename, second name, flush
/// and removal that `Files` makes counts as one step; a step that fails has no effect and leaves errno at
/// ENOSPC. Unarmed, a step costs one atomic load.
#pragma once

#include <climits>
#include <string>

namespace engine::FileFaults {

/// For `count`: the disk stays full until `Disarm`.
constexpr int kUntilDisarmed = INT_MAX;

/// Counts the steps on paths under `folder` from 1 on, and fails those numbered `first` to
/// `first + count - 1`. Replaces an earlier arming.
void Arm(const std::string& folder, int first, int count = 1);
/// Nothing fails or is counted from now on.
void Disarm();
/// The steps counted since `Arm`; fewer than its `first` means that none has failed.
int Steps();

/// For `Files`: counts a step on `path` and says whether it is to fail, setting errno if so.
bool Fails(const std::string& path);

}  // namespace engine::FileFaults
