#include "render/quiet_failures.h"

// A crash ends the process with a signal, which the window sees; the desktop shows nothing.
void fail_without_dialogs() {}
