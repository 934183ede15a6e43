/*
 * Opens folders and zips through one archive interface and checks which file answers to a name, in
 * what order names are listed, and that damaged zips are refused.
 */
#include "platform/archive.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "tests/support/zip_writer.h"
#include "tools/driver/temp_folder.h"

namespace platform {
namespace {

using namespace testing;

struct Archives : Test {
    // The members below take their paths from the folder, so it has to be declared first.
    TempFolder folder;
    Files files{folder.Path()};
    std::string zip = folder / "bundle";
};

TEST_F(Archives, TheFirstFolderWinsAndNothingOutsideExists) {
    for (const char* name : {"one/sub", "two/sub"}) std::filesystem::create_directories(folder / name);
    // Each file holds its own name, so the text that Read returns tells which folder served it.
    for (const char* name : {"one/sub/b", "two/sub/a", "two/sub/b", "two/top", "secret"}) files.Write(name, name);
    const auto archive = OpenFolders({folder / "one", folder / "missing", folder / "two"});

    EXPECT_EQ(archive->Read("sub/b"), "one/sub/b");
    EXPECT_THAT(archive->List("sub"), ElementsAre("sub/a", "sub/b"));
    EXPECT_THAT(archive->List(""), ElementsAre("sub/a", "sub/b", "top"));
    EXPECT_THAT(archive->List(".."), IsEmpty());
    // The secret does exist beside the opened folders, so only the rules for paths can hide it.
    // The last name is a folder, which does not count as a file.
    for (const std::string& name : {folder / "secret", {"../secret"}, {"sub/../../secret"}, {"sub"}}) {
        EXPECT_FALSE(archive->Contains(name)) << name;
    }
}

TEST_F(Archives, AZipIsReadInStoredOrder) {
    WriteZip(zip, {{"z.json", "{}"}, {"Pictures/a", std::string(9000, 'a')}, {"PicturesB", ""}});
    const auto archive = OpenZip(files.Read(zip), zip);
    EXPECT_THAT(archive->List(""), ElementsAre("z.json", "Pictures/a", "PicturesB"));
    // PicturesB shares the prefix but does not lie in the folder.
    EXPECT_THAT(archive->List("Pictures"), ElementsAre("Pictures/a"));
    EXPECT_EQ(archive->Read("Pictures/a"), std::string(9000, 'a'));
    EXPECT_EQ(archive->Read("PicturesB"), "");
    EXPECT_ANY_THROW(archive->Read("missing"));
}

TEST_F(Archives, DamagedAndLyingZipsAreRefused) {
    WriteZip(zip, {{"a", std::string(9000, 'a')}});
    const std::string good = files.Read(zip);
    const std::size_t record = good.find("PK\1\2");
    // Offsets count from the central directory entry, where 16 is in the checksum and 24 to 27
    // hold the unpacked size, low byte first. As 9000 is 0x2328, clearing byte 25 claims 40 bytes,
    // and a 1 in byte 26 claims 74536.
    const auto patched = [&](int offset, char byte) { return std::string(good).replace(record + offset, 1, 1, byte); };
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"wrong checksum", patched(16, 1)},
        {"larger than it says", patched(25, 0)},
        {"smaller than it says", patched(26, 1)},
    };
    for (const auto& [fault, bytes] : cases) {
        EXPECT_ANY_THROW(OpenZip(bytes, zip)->Read("a")) << fault;
    }
    // Byte 27 lifts the claim above 1 GiB, which must be refused on opening, before anything is
    // read.
    EXPECT_THAT([&] { OpenZip(patched(27, 0x40), zip); }, ThrowsMessage<std::exception>(HasSubstr("too large")));
}

}  // namespace
}  // namespace platform
