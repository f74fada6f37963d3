/*
 * Builds and destroys the layer's state where DeviceContext and GdiObject are complete types.
 */
#include "platform/os/gdi/startup/GdiState.h"

#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/objects/GdiObject.h"

namespace gdi {

GdiState::GdiState(Surface&& screenView) : screen(std::move(screenView)) {}

GdiState::~GdiState() = default;

} // namespace gdi
