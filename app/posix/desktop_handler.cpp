#include "app/desktop_handler.h"

#include <QFileInfo>
#include <QProcess>

bool desktop_has_handler(const QString& path) {
    // Qt hands the path to xdg-open, which it counts as opened once started; xdg-open then
    // finds no program and gives up unseen. xdg-mime names the program it would take. The
    // files opened here are merged PDFs, so their type is known without a look inside.
    const QString type = QFileInfo(path).isDir() ? QStringLiteral("inode/directory")
                                                 : QStringLiteral("application/pdf");
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit ||
        query.exitCode() != 0) {
        query.kill();
        query.waitForFinished(1000);
        return true; // no xdg-mime, or it could not tell
    }
    return !query.readAllStandardOutput().trimmed().isEmpty();
}
