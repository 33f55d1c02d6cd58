#include "app_fixtures.h"

#include "app/file_list.h"
#include "app/window.h"
#include "pdf_fixtures.h"

#include <QFile>
#include <QTest>

std::unique_ptr<QSettings> ini_settings(const TempFolder& folder) {
    return std::make_unique<QSettings>(QString::fromStdString(folder.file("settings.ini")),
                                       QSettings::IniFormat);
}

bool wait_idle(Window& window, int timeout_ms) {
    return QTest::qWaitFor([&] { return window.worker.isNull(); }, timeout_ms);
}

QString make_pdf(const TempFolder& folder, const QString& name, const QString& label, int pages) {
    const std::string path = folder.file(QFile::encodeName(name).toStdString());
    fixtures::write_pdf(path, {.label = label.toStdString(), .pages = pages});
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString qpath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QStringList row_texts(const Window& window) {
    QStringList texts;
    for (int row = 0; row < window.files->count(); ++row)
        texts.append(window.files->item(row)->text());
    return texts;
}
