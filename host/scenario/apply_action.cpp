/*
 * Carries out one scenario action by visiting the variant in action.body and calling the matching
 * host method. Where the host answers with a bool, false becomes a message that names the action
 * and its target; calls without an answer count as taken. Each alternative of the variant needs a
 * lambda that accepts it, or std::visit does not compile, so a new kind of action cannot be
 * forgotten here.
 */
#include "host/scenario/apply_action.h"

namespace simhost::scenario {
namespace {

// Merges lambdas into one callable: it inherits from each and brings their call operators into one
// scope, so that overload resolution picks the handler by the action's type.
template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Lets Overloaded{...} deduce its parameters from the lambdas, whose types have no names to write
// out.
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

// Both arguments are evaluated before the call, in no fixed order. The failure text is therefore
// built on success too and must not depend on what the host call does.
std::optional<std::string> Unless(bool ok, std::string failure) {
    if (ok) return std::nullopt;
    return failure;
}

}  // namespace

std::optional<std::string> ApplyAction(const Action& action, Host& host) {
    using Result = std::optional<std::string>;
    // The lambdas spell out Result because std::visit needs one return type from all of them; a
    // bare std::nullopt would be deduced as std::nullopt_t.
    return std::visit(
        Overloaded{
            [&](const SetAction& a) -> Result {
                return Unless(host.Set(a.var.name, a.value), "set '" + a.var.name + "': not settable");
            },
            [&](const PinAction& a) -> Result {
                return Unless(host.Pin(a.var.name, a.value), "pin '" + a.var.name + "': cannot be pinned");
            },
            [&](const UnpinAction& a) -> Result {
                return Unless(host.Unpin(a.var.name), "unpin '" + a.var.name + "': not pinned");
            },
            [&](const ClickAction& a) -> Result {
                host.Click(a.customEvent, a.release);
                return std::nullopt;
            },
            [&](const KeyAction& a) -> Result {
                host.KeyEvent(a.id, a.value);
                return std::nullopt;
            },
            [&](const SimEventAction& a) -> Result {
                host.SimEvent(a.name, a.value);
                return std::nullopt;
            },
            [&](const PauseAction& a) -> Result {
                host.Pause(a.paused);
                return std::nullopt;
            },
            [&](const MenuAction& a) -> Result {
                // A single false covers two causes, so the message has to name both.
                return Unless(host.PickMenu(a.text),
                              "menu '" + a.text + "': no such item, or the main window is disabled");
            },
            [&](const ClientDataAction& a) -> Result {
                return Unless(host.WriteClientData(a.area, a.offset, a.bytes),
                              "client_data '" + a.area + "': no such area, or the bytes lie outside it");
            },
            [&](const CameraAction& a) -> Result {
                host.Camera(a.camera);
                return std::nullopt;
            },
            [&](const ControllerAction& a) -> Result {
                host.Controller(a.input);
                return std::nullopt;
            },
            [&](const KeyboardAction& a) -> Result {
                host.Keyboard(a.input);
                return std::nullopt;
            },
            [&](const RestartAction&) -> Result {
                host.RestartModules();
                return std::nullopt;
            },
            [&](const TrafficAddAction& a) -> Result {
                return Unless(host.AddTraffic(a.object),
                              "traffic_add " + std::to_string(a.object.id) + ": the id is in use");
            },
            [&](const TrafficRemoveAction& a) -> Result {
                return Unless(host.RemoveTraffic(a.id),
                              "traffic_remove " + std::to_string(a.id) + ": no such traffic");
            },
            [&](const SoundAction& a) -> Result {
                host.Sound(a.on);
                return std::nullopt;
            },
            [&](const WindowAction& a) -> Result {
                // Inputs go to the host in order and end at the first one refused. If the second
                // of three fails, the first has already been passed on and the third is not sent.
                for (const WindowInput& input : a.inputs) {
                    std::string failure;
                    // The host explains the refusal through the pointer, so the text is read only
                    // after the call.
                    if (!host.Window(input, &failure)) return "window: " + failure;
                }
                return std::nullopt;
            },
            [&](const TextureAction& a) -> Result {
                return Unless(host.TextureImage(a.name, a.image),
                              "texture '" + a.name + "': no such plug-in texture");
            },
            [&](const SetupPanelAction& a) -> Result {
                // The same order and early end as for window inputs.
                for (const PanelMouseInput& input : a.inputs) {
                    std::string failure;
                    if (!host.SetupPanelMouse(input, &failure)) return "setup_panel: " + failure;
                }
                return std::nullopt;
            },
        },
        action.body);
}

}  // namespace simhost::scenario
