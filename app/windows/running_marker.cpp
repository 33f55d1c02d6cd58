#include "app/running_marker.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// A named mutex, in the session's namespace: the per-user installer runs in the user's session.
// Windows closes the handle when the process ends, however it ends.
void hold_running_marker() {
    CreateMutexW(nullptr, FALSE, RUNNING_MARKER_NAME);
}
