#include "render/quiet_failures.h"

#include <windows.h>

// Without these, Windows Error Reporting shows "tandrel-render.exe has stopped working" when a
// page crashes poppler, and opening a file on an empty removable drive asks for a disk.
void fail_without_dialogs() {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
}
