// The connection's messages: the menu pick asks for dialog mode, and the
// simulator's answer runs the window modally, here inside the procedure.
#include "configmenu/config_menu_records.h"
#include "configmenu/module_life_cycle.h"
#include "platform/simconnect.h"
#include "platform/win.h"

namespace {

constexpr const char* kDialogMode = "DialogMode";
constexpr std::uint32_t kMutexWaitMs = 1000;

void SetDialogMode(std::uint32_t on) {
    simconnect::SetSystemState(g_menuModule.simConnect, kDialogMode, on, 0.0f, nullptr);
}

}  // namespace

void ConfigMenuDispatch(simconnect::Recv* message, std::uint32_t size, void* /*context*/) {
    MenuModule& m = g_menuModule;
    if (message == nullptr || size < sizeof(simconnect::Recv)) return;
    // A pick or a reply while the window is open (the simulator delivering
    // from inside its message loop) would open it a second time: ignored.
    if (m.dialogRunning) return;

    if (message->id == simconnect::RECV_ID_EVENT && size >= sizeof(simconnect::RecvEvent)) {
        if (static_cast<const simconnect::RecvEvent*>(message)->eventId != kMenuEvent) return;
        SetDialogMode(1);
        simconnect::RequestSystemState(m.simConnect, kDialogModeRequest, kDialogMode);
        return;
    }
    if (message->id == simconnect::RECV_ID_SYSTEM_STATE && size >= sizeof(simconnect::RecvSystemState)) {
        const auto* state = static_cast<const simconnect::RecvSystemState*>(message);
        if (state->requestId != kDialogModeRequest || state->integerValue == 0) return;
        if (win::WaitForSingleObject(m.mutex, kMutexWaitMs) != win::WAIT_TIMEOUT) {
            m.dialogRunning = true;
            RunConfigDialog();
            m.dialogRunning = false;
            win::ReleaseMutex(m.mutex);
        }
        SetDialogMode(0);
        if (m.stopDeferred) {
            m.stopDeferred = false;
            ReleaseMenuModule();
        }
    }
}
