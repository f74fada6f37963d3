// Dialog-initialisation data (RT_DLGINIT, 240): the messages a dialog's
// controls get when it is made, such as the lines of a combo box. The
// dialog manager applies the data of a template's own id as it makes a
// dialog from a resource; the class library's ExecuteDlgInit reaches the
// same reader through user::applyDialogInitData (api/dialogs.h).
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace user {

struct DialogInitRecord {
    WORD control;
    WORD message;
    // The record's data and one 0 byte more, so that a text sent from it
    // ends inside the copy whatever the data holds.
    std::vector<uint8_t> data;
};

// The records up to the one with control id 0. False, with no records,
// when a record or its data runs past the end or the end record is missing.
bool readDialogInit(const uint8_t* data, size_t size, std::vector<DialogInitRecord>& records);

// Sends each record's message to the dialog's control with that id (the
// one made last when several bear it), lParam a pointer token to the data
// (0 for a record without data), wParam 0. False when the data is
// malformed (nothing is sent) or a control refused an LB_ADDSTRING or
// CB_ADDSTRING record (the other records are sent).
bool applyDialogInit(HWND dialog, const uint8_t* data, size_t size);

// The data of the dialog's resource name in the module, if it has any;
// true when there is none.
bool applyDialogInitResource(HWND dialog, HINSTANCE instance, LPCSTR name);

} // namespace user
