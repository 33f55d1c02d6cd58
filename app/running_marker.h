#pragma once

// The name by which the installer and the uninstaller find a running Tandrel, so that they can
// ask the user to close it instead of failing on files in use (windows/tandrel.nsi).
inline constexpr wchar_t RUNNING_MARKER_NAME[] = L"Tandrel.Running";

// Marks the process as a running Tandrel until it ends. Each system's form is in
// posix/running_marker.cpp and windows/running_marker.cpp.
void hold_running_marker();
