#include "render/binary_stdio.h"

// POSIX streams never translate what passes through them.
void use_binary_stdio() {}
