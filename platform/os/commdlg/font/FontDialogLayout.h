// The font dialog's own template.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/dialogtemplate.h"

namespace commdlg {

// Apply and Help are shown only when asked for.
user::DialogTemplate fontDialogTemplate(bool withApply, bool withHelp);

// The text the sample shows in the chosen font.
constexpr const char* kFontSampleText = "AaBbYyZz";

} // namespace commdlg
