#include "render/binary_stdio.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

// The C runtime opens both in text mode, which turns "\n" into "\r\n" on the way out and stops
// reading at a 0x1A byte on the way in.
void use_binary_stdio() {
    (void)_setmode(_fileno(stdin), _O_BINARY);
    (void)_setmode(_fileno(stdout), _O_BINARY);
}
