#pragma once

#include <QString>

// Whether the desktop has a program that opens `path`, a file or a folder. Where it cannot
// tell, it answers yes and leaves the answer to the attempt to open it.
bool desktop_has_handler(const QString& path);
