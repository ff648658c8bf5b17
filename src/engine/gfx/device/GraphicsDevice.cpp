/*
 * Keeps the one current device and a counter that goes up with each replacement, by which a
 * `GpuObject` tells whether its handle still belongs to the device in use.
 */
#include "engine/gfx/device/GraphicsDevice.h"

#include "engine/base/app/Application.h"
#include "engine/gfx/device/RecordingDevice.h"

namespace orrin::engine {
namespace {

constinit uint32_t g_Generation = 1;

std::unique_ptr<GraphicsDevice>& TheDevice() {
    static Immortal<std::unique_ptr<GraphicsDevice>> device(std::make_unique<RecordingDevice>());
    return *device;
}

} // namespace

GraphicsDevice& Gpu::device() {
    return *TheDevice();
}

void Gpu::SetDevice(std::unique_ptr<GraphicsDevice> device) {
    ++g_Generation;
    TheDevice() = device ? std::move(device) : std::make_unique<RecordingDevice>();
    Application::device().graphicsDeviceName = TheDevice()->name();
}

uint32_t Gpu::generation() {
    return g_Generation;
}

void GpuObject::Reset(GpuHandle handle) {
    // A handle from an earlier device is dropped without a call, since that device freed its
    // objects.
    if (*this) {
        Gpu::device().Destroy(m_Handle);
    }
    m_Handle = handle;
    m_Generation = handle == GpuHandle::None ? 0 : Gpu::generation();
}

} // namespace orrin::engine
