#include "app/plural_forms.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cstring>

namespace {

// English has one form for 1 and one for every other count. Ours rather than a compiled .qm:
// the builds (Linux and the Windows cross build) have no translation tools to make one.
class EnglishPluralForms : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char*, const char* source, const char*, int n) const override {
        if (n < 0 || !source || !std::strstr(source, "(s)"))
            return {};
        QString text = QString::fromUtf8(source);
        text.replace(QStringLiteral("(s)"), n == 1 ? QString() : QStringLiteral("s"));
        return text;
    }

    bool isEmpty() const override { return false; }
};

} // namespace

void install_plural_forms() {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || application->findChild<EnglishPluralForms*>())
        return;
    QCoreApplication::installTranslator(new EnglishPluralForms(application));
}
