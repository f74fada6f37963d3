// Creates a dialog window and its controls from a parsed template.
#pragma once

#include "platform/os/private.h"

#include <cstddef>
#include <cstdint>

#include "platform/os/types.h"

namespace user {

struct DialogTemplate;

// The dialog window, hidden until WM_INITDIALOG has run (then shown when the
// template says so, or always for a modal dialog); 0 when the dialog or one
// of its controls cannot be made. A template read from the resource
// resourceName has the dialog-initialisation data of that name applied to
// its controls before WM_INITDIALOG.
HWND createDialogFromTemplate(HINSTANCE instance, const DialogTemplate& tmpl, HWND owner, DLGPROC proc, LPARAM param,
                              bool modal, LPCSTR resourceName = nullptr);

// The same from template bytes of a known length; 0 for a malformed template.
HWND createDialogFromBytes(HINSTANCE instance, const uint8_t* data, size_t size, HWND owner, DLGPROC proc, LPARAM param,
                           bool modal, LPCSTR resourceName = nullptr);

// The top-level window that owns a dialog made for parent.
HWND dialogOwnerFor(HWND parent);

} // namespace user
