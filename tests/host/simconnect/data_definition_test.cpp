// Data definitions packed into SIMOBJECT_DATA, and the periods of requests.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "server_fixture.h"

namespace simhost::testing {
namespace {

using simconnect::DataType;
using simconnect::Period;

// Checks how the server packs simulator variables into the data of a SIMOBJECT_DATA message. Add
// builds a definition one datum at a time, and the order of those calls is the layout that the
// byte offsets in the tests rely on. Each test puts its values in the fake world before
// RequestOnce asks for the definition, runs one simulation frame and hands back the single
// message. The last tests cover refused declarations and the separation of these definition ids
// from those of client data.
class DataTest : public ServerTest {
protected:
    // The ASSERT returns from this helper alone, so a test runs on after a failed Add. The unit is
    // null for strings and positions.
    void Add(std::uint32_t def, const char* datum, const char* unit, DataType type = DataType::FLOAT64) {
        ASSERT_EQ(server.AddToDataDefinition(sys, def, datum, unit, type, 0.0f, simconnect::UNUSED), kOk);
    }
    // The frame data and the traffic scan definitions the systems module declares.
    void DefineFrameAndTraffic() {
        Add(0, "IS USER SIM", "bool");
        Add(0, "PLANE LATITUDE", "radians");
        Add(0, "PLANE LONGITUDE", "degrees");
        Add(0, "PLANE ALTITUDE", "meters");
        Add(0, "PLANE PITCH DEGREES", "radians");
        Add(0, "PLANE BANK DEGREES", "radians");
        Add(0, "PLANE HEADING DEGREES TRUE", "radians");
        // LATLONALT is three doubles, 24 bytes. It follows seven 8-byte values, so it starts at
        // offset 56 and the definition ends at 80.
        Add(0, "NAV GS LATLONALT:2", nullptr, DataType::LATLONALT);
        // Definition 4 comes to 8 + 256 + 256 = 520 bytes, with the strings at offsets 8 and 264.
        Add(4, "IS USER SIM", "bool");
        Add(4, "ATC MODEL", nullptr, DataType::STRING256);
        Add(4, "TITLE", nullptr, DataType::STRING256);
    }
    Received RequestOnce(std::uint32_t def, std::uint32_t object = 0) {
        // EXPECT is used because ASSERT does not compile in a function that returns a value.
        EXPECT_EQ(server.RequestDataOnSimObject(sys, 9, def, object, Period::ONCE, 0, 0, 0, 0), kOk);
        // A ONCE request is answered only on a simulation frame, hence true.
        server.Dispatch(true);
        auto got = client.Take();
        EXPECT_EQ(got.size(), 1u);
        // With no message the caller gets an empty Received, so the failed count above is reported
        // instead of indexing an empty vector.
        return got.empty() ? Received{} : got[0];
    }
};

TEST_F(DataTest, FrameDefinitionPacksEightyBytesInOrder) {
    DefineFrameAndTraffic();
    const double values[] = {1.0, 0.82, -122.3, 130.5, -0.05, 0.1, 3.0};
    const char* names[] = {
        "IS USER SIM",         "PLANE LATITUDE",     "PLANE LONGITUDE",           "PLANE ALTITUDE",
        "PLANE PITCH DEGREES", "PLANE BANK DEGREES", "PLANE HEADING DEGREES TRUE"};
    const char* units[] = {"bool", "radians", "degrees", "meters", "radians", "radians", "radians"};
    // The fake world looks values up by the exact unit text and converts nothing, so units must
    // match the declared ones. The doubles travel unchanged, which is why even 0.82 can be
    // compared with EXPECT_EQ.
    for (int i = 0; i < 7; ++i) world.variables[{0, names[i], units[i]}] = values[i];
    world.positions[{0, "NAV GS LATLONALT:2"}] = {47.25, -122.5, 120.0};

    Received m = RequestOnce(0);
    ASSERT_EQ(m.Id(), simconnect::RECV_ID_SIMOBJECT_DATA);
    ASSERT_EQ(m.bytes.size(), simconnect::kSimObjectDataHeader + 80);
    auto header = m.As<simconnect::RecvSimObjectData>();
    EXPECT_EQ(header.requestId, 9u);
    EXPECT_EQ(header.objectId, 0u);
    EXPECT_EQ(header.defineId, 0u);
    EXPECT_EQ(header.entryNumber, 1u);
    EXPECT_EQ(header.outOf, 1u);
    EXPECT_EQ(header.defineCount, 1u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(m.DataAt<double>(8 * i), values[i]) << names[i];
    auto gs = m.DataAt<simconnect::LatLonAlt>(56);
    EXPECT_EQ(gs.latitude, 47.25);
    EXPECT_EQ(gs.longitude, -122.5);
    EXPECT_EQ(gs.altitude, 120.0);
}

TEST_F(DataTest, TrafficDefinitionPacksTwoStringsOf256Bytes) {
    DefineFrameAndTraffic();
    world.variables[{5, "IS USER SIM", "bool"}] = 0.0;
    // Object 5 must be listed as existing to be answered. The requests for object 0 in the other
    // tests need no such entry.
    world.objects.insert(5);
    world.strings[{5, "ATC MODEL"}] = "ZR5";
    world.strings[{5, "TITLE"}] = std::string(300, 'T');  // longer than a string holds

    Received m = RequestOnce(4, 5);
    ASSERT_EQ(m.bytes.size(), simconnect::kSimObjectDataHeader + 520);
    EXPECT_EQ(m.As<simconnect::RecvSimObjectData>().objectId, 5u);
    const auto data = m.Data();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.data() + 8)), "ZR5");
    // "ZR5" fills bytes 8 to 10; the rest of its 256-byte field, up to 263, has to be zero and not
    // leftover memory.
    EXPECT_TRUE(std::all_of(data.begin() + 11, data.begin() + 264, [](std::uint8_t b) { return b == 0; }));
    // Of the 300 characters 255 are kept, so the terminator lands on the last byte, 264 + 255 =
    // 519.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.data() + 264)), std::string(255, 'T'));
    EXPECT_EQ(data[519], 0);
}

TEST_F(DataTest, OtherTypesSaturateAndUnknownVariablesReadZero) {
    struct Case {
        DataType type;
        double value;
        std::vector<std::uint8_t> expected;
    };
    // The size comes from the argument's type, so each case must pass exactly the type under test:
    // std::int32_t{-2} gives 4 bytes, and INFINITY, being a float, also gives 4.
    auto bytesOf = [](auto v) {
        std::vector<std::uint8_t> b(sizeof(v));
        std::memcpy(b.data(), &v, sizeof(v));
        return b;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Casting an out-of-range double or NaN to an integer is undefined in C++, so the expected
    // results pin down a rule: -2.7 truncates to -2, 3e9 stops at 2147483647, NaN becomes 0 and
    // -1e30 stops at the int64 minimum. A double too large for a float becomes infinity.
    const std::vector<Case> cases = {
        {DataType::INT32, -2.7, bytesOf(std::int32_t{-2})},
        {DataType::INT32, 3e9, bytesOf(std::numeric_limits<std::int32_t>::max())},
        {DataType::INT32, nan, bytesOf(std::int32_t{0})},
        {DataType::INT64, -1e30, bytesOf(std::numeric_limits<std::int64_t>::min())},
        {DataType::FLOAT32, 0.5, bytesOf(0.5f)},
        {DataType::FLOAT32, 1e300, bytesOf(INFINITY)},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Each case gets its own definition, 20 to 25, because adding to an existing one would
        // append a second datum and lengthen the message.
        const std::uint32_t def = 20 + static_cast<std::uint32_t>(i);
        Add(def, "G FORCE", "GForce", cases[i].type);
        world.variables[{0, "G FORCE", "GForce"}] = cases[i].value;
        EXPECT_EQ(RequestOnce(def).Data(), cases[i].expected) << "case " << i;
    }
    // Neither of the first two names is in the world, yet each keeps its place: 8 bytes for the
    // double and 8 for the string. TITLE therefore starts at 16 and the data is 24 bytes long.
    Add(40, "NO SUCH VARIABLE", "feet");
    Add(40, "NO SUCH STRING", nullptr, DataType::STRING8);
    world.strings[{0, "TITLE"}] = "ABCDEFGHIJ";
    Add(40, "TITLE", nullptr, DataType::STRING8);
    const auto data = RequestOnce(40).Data();
    ASSERT_EQ(data.size(), 24u);
    EXPECT_EQ(std::vector<std::uint8_t>(data.begin(), data.begin() + 16), std::vector<std::uint8_t>(16, 0));
    // STRING8 counts the terminator, so seven of the ten characters remain.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.data() + 16)), "ABCDEFG");
}

TEST_F(DataTest, DeclarationsAreKeptAndBadOnesRefused) {
    DefineFrameAndTraffic();
    const auto def4 = server.DataDefinition("ZT_ZR5B_SYS", 4);
    ASSERT_EQ(def4.size(), 3u);
    EXPECT_EQ(def4[1].name, "ATC MODEL");
    // A null unit is kept as an empty text.
    EXPECT_EQ(def4[1].unit, "");
    EXPECT_EQ(def4[1].type, DataType::STRING256);
    // STRINGV has no fixed length, so a field of it could not be given a fixed place in the
    // layout.
    EXPECT_EQ(server.AddToDataDefinition(sys, 1, "TITLE", nullptr, DataType::STRINGV, 0, 0), kFail);
    EXPECT_EQ(server.AddToDataDefinition(sys, 1, "TITLE", nullptr, DataType::INVALID, 0, 0), kFail);
    EXPECT_EQ(server.AddToDataDefinition(sys, 1, nullptr, "feet", DataType::FLOAT64, 0, 0), kFail);
    EXPECT_EQ(server.AddToDataDefinition(sys, 1, "", "feet", DataType::FLOAT64, 0, 0), kFail);
    // Four refused additions must not leave an entry behind under id 1.
    EXPECT_TRUE(server.DataDefinition("ZT_ZR5B_SYS", 1).empty());
    // An undefined definition is refused at the call itself, not at a later Dispatch.
    EXPECT_EQ(server.RequestDataOnSimObject(sys, 1, 77, 0, Period::SIM_FRAME, 0, 0, 0, 0),
              kFail);  // undefined
}

TEST_F(DataTest, DataAndClientDataDefinitionIdsAreSeparate) {
    Add(0, "IS USER SIM", "bool");
    world.variables[{0, "IS USER SIM", "bool"}] = 1.0;
    ASSERT_EQ(server.MapClientDataNameToID(sys, "ORVANE_QDRX", 1), kOk);
    ASSERT_EQ(server.CreateClientData(sys, 1, 48, 0), kOk);
    // This definition also has id 0, but is 48 bytes where the simulator one is 8, so the sizes
    // below show which was used.
    ASSERT_EQ(server.AddToClientDataDefinition(sys, 0, 0, 48, 0, simconnect::UNUSED), kOk);
    ASSERT_EQ(server.RequestClientData(sys, 1, 5, 0, simconnect::ClientDataPeriod::ONCE, 0, 0, 0, 0), kOk);
    ASSERT_EQ(server.RequestDataOnSimObject(sys, 1, 0, 0, Period::ONCE, 0, 0, 0, 0), kOk);
    server.Dispatch(true);
    auto got = client.Take();
    ASSERT_EQ(got.size(), 2u);
    // Object data is expected ahead of client data even though the client data was requested
    // first.
    EXPECT_EQ(got[0].Id(), simconnect::RECV_ID_SIMOBJECT_DATA);
    EXPECT_EQ(got[0].Data().size(), 8u);
    EXPECT_EQ(got[1].Id(), simconnect::RECV_ID_CLIENT_DATA);
    EXPECT_EQ(got[1].Data().size(), 48u);
    // Still one entry: the client data declaration did not append to the simulator definition of
    // the same id.
    EXPECT_EQ(server.DataDefinition("ZT_ZR5B_SYS", 0).size(), 1u);
}

}  // namespace
}  // namespace simhost::testing
