#pragma once

#include <QString>
#include <QStringList>

// The application's style sheet, one rule per line.
extern const QStringList STYLE_RULES;
extern const QString STYLE;
