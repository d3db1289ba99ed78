// The simulator's system state as clients read and set it: "DialogMode",
// which a client sets while it shows a dialog of its own.
#include "host/simconnect/server_state.h"

namespace simhost {

using platform::kFail;
using platform::kOk;
using simconnect::HRESULT;

namespace {
// The only state name served; names are compared without regard to case, while the journal gets
// this spelling.
constexpr const char* kDialogMode = "DialogMode";
}

HRESULT SimConnectServer::RequestSystemState(simconnect::HANDLE handle, std::uint32_t requestId,
                                             const char* state) {
    sc::ServerState& s = *impl_;
    sc::Connection* c = s.Find(handle);
    // An unknown client, a null name or any other state fails before anything is queued.
    if (c == nullptr || state == nullptr || !sc::EqualsNoCase(state, kDialogMode)) return kFail;
    sc::Message m = sc::Message::Make<simconnect::RecvSystemState>(simconnect::RECV_ID_SYSTEM_STATE);
    auto* r = m.As<simconnect::RecvSystemState>();
    r->requestId = requestId;
    r->integerValue = s.dialogMode;
    // The value travels as a message in the client's own queue, marked with its request id; the
    // return value only says that the request was accepted.
    c->queue.push_back(std::move(m));
    return kOk;
}

HRESULT SimConnectServer::SetSystemState(simconnect::HANDLE handle, const char* state,
                                         std::uint32_t integerValue, float /*floatValue*/,
                                         const char* /*stringValue*/) {
    sc::ServerState& s = *impl_;
    sc::Connection* c = s.Find(handle);
    if (c == nullptr || state == nullptr || !sc::EqualsNoCase(state, kDialogMode)) return kFail;
    // While refusal is on the mode stays 0, yet the call succeeds and the journal keeps the value
    // asked for: a client setting 1 gets kOk, the mode reads 0 and the journal shows 1.
    s.dialogMode = s.dialogModeRefused ? 0 : integerValue;
    s.journal.systemStates.push_back({s.world.SimTime(), c->name, kDialogMode, integerValue});
    return kOk;
}

// Sets the mode directly: neither the refusal nor the journal applies here.
void SimConnectServer::SetDialogMode(std::uint32_t value) { impl_->dialogMode = value; }

// Turning refusal on also clears a mode already set; turning it off does not bring the old value
// back.
void SimConnectServer::RefuseDialogMode(bool refused) {
    impl_->dialogModeRefused = refused;
    if (refused) impl_->dialogMode = 0;
}

std::uint32_t SimConnectServer::DialogMode() const { return impl_->dialogMode; }

}  // namespace simhost
