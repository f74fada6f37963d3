/*
 * Holds the handle from the first successful make(), flags it as the system's, and lifts that flag
 * before deleting the object.
 */
#include "platform/os/user/look/KeptObject.h"

#include "platform/os/kernel/internal.h"
#include "platform/os/windows.h"

namespace user {

KeptObject::~KeptObject() {
    if (!object_)
        return;
    kernel::setSystemHandle(object_, false);
    DeleteObject(object_);
}

HGDIOBJ KeptObject::get(HGDIOBJ (*make)()) {
    if (!object_ && (object_ = make()))
        kernel::setSystemHandle(object_);
    return object_;
}

} // namespace user
