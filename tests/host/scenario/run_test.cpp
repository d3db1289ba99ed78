// The program zr5b-sim end to end: exit codes, messages and the run's files.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/read_file.h"

namespace {

namespace fs = std::filesystem;

// The fixture runs the built simulator as a child process through the shell and judges it by what
// it leaves behind: exit code, the two output streams and the record files. A test writes a small
// TOML scenario with Scenario(), starts it with Run(), then splits trace.csv or events.jsonl with
// Lines() and compares whole lines or fixed substrings. Run() replaces the exit text of the run
// before it, so out_ and err_ must be checked before the next call. Files of a test lie below
// dir_, which SetUp() creates and TearDown() removes after a pass.
class Program : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of its own per run: builds and checkouts run these tests side by side.
        std::string pattern = (fs::temp_directory_path() /
                               ("zr5b_sim_" +
                                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                "_XXXXXX"))
                                  .string();
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string; the directory it returns already exists.
        dir_ = ::mkdtemp(pattern.data());
    }
    // A failed test keeps its folder, so its scenario, captured output and record can still be
    // read afterwards.
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir_);
    }

    // Runs zr5b-sim with `args`; its standard output lands in out_, its standard error in err_.
    int Run(const std::string& args) {
        // Both redirections truncate their file, so a second Run() in the same test sees nothing
        // of the first one's output.
        const std::string command = std::string(ZR5B_SIM) + " " + args + " > " +
                                    (dir_ / "stdout.txt").string() + " 2> " + (dir_ / "stderr.txt").string();
        // std::system returns a wait status, not the exit code; the code has to be taken out of it
        // with the WEXITSTATUS macro.
        const int status = std::system(command.c_str());
        out_ = Read(dir_ / "stdout.txt");
        err_ = Read(dir_ / "stderr.txt");
        // -1 stands for a shell that did not exit normally. No test expects -1, so such an end
        // fails the comparison with 0, 1 or 2.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Scenario(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the semicolon, so the text is on disk before the
        // path is handed to a run. An existing file of that name is overwritten.
        std::ofstream(dir_ / name) << text;
        return (dir_ / name).string();
    }
    static std::string Read(const fs::path& file) { return test_support::ReadFile(file); }
    // getline drops the newline, and a final newline adds no empty entry: "a\nb\n" gives two
    // lines, an empty text none. The row counts in the tests rest on this.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    fs::path dir_;
    // Output of the latest Run(). Assertions stream err_ as their message, which is evaluated
    // after the run, so a failure shows the text of the run that failed.
    std::string out_, err_;
};

TEST_F(Program, FliesTheDefaultScenario) {
    const fs::path out = dir_ / "out";
    // ZR_SCENARIO_DIR is joined to its neighbours as adjacent string literals, so the build must
    // define it as a quoted string.
    ASSERT_EQ(Run("run " ZR_SCENARIO_DIR "/default.toml --out " + out.string() + " --quiet"), 0) << err_;
    EXPECT_EQ(err_, "");
    const auto trace = Lines(Read(out / "trace.csv"));
    // 150 s at one row per 0.5 s gives 300 rows, and the header makes 301. The assertion is fatal
    // because the lines below index up to trace[300].
    ASSERT_EQ(trace.size(), 301u);  // header, then t = 0, 0.5, ... 149.5
    // Names that contain a comma are quoted in the CSV header. Just the leading columns are
    // compared, so columns added after these do not break the test, while reordering these does.
    const std::string columns =
        "t,\"A:PLANE ALTITUDE, feet\",\"A:PLANE HEADING DEGREES TRUE, degrees\","
        "\"A:AIRSPEED INDICATED, knots\",\"A:SIM ON GROUND, bool\",\"A:GENERAL ENG COMBUSTION:1, bool\",";
    EXPECT_EQ(trace[0].substr(0, columns.size()), columns);
    EXPECT_EQ(trace[1].substr(0, 2), "0,");
    EXPECT_EQ(trace[2].substr(0, 4), "0.5,");
    EXPECT_EQ(trace[300].substr(0, 6), "149.5,");

    // Every check of the scenario held.
    int expected = 0;
    // Adds 1 for a line that is exactly [[expect]]. A header with indentation or a trailing
    // comment in default.toml would not be counted, and the comparison with the passed checks
    // would then fail.
    for (const auto& line : Lines(Read(ZR_SCENARIO_DIR "/default.toml"))) expected += line == "[[expect]]";
    const auto events = Lines(Read(out / "events.jsonl"));
    ASSERT_FALSE(events.empty());
    for (const auto& e : events) EXPECT_EQ(e.substr(0, 5), "{\"t\":") << e;
    int checks = 0;
    // The search is on raw text, so "ok" must directly follow "kind" in the event; a change in key
    // order would make the count drop.
    for (const auto& e : events) checks += e.find("\"kind\":\"check\",\"ok\":true") != std::string::npos;
    // Keeps the equality below from holding emptily: were no header found and no check recorded, 0
    // would equal 0.
    EXPECT_GT(expected, 2);
    EXPECT_EQ(checks, expected);

    const std::string summary = Read(out / "summary.json");
    // 150 s at 60 frames per second is 9000 frames. The comma belongs to the pattern, so that a
    // longer number such as 90001 does not match.
    EXPECT_NE(summary.find("\"frames\": 9000,"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\"simulated_seconds\": 150,"), std::string::npos);
    EXPECT_NE(summary.find("\"checks_passed\": " + std::to_string(expected) + ","), std::string::npos);
    EXPECT_NE(summary.find("\"checks_failed\": 0,"), std::string::npos);
    EXPECT_NE(summary.find("\"non_finite_writes\": 0,"), std::string::npos);
    for (const char* module : {"ZT_ZR5B_SYS", "ZR5B_mod", "ZT_ZR5B_PRXCM"})
        EXPECT_NE(
            summary.find("{\"name\": \"" + std::string(module) + "\", \"loaded\": true, \"bound\": true}"),
            std::string::npos)
            << module;
    // Memory use differs between machines, so the key is looked for without a value.
    EXPECT_NE(summary.find("\"peak_rss_mib\": "), std::string::npos);
    for (const char* folder : {"sim", "roaming", "appdata"})
        EXPECT_TRUE(fs::is_directory(out / folder)) << folder;
}

TEST_F(Program, ExitCodesAndMessages) {
    const std::string base = "[run]\nduration = 1\nrate = 8\n";
    // Building the table calls Scenario(), so all the files exist before the first run and need
    // distinct names. Exit code 1 means the run took place and a check failed; 2 means it was
    // refused. In the frame limit case 2e7 s at 60 frames per second is 1.2e9 frames, over the
    // limit, whereas the file's own rate of 8 would give 1.6e8.
    const struct {
        const char* name;
        std::string args;
        int code;
        std::string message;  // a line of standard error
    } cases[] = {
        {"a failed expectation",
         "run " +
             Scenario("fail.toml",
                      base + "[[expect]]\nt = 0.5\nvar = \"A:SIM ON GROUND, bool\"\nvalue = 0\n") +
             " --out " + (dir_ / "o1").string() + " --quiet",
         1,
         (dir_ / "fail.toml").string() +
             ":4: check failed at t = 0.5: A:SIM ON GROUND, bool is 1, expected 0 +/- 1e-09"},
        {"an unknown key",
         "run " + Scenario("key.toml", base + "sed = 1\n") + " --out " + (dir_ / "o2").string(), 2,
         "zr5b-sim: " + (dir_ / "key.toml").string() + ":4: unknown key 'sed' in [run]"},
        {"an unreadable recorded variable",
         "run " + Scenario("var.toml", base + "[record]\nvars = [\"A:NO SUCH THING, feet\"]\n") + " --out " +
             (dir_ / "o3").string(),
         2, "zr5b-sim: " + (dir_ / "var.toml").string() + ":5: cannot read variable 'A:NO SUCH THING, feet'"},
        {"no output folder", "run " + Scenario("ok.toml", base), 2, ""},
        {"a rate of zero",
         "run " + Scenario("ok2.toml", base) + " --out " + (dir_ / "o4").string() + " --rate 0", 2,
         "zr5b-sim: the rate must be within 1 .. 10000 frames per second"},
        {"a rate below one frame a second",
         "run " + Scenario("ok3.toml", base) + " --out " + (dir_ / "o6").string() + " --rate 0.5", 2,
         "zr5b-sim: the rate must be within 1 .. 10000 frames per second"},
        {"a rate above 10000 frames a second",
         "run " + Scenario("ok4.toml", base) + " --out " + (dir_ / "o7").string() + " --rate 20000", 2,
         "zr5b-sim: the rate must be within 1 .. 10000 frames per second"},
        {"more than 10^9 frames",
         "run " + Scenario("long.toml", base) + " --out " + (dir_ / "o8").string() +
             " --duration 2e7 --rate 60",
         2,
         "zr5b-sim: " + (dir_ / "long.toml").string() +
             ": a run of more than 10^9 frames (2e+07 s at 60 frames per second)"},
        {"a misspelt event",
         "run " + Scenario("event.toml", base + "[[at]]\nt = 0.5\nevent = \"AXIS_THROTTLE_ST\"\n") +
             " --out " + (dir_ / "o9").string(),
         2,
         "zr5b-sim: " + (dir_ / "event.toml").string() +
             ":6: [[at]] event: no simulator event is named 'AXIS_THROTTLE_ST'"},
        {"a device for a scenario", "run /dev/zero --out " + (dir_ / "o10").string(), 2,
         "zr5b-sim: /dev/zero: cannot read the scenario file: it is not a regular file"},
        {"no such scenario", "run " + (dir_ / "none.toml").string() + " --out " + (dir_ / "o5").string(), 2,
         "zr5b-sim: " + (dir_ / "none.toml").string() + ": cannot read the scenario file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.args), c.code) << err_;
        // An empty message leaves the text unchecked, and the case then rests on its exit code.
        if (!c.message.empty()) {
            const auto lines = Lines(err_);
            // The message must equal a whole line, but may stand anywhere in standard error, since
            // some of these runs are not quiet.
            EXPECT_NE(std::find(lines.begin(), lines.end(), c.message), lines.end()) << err_;
        }
    }
}

TEST_F(Program, RateAndDurationFromTheCommandLine) {
    // The file asks for 6000 frames, 100 s at 60 per second, so a result of 16 can come only from
    // both command line values, 2 s at 8 per second.
    const std::string file = Scenario("s.toml", "[run]\nduration = 100\nrate = 60\n");
    ASSERT_EQ(Run("run " + file + " --out " + (dir_ / "out").string() + " --rate 8 --duration 2 --quiet"), 0)
        << err_;
    EXPECT_NE(Read(dir_ / "out" / "summary.json").find("\"frames\": 16,"), std::string::npos);
    const auto trace = Lines(Read(dir_ / "out" / "trace.csv"));
    ASSERT_EQ(trace.size(), 17u);  // every frame
    // With no recorded variables the header is the time column alone.
    EXPECT_EQ(trace[0], "t");
    // Frame 16 of 16 starts at 15 / 8 = 1.875 s; the end time 2 gets no row of its own.
    EXPECT_EQ(trace[16], "1.875");
}

TEST_F(Program, ActionsChecksAndNanReachTheRecord) {
    // At 8 frames per second a frame lasts 0.125 s, which a double holds exactly, so 0.25 and 0.5
    // fall on frames 2 and 4 and print without rounding digits.
    const std::string file =
        Scenario("nan.toml",
                 "[run]\nduration = 1\nrate = 8\n"
                 "[record]\nvars = [\"L:N\"]\n"
                 "[[at]]\nt = 0.25\nset = { \"L:N\" = nan }\n"
                 "[[at]]\nt = 0.5\nset = { \"L:N\" = 2.5 }\n"
                 "[[expect]]\nt = 0.5\nvar = \"L:N\"\nvalue = 2.5\n"
                 "[[expect]]\nt = \"end\"\nevent = { kind = \"frame_error\", what = \"L:N\" }\n"
                 "count = 1\n");
    ASSERT_EQ(Run("run " + file + " --out " + (dir_ / "out").string() + " --quiet"), 0) << err_;
    const auto trace = Lines(Read(dir_ / "out" / "trace.csv"));
    // An action shows in the row of its own frame: nan already stands at 0.25 and 2.5 at 0.5. L:N
    // reads 0 before it is first set.
    EXPECT_EQ(trace, (std::vector<std::string>{"t,L:N", "0,0", "0.125,0", "0.25,nan", "0.375,nan", "0.5,2.5",
                                               "0.625,2.5", "0.75,2.5", "0.875,2.5"}));
    const auto events = Lines(Read(dir_ / "out" / "events.jsonl"));
    // The NaN stays for two rows, 0.25 and 0.375, yet gives one frame_error, at the frame that set
    // it.
    EXPECT_EQ(std::count(events.begin(), events.end(), R"({"t":0.25,"kind":"frame_error","what":"L:N"})"), 1);
    EXPECT_EQ(
        std::count(events.begin(), events.end(),
                   R"({"t":0.5,"kind":"check","ok":true,"what":"L:N","got":2.5,"expected":"2.5 +/- 1e-09"})"),
        1);
}

// The warning-light texture in every run: written when first drawn, and
// again where the scenario asks; a texture of another name is the run's error.
TEST_F(Program, WritesTheWarningLightTextureWhenFirstDrawnAndWhenAsked) {
    // The scenario's own check expects three images: the gauge, the texture's first drawing and
    // the one asked for at 0.5. The request naming NONE gives a frame_error instead, which by
    // itself leaves the exit code at 0.
    const std::string file = Scenario("t.toml",
                                      "[run]\nduration = 1\nrate = 8\n"
                                      "[[at]]\nt = 0.5\ntexture = { image = \"lit/half.png\" }\n"
                                      "[[at]]\nt = 0.75\ntexture = { image = \"x.png\", name = \"NONE\" }\n"
                                      "[[expect]]\nt = \"end\"\nevent = { kind = \"image\" }\ncount = 3\n");
    const fs::path out = dir_ / "out";
    ASSERT_EQ(Run("run " + file + " --out " + out.string() + " --quiet"), 0) << err_;
    const auto events = Lines(Read(out / "events.jsonl"));
    std::vector<std::string> images;
    // NONE is matched as well as the image kind, so that the refused request keeps its place in
    // the list and the order of all four events is compared.
    for (const auto& e : events)
        if (e.find("\"kind\":\"image\"") != std::string::npos || e.find("NONE") != std::string::npos)
            images.push_back(e);
    EXPECT_EQ(
        images,
        (std::vector<std::string>{
            R"({"t":0,"kind":"image","file":"UVN_1.png","what":"gauge \"UVN\", drawn"})",
            R"({"t":0,"kind":"image","file":"WARNLIGHTS_1.png","what":"plug-in texture \"WARNLIGHTS\", first drawn"})",
            R"({"t":0.5,"kind":"image","file":"lit/half.png","what":"plug-in texture \"WARNLIGHTS\", asked for"})",
            R"({"t":0.75,"kind":"frame_error","what":"texture 'NONE': no such plug-in texture"})"}));
    EXPECT_TRUE(fs::exists(out / "WARNLIGHTS_1.png"));
    // The test never creates the lit folder, so the run has to make it for the image path.
    EXPECT_TRUE(fs::exists(out / "lit" / "half.png"));
}

// An interval between trace rows shorter than a frame records every frame
// (it once kept the run at its first frame).
TEST_F(Program, ARecordIntervalBelowAFrameRecordsEveryFrame) {
    // 1e-300 is positive but vanishes when added to a double such as 0.125, so a next-row time
    // advanced by it would not move.
    const std::string file =
        Scenario("every.toml", "[run]\nduration = 1\nrate = 8\n[record]\nevery = 1e-300\n");
    ASSERT_EQ(Run("run " + file + " --out " + (dir_ / "out").string() + " --quiet"), 0) << err_;
    EXPECT_EQ(Lines(Read(dir_ / "out" / "trace.csv")).size(), 9u);  // the header and 8 frames
}

// The run ends with one line on standard output, also when quiet.
TEST_F(Program, TheRunEndsWithOneLineOfTimesChecksAndTheFolder) {
    // The two checks contradict each other on purpose: one passes and one fails, which fixes both
    // counts in the closing line and the exit code 1.
    const std::string file = Scenario("end.toml",
                                      "[run]\nduration = 1\nrate = 8\n"
                                      "[[expect]]\nt = 0.5\nvar = \"A:SIM ON GROUND, bool\"\nvalue = 1\n"
                                      "[[expect]]\nt = 0.5\nvar = \"A:SIM ON GROUND, bool\"\nvalue = 0\n");
    const fs::path out = dir_ / "out";
    // Both passes write to the same folder; the second is accepted because the first left its
    // record there.
    for (const char* quiet : {"", " --quiet"}) {
        SCOPED_TRACE(quiet);
        ASSERT_EQ(Run("run " + file + " --out " + out.string() + quiet), 1) << err_;
        const auto lines = Lines(out_);
        ASSERT_EQ(lines.size(), 1u) << out_;
        // The wall time and the speed factor between head and tail differ from run to run, so the
        // line is compared from both ends.
        const std::string head = "1.0 s simulated in ";
        const std::string tail = " x real time), 1 checks passed, 1 failed; record in " + out.string();
        EXPECT_EQ(lines[0].substr(0, head.size()), head) << lines[0];
        // Fatal because the subtraction below is unsigned: with a shorter line it would wrap
        // around and substr would throw.
        ASSERT_GT(lines[0].size(), tail.size());
        EXPECT_EQ(lines[0].substr(lines[0].size() - tail.size()), tail) << lines[0];
    }
}

// DIR is an empty or new folder, or an earlier run's record (marked, or an
// older one known by its files); a folder of other files is refused and
// left as it is.
TEST_F(Program, TheOutputFolderIsNewEmptyOrAnEarlierRecord) {
    const std::string file = Scenario("ok.toml", "[run]\nduration = 0.5\nrate = 8\n");
    const fs::path mine = dir_ / "mine";
    // A sim folder is one of the names a record uses, but beside notes.txt it does not make this
    // folder a record.
    fs::create_directories(mine / "sim");
    std::ofstream(mine / "notes.txt") << "mine";
    EXPECT_EQ(Run("run " + file + " --out " + mine.string() + " --quiet"), 2);
    EXPECT_NE(err_.find("zr5b-sim: " + mine.string() +
                        " holds files that are no earlier run's record: give an empty or a new folder"),
              std::string::npos)
        << err_;
    EXPECT_EQ(Read(mine / "notes.txt"), "mine");
    // The refusal comes before anything is written: neither the folders of a run nor a summary
    // appear.
    EXPECT_FALSE(fs::exists(mine / "roaming"));
    EXPECT_FALSE(fs::exists(mine / "summary.json"));

    const fs::path fresh = dir_ / "fresh";
    fs::create_directories(fresh);
    ASSERT_EQ(Run("run " + file + " --out " + fresh.string() + " --quiet"), 0) << err_;
    // The marker file written by the first run is what identifies the folder as a record when the
    // second run is given it.
    EXPECT_TRUE(fs::is_regular_file(fresh / ".zr5b-sim-record"));
    ASSERT_EQ(Run("run " + file + " --out " + fresh.string() + " --quiet"), 0) << err_;

    // Imitates a record without the marker: the three folders and an events file are enough for it
    // to be accepted, and the run then adds the marker.
    const fs::path older = dir_ / "older";
    for (const char* folder : {"sim", "roaming", "appdata"}) fs::create_directories(older / folder);
    std::ofstream(older / "events.jsonl") << "{}\n";
    ASSERT_EQ(Run("run " + file + " --out " + older.string() + " --quiet"), 0) << err_;
    EXPECT_TRUE(fs::is_regular_file(older / ".zr5b-sim-record"));
}

// A window is checked on every frame in it and gives one check event with
// its worst value; it counts as one check.
TEST_F(Program, AWindowIsOneCheckWithItsWorstValue) {
    // L:N is 0 at first, 3 at 0.5 and 0.625, and 1 from 0.75 on. The first window therefore fails
    // against its maximum of 2, and the other two, which start at 1 and 1.5, see nothing but 1.
    const std::string file = Scenario("window.toml",
                                      "[run]\nduration = 2\nrate = 8\n"
                                      "[[at]]\nt = 0.5\nset = { \"L:N\" = 3 }\n"
                                      "[[at]]\nt = 0.75\nset = { \"L:N\" = 1 }\n"
                                      "[[expect]]\nduring = [0.25, 1.5]\nvar = \"L:N\"\nmax = 2\n"
                                      "[[expect]]\nduring = [1, 2]\nvar = \"L:N\"\nmin = 1\nmax = 2\n"
                                      "[[expect]]\nduring = [1.5, \"end\"]\nvar = \"L:N\"\nmax = 1\n");
    const fs::path out = dir_ / "out";
    ASSERT_EQ(Run("run " + file + " --out " + out.string() + " --quiet"), 1) << err_;
    const auto lines = Lines(err_);
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{file + ":10: check failed during t = 0.25 .. 1.5: L:N is 3 at t = 0.5, "
                                         "expected <= 2"}));
    const auto events = Lines(Read(out / "events.jsonl"));
    // The event is stamped with the window's end, 1.5, while "at" gives the frame of the worst
    // value. Of the two frames holding 3 the earlier is named.
    EXPECT_EQ(std::count(events.begin(), events.end(),
                         R"({"t":1.5,"kind":"check","ok":false,"what":"L:N","got":3,"expected":"<= 2",)"
                         R"("during":[0.25,1.5],"at":0.5})"),
              1);
    // The window reaches to 2 but the last of the 16 frames is at 1.875, so the check is settled
    // there and "during" keeps the bounds as written.
    EXPECT_EQ(std::count(events.begin(), events.end(),
                         R"({"t":1.875,"kind":"check","ok":true,"what":"L:N","got":1,"expected":"1 .. 2",)"
                         R"("during":[1,2],"at":1})"),
              1);
    // A window to the end: the run's last frame ends it.
    EXPECT_EQ(std::count(events.begin(), events.end(),
                         R"({"t":1.875,"kind":"check","ok":true,"what":"L:N","got":1,"expected":"<= 1",)"
                         R"("during":[1.5,1.875],"at":1.5})"),
              1);
    const std::string summary = Read(out / "summary.json");
    // The first window misses its bound on two frames and still counts as one failure.
    EXPECT_NE(summary.find("\"checks_passed\": 2,"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\"checks_failed\": 1,"), std::string::npos) << summary;
}

// A flight model that cannot be loaded stops the run and is named with the
// reason; a foreign library in its place loads, is named, and summary.json
// shows it loaded but not bound.
TEST_F(Program, AFlightModelThatCannotBeBoundIsNamed) {
    const std::string cut = (dir_ / "cut.so").string();
    // Keeps the first 4096 bytes of the real module, so the file starts like a library but its
    // segments reach past its end. Binary mode and the closed temporary leave exactly those bytes
    // for the run.
    std::ofstream(cut, std::ios::binary) << Read(ZR_MODULE_DIR "/ZR5B_mod.so").substr(0, 4096);
    const std::string plain = Scenario("plain.toml", "[run]\nduration = 0.5\nrate = 8\n");
    const std::string block =
        Scenario("block.toml", "[run]\nduration = 0.5\nrate = 8\n[record]\nvars = [\"B:engineRpm[0]\"]\n");
    // Messages name the module at its place inside the output folder, not the path given to
    // --flight-model.
    const std::string installed =
        (dir_ / "o1" / "sim/SimObjects/Airplanes/ZT_ZR5_B/panel/ZR5B_mod.so").string();
    EXPECT_EQ(Run("run " + plain + " --out " + (dir_ / "o1").string() + " --quiet --flight-model " + cut), 2);
    // Stops before the byte number, which depends on how the module was built.
    const std::string head = "zr5b-sim: " + plain + ": ZR5B_mod: cannot load " + installed +
                             ": the file is cut short: a loadable segment ends at byte ";
    EXPECT_EQ(err_.substr(0, head.size()), head) << err_;
    // A run refused at loading still writes summary.json, so the failed module can be read from
    // the record too.
    EXPECT_NE(Read(dir_ / "o1" / "summary.json")
                  .find("{\"name\": \"ZR5B_mod\", \"loaded\": false, \"bound\": false}"),
              std::string::npos);

    const std::string foreign =
        (dir_ / "o2" / "sim/SimObjects/Airplanes/ZT_ZR5_B/panel/ZR5B_mod.so").string();
    const std::string why = foreign + " exports no GetPRXDATAAddress (not a flight-model module)";
    // Nothing in this scenario needs the flight model, so an unbound one is reported in a single
    // line and the run still ends with 0.
    EXPECT_EQ(
        Run("run " + plain + " --out " + (dir_ / "o2").string() + " --quiet --flight-model " ZR_FOREIGN_FLIGHT_MODEL),
        0);
    EXPECT_EQ(Lines(err_), (std::vector<std::string>{"zr5b-sim: ZR5B_mod: " + why})) << err_;
    EXPECT_NE(Read(dir_ / "o2" / "summary.json")
                  .find("{\"name\": \"ZR5B_mod\", \"loaded\": true, \"bound\": false}"),
              std::string::npos);
    // The same library now stops the run, because the recorded variable cannot be read without it;
    // the reason is repeated in parentheses. The folder o2 is accepted again as an earlier record.
    EXPECT_EQ(
        Run("run " + block + " --out " + (dir_ / "o2").string() + " --quiet --flight-model " ZR_FOREIGN_FLIGHT_MODEL),
        2);
    const auto lines = Lines(err_);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "zr5b-sim: " + block + ":5: cannot read variable 'B:engineRpm[0]' (" + why + ")"),
              lines.end())
        << err_;
}

// A module that writes NaN shows in the record even where no recorded
// variable carries it: here the flight model, fed a NaN dynamic pressure,
// writes NaN body velocities through the systems module's connection.
TEST_F(Program, ANonFiniteWriteOfAModuleIsAFrameError) {
    // The first check names writer, variable and text and expects one such event, although 30 of
    // the 90 frames come at or after t = 1. The second names the kind alone and expects none, so
    // it must fail; that is why the run ends with 1 and one passed check.
    const std::string file = Scenario(
        "nan.toml",
        "[run]\nduration = 1.5\nrate = 60\n[start]\non_ground = false\naltitude = 10000.0\nairspeed = 300.0\n"
        "[[at]]\nt = 1.0\npin = { \"A:DYNAMIC PRESSURE, pascal\" = nan }\n"
        "[[expect]]\nt = \"end\"\nevent = { kind = \"frame_error\", writer = \"ZT_ZR5B_SYS\", "
        "variable = \"A:VELOCITY BODY X, m/s\", what = \"ZT_ZR5B_SYS wrote nan to A:VELOCITY BODY X, m/s\" "
        "}\n"
        "count = 1\n"
        "[[expect]]\nt = \"end\"\nevent = { kind = \"frame_error\" }\ncount = 0\n");
    const fs::path out = dir_ / "out";
    EXPECT_EQ(Run("run " + file + " --out " + out.string() + " --quiet"), 1) << err_;
    const std::string summary = Read(out / "summary.json");
    EXPECT_NE(summary.find("\"checks_passed\": 1,"), std::string::npos) << summary;
    // The search must come up empty here: the count of non-finite writes may be anything but 0.
    EXPECT_EQ(summary.find("\"non_finite_writes\": 0,"), std::string::npos) << summary;
}

}  // namespace

namespace {

// The configuration window picked from the menu and never closed: the run
// goes on with it open, a restart asked for meanwhile waits for the window,
// the host closes it when the frames run out, and inputs with no window
// open are the run's errors.
TEST_F(Program, AWindowLeftOpenLetsTheRunGoOnAndEnd) {
    // The click at 0.5 comes before the menu opens the window at 1, so it is the one window error
    // expected. The three inputs at 1.5 come with the restart request and find the window open.
    const std::string file = Scenario("w.toml",
                                      "[run]\nduration = 3\nrate = 8\n[record]\nvars = [\"L:ICING\"]\n"
                                      "[[at]]\nt = 0.5\nwindow = { click = \"Icing\" }\n"
                                      "[[at]]\nt = 1\nmenu = \"ZR-5B PRX Configuration Menu\"\n"
                                      "[[at]]\nt = 1.5\nmodule = \"restart\"\nwindow = [{ trackbar = 5 }, { "
                                      "click = \"Icing\" }, { click = \"Save\" }]\n"
                                      "[[expect]]\nt = \"end\"\nvar = \"L:ICING\"\nvalue = 1\n");
    const fs::path out = dir_ / "out";
    ASSERT_EQ(Run("run " + file + " --out " + out.string() + " --quiet"), 0) << err_;
    // 3 s at 8 frames per second is 24 rows, plus the header.
    EXPECT_EQ(Lines(Read(out / "trace.csv")).size(), 25u);  // a row for every frame, the window open or not
    const auto events = Lines(Read(out / "events.jsonl"));
    std::vector<std::string> seen;
    // Reduces the events to the five markers of interest, keeping their order and dropping times
    // and module names, so the comparison below is about sequence alone.
    for (const auto& e : events)
        for (const char* what : {"\"what\":\"window: no window is open\"", "\"action\":\"ended_by_host\"",
                                 "\"action\":\"close\"", "\"phase\":\"stop\"", "\"phase\":\"start\""})
            if (e.find(what) != std::string::npos) seen.push_back(what);
    // The first two starts are the beginning of the run. The stops and starts of the restart asked
    // for at 1.5 come after the host has closed the window, and the last two stops end the run.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"\"phase\":\"start\"", "\"phase\":\"start\"",
                                        "\"what\":\"window: no window is open\"",
                                        "\"action\":\"ended_by_host\"", "\"action\":\"close\"",
                                        "\"phase\":\"stop\"", "\"phase\":\"stop\"", "\"phase\":\"start\"",
                                        "\"phase\":\"start\"", "\"phase\":\"stop\"", "\"phase\":\"stop\""}));
    // The configuration file lands under the run's own appdata folder, so it can be looked for
    // inside the record.
    EXPECT_TRUE(fs::exists(out / "appdata/QENTA/Configurations/ZR5B/PRXCM.ini"));
}

}  // namespace
