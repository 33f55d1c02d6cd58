// The page picker, driven with the mouse and the keys as a person would, over real pictures
// from the real renderer; and the window's F2 with it, down to the merged file.
#include "app/file_delegate.h"
#include "app/file_list.h"
#include "app/file_row.h"
#include "app/page_picker.h"
#include "app/page_view.h"
#include "app/success_dialog.h"
#include "app/thumbnails/page_renderer.h"
#include "app/thumbnails/thumbnail_store.h"
#include "app/window.h"
#include "app_fixtures.h"
#include "modal_driver.h"
#include "pdf_fixtures.h"
#include "picture_pdfs.h"
#include "temp_folder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The point is in viewport coordinates, so it suits events sent to the grid's viewport, not to the
// grid itself.
QPoint centre_of(QListWidget* grid, int page) {
    return grid->visualItemRect(grid->item(page)).center();
}

void click(QListWidget* grid, int page, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, centre_of(grid, page));
}

// Clears and types with keys, as a person would, so the picker can react to each keystroke; when
// `text` is empty only the Backspace acts and the field stays empty.
void type_range(PagePicker& picker, const QString& text) {
    picker.range()->setFocus();
    picker.range()->selectAll();
    QTest::keyClick(picker.range(), Qt::Key_Backspace);
    QTest::keyClicks(picker.range(), text);
}

QPushButton* ok_button(const PagePicker& picker) {
    for (QPushButton* button : picker.findChildren<QPushButton*>())
        if (button->text().remove('&') == QStringLiteral("OK"))
            return button;
    return nullptr;
}

// Whether the row shows pure red, which only the picture PDFs' pages have: the row's
// thumbnail has been painted.
bool row_shows_red(FileList* files, int row) {
    // grab() paints the viewport into a picture at the moment of the call, so the answer is what
    // the row would show now, not what it showed at the last repaint.
    const QImage image = files->viewport()->grab(files->visualItemRect(files->item(row))).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // The margins let a red blended a little by scaling still count, while white fails:
            // its red is 255 but so are its green and blue.
            if (colour.red() > 200 && colour.green() < 60 && colour.blue() < 60)
                return true;
        }
    return false;
}

// The state of the picture a row of `window` asks for.
ThumbnailStore::Shown::State row_picture(const Window& window, const QString& path, int page) {
    const qreal ratio = ui(window).files->viewport()->devicePixelRatioF();
    // The size is part of what is asked for, so it has to be worked out in device pixels as for
    // the row: at a ratio of 1.5, a side of 40 becomes 60.
    const QSize pixels(qRound(FileDelegate::THUMBNAIL_BOX.width() * ratio),
                       qRound(FileDelegate::THUMBNAIL_BOX.height() * ratio));
    return window.thumbnails()->page({path, page, pixels}).state;
}

// Shows `window` with its rows' pictures drawn by the renderer `helper`.
bool show_with_pictures(Window& window, const char* helper) {
    window.show_thumbnails(helper);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

} // namespace

// Qt Test runs the private slots in this order; the one ending in _data is no test but fills the
// table for its namesake. Each test makes its own temporary folder and widgets, so none leans on
// another.
class PagePickerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void marksFollowMouseKeysAndText();
    void rangeTextAsTheRowKeepsIt_data();
    void rangeTextAsTheRowKeepsIt();
    void largeViewShowsThePage();
    void rowsShowTheirFirstChosenPage();
    void fileAddedAgainShowsItsPagesAsTheyAreNow();
    void misbehavingRendererCostsPicturesOnly();
    void pickedPagesAreExactlyThoseMerged();
};

void PagePickerTest::marksFollowMouseKeysAndText() {
    TempFolder temp;
    write_picture_pdf(temp.file("twelve.pdf"), std::vector<PicturePage>(12));
    ThumbnailStore store(new PageRenderer(TANDREL_RENDER_BINARY));
    // The picker is handed a pointer to the store, so the store is declared first and destroyed
    // after it; the folder outlives both.
    PagePicker picker(QString::fromStdString(temp.file("twelve.pdf")), 12, "", &store);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QListWidget* grid = picker.grid();
    // No choice yet: every page is marked, and the text says so by being empty.
    QCOMPARE(picker.marked_pages().size(), 12);
    QCOMPARE(picker.range()->text(), QString());

    // `marked` counts pages from 0 and `text` from 1, so {1, 4} goes with "2, 5".
    struct Step {
        const char* what;
        std::function<void()> act;
        QList<int> marked;
        QString text;
    };
    // Each step starts from what the one before left behind, so their order matters: the first
    // shift-click on 7 gives 4 to 7 because the click before it was on 4, and page 1 stays from
    // the first step.
    const Step steps[] = {
        {"click", [&] { click(grid, 1); }, {1}, "2"},
        {"ctrl-click adds", [&] { click(grid, 4, Qt::ControlModifier); }, {1, 4}, "2, 5"},
        // Qt's extended selection: the run starts at the last click and adds to the marks.
        {"shift-click marks a run from the last click",
         [&] { click(grid, 7, Qt::ShiftModifier); },
         {1, 4, 5, 6, 7},
         "2, 5-8"},
        {"ctrl-click takes away",
         [&] { click(grid, 5, Qt::ControlModifier); },
         {1, 4, 6, 7},
         "2, 5, 7-8"},
        {"a plain click starts again", [&] { click(grid, 4); }, {4}, "5"},
        {"shift-click after it marks the run alone",
         [&] { click(grid, 7, Qt::ShiftModifier); },
         {4, 5, 6, 7},
         "5-8"},
        {"typed text marks its pages",
         [&] { type_range(picker, "1-3, 7"); },
         {0, 1, 2, 6},
         "1-3, 7"},
        {"text that is no choice leaves the marks",
         [&] { QTest::keyClicks(picker.range(), "9"); },
         {0, 1, 2, 6},
         "1-3, 79"},
        {"z is the last page", [&] { type_range(picker, "10-z"); }, {9, 10, 11}, "10-z"},
        {"Home marks the first page",
         [&] {
             grid->setFocus();
             QTest::keyClick(grid, Qt::Key_Home);
         },
         {0},
         "1"},
        {"Shift+Right marks as it goes",
         [&] {
             // The run starts at page 0, where Home left the current item, and two steps to the
             // right stretch it to page 2.
             QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
             QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
         },
         {0, 1, 2},
         "1-3"},
        {"Ctrl+Space marks one more",
         [&] {
             // Ctrl with an arrow moves the current item without marking: from 2 past 3 to 4,
             // where Ctrl+Space adds the page. Page 3 stays unmarked.
             QTest::keyClick(grid, Qt::Key_Right, Qt::ControlModifier);
             QTest::keyClick(grid, Qt::Key_Right, Qt::ControlModifier);
             QTest::keyClick(grid, Qt::Key_Space, Qt::ControlModifier);
         },
         {0, 1, 2, 4},
         "1-3, 5"},
        {"a drag marks what it passes",
         [&] {
             // A press without modifiers drops the old marks, and the run grows from page 1 while
             // the button is held; the release ends it.
             QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, centre_of(grid, 1));
             QTest::mouseMove(grid->viewport(), centre_of(grid, 2));
             QTest::mouseMove(grid->viewport(), centre_of(grid, 3));
             QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centre_of(grid, 3));
         },
         {1, 2, 3},
         "2-4"},
        {"Ctrl+A marks every page",
         [&] {
             grid->setFocus();
             QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
         },
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         ""},
    };
    for (const Step& step : steps) {
        step.act();
        QStringList marked;
        for (const int page : picker.marked_pages())
            marked.append(QString::number(page));
        QVERIFY2(picker.marked_pages() == step.marked,
                 qPrintable(QString("%1: %2").arg(step.what, marked.join(' '))));
        QVERIFY2(picker.range()->text() == step.text,
                 qPrintable(QString("%1: %2").arg(step.what, picker.range()->text())));
        // Of the texts above only this one is no choice, as a file of twelve pages has no page 79.
        // It comes from typing a 9 after "1-3, 7", whose marks stay.
        const bool valid = step.text != "1-3, 79";
        QVERIFY2(ok_button(picker)->isEnabled() == valid, step.what);
        QVERIFY2(picker.findChild<QLabel*>("pageRangeProblem")->isVisible() == !valid, step.what);
    }

    // No page marked cannot be merged.
    click(grid, 0);
    // The plain click leaves page 0 as the only mark, and this one takes it away. Having no marks
    // differs from an untouched picker, where every page is marked.
    click(grid, 0, Qt::ControlModifier);
    QVERIFY(picker.marked_pages().isEmpty());
    QVERIFY(!ok_button(picker)->isEnabled());
}

// `typed` goes into the range field and `kept` is what the picker then gives as its choice. All
// pages in file order count as no choice, but z-1 names them in reverse and so has to be kept.
void PagePickerTest::rangeTextAsTheRowKeepsIt_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Blanks at the ends go and each run of blanks inside shrinks to one, so the one before the
    // comma stays.
    QTest::newRow("a choice") << " 1-3 ,  7"
                              << "1-3 , 7";
    QTest::newRow("every page in order is none") << "1-12"
                                                 << "";
    QTest::newRow("backwards stays a choice") << "z-1"
                                              << "z-1";
    QTest::newRow("nothing typed") << ""
                                   << "";
}

void PagePickerTest::rangeTextAsTheRowKeepsIt() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    TempFolder temp;
    write_picture_pdf(temp.file("twelve.pdf"), std::vector<PicturePage>(12));
    // Opened with the choice "5", so the typed text has a mark to replace. No store is given, as
    // nothing here needs pictures.
    PagePicker picker(QString::fromStdString(temp.file("twelve.pdf")), 12, "5", nullptr);
    QCOMPARE(picker.marked_pages(), QList<int>{4});
    type_range(picker, typed);
    QCOMPARE(picker.choice(), kept);
    // Checks range_text() by itself, whatever the row of the table: neighbouring pages join into a
    // run even when there are just two, as 8 and 9 become 9-10.
    QCOMPARE(range_text({0, 1, 2, 6, 8, 9}), QString("1-3, 7, 9-10"));
}

void PagePickerTest::largeViewShowsThePage() {
    TempFolder temp;
    std::vector<PicturePage> pages(3);
    pages[1] = {.width = 300, .height = 200};
    write_picture_pdf(temp.file("three.pdf"), pages, true);
    const QString path = QString::fromStdString(temp.file("three.pdf"));
    ThumbnailStore store(new PageRenderer(TANDREL_RENDER_BINARY));
    PagePicker picker(path, 3, "", &store);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QListWidget* grid = picker.grid();
    grid->setFocus();
    // NoUpdate moves the current item without touching the marks, so all three pages are still
    // marked after Space.
    grid->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    // Space shows the page; it marks nothing.
    QTest::keyClick(grid, Qt::Key_Space);
    auto* view = qobject_cast<PageView*>(picker.large_view());
    QVERIFY(view && view->isVisible());
    QCOMPARE(view->page(), 1);
    QCOMPARE(picker.marked_pages().size(), 3);
    // Large enough to read: most of the 600-pixel-high offscreen screen, landscape.
    QTRY_VERIFY_WITH_TIMEOUT(!view->shown().isNull(), 300000);
    QVERIFY(view->shown().width() >= 400);
    QVERIFY(view->shown().width() > view->shown().height());
    QVERIFY(view->windowTitle().contains("2 of 3"));
    // Its label comes with it.
    QTRY_VERIFY_WITH_TIMEOUT(view->findChild<QLabel*>("pageCaption")->text().contains("ii"),
                             300000);
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(view->page(), 2);
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!view->isVisible());

    // A double-click shows it too.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre_of(grid, 0));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre_of(grid, 0));
    view = qobject_cast<PageView*>(picker.large_view());
    QVERIFY(view && view->isVisible());
    QCOMPARE(view->page(), 0);
}

void PagePickerTest::rowsShowTheirFirstChosenPage() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    Window window(settings.get());
    QVERIFY(show_with_pictures(window, TANDREL_RENDER_BINARY));
    std::vector<PicturePage> pages(3);
    write_picture_pdf(temp.file("a.pdf"), pages);
    write_picture_pdf(temp.file("b.pdf"), pages);
    const QString a = qpath(temp.file("a.pdf"));
    window.add_paths({a, qpath(temp.file("b.pdf"))});
    QVERIFY(wait_idle(window));
    FileList* files = ui(window).files;
    // The pictures come after the rows, and the rows show them as they come.
    QTRY_VERIFY_WITH_TIMEOUT(row_shows_red(files, 0) && row_shows_red(files, 1), 300000);
    QCOMPARE(row_picture(window, a, 0), ThumbnailStore::Shown::State::Ready);

    // A row with chosen pages shows the first chosen one.
    files->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    files->setFocus();
    QTest::keyClick(files, Qt::Key_F2);
    QVERIFY(window.page_picker());
    // The choice is typed into a field that is still empty. "3, 1" puts page 3 first, so the
    // picture to wait for is page 2 counted from 0, not the lowest page chosen.
    QTest::keyClicks(window.page_picker()->range(), "3, 1");
    window.page_picker()->accept();
    files->viewport()->repaint();
    QTRY_COMPARE_WITH_TIMEOUT(row_picture(window, a, 2), ThumbnailStore::Shown::State::Ready,
                              300000);
}

void PagePickerTest::fileAddedAgainShowsItsPagesAsTheyAreNow() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    Window window(settings.get());
    QVERIFY(show_with_pictures(window, TANDREL_RENDER_BINARY));
    write_picture_pdf(temp.file("scan.pdf"), {{}});
    fixtures::write_pdf(temp.file("other.pdf"), {.label = "O"});
    const QString scan = qpath(temp.file("scan.pdf"));
    window.add_paths({scan, qpath(temp.file("other.pdf"))});
    QVERIFY(wait_idle(window));
    FileList* files = ui(window).files;
    // The red has to be seen before the file is removed, or there would be no old picture to show
    // by mistake. The timeout is only an upper bound; the wait ends as soon as the row is red.
    QTRY_VERIFY_WITH_TIMEOUT(row_shows_red(files, 0), 300000);

    // Removed, rewritten without the red, and added again: the row shows the new page.
    files->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    files->setFocus();
    QTest::keyClick(files, Qt::Key_Delete);
    // other.pdf is now the only row, so scan.pdf comes back below it as row 1.
    QCOMPARE(files->count(), 1);
    fixtures::write_pdf(temp.file("scan.pdf"), {.label = "S"});
    window.add_paths({scan});
    QVERIFY(wait_idle(window));
    QCOMPARE(files->count(), 2);
    files->viewport()->repaint();
    // Waiting for Ready first matters: a row without its picture yet would have no red either and
    // would pass for the wrong reason.
    QTRY_COMPARE_WITH_TIMEOUT(row_picture(window, scan, 0), ThumbnailStore::Shown::State::Ready,
                              300000);
    files->viewport()->repaint();
    QVERIFY(!row_shows_red(files, 1));
}

void PagePickerTest::misbehavingRendererCostsPicturesOnly() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    // The save folder is set before the window is made from these settings, so that the merge
    // writes into the temporary folder, where the checks read still.pdf.
    settings->setValue("folder", qpath(temp.path()));
    Window window(settings.get());
    // A renderer that is killed on crash.pdf and talks nonsense on garbage.pdf.
    QVERIFY(show_with_pictures(window, TANDREL_RENDER_STUB));
    fixtures::write_pdf(temp.file("crash.pdf"), {.label = "C"});
    fixtures::write_pdf(temp.file("garbage.pdf"), {.label = "G"});
    write_picture_pdf(temp.file("good.pdf"), {{}});
    const QStringList paths = {qpath(temp.file("crash.pdf")), qpath(temp.file("garbage.pdf")),
                               qpath(temp.file("good.pdf"))};
    window.add_paths(paths);
    QVERIFY(wait_idle(window));
    using State = ThumbnailStore::Shown::State;
    QTRY_VERIFY_WITH_TIMEOUT(row_picture(window, paths[0], 0) == State::Failed &&
                                 row_picture(window, paths[1], 0) == State::Failed &&
                                 row_picture(window, paths[2], 0) == State::Ready,
                             300000);
    // Ready says that the picture exists, not that the row has been painted with it, so this too
    // is retried.
    QTRY_VERIFY(row_shows_red(ui(window).files, 2));
    QVERIFY(!row_shows_red(ui(window).files, 0));
    // The merge never asks the renderer.
    ModalDriver driver;
    type_filename(window, "still.pdf");
    window.start_merge();
    QVERIFY(wait_idle(window));
    if (success_dialog(window))
        success_dialog(window)->accept();
    QCOMPARE(fixtures::page_texts(temp.file("still.pdf")).size(), std::size_t{3});
    QCOMPARE(fixtures::page_texts(temp.file("still.pdf"))[0], std::string("C-1"));
    // The driver has watched since before the merge, so a message box would have left an entry.
    QVERIFY(driver.seen.isEmpty());
}

void PagePickerTest::pickedPagesAreExactlyThoseMerged() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    settings->setValue("folder", qpath(temp.path()));
    Window window(settings.get());
    window.show_thumbnails(TANDREL_RENDER_BINARY);
    window.show();
    // setFocus() takes effect only in an active window, so the window is activated before any keys
    // are sent.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.add_paths({make_pdf(temp, "a.pdf", "A", 7), make_pdf(temp, "b.pdf", "B", 2)});
    QVERIFY(wait_idle(window));
    FileList* files = ui(window).files;
    files->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    files->setFocus();
    QTest::keyClick(files, Qt::Key_F2);
    PagePicker* picker = window.page_picker();
    QVERIFY(picker && picker->isVisible());
    QCOMPARE(picker->grid()->count(), 7);
    QListWidget* grid = picker->grid();
    // Pages 2, 4 and 5 with the mouse, then 7 with the keys.
    click(grid, 1);
    click(grid, 3, Qt::ControlModifier);
    // The run goes from the ctrl-clicked page 3 to page 4 and keeps page 1.
    click(grid, 4, Qt::ShiftModifier);
    // Ctrl+End moves to the last page without marking it; Ctrl+Space then adds it as page 7.
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(picker->range()->text(), QString("2, 4-5, 7"));
    QTest::mouseClick(ok_button(*picker), Qt::LeftButton);
    QTRY_VERIFY(!window.page_picker());
    QCOMPARE(files->item(0)->data(Qt::AccessibleTextRole).toString(),
             QString("1 of 2: a.pdf, pages 2, 4\u20135, 7 of 7"));

    type_filename(window, "picked.pdf");
    window.start_merge();
    QVERIFY(wait_idle(window));
    if (success_dialog(window))
        success_dialog(window)->accept();
    QCOMPARE(fixtures::page_texts(temp.file("picked.pdf")),
             std::vector<std::string>({"A-2", "A-4", "A-5", "A-7", "B-1", "B-2"}));

    // Open again: the marks are the row's choice. Cancel changes nothing.
    QApplication::setActiveWindow(&window);
    files->setFocus();
    QTest::keyClick(files, Qt::Key_F2);
    picker = window.page_picker();
    QVERIFY(picker);
    QCOMPARE(picker->marked_pages(), QList<int>({1, 3, 4, 6}));
    // A plain click would leave page 0 as the only choice if it were accepted; reject() throws it
    // away.
    click(picker->grid(), 0);
    picker->reject();
    QTRY_VERIFY(!window.page_picker());
    QCOMPARE(row_page_choice(files->item(0)), QString("2, 4-5, 7"));
    // Undone like any change of the list.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    files->setFocus();
    // A single undo must reach the choice made with OK. Had the cancelled picker recorded a step,
    // the row would still read "2, 4-5, 7".
    QTest::keyClick(files, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(row_page_choice(files->item(0)), QString());
}

// QTEST_MAIN supplies main() with a QApplication. The .moc file is included because the Q_OBJECT
// class is defined in this source file, not in a header.
QTEST_MAIN(PagePickerTest)
#include "page_picker_test.moc"
