#include "app/desktop_handler.h"

// Windows opens through ShellExecute, which reports a missing program itself: Qt's openUrl
// returns false then.
bool desktop_has_handler(const QString&) {
    return true;
}
