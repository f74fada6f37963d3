// The about box of a dialog-based program, opened from the main dialog's
// system menu, whose last item it is.
#pragma once

#include <string>

namespace programtest {

// Alt+Space, Up and Enter open the about box, which shows `recipe`; Escape
// closes it and leaves the main dialog, titled `title`, enabled; Escape
// then ends the program cleanly.
void expectSystemMenuOpensTheAboutBox(const std::string& program, const std::string& title, const std::string& recipe);

} // namespace programtest
