// The settings variables and PRXCM.ini with the real module in the host:
// registration at start, the file read as the last step of module start,
// and written by the window's Save button byte for byte.
#include <filesystem>

#include "tests/configmenu/config_menu_host.h"

namespace {

using configmenu_test::ConfigMenuTest;
using configmenu_test::SettingNames;

TEST_F(ConfigMenuTest, RegistersTheFortyVariablesInTheirOrderAtStart) {
    host_ = std::make_unique<simhost::Host>(Config());
    host().impl().named.EnableWriteLog(true);
    std::string error;
    ASSERT_TRUE(host().Start(&error)) << error;
    std::vector<std::string> expected{
        "REALISM", "BIRDS", "ICING", "LG_EFFECTS", "REALISTIC_ENGINES", "REALISTIC_SYSTEMS", "TEXT"};
    for (const char* prefix :
         {"AIRFRAME", "HTAIL", "AIL", "AB", "RUD", "FLP", "LG", "PW", "HYD", "ELEC", "SAS"})
        for (const char* suffix : {"_DMG_OPT", "_DMG_LVL", "_DMG_TIME"})
            expected.push_back(std::string(prefix) + suffix);
    EXPECT_EQ(host().impl().named.RegistrationLog(), expected);  // no file: nothing else
    for (const std::string& name : expected) EXPECT_EQ(L(name), 0.0) << name;
    EXPECT_TRUE(host().SimConnect().HasConnection(configmenu_test::kClient));
    EXPECT_EQ(host().SimConnect().MenuItems(), std::vector<std::string>{configmenu_test::kMenuItem});
}

// Odd keys, blanks, comments, duplicates, "nan", huge numbers and a last
// line without a line end: each line as it is read.
TEST_F(ConfigMenuTest, LoadsTheFileAtStart) {
    StartWithFile(
        "REALISM=0.7\r\n"
        "; a comment\r\n"
        "BIRDS =1\r\n"
        "ICING=nan\r\n"
        "LG_EFFECTS= 1\r\n"
        "TEXT=1\r\n"
        "\r\n"
        "TEXT=0\r\n"
        "REALISTIC_ENGINES=1abc\r\n"
        "REALISTIC_SYSTEMS=1=1\r\n"
        "PW_DMG_TIME=1e39\r\n"
        "PW_DMG_OPT=2\r\n"
        "MY_OWN_KEY=3.5\r\n"
        "SAS_DMG_TIME=120");
    EXPECT_EQ(L("REALISM"), 0.699999988079071);  // the single-precision number nearest 0.7
    EXPECT_EQ(L("BIRDS"), 0.0);
    EXPECT_EQ(Named("BIRDS "), 1.0);  // a variable of its own, named with the blank
    EXPECT_EQ(L("ICING"), 0.0);
    EXPECT_EQ(L("LG_EFFECTS"), 1.0);
    EXPECT_EQ(L("TEXT"), 0.0);  // the later line wins
    EXPECT_EQ(L("REALISTIC_ENGINES"), 1.0);
    EXPECT_EQ(L("REALISTIC_SYSTEMS"), 0.0);
    EXPECT_EQ(L("PW_DMG_TIME"), 0.0);
    EXPECT_EQ(L("PW_DMG_OPT"), 2.0);
    EXPECT_EQ(L("MY_OWN_KEY"), 3.5);
    EXPECT_EQ(L("SAS_DMG_TIME"), 120.0);
    EXPECT_TRUE(host().impl().messageBoxes.Shown().empty());
}

TEST_F(ConfigMenuTest, SaveWritesTheFileByteForByteAndItLoadsBack) {
    Start();
    SetL("REALISM", 0.3);
    SetL("BIRDS", 1.0);
    SetL("TEXT", 1.0);
    SetL("AIRFRAME_DMG_OPT", 1.0);
    SetL("AIRFRAME_DMG_LVL", 1.0);
    SetL("AIRFRAME_DMG_TIME", 45.0);
    SetL("PW_DMG_OPT", 2.0);
    SetL("PW_DMG_LVL", 2.0);
    SetL("PW_DMG_TIME", 120.0);
    SetL("ELEC_DMG_LVL", 2.0);    // a level of a row that is off stays
    SetL("ELEC_DMG_TIME", 30.0);  // its time does not
    Open({Click("Save"), [this] { EXPECT_NE(OpenWindow(), nullptr) << "the window stays open after Save"; }});

    std::string expected =
        "REALISM=0.3\r\nBIRDS=1\r\nICING=0\r\nLG_EFFECTS=0\r\nREALISTIC_ENGINES=0\r\nREALISTIC_SYSTEMS="
        "0\r\nTEXT=1\r\n";
    const auto row = [](const std::string& prefix, const char* opt, const char* lvl, const char* time) {
        return "\r\n" + prefix + "_DMG_OPT=" + opt + "\r\n" + prefix + "_DMG_LVL=" + lvl + "\r\n" + prefix +
               "_DMG_TIME=" + time;
    };
    expected += row("AIRFRAME", "1", "1", "45");
    for (const char* p : {"HTAIL", "AIL", "AB", "RUD", "FLP", "LG"}) expected += row(p, "0", "0", "0");
    expected += row("PW", "2", "2", "120");
    expected += row("HYD", "0", "0", "0");
    expected += row("ELEC", "0", "2", "0");
    expected += row("SAS", "0", "0", "0");
    EXPECT_EQ(SettingsFile(), expected);
    // Nothing but the file is left in the folder.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(host().ConfigFolder()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"PRXCM.ini"});

    const auto& boxes = host().impl().messageBoxes.Shown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Settings saved.");
    EXPECT_EQ(boxes[0].caption, "Success");
    EXPECT_EQ(boxes[0].type, 0x40u);  // information icon

    // Read back at the next module start, each value as saved.
    for (const std::string& name : SettingNames()) SetL(name, 0.0);
    host().RestartModules();
    EXPECT_EQ(L("REALISM"), static_cast<double>(0.3f));
    EXPECT_EQ(L("TEXT"), 1.0);
    EXPECT_EQ(L("AIRFRAME_DMG_OPT"), 1.0);
    EXPECT_EQ(L("AIRFRAME_DMG_TIME"), 45.0);
    EXPECT_EQ(L("PW_DMG_LVL"), 2.0);
    EXPECT_EQ(L("PW_DMG_TIME"), 120.0);
    EXPECT_EQ(L("ELEC_DMG_LVL"), 2.0);
    EXPECT_EQ(L("ELEC_DMG_TIME"), 0.0);
}

// The folder is not created: the save fails, says so, and leaves the disk
// as it was; the window's settings are applied all the same.
TEST_F(ConfigMenuTest, SaveIntoAMissingFolderReportsFailureAndChangesNothing) {
    Start();
    SetL("REALISM", 0.5);
    const std::filesystem::path folder = host().ConfigFolder();
    Open({[&] { std::filesystem::remove_all(folder); }, Click("Icing"), Click("Save")});
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(L("ICING"), 1.0);
    const auto& boxes = host().impl().messageBoxes.Shown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "An error occured saving your settings.");
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].type, 0x10u);  // error icon
}

}  // namespace
