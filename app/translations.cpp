#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The compiled translations are built into the program as resources, so the Windows program
// needs no files beside it.
const QString TRANSLATIONS = QStringLiteral(":/i18n");

// Installs the translation found for `locale` under `name` once; later ones take precedence.
void install_once(const QString& object_name, const QLocale& locale, const QString& name,
                  const QString& folder) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || application->findChild<QTranslator*>(object_name))
        return;
    auto* translator = new QTranslator(application);
    translator->setObjectName(object_name);
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void install_english_plural_forms() {
    install_once(QStringLiteral("tandrel_en"), QLocale(QLocale::English), QStringLiteral("tandrel"),
                 TRANSLATIONS);
}

void install_translations(const QLocale& locale) {
    install_english_plural_forms();
    install_once(QStringLiteral("qtbase_") + locale.name(), locale, QStringLiteral("qtbase"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    install_once(QStringLiteral("tandrel_") + locale.name(), locale, QStringLiteral("tandrel"),
                 TRANSLATIONS);
}
