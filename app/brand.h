#pragma once

#include <QString>

class QDialog;
class QWidget;

inline const QString APP_VERSION = QStringLiteral(TANDREL_VERSION);
inline const QString YOUTUBE_URL = QStringLiteral("https://www.youtube.com/@VantroSolmek");
inline const QString MAKER_EMAIL = QStringLiteral("requests@vantrosolmek.com");

// Builds the About dialog with `parent` as owner; the caller opens it.
QDialog* build_about_dialog(QWidget* parent);
