#include "platform/os/gdi/objects/GdiObject.h"

#include <unordered_set>

namespace gdi {

namespace {

std::unordered_set<GdiObject*>& liveObjects() {
    static std::unordered_set<GdiObject*> objects;
    return objects;
}

bool isGraphicsKind(kernel::HandleKind kind) {
    using K = kernel::HandleKind;
    return kind == K::Pen || kind == K::Brush || kind == K::Font || kind == K::Bitmap || kind == K::Region ||
           kind == K::Palette || kind == K::Icon || kind == K::Cursor;
}

} // namespace

HANDLE registerObject(std::unique_ptr<GdiObject> object, bool stock) {
    HANDLE handle = kernel::allocHandle(object->kind(), object.get());
    if (handle == 0)
        return 0;
    // Let go only once recorded: when memory runs out in the insertion,
    // the object goes with its unique_ptr and no handle is left naming it.
    try {
        liveObjects().insert(object.get());
    } catch (...) {
        kernel::freeHandle(handle, object->kind());
        throw;
    }
    object->handle_ = handle;
    object->stock_ = stock;
    if (stock)
        kernel::setSystemHandle(handle);
    object.release(); // the set of live objects owns it now
    return handle;
}

void destroyObject(GdiObject* object) {
    if (!object)
        return;
    kernel::freeHandle(object->handle(), object->kind());
    liveObjects().erase(object);
    delete object;
}

void destroyAllObjects() {
    auto objects = std::move(liveObjects());
    liveObjects().clear();
    for (GdiObject* object : objects) {
        kernel::freeHandle(object->handle(), object->kind());
        delete object;
    }
}

GdiObject* anyObject(HANDLE handle) {
    kernel::HandleKind kind = kernel::handleKind(handle);
    if (!isGraphicsKind(kind))
        return nullptr;
    return static_cast<GdiObject*>(kernel::handleObject(handle, kind));
}

} // namespace gdi
