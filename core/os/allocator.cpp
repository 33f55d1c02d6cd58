#include "core/os/allocator.h"

#include <cstdint>
#include <cstdlib> // defines __GLIBC__ on glibc systems

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace tandrel {

namespace {

#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)
// Grows the heap by its top pad now and asks the kernel to back that stretch with 2 MiB pages.
// A fault costs tens of microseconds on virtual machines, and qpdf's objects and stream
// buffers touch tens of megabytes of fresh heap; with huge pages that is one fault per 2 MiB
// instead of one per 4 KiB. Where huge pages are off or unavailable the advice is ignored.
void advise_huge_pages_for_heap() {
    constexpr std::uintptr_t HUGE_PAGE = 2u << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    // Freed at once; the trim threshold keeps the grown heap for later allocations.
    void* volatile grow = std::malloc(256 << 10);
    std::free(grow);
    const auto end = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    const std::uintptr_t first = (start + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    const std::uintptr_t last = end & ~(HUGE_PAGE - 1);
    if (start == static_cast<std::uintptr_t>(-1) || last <= first)
        return;
    ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}
#endif

} // namespace

void tune_allocator() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
    // Setting the above freezes glibc's mmap threshold at 128 KiB, and qpdf buffers every
    // stream it writes: each photo would get fresh pages from the kernel and fault them in.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // Merges run on a thread of their own; with one arena their objects come from the main
    // heap tuned here (and advised below) instead of a fresh per-thread heap.
    mallopt(M_ARENA_MAX, 1);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    advise_huge_pages_for_heap();
#endif
#endif
}

void release_free_memory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace tandrel
