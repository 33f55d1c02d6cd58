#pragma once

#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// What a list row holds: the file's resolved path, its page count and its size as text. The
// window's own copy of the engine's tandrel::FileRecord, in Qt's types, so that a row carries
// it as item data; the engine's stays in its namespace and is only met in the worker.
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

// A row dragged within the list travels as drag data, which Qt can only build from values it
// knows how to stream.
inline QDataStream& operator<<(QDataStream& out, const FileRecord& record) {
    return out << record.path << record.pages << record.size_text;
}

inline QDataStream& operator>>(QDataStream& in, FileRecord& record) {
    return in >> record.path >> record.pages >> record.size_text;
}

Q_DECLARE_METATYPE(FileRecord)
Q_DECLARE_METATYPE(CheckResult)
