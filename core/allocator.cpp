#include "core/allocator.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tandrel {

void tune_allocator() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
#endif
}

} // namespace tandrel
