// The translations in translations/*.ts: complete, true to the texts of the code, built into
// the program, and the window in the longest of them shows its texts whole.
#include "app/file_row.h"
#include "app/fonts.h"
#include "app/properties_panel.h"
#include "app/style.h"
#include "app/translations.h"
#include "app/window.h"
#include "app_fixtures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// Parses each .ts file into a flat list of messages and holds that list against a fresh lupdate
// scan, the compiled translations in the resources and a live window. read_ts reads both the
// shipped files and the scan, and key() makes the two comparable as sets. The translators
// installed on the application are state the tests share: a test that needs a language removes the
// installed ones, calls install_translations and then builds its Window, in that order. ts_paths
// finds the files, so a new language is covered as soon as its file exists.
struct Message {
    QString context;
    QString source;
    bool numerus = false;
    QString type;      // "unfinished", "vanished", "obsolete" or empty
    QStringList forms; // the translation, or one text per plural form
};

// Both members stay empty when the file cannot be opened, which the first test reports as a
// missing language.
struct TsFile {
    QString language;
    QList<Message> messages;
};

// Flattens the nesting: the last name read is the context of every message after it, until the
// next name. Elements without a branch are passed over, so a translator comment does not become
// part of a message.
TsFile read_ts(const QString& path) {
    TsFile file;
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        return file;
    QXmlStreamReader xml(&input);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        // False means only that an element ended here, not that the document did. Leaving the loop
        // on it would lose everything after the first closed element that no branch reads.
        if (!xml.readNextStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"TS") {
            file.language = xml.attributes().value(QStringLiteral("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = Message{
                context, {}, xml.attributes().value(QStringLiteral("numerus")) == u"yes", {}, {}};
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"translation") {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            // A plural translation holds one child element per form, and readElementText treats
            // children as an error, so these are read one by one. The inner loop stops at the end
            // of the translation element.
            if (!message.numerus)
                message.forms.append(xml.readElementText());
            else
                while (xml.readNextStartElement())
                    message.forms.append(xml.readElementText());
            // The record is complete only here, since source comes before translation; a message
            // without a translation element is not listed.
            file.messages.append(message);
        }
    }
    return file;
}

// entryList gives bare file names, so the folder is put back in front. With no files the list is
// empty and a loop over it checks nothing; the first test's minimum count catches that.
QStringList ts_paths() {
    QStringList paths;
    for (const QString& name :
         QDir(QStringLiteral(TANDREL_TRANSLATIONS)).entryList({QStringLiteral("*.ts")}))
        paths.append(QStringLiteral(TANDREL_TRANSLATIONS "/") + name);
    return paths;
}

// The context is part of the key because the same source text may stand in two contexts with
// different translations, as in "Window|MERGE FILES".
QString key(const Message& message) {
    return message.context + QLatin1Char('|') + message.source;
}

// "page(s) %1 of %2" gives {%1, %2}. As a set it ignores order and repeats, so a translation may
// rearrange its words freely.
QSet<QString> placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
    QSet<QString> found;
    for (const auto& match : marker.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// The plural forms Qt asks of each language we translate into ("1 Datei", "2 Dateien").
int plural_form_count(const QString& language) {
    // The country does not matter here: "pt_BR" is looked up as "pt". A language not listed below
    // counts as having two forms, so one with another number needs its own line.
    const QString base = language.section(QLatin1Char('_'), 0, 0);
    if (base == u"pl" || base == u"ru")
        return 3;
    if (base == u"ja" || base == u"zh")
        return 1;
    return 2;
}

// A control of `window` by its accessible name, in the language installed.
template <typename Control> Control* named(const Window& window, const char* english) {
    // The name is translated at the moment of the call, so `english` must be the exact source text
    // in the Window context. The first match wins, and null means no such control.
    for (Control* control : window.findChildren<Control*>())
        if (control->accessibleName() == Window::tr(english))
            return control;
    return nullptr;
}

// A missing button reads as an empty string, so the comparisons fail with a message instead of
// crashing.
QString merge_text(const Window& window) {
    const auto* merge = named<QPushButton>(window, "Merge files");
    return merge ? merge->text() : QString();
}

// Reaches only translators that are children of the application object; a local one, such as
// `compiled` below, is left alone.
void remove_installed_translators() {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test function, even one that a failed check ended early, so no
    // language leaks into the next.
    void cleanup() { remove_installed_translators(); }
    void everyMessageIsTranslatedWithItsPlaceholders();
    void translationsHoldExactlyTheTextsOfTheCode();
    void eachTranslationIsBuiltInAndLoadsByLocale();
    void englishReadsInItsPluralForms();
    void windowShowsEveryTextWholeInEveryLanguage();
};

void TranslationsTest::everyMessageIsTranslatedWithItsPlaceholders() {
    const QStringList paths = ts_paths();
    QVERIFY(paths.size() >= 2);
    for (const QString& path : paths) {
        const TsFile ts = read_ts(path);
        QVERIFY2(!ts.language.isEmpty(), qPrintable(path));
        QVERIFY2(!ts.messages.isEmpty(), qPrintable(path));
        for (const Message& message : ts.messages) {
            const QString where = path + QStringLiteral(": ") + key(message);
            // An empty type marks a finished translation; "unfinished" or "vanished" fails here
            // and is named in the message.
            QVERIFY2(message.type.isEmpty(),
                     qPrintable(where + QStringLiteral(" is ") + message.type));
            QCOMPARE(message.forms.size(), message.numerus ? plural_form_count(ts.language) : 1);
            for (const QString& form : message.forms) {
                // The check runs one way: a form may add markers but not lose one. A singular form
                // that spells out "one file" fails if the source has %n.
                QVERIFY2(!form.trimmed().isEmpty(), qPrintable(where));
                // Every number and name the code fills in has its place in the translation.
                QVERIFY2(placeholders(form).contains(placeholders(message.source)),
                         qPrintable(where + QStringLiteral(" -> ") + form));
            }
        }
    }
}

void TranslationsTest::translationsHoldExactlyTheTextsOfTheCode() {
    // lupdate reads the texts from the code as it does for the translators.
    TempFolder temp;
    const QString scanned = QDir(qpath(temp.path())).filePath(QStringLiteral("code.ts"));
    QProcess lupdate;
    // The scan goes to a new file in the temporary folder, so the shipped translations are not
    // rewritten.
    lupdate.start(QStringLiteral(TANDREL_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-I"), QStringLiteral(TANDREL_SOURCE),
                   QStringLiteral(TANDREL_SOURCE "/app"), QStringLiteral("-ts"), scanned});
    QVERIFY(lupdate.waitForFinished(-1));
    QCOMPARE(lupdate.exitCode(), 0);
    QSet<QString> code;
    QSet<QString> code_plurals;
    for (const Message& message : read_ts(scanned).messages) {
        code.insert(key(message));
        if (message.numerus)
            code_plurals.insert(key(message));
    }
    // Two known texts prove that the scan found something and that plurals were recognised; an
    // empty scan would otherwise make the English comparison meaningless.
    QVERIFY(code.contains(QStringLiteral("Window|MERGE FILES")));
    QVERIFY(code_plurals.contains(QStringLiteral("FileRow|page(s) %1 of %2")));

    for (const QString& path : ts_paths()) {
        const TsFile ts = read_ts(path);
        QSet<QString> translated;
        for (const Message& message : ts.messages)
            translated.insert(key(message));
        // English is the source text and needs only its plural forms.
        const QSet<QString>& expected = ts.language == u"en" ? code_plurals : code;
        // subtract changes the set it is called on, so both differences work on copies; `expected`
        // refers to a set the next language needs too. With code {A, B} and translated {B, C}, A
        // is missing and C is stale.
        const QStringList missing = QSet<QString>(expected).subtract(translated).values();
        const QStringList stale = QSet<QString>(translated).subtract(expected).values();
        QVERIFY2(missing.isEmpty(),
                 qPrintable(path + QStringLiteral(" lacks: ") + missing.join(u'\n')));
        QVERIFY2(stale.isEmpty(),
                 qPrintable(path + QStringLiteral(" keeps: ") + stale.join(u'\n')));
    }
}

void TranslationsTest::eachTranslationIsBuiltInAndLoadsByLocale() {
    for (const QString& path : ts_paths()) {
        const TsFile ts = read_ts(path);
        QTranslator compiled;
        QVERIFY2(compiled.load(QStringLiteral(":/i18n/tandrel_") + ts.language), qPrintable(path));
        for (const Message& message : ts.messages) {
            // The number 1 selects the first form in these languages, and -1 means no number.
            // QTranslator leaves %n unfilled, so the result can be compared with the text as the
            // .ts file has it.
            const QString shown =
                compiled.translate(message.context.toUtf8(), message.source.toUtf8(), nullptr,
                                   message.numerus ? 1 : -1);
            QCOMPARE(shown, message.forms.first());
        }
        // The English file holds plural forms only, so it has no entry for the button's text.
        if (ts.language == u"en")
            continue;
        // The user's language chooses it: the window's texts read in it.
        remove_installed_translators();
        install_translations(QLocale(ts.language));
        TempFolder temp;
        auto settings = ini_settings(temp);
        Window window(settings.get());
        QCOMPARE(merge_text(window), compiled.translate("Window", "MERGE FILES"));
        // Rules out a translation that merely repeats the English, which the comparison above
        // would accept.
        QVERIFY(merge_text(window) != QStringLiteral("MERGE FILES"));
        // "1-3" chooses three pages, so the plural form is the one for 3, not for the total of 9;
        // the hyphen is shown as an en dash.
        QCOMPARE(page_choice_text(QStringLiteral("1-3"), 9),
                 compiled.translate("FileRow", "page(s) %1 of %2", nullptr, 3)
                     .arg(QStringLiteral("1\u20133"))
                     .arg(9));
    }
}

void TranslationsTest::englishReadsInItsPluralForms() {
    // Where the user's language has no translation, as in CI's C locale, the text is English.
    for (const char* locale : {"C", "en_US", "sv_SE"}) {
        remove_installed_translators();
        install_translations(QLocale(QString::fromLatin1(locale)));
        const struct {
            int n;
            const char* reads;
        } cases[] = {{0, "Remove 0 files"}, {1, "Remove 1 file"}, {3, "Remove 3 files"}};
        // Zero takes the plural in English, so 0 and 3 share a form and only 1 differs.
        for (const auto& c : cases)
            QCOMPARE(Window::tr("Remove %n file(s)", nullptr, c.n), QString::fromUtf8(c.reads));
        TempFolder temp;
        auto settings = ini_settings(temp);
        Window window(settings.get());
        QCOMPARE(merge_text(window), QStringLiteral("MERGE FILES"));
    }
}

// In every language (German's texts are the longest, French's row labels too), with the
// document properties open.
void TranslationsTest::windowShowsEveryTextWholeInEveryLanguage() {
    // Dressed as the program dresses it: the style sheet's fonts are larger than the style's.
    install_font_substitutes();
    QApplication::setStyle(QStringLiteral("Fusion"));
    qApp->setStyleSheet(STYLE);
    // A failed check returns from the function at once; the guard takes the style sheet off on
    // that path too.
    const auto undress = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    for (const QString& path : ts_paths()) {
        const QString language = read_ts(path).language;
        if (language == u"en")
            continue;
        remove_installed_translators();
        install_translations(QLocale(language));
        TempFolder temp;
        auto settings = ini_settings(temp);
        Window window(settings.get());
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.add_paths({make_pdf(temp, "a.pdf"), make_pdf(temp, "b.pdf", "B", 3)});
        QVERIFY(wait_idle(window));
        window.properties_panel()->set_open(true);
        // The longest count line: a blank page after a.pdf.
        named<QCheckBox>(window, "Double-sided printing")->setChecked(true);
        QTest::qWait(50); // the layout settles on the new rows
        QVERIFY(named<QPushButton>(window, "Add PDFs"));
        if (language == u"de")
            QCOMPARE(named<QPushButton>(window, "Add PDFs")->text(),
                     QStringLiteral("+  PDFs hinzuf\u00fcgen"));

        // frameGeometry includes the title bar and borders, so the whole window has to fit the
        // screen, not just its contents.
        QVERIFY(window.screen()->availableGeometry().contains(window.frameGeometry()));
        // The cards fit the window's width: no text hides behind a sideways scroll.
        auto* scroller = window.findChild<QScrollArea*>();
        QVERIFY(scroller);
        QVERIFY2(!scroller->horizontalScrollBar()->isVisible(), qPrintable(language));
        int checked = 0;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            auto* button = qobject_cast<QAbstractButton*>(widget);
            auto* label = qobject_cast<QLabel*>(widget);
            // A label that wraps may be narrower than its size hint and still show everything, so
            // only single-line ones are measured. The status label is left out, found by its
            // description in the installed language.
            if (!button && !(label && !label->wordWrap() &&
                             label->accessibleDescription() != Window::tr("Status")))
                continue;
            const QString text = button ? button->text() : label->text();
            // For a single line the size hint is the width the whole text needs; anything narrower
            // cuts it off.
            QVERIFY2(widget->width() >= widget->sizeHint().width(),
                     qPrintable(QStringLiteral("%1: %2: %3 < %4")
                                    .arg(language, text)
                                    .arg(widget->width())
                                    .arg(widget->sizeHint().width())));
            ++checked;
        }
        // Keeps the loop from passing because it skipped nearly everything.
        QVERIFY(checked >= 15);
    }
}

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
