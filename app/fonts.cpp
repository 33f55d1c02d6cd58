#include "app/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void install_font_substitutes() {
    const QStringList fallbacks = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                   QStringLiteral("DejaVu Sans")};
    for (const QString& family : {QStringLiteral("Segoe UI"), QStringLiteral("Arial")}) {
        if (!QFontDatabase::hasFamily(family))
            QFont::insertSubstitutions(family, fallbacks);
    }
}
