/*
 * Turns a block of packed records into messages for a dialog's controls. The whole block is parsed
 * into copies before the first message goes out, so what the handlers do cannot disturb the
 * records still to come. The resource form only finds the bytes, then takes the same path as the
 * form given a pointer and a size.
 */
#include "platform/os/user/dialog/DialogInit.h"

#include "platform/os/kernel/internal.h"
#include "platform/os/user/dialog/ByteReader.h"
#include "platform/os/windows.h"

namespace user {

namespace {

// The last of the dialog's children with the id: a program that adds
// controls to a dialog after its template's (the controls of a subdialog)
// means its own.
HWND newestControl(HWND dialog, WORD id) {
    // The walk goes on past a match, so a child later in the sibling order replaces an earlier
    // one.
    HWND found = 0;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (GetWindowWord(child, GWW_ID) == id)
            found = child;
    return found;
}

bool isAddString(WORD message) { return message == LB_ADDSTRING || message == CB_ADDSTRING; }

} // namespace

bool readDialogInit(const uint8_t* data, size_t size, std::vector<DialogInitRecord>& records) {
    records.clear();
    if (!data)
        return false;
    ByteReader reader(data, size);
    for (;;) {
        WORD control = reader.word();
        if (!reader.ok())
            break;
        // Bytes after the end mark are not looked at.
        if (control == 0)
            return true;
        WORD message = reader.word();
        DWORD length = reader.dword();
        // The length is tested before the copy, because the assign below reads straight from data
        // and not through the reader.
        if (!reader.ok() || length > reader.remaining())
            break;
        DialogInitRecord record{control, message, {}};
        record.data.assign(data + reader.offset(), data + reader.offset() + length);
        record.data.push_back(0);
        reader.skip(length);
        records.push_back(std::move(record));
    }
    records.clear();
    return false;
}

bool applyDialogInit(HWND dialog, const uint8_t* data, size_t size) {
    std::vector<DialogInitRecord> records;
    if (!readDialogInit(data, size, records))
        return false;
    bool allTaken = true;
    for (const DialogInitRecord& record : records) {
        // A handler may destroy the dialog, so the handle is tested again before each record.
        if (!IsWindow(dialog))
            return false;
        HWND control = newestControl(dialog, record.control);
        if (!control)
            continue;
        // The size counts the added 0 byte: a record of length 0 has size 1 here and sends 0.
        LPARAM param = record.data.size() > 1 ? paramFromPointer(record.data.data()) : 0;
        LRESULT r = SendMessage(control, record.message, 0, param);
        if (isAddString(record.message) && (r == LB_ERR || r == LB_ERRSPACE))
            allTaken = false;
    }
    return allTaken;
}

bool applyDialogInitResource(HWND dialog, HINSTANCE instance, LPCSTR name) {
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    if (!name || !kernel::resourceBytes(instance, name, RT_DLGINIT, data, size))
        return true;
    return applyDialogInit(dialog, data, size);
}

} // namespace user

BOOL user::applyDialogInitData(HWND hwndDlg, const void* data, DWORD size) {
    return applyDialogInit(hwndDlg, static_cast<const uint8_t*>(data), size) ? TRUE : FALSE;
}
