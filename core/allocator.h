#pragma once

namespace tandrel {

// Keeps glibc from trimming and re-growing the heap around every compressed stream qpdf
// writes (each one allocates and frees a large zlib state). Halves the time of merging
// many forms. Call once at start-up.
void tune_allocator();

} // namespace tandrel
