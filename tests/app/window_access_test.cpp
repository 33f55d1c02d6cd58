// The window without a mouse and without sight: where the keyboard is at start and after a
// run, the list's context menu from the keyboard, names that voice control can say, and the
// status line read out whenever it speaks.
#include "app/file_list.h"
#include "app/success_dialog.h"
#include "app/window.h"
#include "app_fixtures.h"
#include "modal_driver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// The words a control shows, as a voice command would say them: without the arrows and the
// plus sign that decorate them, in one case.
QString said(QString shown) {
    shown.remove(QChar(0x2191)).remove(QChar(0x2193)).remove(QLatin1Char('+'));
    return shown.simplified().toLower();
}

void show_active(Window& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

class WindowAccessTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theKeyboardStartsOnAddAndReturnsAfterARun();
    void shiftF10OpensTheListMenuAsTheMenuKeyDoes();
    void everyNameHoldsTheWordsOnScreen();
    void theStatusLineIsReadOutEveryTime();
};

void WindowAccessTest::theKeyboardStartsOnAddAndReturnsAfterARun() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    settings->setValue("folder", qpath(temp.path()));
    Window window(settings.get());
    show_active(window);
    // An empty window: the first thing to do is to add PDFs.
    QCOMPARE(QApplication::focusWidget(), ui(window).add);

    ModalDriver driver;
    window.add_paths({make_pdf(temp, "a.pdf"), make_pdf(temp, "b.pdf")});
    QVERIFY(wait_idle(window));
    QCOMPARE(QApplication::focusWidget(), ui(window).files);

    // A merge started from each place the keyboard can start one: it comes back there, not to
    // About, also once the completion dialog has closed.
    const struct {
        const char* from;
        QWidget* focus;
        std::function<void()> start;
    } cases[] = {
        {"merge button", ui(window).merge,
         [&] { QTest::keyClick(ui(window).merge, Qt::Key_Space); }},
        {"filename", ui(window).filename,
         [&] { QTest::keyClick(ui(window).filename, Qt::Key_Return); }},
    };
    for (const auto& [from, focus, start] : cases) {
        focus->setFocus(Qt::TabFocusReason);
        start();
        QVERIFY2(window.current_run() != nullptr, from);
        QVERIFY(wait_idle(window));
        QVERIFY(success_dialog(window) && success_dialog(window)->isVisible());
        QTest::keyClick(success_dialog(window), Qt::Key_Escape);
        QTRY_VERIFY(!success_dialog(window)->isVisible());
        QTRY_COMPARE(window.focusWidget(), focus);
        // And Return there does not open About.
        QVERIFY2(!about_dialog(window), from);
    }
    QVERIFY(driver.seen.isEmpty());
}

void WindowAccessTest::shiftF10OpensTheListMenuAsTheMenuKeyDoes() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    Window window(settings.get());
    show_active(window);
    window.add_paths({make_pdf(temp, "a.pdf"), make_pdf(temp, "b.pdf")});
    QVERIFY(wait_idle(window));
    ui(window).files->setFocus();
    ui(window).files->setCurrentRow(1);

    const struct {
        const char* keys;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    } cases[] = {
        {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier, true},
        {"F10", Qt::Key_F10, Qt::NoModifier, false},
        {"Ctrl+Shift+F10", Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier, false},
    };
    const QRect row(ui(window).files->viewport()->mapToGlobal(
                        ui(window).files->visualItemRect(ui(window).files->item(1)).topLeft()),
                    ui(window).files->visualItemRect(ui(window).files->item(1)).size());
    QList<QPoint> places;
    for (const auto& [keys, key, modifiers, opens] : cases) {
        QStringList entries;
        // The menu runs its own loop: read it and close it from there.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions())
                    entries.append(action->text());
                places.append(menu->pos());
                menu->close();
            }
        });
        poll.start(0);
        // Through the window, as the keyboard's keys come.
        QTest::keyClick(window.windowHandle(), key, modifiers);
        QTest::qWait(0);
        poll.stop();
        QVERIFY2(entries.isEmpty() != opens, keys);
        if (opens)
            QVERIFY2(entries.contains("Remove"), keys);
    }
    // At the current row, where the keyboard is, as the Menu key opens it.
    QCOMPARE(places.size(), 1);
    QVERIFY(row.contains(places[0]));
}

void WindowAccessTest::everyNameHoldsTheWordsOnScreen() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    Window window(settings.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int buttons = 0;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty())
            continue;
        ++buttons;
        const QString name = QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
        // A long label (the check box's) may be named by its opening words.
        QVERIFY2(said(name).contains(said(button->text())) ||
                     said(button->text()).startsWith(said(name) + ":"),
                 qPrintable(name + " / " + button->text()));
    }
    QVERIFY(buttons >= 12);

    // A text field is named after the label beside it, except the name text, whose name
    // ("Custom filename text") is fixed for the screen readers that already know it.
    const struct {
        QLineEdit* field;
        const char* label;
    } fields[] = {
        {ui(window).folder, "Save folder"},
        {ui(window).filename, "Filename"},
    };
    for (const auto& [field, label] : fields) {
        QVERIFY(window.findChildren<QLabel*>().end() !=
                std::find_if(window.findChildren<QLabel*>().begin(),
                             window.findChildren<QLabel*>().end(),
                             [&](QLabel* shown) { return shown->text() == label; }));
        QVERIFY2(said(field->accessibleName()).contains(said(label)), label);
    }
}

void WindowAccessTest::theStatusLineIsReadOutEveryTime() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    settings->setValue("folder", qpath(temp.path()));
    Window window(settings.get());
    show_active(window);
    ModalDriver driver;

    // The line's name is what it says, whatever it says: a screen reader reads the status,
    // not the word "Status".
    QStringList heard;
    const auto hear = [&] {
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(ui(window).status);
        QCOMPARE(line->text(QAccessible::Name), ui(window).status->text());
        heard.append(line->text(QAccessible::Name));
    };
    hear();
    window.add_paths({make_pdf(temp, "a.pdf"), make_pdf(temp, "b.pdf")});
    hear();
    QVERIFY(wait_idle(window));
    hear();
    window.start_merge();
    hear();
    QVERIFY(wait_idle(window));
    hear();
    QVERIFY(success_dialog(window));
    success_dialog(window)->reject();
    QFile::remove(qpath(temp.file("a.pdf")));
    window.start_merge();
    QVERIFY(wait_idle(window));
    QTRY_VERIFY(!driver.seen.isEmpty());
    hear();
    QCOMPARE(heard, QStringList({"Add at least 2 PDFs to get started.", "Checking PDF files\u2026",
                                 "Ready. Arrange your PDFs, then merge.", "Merging your PDFs\u2026",
                                 "Merged PDF saved successfully.",
                                 "Could not complete the operation. Your original PDFs are "
                                 "unchanged."}));
    QCOMPARE(
        QAccessible::queryAccessibleInterface(ui(window).status)->text(QAccessible::Description),
        QString("Status"));
}

QTEST_MAIN(WindowAccessTest)
#include "window_access_test.moc"
