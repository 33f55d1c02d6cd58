// The page picker, driven with the mouse and the keys as a person would, over real pictures
// from the real renderer; and the window's F2 with it, down to the merged file.
#include "app/page_picker.h"
#include "app/page_view.h"
#include "app/thumbnails/page_renderer.h"
#include "app/thumbnails/thumbnail_store.h"
#include "picture_pdfs.h"
#include "temp_folder.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

QPoint centre_of(QListWidget* grid, int page) {
    return grid->visualItemRect(grid->item(page)).center();
}

void click(QListWidget* grid, int page, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, centre_of(grid, page));
}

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

} // namespace

class PagePickerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void marksFollowMouseKeysAndText();
    void rangeTextAsTheRowKeepsIt_data();
    void rangeTextAsTheRowKeepsIt();
    void largeViewShowsThePage();
};

void PagePickerTest::marksFollowMouseKeysAndText() {
    TempFolder temp;
    write_picture_pdf(temp.file("twelve.pdf"), std::vector<PicturePage>(12));
    ThumbnailStore store(new PageRenderer(TANDREL_RENDER_BINARY));
    PagePicker picker(QString::fromStdString(temp.file("twelve.pdf")), 12, "", &store);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QListWidget* grid = picker.grid();
    // No choice yet: every page is marked, and the text says so by being empty.
    QCOMPARE(picker.marked_pages().size(), 12);
    QCOMPARE(picker.range()->text(), QString());

    struct Step {
        const char* what;
        std::function<void()> act;
        QList<int> marked;
        QString text;
    };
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
             QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
             QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
         },
         {0, 1, 2},
         "1-3"},
        {"Ctrl+Space marks one more",
         [&] {
             QTest::keyClick(grid, Qt::Key_Right, Qt::ControlModifier);
             QTest::keyClick(grid, Qt::Key_Right, Qt::ControlModifier);
             QTest::keyClick(grid, Qt::Key_Space, Qt::ControlModifier);
         },
         {0, 1, 2, 4},
         "1-3, 5"},
        {"a drag marks what it passes",
         [&] {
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
        const bool valid = step.text != "1-3, 79";
        QVERIFY2(ok_button(picker)->isEnabled() == valid, step.what);
        QVERIFY2(picker.findChild<QLabel*>("pageRangeProblem")->isVisible() == !valid, step.what);
    }

    // No page marked cannot be merged.
    click(grid, 0);
    click(grid, 0, Qt::ControlModifier);
    QVERIFY(picker.marked_pages().isEmpty());
    QVERIFY(!ok_button(picker)->isEnabled());
}

void PagePickerTest::rangeTextAsTheRowKeepsIt_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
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
    PagePicker picker(QString::fromStdString(temp.file("twelve.pdf")), 12, "5", nullptr);
    QCOMPARE(picker.marked_pages(), QList<int>{4});
    type_range(picker, typed);
    QCOMPARE(picker.choice(), kept);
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

QTEST_MAIN(PagePickerTest)
#include "page_picker_test.moc"
