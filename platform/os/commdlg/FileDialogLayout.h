// The file dialogs' own template, for callers without one of theirs.
#pragma once

#include "platform/os/private.h"

#include "platform/os/user/internal.h"

#include <string>

namespace commdlg {

// The name with the file list below it on the left, the directory shown
// and the directory list in the middle, the types and the drives along the
// bottom, OK, Cancel, Help and Read Only on the right.
user::DialogTemplate fileDialogTemplate(bool openDialog, const std::string& caption);

} // namespace commdlg
