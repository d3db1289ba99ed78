// The window service: the current window with its title and its camera, as
// the run's camera script says. A camera keeps its identity as long as its
// name stays the same, so a module comparing camera objects sees a change
// of camera exactly when the script names another one.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "host/pdk/ref_count.h"
#include "platform/pdk.h"
#include "simhost/host.h"

namespace simhost::pdkhost {

class Camera final : public pdk::ICamera {
public:
    pdk::Result QueryInterface(const pdk::Guid& iid, void** object) override;
    std::uint32_t AddRef() override { return refs_.Add(); }
    std::uint32_t Release() override { return refs_.Drop(); }
    pdk::Result GetCameraName(char16_t* buffer, std::uint32_t size) override;
    pdk::Result GetRotation(pdk::Float3* rotation) override;
    pdk::Result GetOffset(pdk::Float3* offset) override;
    bool IsVirtualCockpit() override { return script_.inside; }

    void Set(const CameraScript& script) { script_ = script; }
    const RefCount& Refs() const { return refs_; }

private:
    RefCount refs_;
    CameraScript script_;
};

class Window final : public pdk::IWindow {
public:
    pdk::Result QueryInterface(const pdk::Guid& iid, void** object) override;
    std::uint32_t AddRef() override { return refs_.Add(); }
    std::uint32_t Release() override { return refs_.Drop(); }
    const char16_t* GetTitle() override { return title_ ? title_->c_str() : nullptr; }
    pdk::ICamera* GetCamera() override { return camera_; }

    void Set(const std::optional<std::u16string>& title, Camera* camera) {
        title_ = title;
        camera_ = camera;
    }
    const RefCount& Refs() const { return refs_; }

private:
    RefCount refs_;
    std::optional<std::u16string> title_;
    Camera* camera_ = nullptr;
};

class WindowService final : public pdk::IWindowService {
public:
    WindowService() { SetScript(CameraScript{}); }
    pdk::Result QueryInterface(const pdk::Guid& iid, void** object) override;
    std::uint32_t AddRef() override { return refs_.Add(); }
    std::uint32_t Release() override { return refs_.Drop(); }
    pdk::IWindow* GetCurrentWindow() override { return script_.hasWindow ? &window_ : nullptr; }

    void SetScript(const CameraScript& script);
    const CameraScript& Script() const { return script_; }
    Camera* CurrentCamera() { return current_; }
    const RefCount& Refs() const { return refs_; }
    // Every reference count of the service, its window and its cameras, summed.
    std::uint64_t TotalRefs() const;

private:
    RefCount refs_;
    CameraScript script_;
    Window window_;
    std::map<std::string, std::unique_ptr<Camera>> cameras_;
    Camera* current_ = nullptr;
};

}  // namespace simhost::pdkhost
