#include "app/native_path.h"

#include <QFile>

std::string to_native(const QString& path) {
#ifdef _WIN32
    // The core takes UTF-8 on Windows, where qpdf opens files through _wfopen.
    return path.toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

QString from_native(const std::string& path) {
#ifdef _WIN32
    return QString::fromStdString(path);
#else
    return QFile::decodeName(QByteArray::fromStdString(path));
#endif
}
