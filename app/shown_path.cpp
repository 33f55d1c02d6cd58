/*
 * Changes the separators only; the file system is not consulted.
 */
#include "app/shown_path.h"

#include <QDir>

QString shown_path(const QString& path) {
    return QDir::toNativeSeparators(path);
}
