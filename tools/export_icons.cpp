// Writes the window icon as PNG files for the desktop's icon theme, from the same drawing
// the program paints at run time.
// Usage: export-icons FOLDER NAME   -> FOLDER/<size>x<size>/apps/NAME.png
#include "app/app_icon.h"

#include <QDir>
#include <QGuiApplication>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 3)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        if (!QDir().mkpath(dir) || !app_icon_pixmap(size).save(dir + "/" + name + ".png"))
            return 1;
    }
    return 0;
}
