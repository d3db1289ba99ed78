// The configuration window with the real module in the host: its controls
// filled from the settings variables, the rows' boxes, Apply and its
// reading of the edits, Set to Full Realism, Cancel, the colours and the
// title band.
#include "host/ui/text16.h"
#include "tests/configmenu/config_menu_host.h"

namespace {

using configmenu_test::ConfigMenuTest;
using simhost::Window;

// The states of a box. For a row they are not the numbers of its _DMG_OPT variable: option 2 shows
// as checked and option 1 as indeterminate, while 0 is unchecked in both.
constexpr std::uint32_t kUnchecked = 0, kChecked = 1, kIndeterminate = 2;

// Each test starts the host, sets the variables and then calls Open, whose steps run while the
// window is up. Checks of controls therefore belong inside a step, and checks of what was written
// come after Open has returned. The helpers address a row by the control id of its box, 12 to 22.
class ConfigWindowTest : public ConfigMenuTest {
public:
    // Enabled flags of a row: box, "Time to Fail", "Fail within", Random, Low, High.
    std::vector<bool> RowEnabled(int id) {
        // The captions Random, Low and High repeat in each row, so they are found by their count
        // from the top: id 13 gives the second of each. The edits are found by position, for id 13
        // at y = 13 * 40 - 230 = 290.
        const int nth = id - 11;
        return {Control(RowName(id))->enabled,   TimeToFail(id)->enabled,      FailWithin(id)->enabled,
                Control("Random", nth)->enabled, Control("Low", nth)->enabled, Control("High", nth)->enabled};
    }
    // The id must be 12 to 22, as it indexes the eleven names without a check: 12 gives
    // "Airframe", 22 gives "FCS/CAS/AFCS".
    static std::string RowName(int id) {
        static const char* const kNames[] = {"Airframe",   "Stabilators", "Ailerons",     "Speedbrake",
                                             "Rudder",     "Flaps",       "Landing Gear", "Engine",
                                             "Hydraulics", "Electrical",  "FCS/CAS/AFCS"};
        return kNames[id - 12];
    }
    // Hands the function back as a step, so a check stands among the inputs and, like them, is
    // followed by a frame.
    Step Check(std::function<void()> check) { return check; }
};

// The variables are set between Start and Open because the window takes its contents from them
// when it opens. The three rows cover the three options: Stabilators 2, Rudder 1 and Flaps 0.
TEST_F(ConfigWindowTest, OpensFilledFromTheSettings) {
    Start();
    SetL("REALISM", 0.7);
    SetL("ICING", 1.0);
    SetL("TEXT", 2.0);  // only 1 checks a box
    SetL("HTAIL_DMG_OPT", 2.0);
    // The fraction tells cutting from rounding: the edit must show 90, not 91.
    SetL("HTAIL_DMG_TIME", 90.75);
    // Level 1 checks Low and level 2 checks High.
    SetL("HTAIL_DMG_LVL", 1.0);
    SetL("RUD_DMG_OPT", 1.0);
    SetL("RUD_DMG_TIME", 1e12);  // shown saturated
    SetL("RUD_DMG_LVL", 7.0);    // any other level checks Random
    SetL("FLP_DMG_LVL", 2.0);
    Open({Check([this] {
        const Window* w = OpenWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->text, u"ZR-5B PRX Configuration Menu");
        EXPECT_EQ(w->className, u"ZR5BPRXCM");
        EXPECT_EQ(w->style, 0xC2000800u);
        EXPECT_EQ(w->commonControls, 6u);  // made under the activation context of the module's manifest
        // The class: the module's own instance, its icon 8192 (a 32 x 32 image) large and small, the
        // arrow cursor, the white brush.
        const win::WNDCLASSEX* cls = windows().Class(u"ZR5BPRXCM");
        ASSERT_NE(cls, nullptr);
        EXPECT_EQ(cls->style, win::CS_HREDRAW | win::CS_VREDRAW);
        EXPECT_NE(cls->instance, nullptr);
        EXPECT_EQ(cls->icon, cls->smallIcon);
        std::uint32_t width = 0, height = 0;
        ASSERT_TRUE(windows().gdi().IconSize(cls->icon, &width, &height));
        EXPECT_EQ(width, 32u);
        EXPECT_EQ(height, 32u);
        EXPECT_EQ(cls->cursor, windows().gdi().SystemCursor(win::IDC_ARROW));
        EXPECT_EQ(windows().gdi().BrushColor(cls->background), 0xFFFFFFu);
        const Window* track = ControlAt(300, 100);
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(track->className, u"msctls_trackbar32");
        // The position is REALISM in tenths, so 0.7 gives 7 of 10. It has to be above 0 in this
        // test, because at 0 the option boxes and rows are disabled and the flags checked below
        // would differ.
        EXPECT_EQ(track->position, 7);
        EXPECT_EQ(track->rangeMax, 10);
        EXPECT_EQ(Control("Icing")->check, kChecked);
        EXPECT_EQ(Control("Bird Strikes")->check, kUnchecked);
        // This is the box of TEXT, whose value 2 leaves it unchecked.
        EXPECT_EQ(Control("Instructor Mode")->check, kUnchecked);
        // Stabilators: fail within 90 minutes, low damage.
        EXPECT_EQ(Control("Stabilators")->check, kChecked);
        // Option 2 puts the time into "Fail within"; the other edit stays empty and disabled.
        EXPECT_EQ(FailWithin(13)->text, u"90");
        EXPECT_EQ(TimeToFail(13)->text, u"");
        EXPECT_EQ(RowEnabled(13), (std::vector<bool>{true, false, true, true, true, true}));
        EXPECT_EQ(Control("Low", 2)->check, kChecked);
        // Rudder: at a set time, shown as the saturated integer part.
        EXPECT_EQ(Control("Rudder")->check, kIndeterminate);
        EXPECT_EQ(TimeToFail(16)->text, u"2147483647");
        EXPECT_EQ(RowEnabled(16), (std::vector<bool>{true, true, false, true, true, true}));
        EXPECT_EQ(Control("Random", 5)->check, kChecked);
        // Flaps: off, every control of the row disabled, its level kept.
        EXPECT_EQ(Control("Flaps")->check, kUnchecked);
        EXPECT_EQ(RowEnabled(17), (std::vector<bool>{true, false, false, false, false, false}));
        EXPECT_EQ(Control("High", 6)->check, kChecked);
        // The three levels exclude each other, so with High checked Random must be clear.
        EXPECT_EQ(Control("Random", 6)->check, kUnchecked);
    })});
}

// Positions, sizes, ids and fonts of the layout.
TEST_F(ConfigWindowTest, LaysOutEveryControl) {
    Start();
    SetL("REALISM", 0.5);
    Open({Check([this] {
        // A control is looked up by its caption, with a count where captions repeat, or by a point
        // inside it: (180, 250) lies within the edit {177, 241, 287, 265}. The edits have no
        // caption of their own to search for.
        struct Expected {
            simhost::ControlTarget target;
            const char16_t* className;
            win::RECT rect;
            std::int32_t id;
            std::int32_t fontHeight;
        };
        // Of the eleven rows the first and last stand for the rest: they are 40 apart, so the
        // boxes go from top 235 to 235 + 10 * 40 = 635, and a wrong spacing would show in the last
        // one.
        const Expected cases[] = {
            {{"Cancel"}, u"Button", {19, 678, 113, 714}, 1, 20},
            {{"Set to Full Realism"}, u"Button", {308, 678, 452, 714}, 4, 20},
            {{"Save"}, u"Button", {472, 678, 566, 714}, 3, 20},
            {{"Apply"}, u"Button", {586, 678, 680, 714}, 2, 20},
            {{"No Failures"}, u"Static", {19, 118, 94, 138}, 0, 20},
            {{"Realistic"}, u"Static", {320, 118, 395, 138}, 0, 20},
            {{"Poor Maintenance"}, u"Static", {559, 118, 684, 138}, 0, 20},
            {{"Bird Strikes"}, u"Button", {20, 143, 190, 179}, 5, 20},
            {{"Icing"}, u"Button", {193, 143, 293, 179}, 6, 20},
            {{"Realistic Landing Gear"}, u"Button", {318, 143, 488, 179}, 7, 20},
            {{"Realistic Engines"}, u"Button", {553, 143, 723, 179}, 8, 20},
            {{"Realistic Systems"}, u"Button", {20, 170, 190, 206}, 9, 20},
            {{"Instructor Mode"}, u"Button", {193, 170, 363, 206}, 10, 20},
            {{"Overall Realism"}, u"Static", {19, 58, 169, 88}, 0, 28},
            {{"Enable Failure"}, u"Static", {18, 202, 148, 232}, 0, 28},
            {{"Time to Fail"}, u"Static", {176, 202, 296, 232}, 0, 28},
            {{"Fail within"}, u"Static", {305, 202, 425, 232}, 0, 28},
            {{"Damage Level"}, u"Static", {434, 202, 554, 232}, 0, 28},
            {{"Failures"}, u"Static", {315, 7, 385, 37}, 0, 28},
            {{"Airframe"}, u"Button", {20, 235, 160, 271}, 12, 20},
            {{"FCS/CAS/AFCS"}, u"Button", {20, 635, 160, 671}, 22, 20},
            {{"Random", 1}, u"Button", {435, 235, 535, 271}, 0, 20},
            {{"Low", 11}, u"Button", {546, 635, 621, 671}, 0, 20},
            {{"High", 11}, u"Button", {630, 635, 730, 671}, 0, 20},
            {{std::array<std::int32_t, 2>{180, 250}}, u"Edit", {177, 241, 287, 265}, 0, 20},
            {{std::array<std::int32_t, 2>{310, 650}}, u"Edit", {306, 641, 416, 665}, 0, 20},
            {{std::array<std::int32_t, 2>{20, 95}}, u"msctls_trackbar32", {12, 90, 687, 120}, 0, 20},
        };
        for (const Expected& e : cases) {
            const Window* c = ControlOf(e.target);
            ASSERT_NE(c, nullptr) << simhost::ToUtf8(e.className);
            const std::string what = simhost::ToUtf8(c->text.c_str());
            EXPECT_EQ(c->className, e.className) << what;
            EXPECT_EQ(std::vector<std::int32_t>({c->rect.left, c->rect.top, c->rect.right, c->rect.bottom}),
                      std::vector<std::int32_t>({e.rect.left, e.rect.top, e.rect.right, e.rect.bottom}))
                << what;
            EXPECT_EQ(c->id, e.id) << what;
            const simhost::Font* font = windows().gdi().FontOf(c->font);
            ASSERT_NE(font, nullptr) << what;
            EXPECT_EQ(font->height, e.fontHeight) << what;
            EXPECT_EQ(font->weight, 500) << what;
            EXPECT_EQ(font->face, "Segoe UI") << what;
        }
        EXPECT_EQ(ControlAt(180, 250)->exStyle & 0x200u, 0x200u);  // sunken edge
        // Four buttons, the trackbar, three labels under it, six option boxes, eleven rows of six
        // controls, five headings and the title: 86 in all. A control added to the window has to
        // be added here too.
        EXPECT_EQ(OpenWindow()->children.size(), 4u + 1 + 3 + 6 + 11 * 6 + 5 + 1);
    })});
}

// Each click moves a row's box on: unchecked, checked, indeterminate, unchecked.
TEST_F(ConfigWindowTest, RowClicksCycleThroughTheThreeStates) {
    Start();
    // Above 0, since with the trackbar at 0 the rows are disabled and the clicks would do nothing.
    SetL("REALISM", 0.5);
    // Builds a step that runs later, inside Open, so the expected values are captured by copy.
    const auto state = [this](std::uint32_t check, std::vector<bool> enabled) {
        return [this, check, enabled] {
            EXPECT_EQ(Control("Engine")->check, check);
            EXPECT_EQ(RowEnabled(19), enabled);
        };
    };
    // The active edit changes with the state: "Fail within" when checked, "Time to Fail" when
    // indeterminate, neither when unchecked. The three levels are enabled in both of the active
    // states.
    Open({state(kUnchecked, {true, false, false, false, false, false}), Click("Engine"),
          state(kChecked, {true, false, true, true, true, true}), Click("Engine"),
          state(kIndeterminate, {true, true, false, true, true, true}), Click("Engine"),
          state(kUnchecked, {true, false, false, false, false, false})});
    // Nothing is written by clicks alone.
    EXPECT_EQ(L("PW_DMG_OPT"), 0.0);
}

// The active edit's text as _wtoi reads it, held to 0..240; the other edit is ignored.
TEST_F(ConfigWindowTest, ApplyReadsTheActiveEditsAndCloses) {
    Start();
    SetL("REALISM", 0.5);
    // A time other than 0 beforehand, so that the 0 expected for this row proves Apply wrote it.
    SetL("AIL_DMG_TIME", 10.0);
    // One click leaves a row checked (option 2), two leave it indeterminate (option 1). The times
    // read as follows: "500" is cut to 240, "abc" has no number and gives 0, "-5" is raised to 0,
    // and " 42 minutes" gives 42 because reading skips the blank and stops after the digits. The
    // 17 goes to the inactive edit of the Speedbrake row and must not replace the 42.
    Open({Click("Airframe"), Click("Stabilators"), Click("Ailerons"), Click("Speedbrake"),
          Click("Speedbrake"), Click("Rudder"), Type(12, true, "500"), Type(13, true, "abc"),
          Type(14, true, "-5"), Type(15, false, " 42 minutes"), Type(15, true, "17"), Type(16, true, "99"),
          Click("Low", 1), Click("High", 2), Click("Random", 2), Click("Apply")});
    EXPECT_EQ(OpenWindow(), nullptr) << "Apply closes the window";
    const struct {
        const char* prefix;
        double opt, lvl, time;
    } rows[] = {
        {"AIRFRAME", 2, 1, 240}, {"HTAIL", 2, 0, 0}, {"AIL", 2, 0, 0},
        {"AB", 1, 0, 42},        {"RUD", 2, 0, 99},  {"FLP", 0, 0, 0},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(L(std::string(r.prefix) + "_DMG_OPT"), r.opt) << r.prefix;
        EXPECT_EQ(L(std::string(r.prefix) + "_DMG_LVL"), r.lvl) << r.prefix;
        EXPECT_EQ(L(std::string(r.prefix) + "_DMG_TIME"), r.time) << r.prefix;
    }
    // The untouched trackbar gives back what it was opened with: 0.5 became position 5, and 5
    // tenths are written.
    EXPECT_EQ(L("REALISM"), 0.5);
}

// A REALISM just below 0.7 opens at 6, so Apply writes 0.6; the option
// boxes are written as exactly 0 or 1.
TEST_F(ConfigWindowTest, ApplyWritesTheTrackbarInTenthsAndTheBoxesAsZeroOrOne) {
    // REALISM has to come from the file here: read from there it lies just below 0.7 and is cut to
    // 6, while the 0.7 set directly in the opening test gives 7. TEXT=2 opens as an unchecked box,
    // so Apply replaces the 2 with 0.
    StartWithFile("REALISM=0.7\r\nTEXT=2\r\nBIRDS=1");
    Open({Click("Icing"), Click("Apply")});
    EXPECT_EQ(L("REALISM"), 0.6);
    EXPECT_EQ(L("ICING"), 1.0);
    EXPECT_EQ(L("BIRDS"), 1.0);
    EXPECT_EQ(L("TEXT"), 0.0);
}

// With the trackbar at 0 every option box and row control is disabled;
// moving it enables them, and back to 0 disables them again.
TEST_F(ConfigWindowTest, TheTrackbarAtZeroDisablesTheFailureControls) {
    // REALISM is left at its starting value of 0, so the window opens with the controls already
    // disabled.
    Start();
    SetL("PW_DMG_OPT", 1.0);
    SetL("PW_DMG_TIME", 30.0);
    const auto enabled = [this](bool on) {
        return [this, on] {
            EXPECT_EQ(Control("Bird Strikes")->enabled, on);
            EXPECT_EQ(Control("Instructor Mode")->enabled, on);
            // Airframe is off, so only its box follows the trackbar. Engine has option 1, so above
            // 0 it must return to its own pattern, with "Fail within" still disabled, instead of
            // having everything enabled.
            EXPECT_EQ(RowEnabled(12), (std::vector<bool>{on, false, false, false, false, false}));
            EXPECT_EQ(RowEnabled(19), (std::vector<bool>{on, on, false, on, on, on}));
        };
    };
    // The click comes while the trackbar is still at 0. Apply is then pressed with the trackbar
    // back at 0, which shows that disabled rows are still written with their values.
    Open({enabled(false), Click("Bird Strikes"), Track(3), enabled(true), Track(0), enabled(false),
          Click("Apply")});
    EXPECT_EQ(L("REALISM"), 0.0);
    EXPECT_EQ(L("BIRDS"), 0.0);       // the click on the disabled box did nothing
    EXPECT_EQ(L("PW_DMG_OPT"), 1.0);  // the rows as they stand
    EXPECT_EQ(L("PW_DMG_TIME"), 30.0);
}

TEST_F(ConfigWindowTest, FullRealismSetsTheWindowAndOnlyApplyWritesIt) {
    // The five options that full realism switches on; TEXT is kept apart because it is switched
    // off.
    const std::vector<std::string> options{"BIRDS", "ICING", "LG_EFFECTS", "REALISTIC_ENGINES",
                                           "REALISTIC_SYSTEMS"};
    // Each value differs from what full realism sets, so both a missing change and an unwanted one
    // are noticed. It is called once: Cancel writes nothing, so the second opening starts from the
    // same values.
    const auto settings = [&] {
        SetL("REALISM", 0.2);
        SetL("TEXT", 1.0);
        SetL("SAS_DMG_OPT", 2.0);
        SetL("SAS_DMG_TIME", 60.0);
    };
    Start();
    settings();
    Open({Click("Set to Full Realism"), Check([this] {
              // Full realism is the middle of the scale, 5 of 10, and not its end; the trackbar
              // was opened at 2.
              EXPECT_EQ(ControlAt(20, 95)->position, 5);
              EXPECT_EQ(Control("Instructor Mode")->check, kUnchecked);
              EXPECT_EQ(Control("Realistic Landing Gear")->check, kChecked);
              EXPECT_EQ(Control("FCS/CAS/AFCS")->check, kUnchecked);
              EXPECT_EQ(RowEnabled(22), (std::vector<bool>{true, false, false, false, false, false}));
          }),
          Click("Cancel")});
    EXPECT_EQ(OpenWindow(), nullptr);
    EXPECT_EQ(L("REALISM"), 0.2);  // Cancel: nothing written
    EXPECT_EQ(L("TEXT"), 1.0);
    EXPECT_EQ(L("SAS_DMG_OPT"), 2.0);
    for (const std::string& o : options) EXPECT_EQ(L(o), 0.0) << o;

    Open({Click("Set to Full Realism"), Click("Apply")});
    EXPECT_EQ(L("REALISM"), 0.5);
    EXPECT_EQ(L("TEXT"), 0.0);
    EXPECT_EQ(L("SAS_DMG_OPT"), 0.0);
    // Switching the row off also clears its time: the 60 set before is written as 0.
    EXPECT_EQ(L("SAS_DMG_TIME"), 0.0);
    for (const std::string& o : options) EXPECT_EQ(L(o), 1.0) << o;
}

// The title white on orange, the five headings orange on white, every other
// static control black on white, edits in the default colours; the window
// paints its title band orange over the white background.
TEST_F(ConfigWindowTest, GivesEachControlItsColours) {
    Start();
    Open({Check([this] {
        // Asks the window for a control's colours as the control itself would, with
        // WM_CTLCOLORSTATIC and a device context. The answer has three parts: the text and
        // background colours set in the context, and the brush returned.
        const auto colours = [this](const Window* control) {
            const win::HDC dc = windows().gdi().CreateDc(control->handle);
            const auto brush = reinterpret_cast<win::HBRUSH>(windows().SendMessage(
                OpenWindow()->handle, win::WM_CTLCOLORSTATIC, reinterpret_cast<win::WPARAM>(dc),
                reinterpret_cast<win::LPARAM>(control->handle)));
            // Copied before the context is released, as its colours are read afterwards.
            const simhost::DeviceContext d = *windows().gdi().Dc(dc);
            windows().gdi().ReleaseDc(dc);
            // A brush without a colour counts as 1, which matches none of the expected colours and
            // so fails the comparison.
            return std::vector<win::COLORREF>{d.text, d.background,
                                              windows().gdi().BrushColor(brush).value_or(1)};
        };
        // A COLORREF holds blue, green and red from high to low: 0x000483E5 is red E5, green 83,
        // blue 04, the orange of the window.
        const std::vector<win::COLORREF> orangeOnWhite{0x000483E5, 0xFFFFFF, 0xFFFFFF};
        EXPECT_EQ(colours(Control("Failures")),
                  (std::vector<win::COLORREF>{0xFFFFFF, 0x000483E5, 0x000483E5}));
        for (const char* heading :
             {"Overall Realism", "Enable Failure", "Time to Fail", "Fail within", "Damage Level"})
            EXPECT_EQ(colours(Control(heading)), orangeOnWhite) << heading;
        for (const char* other : {"Realistic", "Icing", "Engine"})
            EXPECT_EQ(colours(Control(other)), (std::vector<win::COLORREF>{0, 0xFFFFFF, 0xFFFFFF})) << other;
        // This row is off, and a disabled edit asks for its colours with the static message too,
        // so the same helper serves.
        EXPECT_EQ(colours(TimeToFail(12)), (std::vector<win::COLORREF>{0, 0xF0F0F0, 0xF0F0F0}));

        const Window* w = OpenWindow();
        // The surface is stored row by row, 699 pixels wide. The band covers rows 0 to 44: pixel
        // (698, 44) is index 44 * 699 + 698 = 31454, the last orange one, and index 31455 is (0,
        // 45), the first white one.
        const auto pixel = [w](int x, int y) { return w->surface[static_cast<std::size_t>(y) * 699 + x]; };
        EXPECT_EQ(pixel(0, 0), 0x000483E5u);
        EXPECT_EQ(pixel(698, 44), 0x000483E5u);
        EXPECT_EQ(pixel(0, 45), 0xFFFFFFu);
        EXPECT_EQ(pixel(698, 732), 0xFFFFFFu);
    })});
    // Its first paint was drawn into DIR.
    const auto images = host().Events().OfKind("image");
    // Stops the test here when there is no image, before images[0] is read.
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(std::get<std::string>(*images[0]->Field("file")), "ZR5BPRXCM_1.png");
    EXPECT_TRUE(std::filesystem::exists(dir_.Path() / "ZR5BPRXCM_1.png"));
}

}  // namespace
