// The PDK sound service: positional sounds made from WAV files. Creating one
// fails for a file that does not exist or is no WAV; each sound counts every
// call (play, reset, query, world position, orientation, offset, ranges),
// records the first kMaxSoundCalls of them with their simulated time, and
// plays for its file's duration in simulated time. The run's record gets
// each create, play (with the offset from the aircraft in feet as its
// position) and release. A sound the module has released is freed with its
// record, so module restarts do not pile sounds up.
#pragma once

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "host/pdk/ref_count.h"
#include "platform/pdk.h"
#include "simhost/event_log.h"

namespace simhost::pdkhost {

struct SoundCall {
    double t;
    std::string action;  // "play", "reset", "query", "range", "world_position", "orientation", "offset"
    double a = 0.0, b = 0.0, c = 0.0;
};

// The calls a sound keeps a record of; it counts them all.
inline constexpr std::size_t kMaxSoundCalls = 256;

class SoundService;

struct SoundServiceContext {
    EventLog* log = nullptr;
    std::function<double()> now;         // the run's time, for the record
    std::function<double()> simSeconds;  // the simulation clock, for playing
    std::function<std::string(const std::string&)> resolve;  // a module's path to a file
};

class PositionalSound final : public pdk::ISound {
public:
    PositionalSound(SoundService& service, const SoundServiceContext& ctx, std::size_t slot, std::string file,
                    double seconds)
        : service_(service), ctx_(ctx), slot_(slot), file_(std::move(file)), seconds_(seconds) {}

    pdk::Result QueryInterface(const pdk::Guid& iid, void** object) override;
    std::uint32_t AddRef() override { return refs_.Add(); }
    std::uint32_t Release() override;
    pdk::Result QueryPlaying() override;
    pdk::Result Play() override;
    pdk::Result Reset() override;
    pdk::Result SetRange(int which, float value) override;
    pdk::Result SetWorldPosition(double longitudeRad, double altitudeFt, double latitudeRad) override;
    pdk::Result SetOrientation(double pitchRad, double bankRad, double headingRad) override;
    pdk::Result SetOffset(double xFt, double yFt, double zFt) override;

    std::size_t Slot() const { return slot_; }  // creation order since the module started
    const std::string& File() const { return file_; }
    const std::vector<SoundCall>& Calls() const { return calls_; }  // the first kMaxSoundCalls
    std::size_t Count(const std::string& action) const;             // all of them
    const RefCount& Refs() const { return refs_; }
    float Range(int which) const { return ranges_[which]; }

private:
    static constexpr const char* kActions[] = {"play",           "reset",       "query", "range",
                                               "world_position", "orientation", "offset"};
    void Record(const char* action, double a = 0.0, double b = 0.0, double c = 0.0);
    // withPosition: the offset from the aircraft (feet) as "position".
    void Log(const char* action, bool withPosition = false);

    SoundService& service_;
    const SoundServiceContext& ctx_;
    RefCount refs_;
    std::size_t slot_;
    std::string file_;
    double seconds_;
    double playStart_ = 0.0;
    bool playing_ = false;
    float ranges_[3] = {0.0f, 0.0f, 0.0f};
    double offset_[3] = {0.0, 0.0, 0.0};
    std::vector<SoundCall> calls_;
    std::size_t counts_[std::size(kActions)] = {};
};

class SoundService final : public pdk::ISoundService {
public:
    explicit SoundService(SoundServiceContext ctx) : ctx_(std::move(ctx)) {}

    pdk::Result QueryInterface(const pdk::Guid& iid, void** object) override;
    std::uint32_t AddRef() override { return refs_.Add(); }
    std::uint32_t Release() override { return refs_.Drop(); }
    pdk::Result CreateSound(const char16_t* path, std::int32_t a, std::int32_t b, bool c, bool versionFlag, bool d,
                            pdk::ISound** sound) override;

    // The sounds a module holds, in creation order.
    const std::vector<std::unique_ptr<PositionalSound>>& Sounds() const { return sounds_; }
    std::size_t FailedCreations() const { return failed_; }
    bool LastVersionFlag() const { return lastVersionFlag_; }
    const RefCount& Refs() const { return refs_; }
    // Sounds whose reference a module still holds.
    std::size_t Unreleased() const;
    // A module start: creation order counts from 0 again.
    void NewSession() { nextSlot_ = 0; }
    // A module dropped its last reference: the sound is freed.
    void Free(const PositionalSound* sound);

private:
    SoundServiceContext ctx_;
    RefCount refs_;
    std::vector<std::unique_ptr<PositionalSound>> sounds_;
    std::size_t failed_ = 0;
    std::size_t nextSlot_ = 0;
    bool lastVersionFlag_ = false;
};

}  // namespace simhost::pdkhost
