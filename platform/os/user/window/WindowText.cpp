/*
 * Fetches a window's text into a string and finds the mnemonic character of a label; the two
 * functions share no state.
 */
#include "platform/os/user/window/WindowText.h"

#include "platform/os/windows.h"

#include <algorithm>
#include <cctype>

namespace user {

std::string windowText(HWND hwnd) {
    INT length = GetWindowTextLength(hwnd);
    if (length <= 0)
        return {};
    // WM_GETTEXT itself: GetWindowText's signed count would cut the last
    // character of the longest texts.
    std::string text(size_t(length) + 1, '\0');
    LRESULT got = SendMessage(hwnd, WM_GETTEXT, WPARAM(text.size()), paramFromPointer(text.data()));
    // Cuts off the terminator's place, and bounds the reply by the length asked for earlier.
    text.resize(size_t(std::clamp<LRESULT>(got, 0, length)));
    return text;
}

char mnemonicOf(const std::string& label) {
    for (size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] == '&') {
            if (label[i + 1] != '&')
                return char(std::toupper(static_cast<unsigned char>(label[i + 1])));
            // Steps over the pair, so "A&&B&c" gives 'C', not 'B'.
            ++i;
        }
    }
    return 0;
}

} // namespace user
