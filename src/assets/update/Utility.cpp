/*
 * Makes checksum texts, tests and compares the names of files, and wraps a few file operations.
 * The functions keep no state between calls. File system errors come back as a result, or not at
 * all, and are not thrown. `FolderOf` and `NameWithin` belong together: the first yields a folder
 * with its slash, which the second takes off a path.
 */
#include "assets/update/Utility.h"

#include <fmt/core.h>
#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <istream>

#include "assets/update/CRC32.h"

namespace brevan::Utility {

namespace fs = std::filesystem;

// The loop tests `gcount` and not the stream's state, because a short last read sets the fail bit
// and still delivers bytes: 20 KiB arrive as 16384 bytes, then 4096, then none. A stream that
// never opened gets the checksum of empty input, so the caller must find out by other means
// whether the file exists.
std::string GetCRC32Hash(std::istream& stream) {
    CRC32 crc;
    std::array<char, 16 * 1024> buffer;
    while (stream.read(buffer.data(), buffer.size()).gcount() > 0) {
        crc.Add({buffer.data(), static_cast<size_t>(stream.gcount())});
    }
    return ToHash(crc.Hash());
}

std::string GetCRC32Hash(std::string_view bytes) {
    return fmt::format("{:08x}", GetCrc(bytes));
}

uint32_t GetCrc(std::string_view bytes) {
    return CRC32::Compute(bytes);
}

std::string ToHash(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

bool VerifyCrc32Hash(const std::string& a, const std::string& b) {
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

bool IsSafeName(std::string_view name) {
    const auto forbidden = [](unsigned char letter) {
        return letter < ' ' || letter == '\\' || letter == ':';
    };
    if (std::any_of(name.begin(), name.end(), forbidden)) return false;
    // An empty, absolute or folder name shows as a doubled slash; "." and ".." end in a dot.
    const std::string fenced = fmt::format("/{}/", name);
    // `a/../b` is fenced as `/a/../b/` and hits "./", `/a` becomes `//a/` and hits "//", and `a
    // /b` hits " /". A leading dot, as in `.a`, passes.
    for (const char* element : {"//", "./", " /"}) {
        if (fenced.find(element) != std::string::npos) return false;
    }
    return true;
}

std::string FoldName(std::string_view name) {
    // Besides the ASCII capitals, only these two letters fold into an ASCII letter. Others fold into two or
    // three, such as "ß" into "ss", which are left as they are.
    constexpr std::string_view kLongS = "\u017f";
    constexpr std::string_view kKelvin = "\u212a";
    std::string folded;
    for (size_t at = 0; at < name.size(); ++at) {
        if (name.substr(at).starts_with(kLongS)) {
            folded += 's';
            // The loop's own `++at` steps over the letter's last byte.
            at += kLongS.size() - 1;
        } else if (name.substr(at).starts_with(kKelvin)) {
            folded += 'k';
            at += kKelvin.size() - 1;
        } else {
            const char letter = name[at];
            folded += letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
        }
    }
    return folded;
}

bool IsHexadecimal(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

std::string EscapePath(std::string_view path) {
    constexpr std::string_view kPlainMarks = "/-._~";
    std::string escaped;
    for (const unsigned char letter : path) {
        const bool plain = std::isalnum(letter) || kPlainMarks.find(letter) != std::string_view::npos;
        escaped += plain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return escaped;
}

std::string FolderOf(const std::string& path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, which leaves an empty
    // folder.
    return path.substr(0, path.rfind('/') + 1);
}

std::string NameWithin(const std::string& folder, const std::string& path) {
    // This compares plain text, so `folder` needs its closing slash: `/a` would also match
    // `/ab/c`.
    return path.starts_with(folder) ? path.substr(folder.size()) : path;
}

int64_t FileLength(const std::string& path) {
    std::error_code error;
    const uintmax_t length = fs::file_size(path, error);
    return error ? -1 : static_cast<int64_t>(length);
}

bool RemoveFile(const std::string& path) {
    std::error_code error;
    return fs::remove(path, error);
}

void CreateFolder(const std::string& path) {
    // A failure shows when the first file is written there.
    std::error_code error;
    fs::create_directories(path, error);
}

}  // namespace brevan::Utility
