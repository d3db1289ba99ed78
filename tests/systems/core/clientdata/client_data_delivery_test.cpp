// CLIENT_DATA deliveries by request and size: each reaches its handler only
// when it holds the whole of its definition (1 byte for the pilot client's
// flags, 48 for "ORVANE_QDRX", 352 for "ORVANE_PRX_QDRX"), whatever an
// outside program made of the area.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "systems/core/clientdata/client_data_exchange.h"

namespace {
std::vector<std::string> g_taken;
}  // namespace

void OnPilotClientFlag0(const std::uint8_t*) { g_taken.push_back("flag 0"); }
void OnPilotClientFlag1(const std::uint8_t*) { g_taken.push_back("flag 1"); }
void OnOutsideToolQdrx(const std::uint8_t*) { g_taken.push_back("qdrx"); }
void OnFailureSettings(const std::uint8_t*) { g_taken.push_back("prx qdrx"); }

namespace {

TEST(ClientDataDelivery, OnlyAWholeDefinitionReachesItsHandler) {
    struct Case {
        std::uint32_t requestId;
        std::size_t payload;
        const char* taken;  // null: ignored
    };
    const Case cases[] = {
        {3, 0, nullptr}, {3, 1, "flag 0"},  {4, 0, nullptr},      {4, 1, "flag 1"},     {5, 47, nullptr},
        {5, 48, "qdrx"}, {6, 351, nullptr}, {6, 352, "prx qdrx"}, {6, 400, "prx qdrx"}, {7, 352, nullptr},
    };
    for (const Case& c : cases) {
        g_taken.clear();
        std::vector<std::uint8_t> message(simconnect::kSimObjectDataHeader + c.payload, 0);
        simconnect::RecvClientData header{};
        header.requestId = c.requestId;
        std::memcpy(message.data(), &header, simconnect::kSimObjectDataHeader);
        HandleClientData(*reinterpret_cast<const simconnect::RecvClientData*>(message.data()),
                         static_cast<std::uint32_t>(message.size()));
        const std::vector<std::string> expected =
            c.taken ? std::vector<std::string>{c.taken} : std::vector<std::string>{};
        EXPECT_EQ(g_taken, expected) << "request " << c.requestId << ", " << c.payload << " bytes";
    }
    // A size smaller than the message's header.
    g_taken.clear();
    simconnect::RecvClientData header{};
    header.requestId = 5;
    HandleClientData(header, 8);
    EXPECT_TRUE(g_taken.empty());
}

}  // namespace
