// The simulator's plug-in development kit as the modules use it: a service
// provider reached through the gauge interface, the rendering-plugin service,
// the window service with its window and camera, and the sound service with
// positional sounds. Objects are reference-counted; pointers returned by a
// getter of another object are borrowed unless a function says otherwise.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/gfx.h"
#include "platform/types.h"

namespace pdk {

using platform::Guid;
using platform::Result;

// {8874D8EB-0E1A-4989-9D46-65A60D0BFE7B}
constexpr Guid kServiceProviderIid = {0x8874D8EB, 0x0E1A, 0x4989, {0x9D, 0x46, 0x65, 0xA6, 0x0D, 0x0B, 0xFE, 0x7B}};
// Rendering-plugin service {03DE3B80-F2AF-11E1-AFF1-0800200C9A66}, interface {8A74481C-F6BC-4A61-8B6E-AF6C50BC9C65}
constexpr Guid kRenderingServiceId = {0x03DE3B80, 0xF2AF, 0x11E1, {0xAF, 0xF1, 0x08, 0x00, 0x20, 0x0C, 0x9A, 0x66}};
constexpr Guid kRenderingServiceIid = {0x8A74481C, 0xF6BC, 0x4A61, {0x8B, 0x6E, 0xAF, 0x6C, 0x50, 0xBC, 0x9C, 0x65}};
// Window service {8A8F6E96-C7E7-4041-AC75-4506737C6FE6}, interface {0740820A-C0CC-4BCF-9876-BE937ED8EE23}
constexpr Guid kWindowServiceId = {0x8A8F6E96, 0xC7E7, 0x4041, {0xAC, 0x75, 0x45, 0x06, 0x73, 0x7C, 0x6F, 0xE6}};
constexpr Guid kWindowServiceIid = {0x0740820A, 0xC0CC, 0x4BCF, {0x98, 0x76, 0xBE, 0x93, 0x7E, 0xD8, 0xEE, 0x23}};
// Sound service {B134D215-544E-470B-A00D-8E65F9552B26}, interface {53693F90-E8FC-43AB-BC0F-7A4F866F2128}
constexpr Guid kSoundServiceId = {0xB134D215, 0x544E, 0x470B, {0xA0, 0x0D, 0x8E, 0x65, 0xF9, 0x55, 0x2B, 0x26}};
constexpr Guid kSoundServiceIid = {0x53693F90, 0xE8FC, 0x43AB, {0xBC, 0x0F, 0x7A, 0x4F, 0x86, 0x6F, 0x21, 0x28}};

class IUnknown {
public:
    virtual Result QueryInterface(const Guid& interfaceId, void** object) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

class IServiceProvider : public IUnknown {
public:
    // On success *service holds a new reference.
    virtual Result QueryService(const Guid& serviceId, const Guid& interfaceId, void** service) = 0;

protected:
    ~IServiceProvider() = default;
};

// The texture a plug-in draws into, with the resource state the simulator
// last heard it is in.
class IRenderTarget : public IUnknown {
public:
    virtual gfx::Resource* GetTexture() = 0;  // may be null
    virtual gfx::ResourceStates GetState() = 0;
    virtual void SetState(gfx::ResourceStates state) = 0;

protected:
    ~IRenderTarget() = default;
};

// What the simulator hands a plug-in's operations, borrowed for the call.
class IRenderData : public IUnknown {
public:
    // Which of the simulator's views renders (it may be any number).
    virtual std::int32_t GetRenderIndex() = 0;
    virtual gfx::Device* GetDevice() = 0;                                 // may be null
    virtual gfx::CommandQueue* GetCommandQueue(std::uint32_t index) = 0;  // may be null
    virtual IRenderTarget* GetRenderTarget() = 0;                         // may be null
    virtual void SetRenderFlags(std::uint8_t flags) = 0;
    virtual std::uint32_t GetRenderPass() = 0;

protected:
    ~IRenderData() = default;
};

class IRenderingPlugin : public IUnknown {
public:
    virtual void Render(IRenderData* data) = 0;
    virtual void PreRender(IRenderData* data) = 0;

protected:
    ~IRenderingPlugin() = default;
};

// The ready-made base of a rendering plug-in: an atomic reference count
// that starts at 1 and deletes the plug-in at 0, and the render-flag byte
// that PreRender hands to the simulator, which starts with bits 0, 1, 3
// and 5 set. A plug-in answers no interface query.
class RenderingPlugin : public IRenderingPlugin {
public:
    static constexpr std::uint8_t kInitialRenderFlags = 0x2B;

    Result QueryInterface(const Guid& interfaceId, void** object) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;

protected:
    RenderingPlugin() = default;
    virtual ~RenderingPlugin() = default;

    std::uint8_t renderFlags_ = kInitialRenderFlags;

private:
    std::atomic<std::uint32_t> references_{1};
};

class IRenderingPluginService : public IUnknown {
public:
    // The service keeps its own reference to the plug-in until the texture is removed.
    virtual Result CreatePlugInTexture(const char16_t* name, std::uint32_t width, std::uint32_t height,
                                       IRenderingPlugin* plugin) = 0;
    virtual Result RemovePlugInTexture(const char16_t* name) = 0;

protected:
    ~IRenderingPluginService() = default;
};

struct Float3 {
    float x;
    float y;
    float z;
};

class ICamera : public IUnknown {
public:
    virtual Result GetCameraName(char16_t* buffer, std::uint32_t size) = 0;
    virtual Result GetRotation(Float3* rotation) = 0;  // degrees; z is the look heading
    virtual Result GetOffset(Float3* offset) = 0;      // metres: x right, y up, z forward
    virtual bool IsVirtualCockpit() = 0;               // the camera's view flag

protected:
    ~ICamera() = default;
};

class IWindow : public IUnknown {
public:
    virtual const char16_t* GetTitle() = 0;  // may be null
    virtual ICamera* GetCamera() = 0;

protected:
    ~IWindow() = default;
};

class IWindowService : public IUnknown {
public:
    virtual IWindow* GetCurrentWindow() = 0;  // may be null

protected:
    ~IWindowService() = default;
};

class ISound : public IUnknown {
public:
    virtual Result QueryPlaying() = 0;  // kOk while playing
    virtual Result Play() = 0;
    virtual Result Reset() = 0;
    virtual Result SetRange(int which, float value) = 0;  // the three range values, 0..2
    virtual Result SetWorldPosition(double longitudeRad, double altitudeFt, double latitudeRad) = 0;
    virtual Result SetOrientation(double pitchRad, double bankRad, double headingRad) = 0;
    virtual Result SetOffset(double xFt, double yFt, double zFt) = 0;

protected:
    ~ISound() = default;
};

class ISoundService : public IUnknown {
public:
    // On success *sound holds a new reference; fails for a missing file.
    virtual Result CreateSound(const char16_t* path, std::int32_t a, std::int32_t b, bool c,
                               bool versionFlag, bool d, ISound** sound) = 0;

protected:
    ~ISoundService() = default;
};

}  // namespace pdk
