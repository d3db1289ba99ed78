// A client for the server's tests: a real dispatch procedure that keeps a
// copy of every message and can act on each one as a module would.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "host/simconnect/server.h"

namespace simhost::testing {

struct Received {
    std::vector<std::uint8_t> bytes;  // the message as handed over, `size` bytes

    std::uint32_t Id() const { return As<simconnect::Recv>().id; }
    template <class T>
    T As() const {
        T t{};
        std::memcpy(&t, bytes.data(), std::min(sizeof(T), bytes.size()));
        return t;
    }
    // The data block of SIMOBJECT_DATA, SIMOBJECT_DATA_BYTYPE and CLIENT_DATA.
    std::vector<std::uint8_t> Data() const {
        return {bytes.begin() + simconnect::kSimObjectDataHeader, bytes.end()};
    }
    template <class T>
    T DataAt(std::size_t offset) const {
        T t{};
        std::memcpy(&t, bytes.data() + simconnect::kSimObjectDataHeader + offset, sizeof(T));
        return t;
    }
};

class Recorder {
public:
    static void Proc(simconnect::Recv* message, std::uint32_t size, void* context) {
        auto* self = static_cast<Recorder*>(context);
        EXPECT_EQ(message->size, size);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(message);
        self->messages.push_back({{bytes, bytes + size}});
        if (self->onMessage) self->onMessage(*message);
    }

    // Opens a connection with this procedure; the OPEN waits for a Dispatch.
    simconnect::HANDLE Connect(SimConnectServer& server, const std::string& name) {
        simconnect::HANDLE handle = nullptr;
        EXPECT_EQ(server.Open(&handle, name.c_str(), 0), platform::kOk);
        EXPECT_EQ(server.CallDispatch(handle, &Proc, this), platform::kOk);
        return handle;
    }

    // The messages received so far, leaving the record empty.
    std::vector<Received> Take() {
        std::vector<Received> out;
        out.swap(messages);
        return out;
    }
    std::vector<std::uint32_t> TakeIds() {
        std::vector<std::uint32_t> ids;
        for (const Received& m : Take()) ids.push_back(m.Id());
        return ids;
    }
    // Event ids of the EVENT messages taken.
    std::vector<std::uint32_t> TakeEvents() {
        std::vector<std::uint32_t> ids;
        for (const Received& m : Take())
            if (m.Id() == simconnect::RECV_ID_EVENT) ids.push_back(m.As<simconnect::RecvEvent>().eventId);
        return ids;
    }

    std::vector<Received> messages;
    std::function<void(const simconnect::Recv&)> onMessage;
};

}  // namespace simhost::testing
