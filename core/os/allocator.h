#pragma once

namespace tandrel {

// Keeps glibc from trimming and re-growing the heap, and from mapping fresh pages, around
// every stream qpdf writes (each one allocates and frees a zlib state and a buffer for its
// data). Halves the time of merging many forms. Call once at start-up.
void tune_allocator();

} // namespace tandrel
