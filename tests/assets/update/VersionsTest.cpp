/*
 * Checks lists of files, whose entries hold a name, a length and a hash, and the file res, which
 * packs the bytes of many files behind such a list. The tests write into the fixture's temporary
 * folder, then build, load or update through Versions. The list of res is reached through static
 * calls, so LoadDisk must run before a test asks about packed files.
 */
#include <gmock/gmock.h>

#include "assets/update/Utility.h"
#include "assets/update/Versions.h"
#include "engine/core/Files.h"
#include "engine/core/Value.h"
#include "support/TempFolder.h"

namespace brevan {
namespace {

using namespace engine;
using namespace std::string_literals;

class VersionsTest : public testing::Test {
protected:
    VFile Loose(const std::string& name, const std::string& bytes) const {
        folder.Write(name, bytes);
        return {name, std::ssize(bytes), Utility::GetCRC32Hash(bytes)};
    }
    // Cuts the file out of res by the offset and length that Disk holds, so these must match the
    // res now in the folder. An entry of length 0 gives an empty string, which differs from the
    // answer for no entry.
    std::string Packed(const std::string& name) const {
        const VFile* file = Versions::Disk().GetFile(name);
        return file ? Files::Read(folder / "res")->substr(file->offset, file->len) : "absent";
    }

    support::TempFolder folder;
    Versions versions;
};

TEST_F(VersionsTest, PublishedFilesHaveTheAgreedBytes) {
    folder.Write("a", "123456789");
    Versions::BuildVersions(folder.Path(), {"a"}, 7);
    // A record is the name behind its length, eight bytes of file length with the lowest first,
    // and the hash behind its length. The hash needs a literal of its own, or the hex escape
    // before it would swallow its first digits.
    const std::string record = "\1a\x09\0\0\0\0\0\0\0\x08"s + "cbf43926";
    const std::string disk = "\1\0\0\0"s + record + "123456789";
    EXPECT_EQ(Files::Read(folder / "res"), disk);
    // The list names res itself as the first of 2 entries, with length 32: 4 bytes of count, 19 of
    // record and 9 of data.
    EXPECT_EQ(Files::Read(folder / "ver"),
              "\7\0\0\0\2\0\0\0\3res\x20\0\0\0\0\0\0\0\x08"s + Utility::GetCRC32Hash(disk) + record);
    EXPECT_EQ(Versions::LoadVersion(folder / "ver"), 7);
    EXPECT_EQ(Versions::LoadVersion(folder / "absent"), -1);
    EXPECT_EQ(Versions::LoadVersion(folder.Write("short", "ab")), -1);
}

TEST_F(VersionsTest, DamagedAndUnsafeListsAreRefusedBeforeAnyFolderIsMade) {
    // The sound entry comes first, so a reader that made folders entry by entry would leave one
    // behind before it met the bad entry.
    const VFile good{"made/" + std::string(200, 'n'), 1, "0a"};
    const auto after = [&](const VFile& bad) { return EncodeRecords({good, bad}); };
    const std::string whole = EncodeRecords({good});
    for (const std::string& records : {
             after({"/etc/x", 1, "0a"}),
             after({"a/../../x", 1, "0a"}),
             after({"..", 1, "0a"}),
             after({"", 1, "0a"}),
             after({"a\0b"s, 1, "0a"}),
             // Names whose last dots and spaces some file systems drop.
             after({"ver.", 1, "0a"}),
             after({"ver ", 1, "0a"}),
             after({"a../b", 1, "0a"}),
             after({"a/.. /x", 1, "0a"}),
             after({"x", 1, "../0a"}),
             after({"x", 1, ""}),
             after({"x", -1, "0a"}),
             after({"x", INT64_MAX, "0a"}),
             EncodeInt32(-1),
             EncodeInt32(INT32_MAX) + whole,
             EncodeInt32(1) + "\xff\xff\xff\xff\x07" + whole,
             whole.substr(0, whole.size() - 1),
         }) {
        EXPECT_THROW(versions.LoadVersions(folder.Write("ver", EncodeInt32(1) + records)), DataError);
    }
    EXPECT_FALSE(Files::Exists(folder / "made"));
    EXPECT_EQ(versions.LoadVersions(folder.Write("ver", EncodeInt32(1) + whole)).at(0).name, good.name);
    EXPECT_TRUE(Files::Exists(folder / "made"));
    EXPECT_THROW(Versions::LoadDisk(folder.Write("res", whole)), DataError);  // It lacks its data.
}

TEST_F(VersionsTest, AFileIsCurrentInThePackageTheDiskOrLoose) {
    const VFile packed = Loose("sub/packed", "PP");
    Versions::BuildVersions(folder.Path(), {packed.name}, 1);
    Utility::RemoveFile(folder / packed.name);
    Versions::LoadDisk(folder / "res");
    versions.LoadVersions(folder.Write("ver.tmp", EncodeInt32(1) + EncodeRecords({{"sub/base", 3, "00ab"}})));
    // A server's list read later from elsewhere leaves the package's names relative to the package's list.
    versions.LoadVersions(folder.Write("server/ver", EncodeInt32(2) + EncodeRecords({})), true);
    const VFile loose = Loose("loose", "LL");

    // Hashes match whatever the case of their letters. The folder counts too: the same bytes asked
    // for under other/packed are new.
    EXPECT_FALSE(versions.IsNew(folder / "sub/base", 3, "00AB"));
    EXPECT_TRUE(versions.IsNew(folder / "sub/base", 3, "00ac"));
    EXPECT_FALSE(versions.IsNew(folder / "sub/packed", 2, packed.hash));
    EXPECT_TRUE(versions.IsNew(folder / "other/packed", 2, packed.hash));
    EXPECT_FALSE(versions.IsNew(folder / "loose", 2, loose.hash));
    EXPECT_TRUE(versions.IsNew(folder / "loose", 2, packed.hash));
    Versions::verifyBy = VerifyBy::Size;
    EXPECT_FALSE(versions.IsNew(folder / "loose", 2, packed.hash));
}

TEST_F(VersionsTest, RebuildingReplacesKeepsAndDropsFilesOrLeavesTheDiskWhole) {
    const VFile kept = Loose("sub/kept", std::string(5000, 'k'));
    Versions::BuildVersions(folder.Path(),
                            {Loose("changed", "old").name, Loose("dropped", "").name, kept.name}, 1);
    Versions::LoadDisk(folder / "res");
    const auto before = Files::Read(folder / "res");
    const VFile changed = Loose("changed", "newer");
    // The loose copy now differs from the packed one, so the 5000 bytes expected below can come
    // only from the old res.
    folder.Write(kept.name, "stale");
    versions.LoadVersions(folder.Write("ver", EncodeInt32(2) + EncodeRecords({changed, kept})), true);

    EXPECT_THROW(versions.UpdateDisk(folder / "res", {changed, {"absent", 1, "0a"}}), DataError);
    EXPECT_EQ(Files::Read(folder / "res"), before);

    versions.UpdateDisk(folder / "res", {changed});
    // One file grew from 3 to 5 bytes and another left, so offsets from the old list need not fit
    // the new res.
    Versions::LoadDisk(folder / "res");
    EXPECT_EQ(Packed("changed"), "newer");
    EXPECT_EQ(Packed(kept.name), std::string(5000, 'k'));
    EXPECT_EQ(Packed("dropped"), "absent");
    EXPECT_FALSE(Files::Exists(folder / "changed") || Files::Exists(folder / kept.name));
}

}  // namespace
}  // namespace brevan
