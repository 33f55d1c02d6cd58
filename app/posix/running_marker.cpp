#include "app/running_marker.h"

// Package managers here replace the files of a running program without harm (the old files
// stay readable until it ends), so nothing needs to find it.
void hold_running_marker() {}
