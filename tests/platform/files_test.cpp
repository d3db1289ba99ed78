// Windows paths to native ones, whole-file access and the folders.
#include "platform/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "fake_host.h"
#include "platform/text.h"
#include "platform/win.h"

namespace {

using zr_test::FakeHost;
using zr_test::TempDir;

// Puts one file with a mixed-case path under a fresh root and makes that root the simulator's, so
// the tests can tell the spelling on disk from the spelling asked for.
class NativePathTest : public testing::Test {
protected:
    NativePathTest() {
        root.Write("SimObjects/Airplanes/ZT_ZR5_B/panel/ZR5B_mod.so", "x");
        host.simulatorRoot = root.str();
    }
    TempDir root;
    FakeHost host;
};

TEST_F(NativePathTest, RelativePathStartsAtTheSimulatorRoot) {
    EXPECT_EQ(files::NativePath(u"SimObjects\\Airplanes\\ZT_ZR5_B\\panel\\ZR5B_mod.so"),
              root.str() + "/SimObjects/Airplanes/ZT_ZR5_B/panel/ZR5B_mod.so");
}

TEST_F(NativePathTest, OtherCaseFindsWhatExists) {
    // Each part of the path is matched without regard to case, and the result carries the names as
    // they are on disk.
    EXPECT_EQ(files::NativePath("simobjects\\AIRPLANES\\zt_zr5_b\\Panel\\zr5b_MOD.so"),
              root.str() + "/SimObjects/Airplanes/ZT_ZR5_B/panel/ZR5B_mod.so");
}

TEST_F(NativePathTest, MissingPartKeepsTheCaseGiven) {
    // The first two parts exist and take their spelling from disk. "New" does not, so it and what
    // follows stay as given.
    EXPECT_EQ(files::NativePath("simobjects\\airplanes\\New\\X.cfg"),
              root.str() + "/SimObjects/Airplanes/New/X.cfg");
}

TEST_F(NativePathTest, AbsolutePathIsKept) {
    // A leading slash marks the path as absolute, so the root is not put in front a second time.
    const std::string absolute = root.str() + "/SimObjects/none.txt";
    EXPECT_EQ(files::NativePath(absolute.c_str()), absolute);
}

TEST(NativePathWithoutHost, StartsAtTheProcessDirectory) {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // With no host there is no simulator root, and the working directory takes its place.
    EXPECT_EQ(files::NativePath("no_such_dir\\file.txt"), std::string(cwd) + "/no_such_dir/file.txt");
}

TEST(Files, WriteThenReadBack) {
    TempDir dir;
    // Mixes native slashes with backslashes; the functions below accept such a path as it is.
    const std::string file = dir.str() + "\\sub\\general.kpdx";
    EXPECT_FALSE(files::Exists(file));
    // WriteAll does not create missing folders, so this has to come first.
    EXPECT_TRUE(files::CreateDirectories(dir.str() + "\\sub"));
    // Zeros in the middle show that the data goes by its length and is not cut off as text would
    // be.
    const std::uint8_t bytes[] = {1, 0, 2, 0, 3};
    ASSERT_TRUE(files::WriteAll(file, bytes, sizeof bytes));
    EXPECT_TRUE(files::Exists(file));
    std::vector<std::uint8_t> all;
    ASSERT_TRUE(files::ReadAll(file, all));
    EXPECT_EQ(all, std::vector<std::uint8_t>(std::begin(bytes), std::end(bytes)));
    std::uint8_t prefix[16] = {};
    // The result is the number of bytes read: 3 when 3 are asked for, 5 when 16 are asked of this
    // 5-byte file.
    EXPECT_EQ(files::ReadPrefix(file, prefix, 3), 3);
    EXPECT_EQ(files::ReadPrefix(file, prefix, sizeof prefix), 5);  // short read reported
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "sub"), {}),
              1);  // no temporary left
}

// A rewrite goes through one fixed temporary name: a stale one left by a
// killed write is replaced and gone afterwards, a link planted there is not
// followed, and the user's own files beside it are never touched.
TEST(Files, ARewriteUsesOneTemporaryNameAndLeavesOtherFilesAlone) {
    TempDir dir;
    dir.Write("general.kpdx", "old");
    dir.Write("general.kpdx.tmp", "stale");
    dir.Write("general.kpdx.backup", "mine");
    dir.Write("general.kpdx.Ab12Cd", "also mine");
    dir.Write("elsewhere", "keep");
    // An explicit mode, so the check after the write shows that the new file takes over the
    // permissions of the old one.
    std::filesystem::permissions(dir.path() / "general.kpdx", std::filesystem::perms(0640));
    const std::string file = dir.str() + "\\general.kpdx";
    ASSERT_TRUE(files::WriteAll(file, "new", 3));
    EXPECT_EQ(dir.Read("general.kpdx"), "new");
    EXPECT_EQ(std::filesystem::status(dir.path() / "general.kpdx").permissions(),
              std::filesystem::perms(0640));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "general.kpdx.tmp"));
    EXPECT_EQ(dir.Read("general.kpdx.backup"), "mine");
    EXPECT_EQ(dir.Read("general.kpdx.Ab12Cd"), "also mine");

    // The link sits at the temporary name and points at another file. Opening it for writing would
    // overwrite "keep".
    std::filesystem::create_symlink(dir.path() / "elsewhere", dir.path() / "general.kpdx.tmp");
    ASSERT_TRUE(files::WriteAll(file, "newer", 5));
    EXPECT_EQ(dir.Read("general.kpdx"), "newer");
    EXPECT_EQ(dir.Read("elsewhere"), "keep");
    // Renaming the link itself into place would leave a link here, so the result has to be a
    // regular file.
    EXPECT_FALSE(std::filesystem::is_symlink(dir.path() / "general.kpdx"));
    // The four are general.kpdx, its two neighbours and "elsewhere"; the temporary name is gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 4);
}

TEST(Files, MissingFileReadsNothing) {
    TempDir dir;
    // Starts with one byte, so the check below proves that a failed read empties the vector.
    std::vector<std::uint8_t> all{1};
    EXPECT_FALSE(files::ReadAll(dir.str() + "/none", all));
    EXPECT_TRUE(all.empty());
    std::uint8_t byte;
    // -1 sets a file that cannot be opened apart from a count of bytes read.
    EXPECT_EQ(files::ReadPrefix(dir.str() + "/none", &byte, 1), -1);
    EXPECT_FALSE(files::WriteAll(dir.str() + "/no/such/folder/file", &byte, 1));
}

TEST(Folders, FromTheHostElseTheEnvironment) {
    char16_t out[win::MAX_PATH];
    {
        // Lives only in this block: the checks after it need the host gone, since its folders come
        // first.
        FakeHost host;
        host.localAppData = "/host/local";
        host.roamingAppData = "/host/roaming";
        ASSERT_TRUE(win::GetFolderPath(win::KnownFolder::LocalAppData, out));
        EXPECT_EQ(text::Narrow(out), "/host/local");
        ASSERT_TRUE(win::GetFolderPath(win::KnownFolder::RoamingAppData, out));
        EXPECT_EQ(text::Narrow(out), "/host/roaming");
    }
    // Without a host this variable names the roaming folder directly, and nothing is added to it.
    setenv("ZR_APPDATA", "/env/roaming", 1);
    ASSERT_TRUE(win::GetFolderPath(win::KnownFolder::RoamingAppData, out));
    EXPECT_EQ(text::Narrow(out), "/env/roaming");
    // Has to go before the HOME check, because it would be used ahead of HOME.
    unsetenv("ZR_APPDATA");
    // Copied into a string because the pointer from getenv may not survive the setenv below.
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    setenv("HOME", "/home/pilot", 1);
    // The result is kept and checked after HOME is put back, so a failed assertion cannot leave
    // the changed HOME to later tests.
    const bool found = win::GetFolderPath(win::KnownFolder::RoamingAppData, out);
    setenv("HOME", home.c_str(), 1);
    ASSERT_TRUE(found);
    EXPECT_EQ(text::Narrow(out), "/home/pilot/.local/share/zr5b/roaming");
}

TEST(Folders, CurrentDirectoryIsTheSimulatorRoot) {
    FakeHost host;
    host.simulatorRoot = "/sim/root";
    char16_t out[16];
    // On success the result is the length without the terminator: "/sim/root" has 9 characters.
    EXPECT_EQ(win::GetCurrentDirectory(16, out), 9u);
    EXPECT_EQ(text::Narrow(out), "/sim/root");
    // Nine units leave no room for the terminator, so the result is 9 + 1 = 10, the size to
    // allocate.
    EXPECT_EQ(win::GetCurrentDirectory(9, out), 10u);  // too small: the size needed
}

}  // namespace
