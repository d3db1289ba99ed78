/*
 * Defines the warning-light renderer's module-wide records in their starting state: contexts that
 * own and borrow nothing, and no pending request to the simulation's frame.
 */
#include "systems/cockpit/panel/warn_light_records.h"

// With resourcesReady at 0 the plug-in refuses to draw from the context until its objects are
// made.
WarnLightContext::WarnLightContext()
    : device(nullptr),
      queue(nullptr),
      commandList(nullptr),
      allocator(nullptr),
      pipeline(nullptr),
      samplerHeap(nullptr),
      renderTargetHeap(nullptr),
      resourceHeap(nullptr),
      target(nullptr),
      lightMap(nullptr),
      vertexBuffers{nullptr, nullptr},
      rootSignature(nullptr),
      currentVertexBuffer(0),
      width(kWarnLightsSize),
      height(kWarnLightsSize),
      resourcesReady(0) {}

// Built at module load.
WarnLightContext g_warnLightContexts[kLightRenderIndexes];
RendererRequests g_rendererRequests;
