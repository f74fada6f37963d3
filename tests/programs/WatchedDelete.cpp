#include "tests/programs/WatchedDelete.h"

#if defined(__SANITIZE_ADDRESS__)

// The address sanitizer keeps the allocator and poisons every freed block
// for a while: a watched block that is poisoned has been freed.
#include <sanitizer/asan_interface.h>

namespace {

const void* watched = nullptr;

} // namespace

namespace programtest {

void watchBlock(const void* p) { watched = p; }

bool watchedBlockFreed() { return watched && __asan_address_is_poisoned(watched); }

} // namespace programtest

#else

#include <cstdlib>
#include <new>

namespace {

const void* watched = nullptr;
bool watchedFreed = false;

void noteFreed(const void* p) {
    if (p && p == watched)
        watchedFreed = true;
}

} // namespace

namespace programtest {

void watchBlock(const void* p) {
    watched = p;
    watchedFreed = false;
}

bool watchedBlockFreed() { return watchedFreed; }

} // namespace programtest

void* operator new(std::size_t size) {
    for (;;) {
        if (void* p = std::malloc(size ? size : 1))
            return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

void operator delete(void* p) noexcept {
    noteFreed(p);
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    noteFreed(p);
    std::free(p);
}

#endif
