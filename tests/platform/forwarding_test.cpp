// The client functions reach the host's table with its context first, and
// behave safely without one.
#include <gtest/gtest.h>

#include "fake_host.h"
#include "platform/gauge.h"
#include "platform/simconnect.h"
#include "platform/win.h"

namespace {

using zr_test::FakeHost;

TEST(GaugeForwarding, KeyEventReachesTheHostWithItsContext) {
    FakeHost host;
    // The entry finds the fixture only through ctx, so a call that did not pass the context first
    // could not be recorded.
    host.table.trigger_key_event = [](void* ctx, std::uint32_t id, std::uint32_t value) {
        FakeHost::Of(ctx).calls.push_back("key " + std::to_string(id) + " " + std::to_string(value));
    };
    gauge::trigger_key_event(66080, 7);
    EXPECT_EQ(host.calls, std::vector<std::string>{"key 66080 7"});
}

TEST(GaugeForwarding, NamedVariablesGoToTheHost) {
    FakeHost host;
    host.table.register_named_variable = [](void* ctx, const char* name) {
        FakeHost::Of(ctx).calls.push_back(std::string("register ") + name);
        return gauge::ID{12};
    };
    host.table.set_named_variable_value = [](void* ctx, gauge::ID id, double value) {
        FakeHost::Of(ctx).calls.push_back("set " + std::to_string(id) + " " + std::to_string(value));
    };
    // Derives the answer from the id: 12 x 0.5 = 6.0 shows that the id arrives and that the result
    // comes back.
    host.table.get_named_variable_value = [](void*, gauge::ID id) { return id * 0.5; };
    EXPECT_EQ(gauge::register_named_variable("SIM_ON"), 12);
    gauge::set_named_variable_value(12, 1.25);
    EXPECT_EQ(gauge::get_named_variable_value(12), 6.0);
    // to_string prints a double with six decimals, hence 1.250000. The read is missing because its
    // entry records nothing.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"register SIM_ON", "set 12 1.250000"}));
}

TEST(GaugeForwarding, WithoutServicesEverythingFailsSafely) {
    // The checks below mean something only without a table, which relies on each earlier FakeHost
    // having withdrawn its own.
    ASSERT_EQ(ImportTable.services, nullptr);
    gauge::trigger_key_event(65570, 0);  // dropped
    EXPECT_EQ(gauge::register_named_variable("X"), -1);
    EXPECT_EQ(gauge::check_named_variable("X"), -1);
    EXPECT_EQ(gauge::get_named_variable_value(0), 0.0);
    EXPECT_EQ(gauge::get_units_enum("feet"), -1);
    EXPECT_EQ(gauge::get_aircraft_var_enum("SIM ON GROUND"), -1);
    EXPECT_EQ(gauge::aircraft_varget(3, 4, 0), 0.0);
    // The outputs start at values other than the expected ones, so the checks prove that the
    // failed call resets all three.
    double f = 9.0;
    std::int32_t i = 9;
    const char* s = nullptr;
    EXPECT_FALSE(gauge::execute_calculator_code("(A:SIM ON GROUND, bool)", &f, &i, &s));
    EXPECT_EQ(f, 0.0);
    EXPECT_EQ(i, 0);
    // The string becomes empty and not null, so a caller can read it without checking the result
    // first.
    EXPECT_STREQ(s, "");
    // Not null to begin with, to show that a failed request clears the pointer.
    void* provider = &f;
    EXPECT_FALSE(platform::Succeeded(gauge::get_pdk_provider(platform::Guid{}, &provider)));
    EXPECT_EQ(provider, nullptr);
}

TEST(GaugeForwarding, TableOfAnotherLayoutIsIgnored) {
    FakeHost host;
    // The version and the entry below are in order; the size alone makes the client treat the
    // table as absent and answer 0.0.
    host.table.size = 16;  // older or foreign table
    host.table.get_named_variable_value = [](void*, gauge::ID) { return 5.0; };
    EXPECT_EQ(gauge::get_named_variable_value(1), 0.0);
}

TEST(SimConnectClient, OpenFailsWithoutServices) {
    // A made-up handle that is never followed; the failed Open has to replace it with null.
    auto* handle = reinterpret_cast<simconnect::HANDLE>(0x1234);
    EXPECT_EQ(simconnect::Open(&handle, "ZT_ZR5B_SYS", nullptr, 0, nullptr, 0), platform::kFail);
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(simconnect::CallDispatch(nullptr, nullptr, nullptr), platform::kFail);
}

TEST(SimConnectClient, OpenPassesNameAndConfigIndex) {
    FakeHost host;
    // The entry takes fewer arguments than the client's Open: only the handle, the name and the
    // last argument get this far.
    host.table.sc_open = [](void* ctx, simconnect::HANDLE* handle, const char* name, std::uint32_t index) {
        FakeHost::Of(ctx).calls.push_back(std::string(name) + " " + std::to_string(index));
        *handle = reinterpret_cast<simconnect::HANDLE>(0x42);
        return platform::kOk;
    };
    // The unnamed float is left out of the record; the other arguments after the handle are
    // written down in order.
    host.table.sc_add_to_data_definition = [](void* ctx, simconnect::HANDLE, std::uint32_t def,
                                              const char* datum, const char* units, simconnect::DataType type,
                                              float, std::uint32_t datumId) {
        FakeHost::Of(ctx).calls.push_back(std::to_string(def) + " " + datum + " " + units + " " +
                                          std::to_string(static_cast<int>(type)) + " " +
                                          std::to_string(datumId));
        return platform::kOk;
    };
    simconnect::HANDLE handle = nullptr;
    // The made-up pointer and the 5 have no place in the host's entry. The closing 3 is the index
    // recorded below.
    EXPECT_EQ(simconnect::Open(&handle, "ZT_ZR5B_SYS", reinterpret_cast<void*>(1), 5, nullptr, 3),
              platform::kOk);
    EXPECT_EQ(handle, reinterpret_cast<simconnect::HANDLE>(0x42));
    EXPECT_EQ(simconnect::AddToDataDefinition(handle, 7, "KOHLSMAN SETTING MB:2", "inHg"), platform::kOk);
    // The call leaves out the type and the datum id, so 4 and 4294967295 are the client's
    // defaults. The second is the largest 32-bit value.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"ZT_ZR5B_SYS 3", "7 KOHLSMAN SETTING MB:2 inHg 4 4294967295"}));
}

TEST(UserInterface, MessageBoxWithoutServicesAnswersAtOnce) {
    // With nobody to show the box, the answer is IDOK, so code waiting for a choice goes on.
    EXPECT_EQ(win::MessageBox(nullptr, u"Text", u"Error", win::MB_OK | win::MB_ICONERROR), win::IDOK);
    EXPECT_EQ(win::FindWindow(u"MAINWINDOW", nullptr), nullptr);
    EXPECT_EQ(win::GetAsyncKeyState(win::VK_SHIFT), 0);
}

TEST(UserInterface, MessageBoxGoesToTheHost) {
    FakeHost host;
    host.table.message_box = [](void* ctx, void*, const char16_t* text, const char16_t* caption,
                                std::uint32_t type) {
        // One letter of each string is enough to show that text and caption arrive in the right
        // order.
        FakeHost::Of(ctx).calls.push_back(std::string(text[0] == u'T' ? "T" : "?") +
                                          (caption[0] == u'E' ? "E" : "?") + std::to_string(type));
        // Differs from the IDOK given without a host, so the 7 checked below must have come from
        // here.
        return std::int32_t{7};
    };
    EXPECT_EQ(win::MessageBox(nullptr, u"Text", u"Error", win::MB_ICONERROR), 7);
    // "T" from the text, "E" from the caption and 16, the value of MB_ICONERROR.
    EXPECT_EQ(host.calls, std::vector<std::string>{"TE16"});
}

TEST(UserInterface, KeysMouseAndTicksGoToTheHost) {
    FakeHost host;
    host.table.async_key_state = [](void*, int key) {
        // The high bit of the 16-bit result means the key is down. Only one key answers so, which
        // shows that the key code is passed on.
        return static_cast<std::int16_t>(key == win::VK_MENU ? 0x8000 : 0);
    };
    host.table.send_mouse_button = [](void* ctx, bool down) {
        FakeHost::Of(ctx).calls.push_back(down ? "down" : "up");
    };
    // Lies above 2147483647, the largest signed 32-bit value, so the upper half of the unsigned
    // range has to come through unchanged.
    host.table.tick_count_ms = [](void*) { return std::uint32_t{4000000000u}; };
    EXPECT_EQ(win::GetAsyncKeyState(win::VK_MENU), static_cast<std::int16_t>(0x8000));
    EXPECT_EQ(win::GetAsyncKeyState(win::VK_SHIFT), 0);
    win::SendMouseButton(true);
    win::SendMouseButton(false);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(win::GetTickCount(), 4000000000u);
}

}  // namespace
