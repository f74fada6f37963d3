#include "platform/os/gdi/objects/GdiObject.h"

#include "platform/os/gdi/startup/GdiState.h"

namespace gdi {

namespace {

bool isGraphicsKind(kernel::HandleKind kind) {
    using K = kernel::HandleKind;
    return kind == K::Pen || kind == K::Brush || kind == K::Font || kind == K::Bitmap || kind == K::Region ||
           kind == K::Palette || kind == K::Icon || kind == K::Cursor;
}

} // namespace

GdiObject::~GdiObject() {
    if (handle_)
        kernel::freeHandle(handle_, kind_);
}

HANDLE registerObject(std::unique_ptr<GdiObject> object, bool stock) {
    if (!isStarted())
        return 0;
    HANDLE handle = kernel::allocHandle(object->kind(), object.get());
    if (handle == 0)
        return 0;
    object->handle_ = handle;
    object->stock_ = stock;
    if (stock)
        kernel::setSystemHandle(handle);
    // When memory runs out in the insertion, the object goes with whoever
    // holds it at that moment, and its destructor frees the handle: none is
    // left naming it.
    GdiObject* key = object.get();
    gdiState().objects.emplace(key, std::move(object));
    return handle;
}

void destroyObject(GdiObject* object) {
    if (object)
        gdiState().objects.erase(object);
}

GdiObject* anyObject(HANDLE handle) {
    kernel::HandleKind kind = kernel::handleKind(handle);
    if (!isGraphicsKind(kind))
        return nullptr;
    return static_cast<GdiObject*>(kernel::handleObject(handle, kind));
}

} // namespace gdi
