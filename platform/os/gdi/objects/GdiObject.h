// The base of every object a graphics handle names: pens, brushes, fonts,
// bitmaps, regions, palettes, icons and cursors.
//
// Objects live in the kernel's handle tables under their kind; the graphics
// layer's state owns them and frees whatever is left at shutdown. A device context's
// current and saved states count as selections, so an object in use can
// never be deleted under a DC.
#pragma once

#include "platform/os/private.h"

#include "platform/os/kernel/internal.h"

#include <memory>

namespace gdi {

class GdiObject {
public:
    explicit GdiObject(kernel::HandleKind kind) : kind_(kind) {}
    // Frees the handle, when the object has one.
    virtual ~GdiObject();
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    kernel::HandleKind kind() const { return kind_; }
    HANDLE handle() const { return handle_; }
    bool isStock() const { return stock_; }
    bool isSelected() const { return selections_ > 0; }
    void addSelection() { ++selections_; }
    void removeSelection() {
        if (selections_ > 0)
            --selections_;
    }

private:
    friend HANDLE registerObject(std::unique_ptr<GdiObject> object, bool stock);
    kernel::HandleKind kind_;
    HANDLE handle_ = 0;
    bool stock_ = false;
    int selections_ = 0;
};

// Gives the object a handle of its kind and keeps it in the layer's state;
// 0 (and the object freed) when the handle space is full or the layer is not
// started. Stock objects are marked as the system's, so the leak report
// leaves them out.
HANDLE registerObject(std::unique_ptr<GdiObject> object, bool stock = false);
// Frees the object and its handle.
void destroyObject(GdiObject* object);

// The object of any graphics kind a handle names, or nullptr.
GdiObject* anyObject(HANDLE handle);

template <class T> T* lookup(HANDLE handle) { return kernel::handleObjectAs<T>(handle, T::Kind); }

} // namespace gdi
