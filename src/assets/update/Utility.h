/// Checksums, and the handling of the file names that lists bring from outside.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace brevan::Utility {

/// Eight lower-case hexadecimal digits. A stream is read from its position to its end.
std::string GetCRC32Hash(std::istream& stream);
std::string GetCRC32Hash(std::string_view bytes);
uint32_t GetCrc(std::string_view bytes);
/// Two lower-case hexadecimal digits for each byte.
std::string ToHash(std::string_view bytes);
/// Whether two checksum texts are equal, whatever their case.
bool VerifyCrc32Hash(const std::string& a, const std::string& b);

/// Whether the name, put behind a folder, stays inside it, and names there the same file on every system.
/// No part of it may end in a dot or a space, which some file systems drop.
bool IsSafeName(std::string_view name);
/// The name as a file system that ignores case compares it with a name in ASCII, such as the update's own:
/// two names with the same fold are one file there.
std::string FoldName(std::string_view name);
bool IsHexadecimal(std::string_view text);
/// Percent-encodes a path for a URL, keeping its slashes.
std::string EscapePath(std::string_view path);

/// With its closing "/"; empty for a bare name.
std::string FolderOf(const std::string& path);
/// `path` without `folder` in front; unchanged when it lies elsewhere.
std::string NameWithin(const std::string& folder, const std::string& path);
/// -1 when there is no such file.
int64_t FileLength(const std::string& path);
/// False when there was none, or it cannot be removed.
bool RemoveFile(const std::string& path);
void CreateFolder(const std::string& path);

}  // namespace brevan::Utility
