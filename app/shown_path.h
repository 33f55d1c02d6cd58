#pragma once

#include <QString>

// A path as the user reads it: with the platform's own separators (backslashes on Windows),
// whatever form Qt built it in (QFileInfo gives forward slashes everywhere).
QString shown_path(const QString& path);
