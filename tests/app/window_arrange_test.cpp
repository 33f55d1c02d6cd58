// Arranging the list from the keyboard, and where new rows and the focus go.
#include "app/file_list.h"
#include "app/success_dialog.h"
#include "app/window.h"
#include "app_fixtures.h"
#include "modal_driver.h"
#include "pdf_fixtures.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

#include <filesystem>
#include <functional>

// Drives the real window with synthetic keys, clicks, menu actions and drops, and checks the row
// order, the marked rows, the focus and the undo steps that result. Each test gets a fresh folder
// and settings from init, then builds its window through window_with_rows, which returns only once
// the rows have been checked and the window is active. Most checks read the list back as row
// texts; two tests also merge and look at the resulting pages. Within a test the steps build on
// the list left by the step before, so changing one shifts what the later ones expect.
class WindowArrangeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void keyboardMovesAndRemovesTheMarkedRow();
    void returnPressesTheFocusedButton();
    void newRowsComeIntoView();
    void theKeyboardActsOnlyOnAMarkedRowInView();
    void returnOnAButtonThatDisablesItselfActsOnce();
    void pressingAPartlyShownRowKeepsItUnderThePointer();
    void selectsManyRowsAndUndoesEveryChange();
    void undoAndRedoAreNamedAfterTheChange();
    void sortsNaturallyByNameAndByDate();
    void aFolderBringsItsPdfsInNameOrder();

private:
    // Declared in order of dependence: the settings are made from the folder, and the window holds
    // a plain pointer to the settings. Destruction runs in reverse, so keep this order.
    std::unique_ptr<TempFolder> temp_;
    std::unique_ptr<QSettings> settings_;
    std::unique_ptr<Window> window_;

    // A shown, active window holding the rows 1.pdf to `count`.pdf, idle.
    Window& window_with_rows(int count);
};

// Qt Test calls this before each test function. The window is not made here because the tests need
// different numbers of rows.
void WindowArrangeTest::init() {
    temp_ = std::make_unique<TempFolder>();
    settings_ = ini_settings(*temp_);
}

// Runs after each test, also after a failed one. The window goes first because it was given a raw
// pointer to the settings, and the folder last because the settings were made from it.
void WindowArrangeTest::cleanup() {
    window_.reset();
    settings_.reset();
    temp_.reset();
}

// Replaces the window of an earlier call, so a reference returned before is dead once this is
// called again. The settings stay the same for the whole test.
Window& WindowArrangeTest::window_with_rows(int count) {
    window_ = std::make_unique<Window>(settings_.get());
    window_->resize(900, 1000);
    window_->show();
    QApplication::setActiveWindow(window_.get());
    // QVERIFY cannot be used here: on failure it returns without a value, and this method returns
    // a reference. qFatal ends the whole test program instead.
    if (!QTest::qWaitForWindowActive(window_.get()))
        qFatal("the window did not become active");
    // A count of 0 leaves this empty, which gives a window without rows and with nothing to undo.
    QStringList paths;
    for (int i = 1; i <= count; ++i)
        paths.append(make_pdf(*temp_, QString("%1.pdf").arg(i)));
    window_->add_paths(paths);
    // Adding starts a run that goes on after add_paths returns, so rows and buttons may be checked
    // only once it has ended.
    if (!wait_idle(*window_))
        qFatal("the check run did not end");
    return *window_;
}

void WindowArrangeTest::keyboardMovesAndRemovesTheMarkedRow() {
    Window& window = window_with_rows(3);
    // After adding, the keyboard is in the list, which shows the row it acts on.
    QCOMPARE(QApplication::focusWidget(), ui(window).files);
    // Adding has left a current row. It is taken away here so that the Tab below has to mark one
    // itself.
    ui(window).files->setCurrentItem(nullptr);
    ui(window).files->clearSelection();

    // Tabbing into the list marks the row that the buttons then act on.
    ui(window).add->setFocus(Qt::OtherFocusReason);
    // A real Tab key rather than setFocus, as it covers both the tab order from Add to the list
    // and the focus reason the list receives.
    QTest::keyClick(ui(window).add, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui(window).files);
    QCOMPARE(ui(window).files->currentRow(), 0);
    QVERIFY(ui(window).files->currentItem()->isSelected());
    QVERIFY(ui(window).down->isEnabled() && ui(window).remove->isEnabled() &&
            !ui(window).up->isEnabled());

    // Each step starts from the order the last one left. A negative `current` means that only the
    // order is compared: the last step deletes 2.pdf, current at row 1 after the plain Down, and
    // leaves 1.pdf and 3.pdf.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList order;
        int current;
    } steps[] = {
        {Qt::Key_Down, Qt::ControlModifier, {"2.pdf", "1.pdf", "3.pdf"}, 1},
        {Qt::Key_Down, Qt::AltModifier, {"2.pdf", "3.pdf", "1.pdf"}, 2},
        {Qt::Key_Down, Qt::ControlModifier, {"2.pdf", "3.pdf", "1.pdf"}, 2}, // at the end
        {Qt::Key_Up, Qt::AltModifier, {"2.pdf", "1.pdf", "3.pdf"}, 1},
        {Qt::Key_Up, Qt::ControlModifier, {"1.pdf", "2.pdf", "3.pdf"}, 0},
        {Qt::Key_Up, Qt::ControlModifier, {"1.pdf", "2.pdf", "3.pdf"}, 0}, // at the top
        {Qt::Key_Down, Qt::NoModifier, {"1.pdf", "2.pdf", "3.pdf"}, 1},    // plain: moves on
        {Qt::Key_Delete, Qt::NoModifier, {"1.pdf", "3.pdf"}, -2},
    };
    for (const auto& step : steps) {
        QTest::keyClick(ui(window).files, step.key, step.modifiers);
        QCOMPARE(row_texts(window), step.order);
        if (step.current >= 0) {
            QCOMPARE(ui(window).files->currentRow(), step.current);
            QVERIFY(ui(window).files->currentItem()->isSelected());
            // Up needs a row above and Down a row below. With three rows, current 0 allows only
            // Down, 1 allows both and 2 only Up.
            QCOMPARE(ui(window).up->isEnabled(), step.current > 0);
            QCOMPARE(ui(window).down->isEnabled(), step.current < step.order.size() - 1);
        }
    }

    // A row unmarked with Ctrl+click enables nothing, and Delete leaves it.
    ui(window).files->setCurrentRow(0);
    const QPoint first = ui(window).files->visualItemRect(ui(window).files->item(0)).center();
    QTest::mouseClick(ui(window).files->viewport(), Qt::LeftButton, Qt::ControlModifier, first);
    // The row is still the current one although it is no longer selected. Buttons and keys must
    // therefore go by the selection, not by currentRow().
    QCOMPARE(ui(window).files->currentRow(), 0);
    QVERIFY(!ui(window).files->currentItem()->isSelected());
    QVERIFY(!ui(window).remove->isEnabled() && !ui(window).down->isEnabled());
    QTest::keyClick(ui(window).files, Qt::Key_Delete);
    QTest::keyClick(ui(window).files, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(row_texts(window), QStringList({"1.pdf", "3.pdf"}));
}

void WindowArrangeTest::returnPressesTheFocusedButton() {
    Window& window = window_with_rows(3);
    // Row 1 is 2.pdf. One move up puts it at row 0, giving 2, 1, 3, and from there Up has nowhere
    // to move it.
    ui(window).files->setCurrentRow(1);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        ui(window).up->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ui(window).up, key);
    }
    QCOMPARE(row_texts(window), QStringList({"2.pdf", "1.pdf", "3.pdf"}));
    QCOMPARE(ui(window).files->currentRow(), 0);
    // A disabled button takes no key.
    QVERIFY(!ui(window).up->isEnabled());
    QTest::keyClick(ui(window).up, Qt::Key_Return);
    QCOMPARE(row_texts(window), QStringList({"2.pdf", "1.pdf", "3.pdf"}));

    ui(window).clear->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui(window).clear, Qt::Key_Return);
    QCOMPARE(ui(window).files->count(), 0);
}

void WindowArrangeTest::newRowsComeIntoView() {
    Window& window = window_with_rows(40);
    QStringList more;
    for (const char* name : {"new-a.pdf", "new-b.pdf"})
        more.append(make_pdf(*temp_, name));
    // The first pass adds new-a.pdf with the list at the top, the second new-b.pdf with the list
    // at the bottom. The new row must be wholly inside the viewport both times.
    for (bool from_top : {true, false}) {
        ui(window).files->scrollToTop();
        if (!from_top)
            ui(window).files->scrollToBottom();
        window.add_paths({more.takeFirst()});
        QVERIFY(wait_idle(window));
        QListWidgetItem* added = ui(window).files->item(ui(window).files->count() - 1);
        QVERIFY(
            ui(window).files->viewport()->rect().contains(ui(window).files->visualItemRect(added)));
    }
    // Proves that the rows do not fit in the viewport. If they did, the check above would hold
    // without any scrolling.
    QVERIFY(ui(window).files->verticalScrollBar()->value() > 0);
}

void WindowArrangeTest::theKeyboardActsOnlyOnAMarkedRowInView() {
    Window& window = window_with_rows(40);
    // True only for a row shown in full; one cut off at an edge does not count.
    const auto in_view = [&](int row) {
        return ui(window).files->viewport()->rect().contains(
            ui(window).files->visualItemRect(ui(window).files->item(row)));
    };
    QTest::keyClick(ui(window).files, Qt::Key_Home);
    QCOMPARE(ui(window).files->currentRow(), 0);

    // A batch added far below the current row: its first row becomes the marked one.
    window.add_paths({make_pdf(*temp_, "new-a.pdf"), make_pdf(*temp_, "new-b.pdf")});
    QVERIFY(wait_idle(window));
    // The 40 old rows are 0 to 39, so the batch begins at row 40. Marking it means that the Delete
    // below removes new-a.pdf and not 1.pdf, which was current before.
    QCOMPARE(ui(window).files->currentRow(), 40);
    QCOMPARE(ui(window).files->selectedItems(),
             QList<QListWidgetItem*>{ui(window).files->item(40)});
    QVERIFY(in_view(40) && in_view(41));
    QTest::keyClick(ui(window).files, Qt::Key_Delete);
    QCOMPARE(ui(window).files->count(), 41);
    QCOMPARE(ui(window).files->item(0)->text(), QString("1.pdf"));
    // With 42 rows less one, 41 remain, and new-b.pdf has moved up from row 41 to row 40.
    QCOMPARE(ui(window).files->item(40)->text(), QString("new-b.pdf"));
    // The row that takes its place is marked and shown.
    QVERIFY(ui(window).files->currentItem()->isSelected());
    QVERIFY(in_view(ui(window).files->currentRow()));

    // A click in the empty space below the rows, or a Ctrl+click on the marked row, leaves
    // nothing marked, and the keyboard then removes nothing.
    ui(window).files->scrollToBottom();
    // Taken after the scrolling, because item rectangles are in viewport coordinates and shift
    // with the scroll position.
    const QRect last = ui(window).files->visualItemRect(ui(window).files->item(40));
    for (const bool ctrl_click : {false, true}) {
        // Marks the row anew in each pass, since the pass before ended with nothing marked.
        ui(window).files->setCurrentRow(40);
        const QPoint at =
            ctrl_click ? last.center() : QPoint(last.center().x(), last.bottom() + 30);
        // Makes sure the point 30 pixels below the last row really hits no row. Otherwise the
        // click would mark one and test something else.
        if (!ctrl_click)
            QVERIFY(!ui(window).files->indexAt(at).isValid());
        QTest::mouseClick(ui(window).files->viewport(), Qt::LeftButton,
                          ctrl_click ? Qt::ControlModifier : Qt::NoModifier, at);
        QVERIFY(ui(window).files->selectedItems().isEmpty());
        QTest::keyClick(ui(window).files, Qt::Key_Delete);
        QTest::keyClick(ui(window).files, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(ui(window).files->count(), 41);
        QCOMPARE(ui(window).files->item(40)->text(), QString("new-b.pdf"));
    }
}

void WindowArrangeTest::returnOnAButtonThatDisablesItselfActsOnce() {
    // The button is kept as a pointer to member because each case builds a new window, with new
    // button objects. Both cases move 2.pdf from the middle to an end, where the pressed button
    // has no further move and is disabled.
    const struct {
        QPushButton* WindowControls::*button;
        int row;
        QStringList after;
    } cases[] = {
        {&WindowControls::up, 1, {"2.pdf", "1.pdf", "3.pdf"}},
        {&WindowControls::down, 1, {"1.pdf", "3.pdf", "2.pdf"}},
    };
    for (const auto& c : cases) {
        Window& window = window_with_rows(3);
        ui(window).files->setCurrentRow(c.row);
        QPushButton* button = ui(window).*c.button;
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(row_texts(window), c.after);
        // The keyboard stays with the moved row, where another Return changes nothing.
        QCOMPARE(QApplication::focusWidget(), ui(window).files);
        QCOMPARE(ui(window).files->currentItem()->text(), QString("2.pdf"));
        // Sent to whatever has the focus. Qt passes the focus on when a focused widget is
        // disabled, so without care this second Return could press a neighbouring button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(row_texts(window), c.after);
    }
    // Remove on the last row: the focus does not move on to Clear all or MERGE FILES.
    Window& window = window_with_rows(1);
    // Removing the only row leaves Remove with nothing to act on, so it is disabled while it has
    // the focus.
    ui(window).files->setCurrentRow(0);
    ui(window).remove->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui(window).remove, Qt::Key_Return);
    QCOMPARE(ui(window).files->count(), 0);
    QCOMPARE(QApplication::focusWidget(), ui(window).files);
}

void WindowArrangeTest::pressingAPartlyShownRowKeepsItUnderThePointer() {
    Window& window = window_with_rows(12);
    // The difference between list and viewport height is what the frame takes. Adding 4 * 42 + 20
    // makes the viewport 188 pixels high, which cuts through a row of about 42 pixels instead of
    // ending between two.
    FileList* list = ui(window).files;
    // A list about four and a half rows high.
    list->setFixedHeight(list->height() - list->viewport()->height() + 4 * 42 + 20);
    // Lets the event loop apply the new height before any geometry is read.
    QTest::qWait(20);
    list->scrollToTop();
    int partly = -1;
    for (int row = 0; row < list->count() && partly < 0; ++row) {
        const QRect rect = list->visualItemRect(list->item(row));
        // QRect::bottom() is the last pixel inside the rectangle, and the viewport's last pixel is
        // height - 1. A bottom equal to the height is thus already one pixel out of view.
        if (rect.top() < list->viewport()->height() && rect.bottom() >= list->viewport()->height())
            partly = row;
    }
    // Fails both when no row is cut off, which leaves -1, and when it is the first row.
    QVERIFY(partly > 0);
    const QRect rect = list->visualItemRect(list->item(partly));
    // Four pixels above the lower edge, so the press lands on the part of the row that shows.
    const QPoint at(rect.center().x(), list->viewport()->height() - 4);
    const int scrolled = list->verticalScrollBar()->value();
    QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // Checked between press and release: if the press scrolled the row into full view, the pointer
    // would be over another row by the time the button is let go.
    QCOMPARE(list->verticalScrollBar()->value(), scrolled);
    QCOMPARE(list->indexAt(at).row(), partly);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(list->currentRow(), partly);

    // Scrolled to the end, the last row sits at the bottom: no blank band below it.
    list->scrollToBottom();
    const QRect last = list->visualItemRect(list->item(list->count() - 1));
    // Because bottom() is inclusive, a row that ends flush with the viewport still gives a
    // difference of 1. The rest of the allowance is the list's own spacing.
    QVERIFY2(list->viewport()->height() - last.bottom() <= 2 * list->spacing() + 1,
             qPrintable(QString::number(list->viewport()->height() - last.bottom())));
}

namespace {

// Row numbers come in ascending order, however the rows were marked, so they compare directly with
// a written list.
QList<int> selected(const Window& window) {
    QList<int> rows;
    for (int row = 0; row < ui(window).files->count(); ++row) {
        if (ui(window).files->item(row)->isSelected())
            rows.append(row);
    }
    return rows;
}

// Clicks at viewport coordinates, so the row has to be scrolled into view first.
void click_row(Window& window, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QRect rect = ui(window).files->visualItemRect(ui(window).files->item(row));
    QTest::mouseClick(ui(window).files->viewport(), Qt::LeftButton, modifiers, rect.center());
}

// Turns {1, 5} into 1.pdf and 5.pdf, the names window_with_rows gives its rows.
QStringList names(std::initializer_list<int> numbers) {
    QStringList list;
    for (const int n : numbers)
        list.append(QString("%1.pdf").arg(n));
    return list;
}

// Merges the list as it stands into `out.pdf` in `folder` and returns the pages' texts.
std::vector<std::string> merged_pages(Window& window, const TempFolder& folder) {
    ui(window).folder->setText(qpath(folder.path()));
    type_filename(window, "out.pdf");
    ModalDriver driver;
    window.start_merge();
    // A failure is returned as a text no page holds, so the caller's comparison fails and shows
    // the reason. QVERIFY is no use in a function that returns a value.
    if (!wait_idle(window))
        return {"still busy"};
    if (success_dialog(window))
        success_dialog(window)->accept();
    // The completion dialog took the activation. Callers go on with focus and key checks, which
    // need the main window active again.
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        return {"not active again"};
    const std::string out = folder.file("out.pdf");
    auto pages = fixtures::page_texts(out);
    // Removed once the pages are read, so that a further merge to the same name does not meet an
    // old file.
    std::filesystem::remove(out);
    return pages;
}

} // namespace

void WindowArrangeTest::selectsManyRowsAndUndoesEveryChange() {
    Window& window = window_with_rows(6);
    const auto ctrl = Qt::ControlModifier;
    click_row(window, 1);
    click_row(window, 3, Qt::ShiftModifier);
    click_row(window, 5, ctrl);
    // The plain click sets the anchor at row 1, Shift extends to row 3, and Ctrl adds row 5
    // without dropping the others. Row 4 stays out, which makes the selection one with a gap.
    QCOMPARE(selected(window), QList<int>({1, 2, 3, 5}));
    QVERIFY(ui(window).remove->isEnabled() && ui(window).up->isEnabled() &&
            ui(window).down->isEnabled());

    // Delete removes every marked row; Ctrl+Z brings them back, marked as they were.
    QTest::keyClick(ui(window).files, Qt::Key_Delete);
    QCOMPARE(row_texts(window), names({1, 5}));
    QTest::keyClick(ui(window).files, Qt::Key_Z, ctrl);
    QCOMPARE(row_texts(window), names({1, 2, 3, 4, 5, 6}));
    QCOMPARE(selected(window), QList<int>({1, 2, 3, 5}));
    QTest::keyClick(ui(window).files, Qt::Key_Z, ctrl | Qt::ShiftModifier);
    QCOMPARE(row_texts(window), names({1, 5}));
    // Undoes the delete once more, so the moves below start from all six rows.
    QTest::keyClick(ui(window).files, Qt::Key_Z, ctrl);

    // A marked block moves as one, and stops at the top.
    click_row(window, 1);
    click_row(window, 3, Qt::ShiftModifier);
    QTest::mouseClick(ui(window).up, Qt::LeftButton);
    QCOMPARE(row_texts(window), names({2, 3, 4, 1, 5, 6}));
    QCOMPARE(selected(window), QList<int>({0, 1, 2}));
    QVERIFY(!ui(window).up->isEnabled());
    // Gaps close from the end the rows move toward.
    click_row(window, 3, ctrl);
    click_row(window, 1, ctrl);
    // Ctrl+click toggles: it adds row 3, which is 1.pdf, and takes out row 1, which is 3.pdf.
    // Marked now are 2.pdf, 4.pdf and 1.pdf.
    QCOMPARE(selected(window), QList<int>({0, 2, 3}));
    QTest::keyClick(ui(window).files, Qt::Key_Down, ctrl);
    // From 2, 3, 4, 1, 5, 6 each marked row goes down one place: 2.pdf passes 3.pdf, and the pair
    // 4.pdf and 1.pdf passes 5.pdf. The gap between them stays.
    QCOMPARE(row_texts(window), names({3, 2, 5, 4, 1, 6}));
    QCOMPARE(selected(window), QList<int>({1, 3, 4}));
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(ui(window).files, Qt::Key_Z, ctrl);
    // Two undos take back the move down and the move up before it. The delete is not among them,
    // as it was already undone.
    QCOMPARE(row_texts(window), names({1, 2, 3, 4, 5, 6}));
    QTest::keyClick(ui(window).files, Qt::Key_Y, ctrl);
    QCOMPARE(row_texts(window), names({2, 3, 4, 1, 5, 6}));

    // Clear all asks nothing and is undone like the rest; a new change ends the redo.
    ui(window).clear->click();
    QCOMPARE(ui(window).files->count(), 0);
    QTest::keyClick(ui(window).files, Qt::Key_Z, ctrl);
    QCOMPARE(row_texts(window), names({2, 3, 4, 1, 5, 6}));
    ui(window).files->setCurrentRow(5, QItemSelectionModel::ClearAndSelect);
    ui(window).remove->click();
    QTest::keyClick(ui(window).files, Qt::Key_Y, ctrl);
    // Undoing Clear all had left it to be redone, but removing 6.pdf dropped that. Ctrl+Y
    // therefore changes nothing; otherwise the list would be empty here.
    QCOMPARE(row_texts(window), names({2, 3, 4, 1, 5}));

    // In a text field Ctrl+Z undoes the typing, not the list.
    ui(window).custom->setFocus();
    QTest::keyClicks(ui(window).custom, "x");
    QTest::keyClick(ui(window).custom, Qt::Key_Z, ctrl);
    QCOMPARE(row_texts(window), names({2, 3, 4, 1, 5}));

    // The merge takes the rows in the order shown.
    QCOMPARE(merged_pages(window, *temp_),
             std::vector<std::string>({"A-1", "A-1", "A-1", "A-1", "A-1"}));
    // The pages all carry the same text and so only show that five files were merged. The order is
    // checked through the paths, where 1.pdf stands at index 3.
    QCOMPARE(window.paths().size(), 5);
    QCOMPARE(QFileInfo(window.paths()[3]).fileName(), QString("1.pdf"));
}

// The menus say what Undo and Redo would do, in the words of the change, with the number of
// files in its plural form; with nothing to undo they are plain and disabled.
void WindowArrangeTest::undoAndRedoAreNamedAfterTheChange() {
    Window& window = window_with_rows(0);
    // Matches the start of the text only, because the entry grows from "Undo" to, say, "Undo Add 3
    // files". The two actions are looked up once and must stay the same objects through the test.
    const auto entry = [&](const QString& start) -> QAction* {
        for (QAction* action : ui(window).arrange->menu()->actions()) {
            if (action->text().startsWith(start))
                return action;
        }
        return nullptr;
    };
    QAction* undo = entry("Undo");
    QAction* redo = entry("Redo");
    QVERIFY(undo && redo);
    QCOMPARE(undo->text(), QString("Undo"));
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());

    // The first row replaces the selection and the others are added to it. The list of rows must
    // not be empty.
    const auto select = [&](QList<int> rows) {
        ui(window).files->setCurrentRow(rows.first(), QItemSelectionModel::ClearAndSelect);
        for (const int row : rows.mid(1))
            ui(window).files->setCurrentRow(row, QItemSelectionModel::Select);
    };
    // Each case must really change the list the previous one left. From 1, 2, 3, 4 the move gives
    // 2, 3, 1, 4, removing row 0 gives 3, 1, 4, the sort 4, 3, 1 and the reversal 1, 3, 4, which
    // Clear all then empties.
    const struct {
        const char* change;
        std::function<void()> act;
        QString named;
    } cases[] = {
        {"adding three",
         [&] {
             window.add_paths(
                 {make_pdf(*temp_, "1.pdf"), make_pdf(*temp_, "2.pdf"), make_pdf(*temp_, "3.pdf")});
             QVERIFY(wait_idle(window));
         },
         "Add 3 files"},
        {"adding one",
         [&] {
             window.add_paths({make_pdf(*temp_, "4.pdf")});
             QVERIFY(wait_idle(window));
         },
         "Add 1 file"},
        {"moving two",
         [&] {
             select({1, 2});
             ui(window).up->click();
         },
         "Move 2 files"},
        {"removing one",
         [&] {
             select({0});
             ui(window).remove->click();
         },
         "Remove 1 file"},
        {"sorting", [&] { window.sort_rows(Window::SortKey::Name, true); }, "Sort by name, Z to A"},
        {"reversing", [&] { window.reverse_rows(); }, "Reverse order"},
        {"clearing", [&] { ui(window).clear->click(); }, "Clear all"},
    };
    for (const auto& c : cases) {
        const QStringList before = row_texts(window);
        c.act();
        const QStringList after = row_texts(window);
        QVERIFY2(after != before, c.change);
        QCOMPARE(undo->text(), "Undo " + c.named);
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QCOMPARE(row_texts(window), before);
        QCOMPARE(redo->text(), "Redo " + c.named);
        QVERIFY(redo->isEnabled());
        redo->trigger();
        QCOMPARE(row_texts(window), after);
        // The change just redone was the latest one, so nothing is left to redo. The list also
        // ends in its changed state, ready for the next case.
        QVERIFY(!redo->isEnabled());
    }
    // A change that changes nothing is no step: the last one is still Clear all's.
    ui(window).clear->click();
    QCOMPARE(undo->text(), QString("Undo Clear all"));

    // While a check run lasts, neither can be used.
    window.add_paths({make_pdf(*temp_, "5.pdf")});
    // Shows that the run is still going, without which the check on Undo below would prove
    // nothing.
    QVERIFY(window.current_run());
    QVERIFY(!undo->isEnabled());
    QVERIFY(wait_idle(window));
    QVERIFY(undo->isEnabled());
}

void WindowArrangeTest::sortsNaturallyByNameAndByDate() {
    Window& window = window_with_rows(0);
    const QStringList files = {"file10.pdf", "File2.pdf", "file1.pdf", "\u00c9t\u00e9.pdf",
                               "zeta.pdf"};
    QStringList paths;
    const QDateTime base = QDateTime::currentDateTime().addDays(-10);
    // Modified: zeta oldest, then file1, Été, file10, File2.
    const int age[] = {3, 4, 1, 2, 0};
    for (int i = 0; i < files.size(); ++i) {
        // The label carries the index in `files`, so a merged page names its source: L4-1 comes
        // from zeta.pdf.
        paths.append(make_pdf(*temp_, files[i], QString("L%1").arg(i)));
        QFile file(paths.last());
        // setFileTime works only on an open file. The QFile closes it at the end of each pass.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(base.addSecs(60 * age[i]), QFileDevice::FileModificationTime));
    }
    window.add_paths(paths);
    QVERIFY(wait_idle(window));

    // Goes through the menu entry by its full text, so the wording and the enabled state are
    // tested along with the sort.
    const auto sort_by = [&](const QString& text) {
        for (QAction* action : ui(window).arrange->menu()->actions()) {
            if (action->text() == text) {
                QVERIFY(action->isEnabled());
                action->trigger();
                return;
            }
        }
        QFAIL(qPrintable("no menu entry " + text));
    };
    // Accents and case set aside, numbers by value.
    const QStringList natural = {"\u00c9t\u00e9.pdf", "file1.pdf", "File2.pdf", "file10.pdf",
                                 "zeta.pdf"};
    sort_by("Sort by name, A to Z");
    QCOMPARE(row_texts(window), natural);
    sort_by("Sort by name, Z to A");
    QStringList reversed = natural;
    std::reverse(reversed.begin(), reversed.end());
    QCOMPARE(row_texts(window), reversed);
    sort_by("Sort by date modified, oldest first");
    QCOMPARE(row_texts(window), QStringList({"zeta.pdf", "file1.pdf", "\u00c9t\u00e9.pdf",
                                             "file10.pdf", "File2.pdf"}));
    sort_by("Sort by date modified, newest first");
    QCOMPARE(row_texts(window), QStringList({"File2.pdf", "file10.pdf", "\u00c9t\u00e9.pdf",
                                             "file1.pdf", "zeta.pdf"}));
    sort_by("Reverse order");
    QCOMPARE(row_texts(window), QStringList({"zeta.pdf", "file1.pdf", "\u00c9t\u00e9.pdf",
                                             "file10.pdf", "File2.pdf"}));
    QCOMPARE(merged_pages(window, *temp_),
             std::vector<std::string>({"L4-1", "L2-1", "L3-1", "L0-1", "L1-1"}));
    // Each sort is a step of its own to undo.
    ui(window).files->setFocus();
    // Five steps were recorded: by name up and down, by date both ways, and the reversal. Four
    // undos lead back to the A to Z order, and the fifth to the order in which the files were
    // added.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(ui(window).files, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(row_texts(window), natural);
    QTest::keyClick(ui(window).files, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(row_texts(window), files);
}

void WindowArrangeTest::aFolderBringsItsPdfsInNameOrder() {
    Window& window = window_with_rows(0);
    ModalDriver driver;
    const QString folder = qpath(temp_->file("scans"));
    // Creates the folder and its subfolder in one call, before any file is written into them.
    QVERIFY(QDir().mkpath(folder + "/sub"));
    // Hidden files are left out: a dot file, and the "._" companions macOS leaves on sticks.
    for (const char* name : {"p10.pdf", "p9.PDF", "p1.pdf", "..pdf", "notes.txt", "sub/deep.pdf",
                             ".hidden.pdf", "._p1.pdf"})
        make_pdf(*temp_, QString("scans/") + name);
    // The events below carry only a pointer to this object, so it has to outlive both.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(folder)});
    const QPoint centre = ui(window).files->viewport()->rect().center();
    // The drag is played by hand: the viewport gets an enter event and then the drop, in the order
    // a real drag sends them.
    QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ui(window).files->viewport(), &enter);
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ui(window).files->viewport(), &drop);
    QVERIFY(wait_idle(window));
    // The extension counts in either case, and p9 comes before p10 by number. notes.txt is left
    // out by its name, though it was written by the same helper as the PDFs, and sub/deep.pdf
    // shows that subfolders are not entered.
    QCOMPARE(row_texts(window), QStringList({"p1.pdf", "p9.PDF", "p10.pdf"}));
    QVERIFY(driver.seen.isEmpty());

    // A folder given again brings only what is new; a damaged PDF in it is reported.
    make_pdf(*temp_, "scans/p2.pdf");
    QFile broken(folder + "/p3.pdf");
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a pdf");
    broken.close();
    window.add_paths({folder});
    QVERIFY(wait_idle(window));
    // The three files already listed are skipped, and p2.pdf goes to the end rather than between
    // p1.pdf and p9.PDF: name order holds within what one call adds.
    QCOMPARE(row_texts(window), QStringList({"p1.pdf", "p9.PDF", "p10.pdf", "p2.pdf"}));
    // One message in all: the files skipped as already listed cause none.
    QCOMPARE(driver.seen.size(), 1);
    QVERIFY(driver.seen[0].text.startsWith("p3.pdf: "));
}

// Supplies main() with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(WindowArrangeTest)
#include "window_arrange_test.moc"
