#include "platform/host/Host.h"

#include "platform/host/headless/HeadlessHost.h"

#include <memory>

namespace host {

namespace {

Host* currentHost = nullptr;

// Code that runs without a host set up (a unit test of a graphics routine,
// say) gets a plain headless screen rather than a crash.
Host& fallbackHost() {
    static HeadlessHost fallback;
    return fallback;
}

} // namespace

Host& current() { return currentHost ? *currentHost : fallbackHost(); }

void setCurrent(Host* host) { currentHost = host; }

} // namespace host
