// What a merge makes of the list besides joining it: interleaved scans and the merged file's
// properties, set in the window and found in the merged file.
#include "app/file_list.h"
#include "app/properties_panel.h"
#include "app/success_dialog.h"
#include "app/window.h"
#include "app_fixtures.h"
#include "modal_driver.h"
#include "pdf_fixtures.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <filesystem>

using Pages = std::vector<std::string>;

namespace {

QAction* arrange_action(const Window& window, const QString& text) {
    for (QAction* action : ui(window).arrange->menu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

void select_rows(const Window& window, const QList<int>& rows) {
    auto* files = ui(window).files;
    files->clearSelection();
    for (const int row : rows)
        files->item(row)->setSelected(true);
    files->setCurrentRow(rows.first(), QItemSelectionModel::NoUpdate);
}

QString row_said(const Window& window, int row) {
    return ui(window).files->item(row)->data(Qt::AccessibleTextRole).toString();
}

// Merges the list as it stands into `name` in `folder` and returns the pages' texts.
Pages merged_pages(Window& window, const TempFolder& folder, const QString& name = "out.pdf") {
    ui(window).folder->setText(qpath(folder.path()));
    type_filename(window, name);
    ModalDriver driver;
    window.start_merge();
    if (!wait_idle(window))
        return {"still busy"};
    if (success_dialog(window))
        success_dialog(window)->accept();
    return fixtures::page_texts(folder.file(name.toStdString()));
}

// Answers the interleave question: records the box, sets its check box, presses a button.
struct InterleaveAnswer {
    bool reversed = true;
    bool accept = true;
    bool was_checked = false;
    bool plain = false;
    QString title;
};

std::function<bool(QWidget*)> answer(InterleaveAnswer& given) {
    return [&given](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box || !box->checkBox())
            return false;
        given.title = box->windowTitle();
        given.plain = box->textFormat() == Qt::PlainText;
        given.was_checked = box->checkBox()->isChecked();
        box->checkBox()->setChecked(given.reversed);
        for (QAbstractButton* button : box->buttons()) {
            const bool accepting = box->buttonRole(button) == QMessageBox::AcceptRole;
            if (accepting == given.accept) {
                button->click();
                return true;
            }
        }
        return false;
    };
}

QString pdf_with_info(const TempFolder& folder, const QString& name, const std::string& info) {
    const std::string path = folder.file(name.toStdString());
    fixtures::write_pdf_with_info(path, info);
    return qpath(path);
}

} // namespace

class WindowChoicesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void interleavesTwoScansUndoably();
    void aPairEndsWhenItsRowsPart();
    void documentPropertiesReachTheMergedFile();

private:
    std::unique_ptr<TempFolder> temp_;
    std::unique_ptr<QSettings> settings_;
    std::unique_ptr<Window> window_;

    Window& window_with(const QStringList& paths);
};

void WindowChoicesTest::init() {
    temp_ = std::make_unique<TempFolder>();
    settings_ = ini_settings(*temp_);
}

void WindowChoicesTest::cleanup() {
    window_.reset();
    settings_.reset();
    temp_.reset();
}

Window& WindowChoicesTest::window_with(const QStringList& paths) {
    window_ = std::make_unique<Window>(settings_.get());
    window_->resize(900, 1000);
    window_->show();
    window_->add_paths(paths);
    if (!wait_idle(*window_))
        qFatal("the check run did not end");
    return *window_;
}

// Fronts and backs of a sheet feeder's scan, with another file between them: the backs move
// up beside the fronts, the pages alternate with the backs last to first, the longer file's
// last page follows, and each step is undone and redone as one.
void WindowChoicesTest::interleavesTwoScansUndoably() {
    Window& window =
        window_with({make_pdf(*temp_, "fronts.pdf", "F", 3), make_pdf(*temp_, "other.pdf", "O", 1),
                     make_pdf(*temp_, "backs.pdf", "B", 2)});
    QAction* interleave = arrange_action(window, Window::tr("Interleave pages\u2026"));
    QVERIFY(interleave);
    select_rows(window, {0});
    QVERIFY(!interleave->isEnabled());
    select_rows(window, {0, 2});
    QVERIFY(interleave->isEnabled());

    // Cancel changes nothing.
    InterleaveAnswer cancel{.accept = false};
    {
        ModalDriver driver;
        driver.handler = answer(cancel);
        interleave->trigger();
    }
    QCOMPARE(row_texts(window), QStringList({"fronts.pdf", "other.pdf", "backs.pdf"}));

    InterleaveAnswer given;
    {
        ModalDriver driver;
        driver.handler = answer(given);
        interleave->trigger();
    }
    QVERIFY(given.was_checked);
    QVERIFY(given.plain);
    QCOMPARE(given.title, Window::tr("Interleave pages"));
    QCOMPARE(row_texts(window), QStringList({"fronts.pdf", "backs.pdf", "other.pdf"}));
    QVERIFY2(row_said(window, 0).contains("fronts, interleaved with the next file \u00B7 1 more "
                                          "page at the end"),
             qPrintable(row_said(window, 0)));
    QVERIFY2(row_said(window, 1).contains("backs, last page first"),
             qPrintable(row_said(window, 1)));
    QVERIFY(!row_said(window, 2).contains("interleaved"));
    QCOMPARE(merged_pages(window, *temp_, "reversed.pdf"),
             Pages({"F-1", "B-2", "F-2", "B-1", "F-3", "O-1"}));

    // Double-sided: the pair is one file of five pages, so a blank page (no text: "?")
    // follows it.
    ui(window).double_sided->setChecked(true);
    QVERIFY2(ui(window).count_label->text().contains("7 pages, 1 of them blank"),
             qPrintable(ui(window).count_label->text()));
    QCOMPARE(merged_pages(window, *temp_, "double.pdf"),
             Pages({"F-1", "B-2", "F-2", "B-1", "F-3", "?", "O-1"}));
    ui(window).double_sided->setChecked(false);

    window.undo();
    QCOMPARE(row_texts(window), QStringList({"fronts.pdf", "other.pdf", "backs.pdf"}));
    QVERIFY(!row_said(window, 0).contains("interleaved"));
    window.redo();
    QVERIFY(row_said(window, 1).contains("backs, last page first"));

    // Both in their own order, chosen in the box; a page choice is made within the file.
    select_rows(window, {0, 1});
    InterleaveAnswer in_order{.reversed = false};
    {
        ModalDriver driver;
        driver.handler = answer(in_order);
        interleave->trigger();
    }
    QVERIFY(row_said(window, 1).contains("backs") && !row_said(window, 1).contains("last"));
    QCOMPARE(merged_pages(window, *temp_, "in-order.pdf"),
             Pages({"F-1", "B-1", "F-2", "B-2", "F-3", "O-1"}));

    // Stop interleaving, from either row of the pair.
    select_rows(window, {1});
    QAction* stop = arrange_action(window, Window::tr("Stop interleaving"));
    QVERIFY(stop && stop->isEnabled());
    stop->trigger();
    QVERIFY(!row_said(window, 0).contains("interleaved"));
    QVERIFY(!stop->isEnabled());
    QCOMPARE(merged_pages(window, *temp_, "plain.pdf"),
             Pages({"F-1", "F-2", "F-3", "B-1", "B-2", "O-1"}));
}

// A pair lasts while its two rows stay together, whatever moved them; parting them ends it
// in the same step, so undo brings the pair back.
void WindowChoicesTest::aPairEndsWhenItsRowsPart() {
    Window& window =
        window_with({make_pdf(*temp_, "m.pdf", "M", 1), make_pdf(*temp_, "f.pdf", "F", 2),
                     make_pdf(*temp_, "b.pdf", "B", 2)});
    select_rows(window, {1, 2});
    InterleaveAnswer given;
    {
        ModalDriver driver;
        driver.handler = answer(given);
        arrange_action(window, Window::tr("Interleave pages\u2026"))->trigger();
    }
    const auto paired = [&](int row) { return row_said(window, row).contains("interleaved"); };
    QVERIFY(paired(1));

    // Moving both rows together, or a sort that leaves them side by side, keeps the pair.
    select_rows(window, {1, 2});
    window.move(-1);
    QCOMPARE(row_texts(window), QStringList({"f.pdf", "b.pdf", "m.pdf"}));
    QVERIFY(paired(0));
    window.sort_rows(Window::SortKey::Name, true); // m, f, b
    QCOMPARE(row_texts(window), QStringList({"m.pdf", "f.pdf", "b.pdf"}));
    QVERIFY(paired(1));

    // Sorting them apart, moving one away or removing one ends it.
    window.sort_rows(Window::SortKey::Name, false); // b, f, m
    QVERIFY(!paired(0) && !paired(1));
    QCOMPARE(merged_pages(window, *temp_, "sorted.pdf"),
             Pages({"B-1", "B-2", "F-1", "F-2", "M-1"}));
    window.undo();
    QVERIFY(paired(1));
    select_rows(window, {2});
    window.move(-1);
    QCOMPARE(row_texts(window), QStringList({"m.pdf", "b.pdf", "f.pdf"}));
    QVERIFY(!paired(0) && !paired(1) && !paired(2));
    window.undo();
    select_rows(window, {2});
    window.remove_current();
    QVERIFY(!paired(1));
    QCOMPARE(merged_pages(window, *temp_, "removed.pdf"), Pages({"M-1", "F-1", "F-2"}));
}

// Closed at first, so the window looks as it did; what is typed there, or taken from the
// first file, is what the merged file says of itself.
void WindowChoicesTest::documentPropertiesReachTheMergedFile() {
    const QString first = pdf_with_info(
        *temp_, "first.pdf",
        "<< /Title (Annual report\\001 2026) /Author (Ana <b>Ruiz</b>) /Subject 7 >>");
    Window& window = window_with({first, make_pdf(*temp_, "second.pdf", "S")});
    PropertiesPanel* panel = window.properties_panel();
    QVERIFY(panel && !panel->is_open());
    QVERIFY(!panel->field(0)->isVisible());

    QCOMPARE(merged_pages(window, *temp_, "plain.pdf"), Pages({"I-1", "S-1"}));
    QCOMPARE(fixtures::info_entry(temp_->file("plain.pdf"), "/Title"), std::string("plain"));
    QCOMPARE(fixtures::info_entry(temp_->file("plain.pdf"), "/Author"), std::string());

    QTest::mouseClick(panel->disclosure(), Qt::LeftButton);
    QVERIFY(panel->is_open() && panel->field(0)->isVisible());
    // Its fields line up with the save card's.
    QTest::qWait(50);
    QCOMPARE(panel->field(0)->mapTo(&window, QPoint()).x(),
             ui(window).filename->mapTo(&window, QPoint()).x());
    QTest::keyClicks(panel->field(0), "Minutes");
    QTest::keyClicks(panel->field(1), "  ");
    QTest::keyClicks(panel->field(3), "board, 2026");
    merged_pages(window, *temp_, "typed.pdf");
    QCOMPARE(fixtures::info_entry(temp_->file("typed.pdf"), "/Title"), std::string("Minutes"));
    QCOMPARE(fixtures::info_entry(temp_->file("typed.pdf"), "/Author"), std::string());
    QCOMPARE(fixtures::info_entry(temp_->file("typed.pdf"), "/Keywords"),
             std::string("board, 2026"));

    // Taken from the first file: every field, the missing ones emptied, markup kept as text.
    QTest::mouseClick(panel->take_button(), Qt::LeftButton);
    QCOMPARE(panel->field(0)->text(), QString("Annual report  2026"));
    QCOMPARE(panel->field(1)->text(), QString("Ana <b>Ruiz</b>"));
    QCOMPARE(panel->field(2)->text(), QString());
    QCOMPARE(panel->field(3)->text(), QString());
    merged_pages(window, *temp_, "taken.pdf");
    QCOMPARE(fixtures::info_entry(temp_->file("taken.pdf"), "/Title"),
             std::string("Annual report  2026"));
    QCOMPARE(fixtures::info_entry(temp_->file("taken.pdf"), "/Author"),
             std::string("Ana <b>Ruiz</b>"));

    // A first file gone meanwhile is named in a plain-text warning, the fields unchanged.
    std::filesystem::remove(first.toStdString());
    ModalDriver driver;
    QTest::mouseClick(panel->take_button(), Qt::LeftButton);
    QCOMPARE(driver.seen.size(), 1);
    QVERIFY(driver.seen[0].plain_text && driver.seen[0].text.startsWith("first.pdf: "));
    QCOMPARE(panel->field(1)->text(), QString("Ana <b>Ruiz</b>"));

    // Nothing to take from an empty list; the panel is closed again with one click.
    ui(window).clear->click();
    QVERIFY(!panel->take_button()->isEnabled());
    QTest::mouseClick(panel->disclosure(), Qt::LeftButton);
    QVERIFY(!panel->is_open() && !panel->field(0)->isVisible());
}

QTEST_MAIN(WindowChoicesTest)
#include "window_choices_test.moc"
