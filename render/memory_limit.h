#pragma once

#include <cstdint>

// Caps how much memory this process may take, so that a page that asks poppler for more
// (a huge image, a bomb of a stream) makes the allocation fail here, in the renderer, instead
// of pushing the desktop into swap. One file per platform.
void limit_memory(std::uint64_t bytes);
