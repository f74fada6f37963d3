// Which of the platform's virtual keys an SDL key is.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace host {

// 0 for keys the platform has no code for. The keypad's digit keys are
// VK_NUMPAD0.. with Num Lock on and the cursor keys they carry without it.
uint16_t virtualKeyFor(const SDL_Keysym& key, bool numLockOn);

} // namespace host
