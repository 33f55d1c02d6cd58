#pragma once

namespace tandrel {

// Keeps glibc from trimming and re-growing the heap, and from mapping fresh pages, around
// every stream qpdf writes (each one allocates and frees a zlib state and a buffer for its
// data). Halves the time of merging many forms. Call once at start-up.
void tune_allocator();

// Hands the heap's free memory back to the system. The tuning above keeps what a merge
// freed for the next allocation, which is right for a program that ends after one merge;
// a long-lived window calls this after each run, or it would hold on to tens of
// megabytes until it closes.
void release_free_memory();

} // namespace tandrel
