#pragma once

#include <QList>
#include <QString>

class QDialog;
class QWidget;

inline const QString APP_VERSION = QStringLiteral(TANDREL_VERSION);
inline const QString YOUTUBE_URL = QStringLiteral("https://www.youtube.com/@VantroSolmek");
inline const QString MAKER_EMAIL = QStringLiteral("requests@vantrosolmek.com");

// A library Tandrel is built with, and the licence it comes under (SPDX names).
struct LibraryLicence {
    QString name;
    QString licence;
};

// Tandrel's own licence, as the About dialog and the packages state it.
inline const QString TANDREL_LICENCE = QStringLiteral("GPL-3.0-or-later");

// The libraries linked into the programs, or (poppler) into the page renderer they start.
QList<LibraryLicence> library_licences();

// Builds the About dialog with `parent` as owner; the caller opens it.
QDialog* build_about_dialog(QWidget* parent);
