/*
 * Flies a scenario frame by frame against a Host and writes its record: a trace, an event log and
 * a summary. RunScenario tests the options, prepares the output folder and runs to the end, while
 * SteppedRun lets its caller advance one frame at a time; both drive the same Run. NextFrame
 * applies the due actions and asks the host for a frame, and FrameEnded then records, evaluates
 * checks and advances the frame counter. Begin must succeed before the first frame. The exit code
 * is 0 when the checks pass, 1 when one fails and 2 when the run or its record fails.
 */
#include "host/scenario/runner.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <set>

#include "host/record/events_writer.h"
#include "host/record/peak_rss.h"
#include "host/record/progress_line.h"
#include "host/record/summary.h"
#include "host/record/trace_writer.h"
#include "host/scenario/apply_action.h"
#include "host/scenario/expectations.h"
#include "host/scenario/frame_time.h"
#include "host/scenario/output_folder.h"
#include "host/scenario/timeline.h"
#include "simhost/host.h"

namespace simhost::scenario {
namespace {

constexpr const char* kFlightModel = "ZR5B_mod";
constexpr const char* kModules[] = {"ZT_ZR5B_SYS", kFlightModel, "ZT_ZR5B_PRXCM"};

// Every A: and B: variable the scenario reads or writes, with its line. L:
// variables are always readable, and reading one early must not create it
// before a module does.
std::vector<VariableRef> VariablesToCheck(const Scenario& s) {
    // Starts from a copy of the recorded variables, so the filter at the end does not remove trace
    // columns.
    std::vector<VariableRef> vars(s.record.vars);
    for (const auto& e : s.timeline) {
        for (const auto& a : e.actions) {
            if (const auto* x = std::get_if<SetAction>(&a.body)) vars.push_back(x->var);
            if (const auto* x = std::get_if<PinAction>(&a.body)) vars.push_back(x->var);
            if (const auto* x = std::get_if<UnpinAction>(&a.body)) vars.push_back(x->var);
        }
    }
    for (const auto& x : s.expectations)
        if (const auto* v = std::get_if<VariableExpectation>(&x.check)) vars.push_back(v->var);
    // rfind with position 0 matches only at the start of the name, so it works as a prefix test.
    std::erase_if(vars, [](const VariableRef& v) { return v.name.rfind("L:", 0) == 0; });
    return vars;
}

}  // namespace

// The run flies its frames itself and, while a module's modal window is
// open, from inside that window's message loop through the host.
class Run final : public FrameDriver {
public:
    // The scenario and the options are kept as references and must outlive the Run. An interval
    // shorter than one frame becomes 0, meaning every frame: at 50 frames per second a frame lasts
    // 0.02 s, so 0.01 turns into 0.
    Run(const Scenario& s, const RunOptions& o, std::ostream& out, std::ostream& err, double rate,
        std::uint64_t frames)
        : s_(s),
          out_(out),
          options_(o),
          rate_(rate),
          frames_(frames),
          every_(s.record.every < 1.0 / rate ? 0.0 : s.record.every),
          host_(Config(s, o, rate)),
          progress_(err, !o.quiet, frames),
          timeline_(s.timeline),
          checks_(s.expectations),
          tally_(s.expectations),
          windows_(s.expectations) {}

    // Starts the host and opens the record; the exit code when the run cannot fly.
    std::optional<int> Begin() {
        std::string error;
        // The result is held back until the module states are noted and events.jsonl is open, so
        // that a failed start still leaves a summary and its events behind.
        const bool started = host_.Start(&error);
        for (const char* name : kModules)
            summary_.modules.push_back({name, host_.ModuleLoaded(name), host_.ModuleBound(name)});
        if (!events_.Open(options_.outDir / "events.jsonl"))
            return Fail(options_.outDir.string() + ": cannot write events.jsonl");
        if (!started) return Fail(s_.file + ": " + error);
        // A flight model the scenario does not withhold must load; a foreign
        // library in its place loads as the systems module takes it, and is named.
        const std::string problem = host_.ModuleProblem(kFlightModel);
        if (!problem.empty() && !host_.ModuleLoaded(kFlightModel))
            return Fail(s_.file + ": " + kFlightModel + ": " + problem);
        // Here the module did load, so the problem is only reported and the run goes on.
        if (!problem.empty()) progress_.Message(std::string("zr5b-sim: ") + kFlightModel + ": " + problem);
        for (const auto& v : VariablesToCheck(s_)) {
            double value;
            // The value itself is dropped; the read is there so that a wrong name stops the run
            // before its first frame, with the line it came from. A B: variable also gets the
            // flight model's problem as a possible cause.
            if (!host_.Read(v.name, &value))
                return Fail(s_.file + ":" + std::to_string(v.line) + ": cannot read variable '" + v.name +
                            "'" +
                            (v.name.rfind("B:", 0) == 0 && !problem.empty() ? " (" + problem + ")" : ""));
        }
        std::vector<std::string> columns;
        // Record fills values_ in this same order, which keeps each value under its heading.
        for (const auto& v : s_.record.vars) columns.push_back(v.name);
        if (!trace_.Open(options_.outDir / "trace.csv", columns))
            return Fail(options_.outDir.string() + ": cannot write trace.csv");
        // Taken after the start, so loading does not count towards the frames per second.
        wallStart_ = std::chrono::steady_clock::now();
        // Set last, when the trace and the event log that FrameEnded writes to are open.
        host_.SetFrameDriver(this);
        return std::nullopt;
    }

    int Execute() {
        // A failure in Begin has already written the summary through Fail, so End must not follow
        // it.
        if (const std::optional<int> failed = Begin()) return *failed;
        while (NextFrame()) {
        }
        return End();
    }

    // The checks still due, the host stopped and the record closed: the exit code.
    int End() {
        // Detached first, so that the host cannot fly further frames through this object while it
        // is being stopped.
        host_.SetFrameDriver(nullptr);
        // Without frames FrameEnded never ran, so the checks are evaluated here at time 0. The
        // events of the start are tallied first, because event checks count from the tally.
        if (frames_ == 0) {
            TakeEvents();
            Check(checks_.Rest(), 0.0);
        }
        // Measured before Stop, so shutting down is not part of the wall time.
        summary_.wallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
        progress_.Finish();
        host_.Stop();
        if (!trace_.Close()) return Fail(options_.outDir.string() + ": cannot write trace.csv");
        return Finish(summary_.checksFailed > 0 ? 1 : 0);
    }

    bool NextFrame() override {
        // next_ moves in FrameEnded and not here, so the host must report each frame's end for the
        // loop in Execute to finish. Frames flown from a modal window count towards the same
        // limit.
        if (next_ >= frames_) return false;
        const double t = FrameTime(next_, rate_);
        for (const Action* a : timeline_.Due(next_, rate_)) {
            // An action that fails is logged and shown with its line, but the frame is still flown
            // and the exit code is not changed by it.
            if (auto failure = ApplyAction(*a, host_)) {
                host_.Events().Add(Event{t, "frame_error", {{"what", *failure}}});
                progress_.Message(s_.file + ":" + std::to_string(a->line) + ": " + *failure);
            }
        }
        host_.Frame();
        return true;
    }

private:
    // Copies the scenario's host settings and lays the run's options over them. It is static
    // because it runs while host_ is still being constructed.
    static HostConfig Config(const Scenario& s, const RunOptions& o, double rate) {
        HostConfig c = s.host;
        c.outDir = o.outDir;
        c.rate = rate;
        c.setDataEvery = s.record.every;
        c.allSetData = s.record.allWrites;
        if (!o.flightModel.empty()) c.flightModelOverride = o.flightModel;
        return c;
    }

    void FrameEnded() override {
        // n is the frame just flown and next_ already the one after it. The order below matters:
        // the windows are sampled and the frame's events tallied before the checks that use them,
        // and the second TakeEvents writes out the results those checks added.
        const std::uint64_t n = next_++;
        const double t = FrameTime(n, rate_);
        summary_.frames = n + 1;
        Record(t);
        windows_.Sample(t, rate_, reader_);
        TakeEvents();
        Check(checks_.DueAfter(n, frames_, rate_), t);
        TakeEvents();
        progress_.Update(FrameTime(n + 1, rate_), n + 1);
    }

    void Record(double t) {
        values_.resize(s_.record.vars.size());
        for (std::size_t k = 0; k < values_.size(); ++k) {
            const std::string& name = s_.record.vars[k].name;
            if (!host_.Read(name, &values_[k])) values_[k] = std::nan("");
            // insert reports true only the first time, so a column that stays NaN gives one event
            // per run and not one per frame. Reading happens before the row test, so a NaN between
            // two rows is noticed too.
            if (std::isnan(values_[k]) && nanReported_.insert(k).second)
                host_.Events().Add(Event{t, "frame_error", {{"what", name}}});
        }
        const double every = every_;
        // Rows are due at multiples of the interval counted from 0, so rounding does not add up.
        // With 0.03 s at 50 frames per second, rows fall at 0, 0.04, 0.06 and 0.10.
        if (every > 0.0 && !AtOrAfter(t, static_cast<double>(nextRow_) * every, rate_)) return;
        trace_.Row(t, values_);
        // Moves on to the first multiple still ahead of t, so one frame writes at most one row.
        if (every > 0.0)
            while (AtOrAfter(t, static_cast<double>(nextRow_) * every, rate_)) ++nextRow_;
    }

    void Check(const std::vector<const Expectation*>& due, double t) {
        for (const Expectation* x : due) {
            const CheckOutcome outcome = Evaluate(*x, reader_, tally_, windows_);
            // The outcome joins the host's log, and reaches events.jsonl with the next TakeEvents.
            host_.Events().Add(CheckEvent(t, *x, outcome));
            if (outcome.ok) {
                ++summary_.checksPassed;
            } else {
                ++summary_.checksFailed;
                progress_.Message(FailureMessage(s_.file, *x, t, outcome));
            }
        }
    }

    // The events of the log go to events.jsonl and into the tally of the
    // event checks, and the host forgets them.
    void TakeEvents() {
        for (const Event& e : host_.Events().All()) {
            events_.Write(e);
            tally_.Count(e);
        }
        // Without this the next call would write and count the same events again.
        host_.ForgetRecorded();
    }

    int Fail(const std::string& message) {
        // Ends the run with exit code 2, yet still goes through Finish, so even a run that could
        // not fly gets its summary and end line.
        progress_.Message("zr5b-sim: " + message);
        return Finish(2);
    }

    int Finish(int code) {
        // Takes in what was logged since the last frame, stopping the host included, before the
        // file is closed.
        TakeEvents();
        const bool eventsWritten = events_.Close();
        summary_.simulatedSeconds = FrameTime(summary_.frames, rate_);
        summary_.nonFiniteWrites = host_.NonFiniteWriteCount();
        // The wall time is set only in End, so a run that failed earlier must not divide by it.
        summary_.framesPerSecond =
            summary_.wallSeconds > 0.0 ? static_cast<double>(summary_.frames) / summary_.wallSeconds : 0.0;
        summary_.peakRssMib = record::PeakRssMib();
        // WriteSummary stands first in the condition so that the summary is written even when the
        // event log could not be.
        const bool written =
            record::WriteSummary(options_.outDir / "summary.json", summary_) && eventsWritten;
        if (!written)
            progress_.Message("zr5b-sim: " + options_.outDir.string() + ": cannot write the run's record");
        out_ << record::EndLine(summary_, options_.outDir.string()) << std::flush;
        // A record that could not be written outranks the result of the checks.
        return written ? code : 2;
    }

    const Scenario& s_;
    std::ostream& out_;
    const RunOptions& options_;
    const double rate_;
    const std::uint64_t frames_;
    const double every_;  // seconds between trace rows; 0: every frame (so is an interval below a frame)
    Host host_;
    record::ProgressLine progress_;
    record::TraceWriter trace_;
    record::EventsWriter events_;
    record::RunSummary summary_;
    Timeline timeline_;
    ExpectationSchedule checks_;
    EventTally tally_;
    WindowWatch windows_;
    // Captures this, so it holds only while the Run stays at its address.
    const VariableReader reader_ = [this](const std::string& name, double* value) {
        return host_.Read(name, value);
    };
    std::vector<double> values_;
    // Indexes of the trace columns whose NaN has been reported.
    std::set<std::size_t> nanReported_;
    // Number of the next trace row; it is due at nextRow_ times every_ and stays 0 when every
    // frame is written.
    std::uint64_t nextRow_ = 0;
    std::uint64_t next_ = 0;  // the frame about to be flown
    std::chrono::steady_clock::time_point wallStart_;
};

std::uint64_t FramesOf(double duration, double rate) {
    // A part of a frame counts as a whole one: 0.075 s at 100 frames per second gives 8. The small
    // subtraction absorbs rounding: 0.07 * 100 comes out just above 7 and would otherwise give 8.
    return static_cast<std::uint64_t>(std::ceil(duration * rate - 1e-6));
}

int RunScenario(const Scenario& scenario, const RunOptions& options, std::ostream& out, std::ostream& err) {
    // A rate or duration among the options takes precedence over the scenario's own.
    const double rate = options.rate.value_or(scenario.run.rate);
    const double duration = options.duration.value_or(scenario.run.duration);
    // The world steps 1/rate per frame only within these rates.
    if (!(rate >= kMinRate && rate <= kMaxRate)) {
        err << "zr5b-sim: the rate must be within 1 .. 10000 frames per second\n";
        return 2;
    }
    // Written as a negation so that NaN fails too, since every comparison with it is false;
    // infinity needs the second test.
    if (!(duration >= 0.0) || !std::isfinite(duration)) {
        err << "zr5b-sim: the duration must be a number of seconds, not negative\n";
        return 2;
    }
    // Tested before FramesOf, whose cast to an integer needs a product within range. Exactly 10^9
    // frames still pass.
    if (duration * rate > kMaxFrames) {
        err << "zr5b-sim: " << scenario.file << ": a run of more than 10^9 frames (" << duration << " s at "
            << rate << " frames per second)\n";
        return 2;
    }
    std::string error;
    // The folder must be ready before Run::Begin opens its files there.
    if (!PrepareOutputFolder(options.outDir, &error)) {
        err << "zr5b-sim: " << error << "\n";
        return 2;
    }
    Run run(scenario, options, out, err, rate, FramesOf(duration, rate));
    return run.Execute();
}

// Makes the Run without the range tests and folder preparation of RunScenario, so the caller has
// to bring a valid rate, duration and output folder. Both scenario and options must live as long
// as this object.
SteppedRun::SteppedRun(const Scenario& scenario, const RunOptions& options, std::ostream& out,
                       std::ostream& err) {
    const double rate = options.rate.value_or(scenario.run.rate);
    run_ = std::make_unique<Run>(scenario, options, out, err, rate,
                                 FramesOf(options.duration.value_or(scenario.run.duration), rate));
}

// Defined here because deleting the Run needs its complete type, which only this source file has.
SteppedRun::~SteppedRun() = default;

bool SteppedRun::Begin() {
    // Keeps the exit code of a failed start for End to return; an empty value means the run can
    // fly.
    failed_ = run_->Begin();
    return !failed_;
}

bool SteppedRun::Frame() { return run_->NextFrame(); }

// After a failed Begin the record is already closed, so the stored code is returned without a
// second Finish.
int SteppedRun::End() { return failed_ ? *failed_ : run_->End(); }

}  // namespace simhost::scenario
