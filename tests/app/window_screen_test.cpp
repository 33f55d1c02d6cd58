// The window on a laptop screen at the scaling it ships with (the screen and the scale come
// from the test's environment): all of it within the screen, MERGE FILES in view.
#include "app/file_list.h"
#include "app/fonts.h"
#include "app/style.h"
#include "app/window.h"
#include "app_fixtures.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// The rectangle of `widget` on the screen, in the screen's logical coordinates.
QRect global_rect(const QWidget* widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

qreal window_screen_scale() {
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    return scale.isEmpty() ? 1.0 : scale.toDouble();
}

} // namespace

class WindowScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Dressed as the program dresses it: the style sheet's fonts and paddings are larger than
    // the style's own, and decide what fits.
    void initTestCase() {
        install_font_substitutes();
        QApplication::setStyle(QStringLiteral("Fusion"));
        qApp->setStyleSheet(STYLE);
    }
    void fitsTheAvailableScreenArea();
    void showsWhatAMergeNeedsAtFirstView();
    void showsTheListsHeaderAndRowsAtFirstView();
};

void WindowScreenTest::fitsTheAvailableScreenArea() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    Window window(settings.get());
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.add_paths({make_pdf(temp, "a.pdf"), make_pdf(temp, "b.pdf"), make_pdf(temp, "c.pdf")});
    QVERIFY(wait_idle(window));
    QTest::qWait(50); // the layout settles on the new rows

    const QRect screen = window.screen()->availableGeometry();
    qInfo() << "screen" << screen << "scale" << qgetenv("QT_SCALE_FACTOR") << "window"
            << window.frameGeometry();
    QVERIFY(screen.contains(window.frameGeometry()));
    QVERIFY(screen.contains(global_rect(ui(window).merge)));
    QVERIFY(ui(window).merge->isVisible());
    QVERIFY(window.rect().contains(
        QRect(ui(window).merge->mapTo(&window, QPoint(0, 0)), ui(window).merge->size())));

    // Where the cards cannot all be shown, the list has given up its height first, and what
    // is out of view comes into view when the keyboard reaches it.
    auto* scroller = window.findChild<QScrollArea*>();
    QVERIFY(scroller);
    if (scroller->verticalScrollBar()->maximum() > 0)
        QCOMPARE(ui(window).files->height(), ui(window).files->minimumHeight());
    const QRect view = global_rect(scroller->viewport());
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui(window).about, ui(window).add, ui(window).filename, ui(window).reset_name}) {
        widget->setFocus(Qt::TabFocusReason);
        QVERIFY2(view.contains(global_rect(widget)), widget->metaObject()->className());
    }
}

// Before pressing MERGE FILES a user must see where the file goes and under which name,
// without scrolling: on this screen, and in the smallest window at 100 %.
void WindowScreenTest::showsWhatAMergeNeedsAtFirstView() {
    for (const bool smallest : {false, true}) {
        if (smallest && window_screen_scale() != 1.0)
            continue;
        TempFolder temp;
        auto settings = ini_settings(temp);
        Window window(settings.get());
        if (smallest)
            window.resize(720, 680);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        auto* scroller = window.findChild<QScrollArea*>();
        const QRect view = global_rect(scroller->viewport());
        qInfo() << "view" << view << "window" << window.frameGeometry();
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 ui(window).folder, ui(window).change, ui(window).filename, ui(window).reset_name,
                 ui(window).add})
            QVERIFY2(view.contains(global_rect(widget)),
                     qPrintable(widget->accessibleName() + widget->objectName() +
                                QString(" %1").arg(smallest)));
        QVERIFY(window.screen()->availableGeometry().contains(global_rect(ui(window).merge)));
        // The list still shows a row or two.
        QVERIFY(view.intersected(global_rect(ui(window).files)).height() >= 92);
    }
}

// The list is what a user arranges: its header (count, Sort, Add PDFs) and at least three rows
// in view with the save card's fields on any laptop screen.
void WindowScreenTest::showsTheListsHeaderAndRowsAtFirstView() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    Window window(settings.get());
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QStringList paths;
    for (int i = 1; i <= 8; ++i)
        paths.append(make_pdf(temp, QString("%1.pdf").arg(i)));
    window.add_paths(paths);
    QVERIFY(wait_idle(window));
    QTest::qWait(50);

    auto* scroller = window.findChild<QScrollArea*>();
    const QRect view = global_rect(scroller->viewport());
    const int row = ui(window).files->sizeHintForRow(0) + 2 * ui(window).files->spacing();
    const int rows_in_view =
        view.intersected(global_rect(ui(window).files->viewport())).height() / row;
    qInfo() << "rows in view" << rows_in_view << "view" << view << "window"
            << window.frameGeometry();
    QVERIFY2(rows_in_view >= 3, qPrintable(QString::number(rows_in_view)));
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui(window).count_label, ui(window).add, ui(window).arrange, ui(window).folder,
             ui(window).filename, ui(window).reset_name})
        QVERIFY2(view.contains(global_rect(widget)), qPrintable(widget->accessibleName()));
    QVERIFY(window.screen()->availableGeometry().contains(global_rect(ui(window).merge)));
    // The window's usual size at 100 % shows all of it without scrolling.
    if (window_screen_scale() == 1.0 && window.height() >= 760)
        QCOMPARE(scroller->verticalScrollBar()->maximum(), 0);
}

QTEST_MAIN(WindowScreenTest)
#include "window_screen_test.moc"
