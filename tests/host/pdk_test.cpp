/*
 * Checks the PDK services that a gauge module can ask the host for: a provider that hands out
 * rendering, window and sound services by id. Reference counts are followed from Get through
 * QueryService to Release, and withheld services and mismatched ids must be refused. The window
 * service turns a camera script into window and camera objects, while the sound service plays
 * against a simulation time that the test moves by hand. The last test reaches the provider
 * through a running host's service table instead.
 */
#include "host/pdk/provider.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/host/test_host.h"

namespace simhost {
namespace {

using pdkhost::Provider;

// A plug-in that does nothing but count references, starting with the one its creator holds.
// Release never deletes, because the object lives on the test's stack and its count is read after
// it has dropped to 0.
class Plugin final : public pdk::IRenderingPlugin {
public:
    pdk::Result QueryInterface(const pdk::Guid&, void**) override { return platform::kNoInterface; }
    std::uint32_t AddRef() override { return ++refs; }
    std::uint32_t Release() override { return --refs; }
    void Render(pdk::IRenderData*) override {}
    void PreRender(pdk::IRenderData*) override {}
    std::uint32_t refs = 1;
};

class PdkTest : public ::testing::Test {
protected:
    test::TempDir dir;
    EventLog log;
    double sim = 0.0;
    // The lambdas capture the fixture, so a service reads sim anew on each call and a test moves
    // time by assigning to it. File names resolve inside the temporary folder.
    pdkhost::SoundServiceContext Context() {
        return {&log, [] { return 0.0; }, [this] { return sim; },
                [this](const std::string& p) { return (dir.Path() / p).string(); }};
    }
};

TEST_F(PdkTest, EveryReferenceComesBackAfterRelease) {
    Provider pdk({}, Context());
    // Taken after construction, so references that the provider holds from the start are part of
    // the baseline.
    const std::uint64_t before = pdk.TotalRefs();
    void* object = nullptr;
    ASSERT_EQ(pdk.Get(&pdk::kServiceProviderIid, &object), platform::kOk);
    auto* provider = static_cast<pdk::IServiceProvider*>(object);
    void* r = nullptr;
    void* w = nullptr;
    void* s = nullptr;
    ASSERT_EQ(provider->QueryService(pdk::kRenderingServiceId, pdk::kRenderingServiceIid, &r), platform::kOk);
    ASSERT_EQ(provider->QueryService(pdk::kWindowServiceId, pdk::kWindowServiceIid, &w), platform::kOk);
    ASSERT_EQ(provider->QueryService(pdk::kSoundServiceId, pdk::kSoundServiceIid, &s), platform::kOk);
    // One reference for the provider and one for each of the three services.
    EXPECT_EQ(pdk.TotalRefs(), before + 4);

    auto* rendering = static_cast<pdk::IRenderingPluginService*>(r);
    Plugin plugin;
    ASSERT_EQ(rendering->CreatePlugInTexture(u"WARNLIGHTS", 1024, 1024, &plugin), platform::kOk);
    EXPECT_EQ(plugin.refs, 2u);  // the service holds its own
    plugin.Release();            // the module drops its own
    // A name already in use is refused. The refused call keeps no reference either: one Remove
    // below brings the count from 1 to 0.
    EXPECT_EQ(rendering->CreatePlugInTexture(u"WARNLIGHTS", 1024, 1024, &plugin), platform::kFail);
    ASSERT_EQ(pdk.Rendering().Textures().size(), 1u);
    EXPECT_EQ(pdk.Rendering().Textures()[0].width, 1024u);
    EXPECT_EQ(rendering->RemovePlugInTexture(u"WARNLIGHTS"), platform::kOk);
    EXPECT_EQ(plugin.refs, 0u);
    EXPECT_EQ(rendering->RemovePlugInTexture(u"WARNLIGHTS"), platform::kFail);

    rendering->Release();
    static_cast<pdk::IWindowService*>(w)->Release();
    static_cast<pdk::ISoundService*>(s)->Release();
    provider->Release();
    EXPECT_EQ(pdk.TotalRefs(), before);
    // Checked apart from the total, which one release too many and one too few could leave
    // unchanged.
    EXPECT_EQ(pdk.Refs().OverReleases(), 0u);
}

TEST_F(PdkTest, WithheldPartsAndWrongIds) {
    // Starts as a non-null value, so the null check below proves that a failed Get clears the
    // pointer.
    void* object = reinterpret_cast<void*>(1);
    Provider none({false, true, true, true}, Context());
    EXPECT_EQ(none.Get(&pdk::kServiceProviderIid, &object), platform::kFail);
    EXPECT_EQ(object, nullptr);

    // In order the flags offer the provider, rendering, window and sound; here rendering and sound
    // are withheld.
    Provider partial({true, false, true, false}, Context());
    EXPECT_EQ(partial.Get(&pdk::kRenderingServiceIid, &object), platform::kNoInterface);
    ASSERT_EQ(partial.Get(&pdk::kServiceProviderIid, &object), platform::kOk);
    EXPECT_EQ(partial.QueryService(pdk::kRenderingServiceId, pdk::kRenderingServiceIid, &object),
              platform::kNoInterface);
    EXPECT_EQ(partial.QueryService(pdk::kSoundServiceId, pdk::kSoundServiceIid, &object), platform::kNoInterface);
    // The window service is offered, but the interface id asked for is the rendering one: both ids
    // must match.
    EXPECT_EQ(partial.QueryService(pdk::kWindowServiceId, pdk::kRenderingServiceIid, &object),
              platform::kNoInterface);
    EXPECT_EQ(partial.QueryService(pdk::kWindowServiceId, pdk::kWindowServiceIid, &object), platform::kOk);
}

TEST_F(PdkTest, TheWindowServiceServesTheScriptedCamera) {
    pdkhost::WindowService service;
    CameraScript script;
    script.title = "Virtual Cockpit";
    script.name = "Pilot";
    script.offset = {0.1f, 0.2f, -1.5f};
    script.rotation = {0.0f, 0.0f, 30.0f};
    service.SetScript(script);
    pdk::IWindow* window = service.GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    pdk::ICamera* pilot = window->GetCamera();
    pdk::Float3 offset{};
    pilot->GetOffset(&offset);
    EXPECT_EQ(offset.z, -1.5f);
    pdk::Float3 rotation{};
    pilot->GetRotation(&rotation);
    EXPECT_EQ(rotation.z, 30.0f);
    // Room for three characters and the closing zero, which the u16string made below relies on.
    char16_t name[4];
    pilot->GetCameraName(name, 4);
    EXPECT_EQ(std::u16string(name), u"Pil");  // cut to the buffer
    EXPECT_EQ(std::u16string(window->GetTitle()), u"Virtual Cockpit");

    script.inside = false;  // the same camera, moved
    service.SetScript(script);
    // The camera object goes with the script's name: while that stays "Pilot" a changed script
    // updates the same object, and the name "Spot" below brings a different one.
    EXPECT_EQ(window->GetCamera(), pilot);
    EXPECT_FALSE(pilot->IsVirtualCockpit());
    script.name = "Spot";
    script.title.reset();
    service.SetScript(script);
    EXPECT_NE(window->GetCamera(), pilot);
    EXPECT_EQ(window->GetTitle(), nullptr);
    script.hasWindow = false;
    service.SetScript(script);
    EXPECT_EQ(service.GetCurrentWindow(), nullptr);
}

TEST_F(PdkTest, SoundsPlayForTheirDurationAndRecordEveryCall) {
    test::WriteWav(dir.Path() / "click.wav", 8000, 4000);  // half a second
    pdkhost::SoundService service(Context());
    pdk::ISound* missing = reinterpret_cast<pdk::ISound*>(1);
    EXPECT_EQ(service.CreateSound(u"nothing.wav", 1, 1, false, true, false, &missing), platform::kFail);
    EXPECT_EQ(missing, nullptr);
    pdk::ISound* a = nullptr;
    pdk::ISound* b = nullptr;
    ASSERT_EQ(service.CreateSound(u"click.wav", 1, 1, false, true, false, &a), platform::kOk);
    ASSERT_EQ(service.CreateSound(u"click.wav", 1, 1, false, true, false, &b), platform::kOk);
    EXPECT_TRUE(service.LastVersionFlag());
    // Slots number the sounds in order of creation, and the failed attempt above used none up.
    EXPECT_EQ(service.Sounds()[1]->Slot(), 1u);
    EXPECT_NE(a->QueryPlaying(), platform::kOk);
    a->SetRange(0, 10000.0f);
    a->SetWorldPosition(-2.1, 100.0, 0.82);
    a->SetOrientation(0.0, 0.0, 3.14);
    a->SetOffset(1.0, 2.0, 3.0);
    a->Play();
    sim = 0.25;
    EXPECT_EQ(a->QueryPlaying(), platform::kOk);
    // The end is exclusive: played at 0 for 0.5 s, the sound no longer plays at exactly 0.5.
    sim = 0.5;
    EXPECT_NE(a->QueryPlaying(), platform::kOk);
    a->Reset();
    // This reference is good until the sound is released, which frees the record, so all checks on
    // it come before a->Release().
    const auto& s = *service.Sounds()[0];
    EXPECT_EQ(s.Count("play"), 1u);
    EXPECT_EQ(s.Count("reset"), 1u);
    EXPECT_EQ(s.Count("offset"), 1u);
    // SetWorldPosition is the third call on a, after QueryPlaying and SetRange, hence index 2; b
    // is its second argument.
    EXPECT_EQ(s.Calls()[2].action, "world_position");
    EXPECT_EQ(s.Calls()[2].b, 100.0);
    EXPECT_EQ(s.Range(0), 10000.0f);
    EXPECT_EQ(service.Unreleased(), 2u);
    a->Release();
    b->Release();
    EXPECT_EQ(service.Unreleased(), 0u);
    EXPECT_TRUE(service.Sounds().empty());      // released sounds are freed with their record
    EXPECT_EQ(log.OfKind("sound").size(), 5u);  // two creates, a play, two releases
}

// A sound counts every call but keeps a record of the first 256 only, so a
// long flight's clicks do not pile up in the host.
TEST_F(PdkTest, ASoundsRecordOfCallsIsBounded) {
    test::WriteWav(dir.Path() / "click.wav", 8000, 400);
    pdkhost::SoundService service(Context());
    pdk::ISound* a = nullptr;
    ASSERT_EQ(service.CreateSound(u"click.wav", 1, 1, false, true, false, &a), platform::kOk);
    for (int i = 0; i < 1000; ++i) {
        a->SetOffset(i, 0.0, 0.0);
        a->Play();
    }
    const auto& s = *service.Sounds()[0];
    EXPECT_EQ(s.Count("play"), 1000u);
    EXPECT_EQ(s.Count("offset"), 1000u);
    EXPECT_EQ(s.Calls().size(), pdkhost::kMaxSoundCalls);
    // Offsets take the even indexes and plays the odd ones, so the last record kept, index 255, is
    // a play.
    EXPECT_EQ(s.Calls().back().action, "play");
    a->Release();
}

TEST(PdkInHost, TheGaugeInterfaceHandsOutTheProvider) {
    test::TempDir dir;
    HostConfig c = test::FixtureConfig(dir.Path());
    // With the PDK withheld the service table must refuse the request and set the caller's
    // pointer, non-null at first, to null.
    c.withhold.pdk = true;
    Host host(c);
    ASSERT_TRUE(host.Start(nullptr));
    const platform::HostServices& s = host.impl().services;
    void* provider = reinterpret_cast<void*>(1);
    EXPECT_NE(s.get_pdk_provider(s.ctx, &pdk::kServiceProviderIid, &provider), platform::kOk);
    EXPECT_EQ(provider, nullptr);
}

}  // namespace
}  // namespace simhost
