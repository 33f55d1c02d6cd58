#include "app/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void install_font_substitutes() {
    QStringList fallbacks = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                             QStringLiteral("DejaVu Sans")};
#ifdef _WIN32
    // Windows ships both families; where one is missing all the same (Wine, a stripped-down
    // installation), Tahoma is there, close to Segoe UI's width, before Qt's own choice.
    fallbacks.append(QStringLiteral("Tahoma"));
#endif
    for (const QString& family : {QStringLiteral("Segoe UI"), QStringLiteral("Arial")}) {
        if (!QFontDatabase::hasFamily(family))
            QFont::insertSubstitutions(family, fallbacks);
    }
}
