#include "core/allocator.h"

#include <cstdlib> // defines __GLIBC__ on glibc systems

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tandrel {

void tune_allocator() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
    // Setting the above freezes glibc's mmap threshold at 128 KiB, and qpdf buffers every
    // stream it writes: each photo would get fresh pages from the kernel and fault them in.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

} // namespace tandrel
