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

class Program : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of its own per run: builds and checkouts run these tests side by side.
        std::string pattern = (fs::temp_directory_path() /
                               ("zr5b_sim_" +
                                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                "_XXXXXX"))
                                  .string();
        dir_ = ::mkdtemp(pattern.data());
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir_);
    }

    // Runs zr5b-sim with `args`; its standard error lands in err_.
    int Run(const std::string& args) {
        const std::string command =
            std::string(ZR5B_SIM) + " " + args + " 2> " + (dir_ / "stderr.txt").string();
        const int status = std::system(command.c_str());
        err_ = Read(dir_ / "stderr.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Scenario(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name) << text;
        return (dir_ / name).string();
    }
    static std::string Read(const fs::path& file) { return test_support::ReadFile(file); }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    fs::path dir_;
    std::string err_;
};

TEST_F(Program, FliesTheDefaultScenario) {
    const fs::path out = dir_ / "out";
    ASSERT_EQ(Run("run " ZR_SCENARIO_DIR "/default.toml --out " + out.string() + " --quiet"), 0) << err_;
    EXPECT_EQ(err_, "");
    const auto trace = Lines(Read(out / "trace.csv"));
    ASSERT_EQ(trace.size(), 301u);  // header, then t = 0, 0.5, ... 149.5
    const std::string columns =
        "t,\"A:PLANE ALTITUDE, feet\",\"A:PLANE HEADING DEGREES TRUE, degrees\","
        "\"A:AIRSPEED INDICATED, knots\",\"A:SIM ON GROUND, bool\",\"A:GENERAL ENG COMBUSTION:1, bool\",";
    EXPECT_EQ(trace[0].substr(0, columns.size()), columns);
    EXPECT_EQ(trace[1].substr(0, 2), "0,");
    EXPECT_EQ(trace[2].substr(0, 4), "0.5,");
    EXPECT_EQ(trace[300].substr(0, 6), "149.5,");

    // Every check of the scenario held.
    int expected = 0;
    for (const auto& line : Lines(Read(ZR_SCENARIO_DIR "/default.toml"))) expected += line == "[[expect]]";
    const auto events = Lines(Read(out / "events.jsonl"));
    ASSERT_FALSE(events.empty());
    for (const auto& e : events) EXPECT_EQ(e.substr(0, 5), "{\"t\":") << e;
    int checks = 0;
    for (const auto& e : events) checks += e.find("\"kind\":\"check\",\"ok\":true") != std::string::npos;
    EXPECT_GT(expected, 2);
    EXPECT_EQ(checks, expected);

    const std::string summary = Read(out / "summary.json");
    EXPECT_NE(summary.find("\"frames\": 9000,"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\"simulated_seconds\": 150,"), std::string::npos);
    EXPECT_NE(summary.find("\"checks_passed\": " + std::to_string(expected) + ","), std::string::npos);
    EXPECT_NE(summary.find("\"checks_failed\": 0,"), std::string::npos);
    EXPECT_NE(summary.find("{\"name\": \"ZT_ZR5B_SYS\", \"loaded\": true}"), std::string::npos);
    EXPECT_NE(summary.find("\"peak_rss_mib\": "), std::string::npos);
    for (const char* folder : {"sim", "roaming", "appdata"})
        EXPECT_TRUE(fs::is_directory(out / folder)) << folder;
}

TEST_F(Program, ExitCodesAndMessages) {
    const std::string base = "[run]\nduration = 1\nrate = 8\n";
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
         "zr5b-sim: the rate must be a positive number of frames per second"},
        {"no such scenario", "run " + (dir_ / "none.toml").string() + " --out " + (dir_ / "o5").string(), 2,
         "zr5b-sim: " + (dir_ / "none.toml").string() + ": cannot read the scenario file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.args), c.code) << err_;
        if (!c.message.empty()) {
            const auto lines = Lines(err_);
            EXPECT_NE(std::find(lines.begin(), lines.end(), c.message), lines.end()) << err_;
        }
    }
}

TEST_F(Program, RateAndDurationFromTheCommandLine) {
    const std::string file = Scenario("s.toml", "[run]\nduration = 100\nrate = 60\n");
    ASSERT_EQ(Run("run " + file + " --out " + (dir_ / "out").string() + " --rate 8 --duration 2 --quiet"), 0)
        << err_;
    EXPECT_NE(Read(dir_ / "out" / "summary.json").find("\"frames\": 16,"), std::string::npos);
    const auto trace = Lines(Read(dir_ / "out" / "trace.csv"));
    ASSERT_EQ(trace.size(), 17u);  // every frame
    EXPECT_EQ(trace[0], "t");
    EXPECT_EQ(trace[16], "1.875");
}

TEST_F(Program, ActionsChecksAndNanReachTheRecord) {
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
    EXPECT_EQ(trace, (std::vector<std::string>{"t,L:N", "0,0", "0.125,0", "0.25,nan", "0.375,nan", "0.5,2.5",
                                               "0.625,2.5", "0.75,2.5", "0.875,2.5"}));
    const auto events = Lines(Read(dir_ / "out" / "events.jsonl"));
    EXPECT_EQ(std::count(events.begin(), events.end(), R"({"t":0.25,"kind":"frame_error","what":"L:N"})"), 1);
    EXPECT_EQ(
        std::count(events.begin(), events.end(),
                   R"({"t":0.5,"kind":"check","ok":true,"what":"L:N","got":2.5,"expected":"2.5 +/- 1e-09"})"),
        1);
}

}  // namespace

namespace {

// The configuration window picked from the menu and never closed: the run
// goes on with it open, a restart asked for meanwhile waits for the window,
// the host closes it when the frames run out, and inputs with no window
// open are the run's errors.
TEST_F(Program, AWindowLeftOpenLetsTheRunGoOnAndEnd) {
    const std::string file = Scenario("w.toml",
                                      "[run]\nduration = 3\nrate = 8\n[record]\nvars = [\"L:ICING\"]\n"
                                      "[[at]]\nt = 0.5\nwindow = { click = \"Icing\" }\n"
                                      "[[at]]\nt = 1\nmenu = \"ZR-5B PRX Configuration Menu\"\n"
                                      "[[at]]\nt = 1.5\nmodule = \"restart\"\nwindow = [{ trackbar = 5 }, { "
                                      "click = \"Icing\" }, { click = \"Save\" }]\n"
                                      "[[expect]]\nt = \"end\"\nvar = \"L:ICING\"\nvalue = 1\n");
    const fs::path out = dir_ / "out";
    ASSERT_EQ(Run("run " + file + " --out " + out.string() + " --quiet"), 0) << err_;
    EXPECT_EQ(Lines(Read(out / "trace.csv")).size(), 25u);  // a row for every frame, the window open or not
    const auto events = Lines(Read(out / "events.jsonl"));
    std::vector<std::string> seen;
    for (const auto& e : events)
        for (const char* what : {"\"what\":\"window: no window is open\"", "\"action\":\"ended_by_host\"",
                                 "\"action\":\"close\"", "\"phase\":\"stop\"", "\"phase\":\"start\""})
            if (e.find(what) != std::string::npos) seen.push_back(what);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"\"phase\":\"start\"", "\"phase\":\"start\"",
                                        "\"what\":\"window: no window is open\"",
                                        "\"action\":\"ended_by_host\"", "\"action\":\"close\"",
                                        "\"phase\":\"stop\"", "\"phase\":\"stop\"", "\"phase\":\"start\"",
                                        "\"phase\":\"start\"", "\"phase\":\"stop\"", "\"phase\":\"stop\""}));
    EXPECT_TRUE(fs::exists(out / "appdata/QENTA/Configurations/ZR5B/PRXCM.ini"));
}

}  // namespace
