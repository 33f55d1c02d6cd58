/*
 * Returns the first candidate that is an existing directory, or else the home folder, which is not
 * checked, in each case with native separators.
 */
#include "app/save_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString default_save_folder() {
    const QString home = QDir::homePath();
    const QString candidates[] = {
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QDir(home).filePath(QStringLiteral("Documents")),
    };
    for (const QString& candidate : candidates) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir())
            return QDir::toNativeSeparators(candidate);
    }
    return QDir::toNativeSeparators(home);
}
