#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// What a list row holds: the file's resolved path, its page count and its size as text.
struct FileRecord {
    QString path;
    int pages = 0;
    QString size_text;
};

// The answer of a check run: accepted files and one error line per refused path, in order.
struct CheckResult {
    QList<FileRecord> accepted;
    QStringList errors;
};

Q_DECLARE_METATYPE(FileRecord)
Q_DECLARE_METATYPE(CheckResult)
