// The main window as a user meets it: start-up, adding files by every road, arranging them.
#include "app/file_list.h"
#include "app/save_folder.h"
#include "app/success_dialog.h"
#include "app/window.h"
#include "app/worker.h"
#include "app_fixtures.h"
#include "modal_driver.h"
#include "pdf_fixtures.h"

#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <clocale>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The two idle status lines. This one is expected once a check run leaves two files on the list,
// START while there are fewer, as after a run that adds a single file.
const QString READY = QStringLiteral("Ready. Arrange your PDFs, then merge.");
const QString START = QStringLiteral("Add at least 2 PDFs to get started.");

// Sends a drag-enter and a drop of `urls` to `target`; returns whether the drop was accepted.
bool drop_urls(QWidget* target, const QList<QUrl>& urls) {
    // Both events hold only a pointer to this object. That works because sendEvent delivers at
    // once, so each event is handled before the function returns.
    QMimeData mime;
    mime.setUrls(urls);
    const QPoint centre = target->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // The drop is sent even when the drag-enter was refused, which a real drag would not do, so
    // true means that the target accepted each of the two by itself.
    return enter.isAccepted() && drop.isAccepted();
}

// A one-page PDF of at least `bytes` bytes: the page carries a long comment, written
// uncompressed.
QString make_large_pdf(const TempFolder& folder, const std::string& name, std::size_t bytes) {
    QPDF pdf;
    pdf.emptyPDF();
    // Made indirect because the page tree refers to its pages by reference; addPage below then
    // appends this one to the empty document.
    auto page = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 200 200] >>"));
    // A percent sign starts a PDF comment that runs to the end of the line, so the filler adds
    // bytes and draws nothing. The closing newline ends the comment.
    page.replaceKey("/Contents",
                    QPDFObjectHandle::newStream(&pdf, "% " + std::string(bytes, 'x') + "\n"));
    QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(page), false);
    const std::string path = folder.file(name);
    QPDFWriter writer(pdf, path.c_str());
    // Without this the writer would deflate the run of equal letters to a tiny fraction of its
    // length, and the file would miss the size asked for.
    writer.setCompressStreams(false);
    writer.write();
    return qpath(path);
}

} // namespace

// The titles of the message boxes shown while it lives, as they show: a box may close before
// a timer could see it.
class BoxesShown : public QObject {
public:
    // Installed on the application, the filter sees the events of all objects in its thread, so a
    // box need not be known, or even exist, beforehand. It stays in force until the destructor
    // takes it out.
    BoxesShown() { qApp->installEventFilter(this); }
    ~BoxesShown() override { qApp->removeEventFilter(this); }
    // Filled in step with `texts`: the same index in both lists is the same box, in the order of
    // showing. A box shown twice is entered twice.
    QStringList titles;
    QStringList texts;

protected:
    // Runs inside the delivery of the Show event, before the box's own loop can end, so even a box
    // that closes straight away is recorded. Returning false passes each event on, so watching
    // changes nothing.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched)) {
            titles.append(static_cast<QMessageBox*>(watched)->windowTitle());
            texts.append(static_cast<QMessageBox*>(watched)->text());
        }
        return false;
    }
};

// Each test builds its own folder, settings and window, in that order. Destruction runs backwards,
// so the window goes before the settings it was given as a raw pointer, and the settings before
// the folder. A slot ending in _data supplies the rows for the test of the same name.
class WindowFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsIdleWithTheStoredPreferences_data();
    void startsIdleWithTheStoredPreferences();
    void checksNewFilesOnAWorkerWhileBusy();
    void aRefusedCloseWaitsOnlyAsLongAsTheRun();
    void dropsFilesAlreadyListedInAnyForm();
    void reportsAtMostTwelveRefusedFiles();
    void movesRemovesAndClearsRows();
    void takesDropsOnTheListAndTheWindow();
    void showsOutsideTextLiterally();
    void sizeTextUsesAPointUnderAnyLocale();
    void theCountLineCountsTheBlankPagesOfDoubleSided();
    void offersTheDocumentsFolderThatExists_data();
    void offersTheDocumentsFolderThatExists();
};

// An invalid QVariant stands for a key missing from the store, an empty string for a key stored as
// empty. The two must differ on screen: a missing name text shows "Merged", an empty one stays
// empty.
void WindowFilesTest::startsIdleWithTheStoredPreferences_data() {
    QTest::addColumn<QVariant>("stored_folder");
    QTest::addColumn<QVariant>("stored_custom");
    QTest::addColumn<QString>("shown_folder");
    QTest::addColumn<QString>("shown_custom");
    QTest::newRow("empty store") << QVariant() << QVariant() << default_save_folder() << "Merged";
    QTest::newRow("stored empty name text")
        << QVariant("/nowhere/at/all") << QVariant("") << "/nowhere/at/all"
        << "";
    // 150 letters are stored and the field shows the first 100. The cut is for display only; the
    // test checks that the store still has all 150.
    QTest::newRow("long name text is cut")
        << QVariant("/tmp") << QVariant(QString(150, 'n')) << "/tmp" << QString(100, 'n');
}

void WindowFilesTest::startsIdleWithTheStoredPreferences() {
    QFETCH(QVariant, stored_folder);
    QFETCH(QVariant, stored_custom);
    QFETCH(QString, shown_folder);
    QFETCH(QString, shown_custom);
    TempFolder temp;
    auto settings = ini_settings(temp);
    // An invalid value is not written at all, so the first row meets a store without the key
    // instead of one with an empty entry.
    if (stored_folder.isValid())
        settings->setValue("folder", stored_folder);
    if (stored_custom.isValid())
        settings->setValue("custom", stored_custom);
    settings->sync();
    const auto before = settings->allKeys();

    Window window(settings.get());
    QCOMPARE(ui(window).folder->text(), shown_folder);
    QCOMPARE(ui(window).custom->text(), shown_custom);
    QCOMPARE(ui(window).custom->placeholderText(), QString("e.g. Project documents"));
    // Only the ending is compared. With an empty name text the field stays empty, yet the file
    // name falls back to "_Merged.pdf"; with the long text it ends in an underscore, the 100
    // letters and ".pdf".
    QVERIFY(ui(window).filename->text().endsWith(
        (shown_custom.isEmpty() ? "_Merged" : "_" + shown_custom) + ".pdf"));
    QCOMPARE(ui(window).status->text(), START);
    QCOMPARE(ui(window).count_label->text(), QString("Your PDFs"));
    QCOMPARE(window.windowTitle(), QString("Tandrel"));
    // className() gives the name of the nearest class that has Q_OBJECT, so this would read as the
    // base class if Window lost the macro.
    QCOMPARE(QString(window.metaObject()->className()), QString("Window"));
    for (QPushButton* button :
         {ui(window).merge, ui(window).up, ui(window).down, ui(window).remove, ui(window).clear})
        QVERIFY(!button->isEnabled());
    QVERIFY(ui(window).add->isEnabled());
    QVERIFY(ui(window).progress->isHidden());
    QVERIFY(window.current_run() == nullptr);
    // Building the window never writes the store.
    settings->sync();
    // This compares key names only, so it catches an added or removed entry but not a changed
    // value; the stored name text is therefore compared separately below.
    QCOMPARE(settings->allKeys(), before);
    if (stored_custom.isValid())
        QCOMPARE(settings->value("custom"), stored_custom);
}

// Up to close() the test never returns to the event loop. However fast the worker is, its end
// cannot be handled yet, so the busy state can be examined without a race.
void WindowFilesTest::checksNewFilesOnAWorkerWhileBusy() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    const QString a = make_pdf(temp, "a.pdf", "A", 3);
    const QString b = make_pdf(temp, "b.pdf", "B", 1);
    Window window(settings.get());
    window.show();
    ModalDriver driver;

    window.add_paths({a, b});
    // Busy until the thread's own end arrives through the event loop.
    QVERIFY(window.current_run() != nullptr);
    QVERIFY(window.current_run()->destination.isEmpty());
    QCOMPARE(ui(window).status->text(), QString("Checking PDF files\u2026"));
    QCOMPARE(ui(window).merge->text(), QString("WORKING\u2026"));
    QVERIFY(ui(window).progress->isVisible());
    // A progress bar whose minimum and maximum are both 0 shows a moving busy sign instead of a
    // percentage.
    QCOMPARE(ui(window).progress->maximum(), 0);
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui(window).add, ui(window).files, ui(window).change, ui(window).custom,
             ui(window).clear, ui(window).filename, ui(window).reset_name, ui(window).merge})
        QVERIFY(!control->isEnabled());
    QVERIFY(ui(window).about->isEnabled());
    QVERIFY(ui(window).folder->isEnabled());

    // Nothing can start a second run, and closing is refused.
    const Worker* running = window.current_run();
    // The call is dropped, not queued: the same worker is still current, and the list read after
    // the run holds a.pdf and b.pdf but no c.pdf.
    window.add_paths({make_pdf(temp, "c.pdf")});
    QCOMPARE(window.current_run(), running);
    // The box may go with the run before the driver sees it: recorded as it shows.
    BoxesShown shown;
    // The box runs its own event loop inside close(), so the worker may finish before this
    // returns. The result must be a refusal all the same.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QCOMPARE(shown.titles, QStringList({"Please wait"}));
    QCOMPARE(shown.texts,
             QStringList({"Please wait for the current operation to finish before closing."}));

    QVERIFY(wait_idle(window));
    QCOMPARE(row_texts(window), QStringList({"a.pdf", "b.pdf"}));
    // The record keeps the resolved path, not the one passed in. The expected value goes through
    // canonical() too, since the temporary folder may itself be reached through a link.
    const auto record = ui(window).files->item(0)->data(Qt::UserRole).value<FileRecord>();
    QCOMPARE(record.path, qpath(fs::canonical(a.toStdString()).string()));
    QCOMPARE(record.pages, 3);
    QCOMPARE(ui(window).files->item(1)->toolTip(),
             qpath(fs::canonical(b.toStdString()).string()) + "\n1 pages \u00B7 1 KB");
    QCOMPARE(ui(window).count_label->text(),
             QString("Your PDFs  \u00B7  2 files  \u00B7  4 pages"));
    QCOMPARE(ui(window).status->text(), READY);
    QCOMPARE(ui(window).merge->text(), QString("MERGE FILES"));
    QVERIFY(ui(window).merge->isEnabled());
    QVERIFY(ui(window).clear->isEnabled());
    QVERIFY(ui(window).progress->isHidden());
    // Rows can be dragged but take no drop onto themselves, so a dragged row lands between others
    // and cannot replace the one under the pointer.
    QVERIFY(ui(window).files->item(0)->flags().testFlag(Qt::ItemIsDragEnabled));
    QVERIFY(!ui(window).files->item(0)->flags().testFlag(Qt::ItemIsDropEnabled));
    QVERIFY(window.close());
}

// The "Please wait" box goes once there is nothing left to wait for; the close it answered
// stays refused, so the window is still there with the completion dialog.
void WindowFilesTest::aRefusedCloseWaitsOnlyAsLongAsTheRun() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    // Set before the window is built, so that the merge writes its result into the test's own
    // folder.
    settings->setValue("folder", qpath(temp.path()));
    Window window(settings.get());
    window.show();
    window.add_paths({make_pdf(temp, "a.pdf", "A", 3), make_pdf(temp, "b.pdf")});
    QVERIFY(wait_idle(window));
    window.start_merge();
    QVERIFY(window.current_run() != nullptr);

    // The box runs its own loop inside close(); watch it from there. Should it outlive the
    // run by more than a few turns of the loop, close it, so the test reports instead of
    // hanging.
    BoxesShown shown;
    bool open_after_run = false;
    int turns_after_run = 0;
    QTimer watch;
    // The box is looked up afresh on each tick, because it comes into being only inside close()
    // and may be gone by the next one.
    connect(&watch, &QTimer::timeout, &window, [&] {
        // Not the active modal widget: the completion dialog opens over it.
        auto* box = window.findChild<QMessageBox*>();
        // The && chain reaches the counter only while the box is visible and no run is left. The
        // sixth such tick, about 60 ms after the run ended, counts as outliving it.
        if (box && box->isVisible() && window.current_run() == nullptr && ++turns_after_run > 5) {
            open_after_run = true;
            box->reject();
        }
    });
    // Started before close(), which does not return until the box is gone; a timer started after
    // it would have nothing left to watch.
    watch.start(10);
    QVERIFY(!window.close());
    watch.stop();

    QCOMPARE(shown.titles, QStringList({"Please wait"}));
    QVERIFY(!open_after_run);
    QVERIFY(window.current_run() == nullptr);
    QVERIFY(window.isVisible());
    QVERIFY(success_dialog(window) && success_dialog(window)->isVisible());
    success_dialog(window)->reject();
    // With the run over, a close is taken.
    QVERIFY(window.close());
}

// Two forms of a path matter here. Files are recognised as the same by what the path leads to,
// while the run is handed the path as the caller wrote it.
void WindowFilesTest::dropsFilesAlreadyListedInAnyForm() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    const QString a = make_pdf(temp, "a.pdf");
    fs::create_symlink(a.toStdString(), temp.file("link-to-a.pdf"));
    Window window(settings.get());
    ModalDriver driver;
    window.add_paths({a, a});
    QCOMPARE(window.current_run()->paths, QStringList({a}));
    QVERIFY(wait_idle(window));
    QCOMPARE(ui(window).status->text(), START);
    // A marker: a check run would replace it with its own status text, so finding it unchanged
    // shows that no run took place.
    ui(window).status->setText("unchanged");

    const auto previous = QDir::currentPath();
    QDir::setCurrent(qpath(temp.path()));
    // Four spellings of the one listed file: a bare relative name, one with a leading dot, a
    // symbolic link, and a way out of the folder and back in, as in /tmp/x/../x/a.pdf.
    window.add_paths(
        {"a.pdf", "./a.pdf", qpath(temp.file("link-to-a.pdf")),
         qpath(temp.path() + "/../" + fs::path(temp.path()).filename().string() + "/a.pdf")});
    QVERIFY(window.current_run() == nullptr);
    QCOMPARE(ui(window).status->text(), QString("unchanged"));

    // Listed and new mixed: only the new ones are checked, in the given order and form.
    make_pdf(temp, "c.pdf");
    make_pdf(temp, "b.pdf");
    // a.pdf is already listed and ./c.pdf repeats the first entry, so c.pdf and b.pdf remain, in
    // that order and not sorted.
    window.add_paths({"c.pdf", "a.pdf", "b.pdf", "./c.pdf"});
    QVERIFY(window.current_run() != nullptr);
    QCOMPARE(window.current_run()->paths, QStringList({"c.pdf", "b.pdf"}));
    QVERIFY(wait_idle(window));
    // Put back only after the run has ended: the worker was given relative names, and these are
    // resolved against the current directory of the whole process.
    QDir::setCurrent(previous);
    QCOMPARE(row_texts(window), QStringList({"a.pdf", "c.pdf", "b.pdf"}));
    // Leaving out a file that is already listed is silent; no box was opened in any of the steps
    // above.
    QVERIFY(driver.seen.isEmpty());
}

void WindowFilesTest::reportsAtMostTwelveRefusedFiles() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    QStringList paths;
    // Thirteen is one more than the box reports. The number is padded to two digits, giving bad01
    // to bad13, so no name is the beginning of another.
    for (int i = 1; i <= 13; ++i) {
        const QString name = QString("bad%1.pdf").arg(i, 2, 10, QChar('0'));
        fixtures::write_bytes(temp.file(name.toStdString()), "not a pdf");
        paths.append(qpath(temp.file(name.toStdString())));
    }
    // Index 5 puts the good file between bad05 and bad06, so the run has to carry on after a
    // refusal and keep the file that passes.
    paths.insert(5, make_pdf(temp, "good.pdf"));
    Window window(settings.get());
    window.show();
    ModalDriver driver;
    QString status_when_box_opened;
    int rows_when_box_opened = -1;
    // Records the state while the box is still open: by then the good file must be in the list and
    // the status must have left its busy text.
    driver.handler = [&](QWidget*) {
        status_when_box_opened = ui(window).status->text();
        rows_when_box_opened = ui(window).files->count();
        return false;
    };
    window.add_paths(paths);
    QVERIFY(wait_idle(window));
    // The box may open a little after the window turns idle, so this keeps the event loop running
    // until it has been seen.
    QTRY_COMPARE(driver.seen.size(), 1);
    QCOMPARE(driver.seen[0].title, QString("Some files could not be added"));
    // Each refused file is one paragraph. Exactly twelve parts means that bad13 is left out and
    // that no closing paragraph mentions the rest.
    const QStringList lines = driver.seen[0].text.split("\n\n");
    QCOMPARE(lines.size(), 12);
    QVERIFY(lines[0].startsWith("bad01.pdf: "));
    QVERIFY(lines[11].startsWith("bad12.pdf: "));
    QVERIFY(driver.seen[0].plain_text);
    QCOMPARE(rows_when_box_opened, 1);
    QCOMPARE(status_when_box_opened, START);
}

void WindowFilesTest::movesRemovesAndClearsRows() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    Window window(settings.get());
    window.add_paths({make_pdf(temp, "1.pdf"), make_pdf(temp, "2.pdf"), make_pdf(temp, "3.pdf")});
    QVERIFY(wait_idle(window));
    // The first new row is the marked one.
    QCOMPARE(ui(window).files->currentRow(), 0);
    QVERIFY(ui(window).files->currentItem()->isSelected());
    // This drops the selection but leaves row 0 current, so the check after it shows that the
    // buttons go by the selected row, not by the current one alone.
    ui(window).files->clearSelection();
    QVERIFY(!ui(window).up->isEnabled() && !ui(window).down->isEnabled() &&
            !ui(window).remove->isEnabled());

    ui(window).files->setCurrentRow(0);
    QVERIFY(!ui(window).up->isEnabled());
    QVERIFY(ui(window).down->isEnabled() && ui(window).remove->isEnabled());
    // The moved row stays current, so repeated moves carry the same file along: 1 2 3 becomes 2 1
    // 3, then 2 3 1 with 1.pdf at row 2, where down has nowhere to go.
    QTest::mouseClick(ui(window).down, Qt::LeftButton);
    QCOMPARE(row_texts(window), QStringList({"2.pdf", "1.pdf", "3.pdf"}));
    QCOMPARE(ui(window).files->currentRow(), 1);
    window.move(+1);
    QCOMPARE(ui(window).files->currentRow(), 2);
    QVERIFY(!ui(window).down->isEnabled());
    window.move(+1); // past the end: nothing
    QCOMPARE(row_texts(window), QStringList({"2.pdf", "3.pdf", "1.pdf"}));
    QTest::mouseClick(ui(window).up, Qt::LeftButton);
    QCOMPARE(row_texts(window), QStringList({"2.pdf", "1.pdf", "3.pdf"}));
    QCOMPARE(window.paths().size(), 3);

    // Marker text again: neither removing a row nor clearing the list may write the status line,
    // so it must survive to the end of the test.
    ui(window).status->setText("kept");
    QTest::mouseClick(ui(window).remove, Qt::LeftButton);
    QCOMPARE(row_texts(window).size(), 2);
    QVERIFY(!row_texts(window).contains("1.pdf"));
    QCOMPARE(ui(window).count_label->text(),
             QString("Your PDFs  \u00B7  2 files  \u00B7  2 pages"));
    QTest::mouseClick(ui(window).clear, Qt::LeftButton);
    QCOMPARE(ui(window).files->count(), 0);
    QCOMPARE(ui(window).count_label->text(), QString("Your PDFs"));
    for (QPushButton* button :
         {ui(window).merge, ui(window).up, ui(window).down, ui(window).remove, ui(window).clear})
        QVERIFY(!button->isEnabled());
    QCOMPARE(ui(window).status->text(), QString("kept"));
}

// A scroll area receives its drags on the viewport, so the list is tested there and the window on
// itself. Both roads must end in the same kind of check run.
void WindowFilesTest::takesDropsOnTheListAndTheWindow() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    Window window(settings.get());
    window.show();
    const QString a = make_pdf(temp, "a.pdf");
    const QString b = make_pdf(temp, "b.pdf");
    const QString c = make_pdf(temp, "c.pdf");

    // On the list: local files in order, web links skipped.
    QVERIFY(
        drop_urls(ui(window).files->viewport(), {QUrl("https://example.com/x.pdf"),
                                                 QUrl::fromLocalFile(b), QUrl::fromLocalFile(a)}));
    QVERIFY(window.current_run() != nullptr);
    QCOMPARE(window.current_run()->paths, QStringList({b, a}));

    // During a run the window refuses drops, and nothing is remembered for later.
    QVERIFY(!drop_urls(&window, {QUrl::fromLocalFile(c)}));
    QVERIFY(wait_idle(window));
    QCOMPARE(row_texts(window), QStringList({"b.pdf", "a.pdf"}));

    // Only web links: accepted, adds nothing.
    QVERIFY(drop_urls(&window, {QUrl("https://example.com/y.pdf")}));
    QVERIFY(window.current_run() == nullptr);

    // The file refused during the run is taken now that the window is idle, so the refusal left no
    // mark on it.
    QVERIFY(drop_urls(&window, {QUrl::fromLocalFile(c)}));
    QVERIFY(wait_idle(window));
    QCOMPARE(row_texts(window), QStringList({"b.pdf", "a.pdf", "c.pdf"}));
}

void WindowFilesTest::showsOutsideTextLiterally() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    Window window(settings.get());
    window.show();
    ModalDriver driver;
    // A file name cannot hold a slash, so closing tags are impossible and the markup consists of
    // opening tags only. The ampersand tests the other character that needs escaping.
    const QString marked = make_pdf(temp, "<b>x<b> & co.pdf");
    fixtures::write_bytes(temp.file("<i>bad<i>.pdf"), "nope");
    window.add_paths({marked, qpath(temp.file("<i>bad<i>.pdf"))});
    QVERIFY(wait_idle(window));
    QTRY_COMPARE(driver.seen.size(), 1);
    QVERIFY(driver.seen[0].plain_text);
    QVERIFY(driver.seen[0].text.startsWith("<i>bad<i>.pdf: "));

    // The row's text is the raw name, because list items are drawn as plain text. A tooltip may be
    // taken for rich text, so there the same name has to be escaped.
    QCOMPARE(ui(window).files->item(0)->text(), QString("<b>x<b> & co.pdf"));
    const QString tooltip = ui(window).files->item(0)->toolTip();
    // The tooltip is escaped, so the toolkit shows the name as typed.
    QVERIFY(tooltip.contains("&lt;b&gt;x&lt;b&gt; &amp; co.pdf"));
    QVERIFY(!tooltip.contains("<b>"));
}

void WindowFilesTest::sizeTextUsesAPointUnderAnyLocale() {
    // A German locale, built for the test where the system has none installed.
    TempFolder locales;
    // A command that cannot be started or that crashes gives a negative result, which leads to the
    // skip below just like a failed build.
    const int built = QProcess::execute(
        "localedef", {"-i", "de_DE", "-f", "UTF-8", qpath(locales.file("de_DE.UTF-8"))});
    if (built != 0 && built != 1) // 1: built, with warnings
        QSKIP("localedef could not build de_DE.UTF-8 (Debian: locales)");
    // The C library looks in this folder for locales when setlocale() loads one, so it must be set
    // before that call.
    ScopedEnv locpath("LOCPATH", QByteArray::fromStdString(locales.path()));
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        QSKIP("the de_DE.UTF-8 locale could not be loaded");
    // Shows whether the locale took effect: 1.5 prints as "1,5" under it. The answer is only
    // stored here and checked once the locale is back to normal.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    const bool comma = QByteArray(probe) == "1,5";

    TempFolder temp;
    auto settings = ini_settings(temp);
    Window window(settings.get());
    const QString large = make_large_pdf(temp, "large.pdf", 1572864);
    window.add_paths({large});
    const bool idle = wait_idle(window);
    // Restored before the first check, because a failing QVERIFY leaves the function at once and
    // would pass the comma on to the tests that follow.
    std::setlocale(LC_NUMERIC, "C");
    QVERIFY(comma); // the locale really writes a comma, so the test can see the fault
    QVERIFY(idle);
    QCOMPARE(ui(window).files->count(), 1);
    // 1572864 bytes are exactly 1.5 MB, and the PDF structure around them adds a little. Staying
    // below 1.55 ensures that one decimal still rounds to 1.5.
    const double megabytes = static_cast<double>(QFileInfo(large).size()) / 1048576.0;
    QVERIFY(megabytes > 1.5 && megabytes < 1.55);
    QVERIFY2(ui(window).files->item(0)->toolTip().endsWith(" pages \u00B7 1.5 MB"),
             qPrintable(ui(window).files->item(0)->toolTip()));
}

// `user_dirs` is the text of the desktop's folder configuration, `folders` are those created in
// the home folder, and `offered` is the expected one relative to home, where empty means home
// itself.
void WindowFilesTest::offersTheDocumentsFolderThatExists_data() {
    QTest::addColumn<QString>("user_dirs");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("offered");
    const QString dokumente = "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
    QTest::newRow("the desktop's documents folder")
        << dokumente << QStringList{"Dokumente", "Documents"} << "Dokumente";
    QTest::newRow("the desktop's folder is missing")
        << dokumente << QStringList{"Documents"} << "Documents";
    QTest::newRow("no desktop folders") << QString() << QStringList{"Documents"} << "Documents";
    QTest::newRow("first start, no folder yet") << dokumente << QStringList{} << "";
}

void WindowFilesTest::offersTheDocumentsFolderThatExists() {
    QFETCH(QString, user_dirs);
    QFETCH(QStringList, folders);
    QFETCH(QString, offered);
    TempFolder home;
    // Both variables must be set before the window is built, since its starting folder is worked
    // out from them then.
    ScopedEnv home_env("HOME", QByteArray::fromStdString(home.path()));
    ScopedEnv config_env("XDG_CONFIG_HOME", QByteArray::fromStdString(home.file(".config")));
    fs::create_directory(home.file(".config"));
    if (!user_dirs.isEmpty())
        fixtures::write_bytes(home.file(".config/user-dirs.dirs"), user_dirs.toStdString());
    for (const QString& folder : folders)
        fs::create_directory(home.file(folder.toStdString()));

    // A second folder for the settings and the source PDFs, so that the home folder holds only
    // what the data row asks for.
    TempFolder temp;
    auto settings = ini_settings(temp);
    Window window(settings.get());
    const QString expected =
        offered.isEmpty() ? qpath(home.path()) : qpath(home.file(offered.toStdString()));
    QCOMPARE(ui(window).folder->text(), expected);

    // A new user's first merge goes there, without asking for a folder.
    window.show();
    ModalDriver driver;
    window.add_paths({make_pdf(temp, "a.pdf"), make_pdf(temp, "b.pdf")});
    QVERIFY(wait_idle(window));
    window.start_merge();
    QVERIFY(wait_idle(window));
    QVERIFY(driver.seen.isEmpty());
    QVERIFY(success_dialog(window));
    // The name is read from the field after the merge, so this also relies on the field still
    // showing the name that was written.
    QVERIFY(
        fs::exists(fs::path(expected.toStdString()) / ui(window).filename->text().toStdString()));
    success_dialog(window)->reject();
}

// Double-sided printing adds a blank page after each file but the last that ends on an odd
// page; the count line counts them in, and says how many there are.
void WindowFilesTest::theCountLineCountsTheBlankPagesOfDoubleSided() {
    // Worked through for 3, 1 and 2 pages: the first two files are odd and get a blank each, so 4
    // + 2 + 2 = 8 with 2 blank. For 2, 4 and 1 the only odd file is last, so the total stays 7 and
    // blanks are not mentioned.
    const struct {
        QList<int> pages;
        bool double_sided;
        const char* reads;
    } cases[] = {
        {{3, 1, 2}, true, "3 files  \u00B7  8 pages, 2 of them blank"},
        {{2, 1}, true, "2 files  \u00B7  3 pages"},
        {{1, 2}, true, "2 files  \u00B7  4 pages, 1 of them blank"},
        {{2, 4, 1}, true, "3 files  \u00B7  7 pages"},
        {{3, 1, 2}, false, "3 files  \u00B7  6 pages"},
    };
    for (const auto& c : cases) {
        TempFolder temp;
        auto settings = ini_settings(temp);
        // Stored before the window is built, so the first count comes from the preference and not
        // from a click.
        settings->setValue("double_sided", c.double_sided);
        Window window(settings.get());
        QStringList paths;
        for (int i = 0; i < c.pages.size(); ++i)
            paths.append(make_pdf(temp, QString("%1.pdf").arg(i), "A", c.pages[i]));
        window.add_paths(paths);
        QVERIFY(wait_idle(window));
        QCOMPARE(ui(window).count_label->text(),
                 "Your PDFs  \u00B7  " + QString::fromUtf8(c.reads));
        // Turning it over counts again at once.
        ui(window).double_sided->click();
        // The second click returns to the starting state, so the same text is due again. For 3, 1
        // and 2 pages the total goes from 8 to 6 and back to 8.
        ui(window).double_sided->click();
        QCOMPARE(ui(window).count_label->text(),
                 "Your PDFs  \u00B7  " + QString::fromUtf8(c.reads));
    }
    // One file has no blank after it; the count follows a row moved to the end.
    TempFolder temp;
    auto settings = ini_settings(temp);
    Window window(settings.get());
    window.add_paths({make_pdf(temp, "odd.pdf", "A", 1), make_pdf(temp, "even.pdf", "B", 2)});
    QVERIFY(wait_idle(window));
    ui(window).double_sided->click();
    QCOMPARE(ui(window).count_label->text(),
             QString("Your PDFs  \u00B7  2 files  \u00B7  4 pages, 1 of them blank"));
    // Selects row 0 and nothing else, so that the down button moves odd.pdf. Now last, it needs no
    // blank, and 1 + 1 + 2 = 4 pages become 2 + 1 = 3.
    ui(window).files->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    ui(window).down->click();
    QCOMPARE(ui(window).count_label->text(),
             QString("Your PDFs  \u00B7  2 files  \u00B7  3 pages"));
}

// Supplies main() with a QApplication, which the widgets and the event filter above need, and runs
// the test slots in the order of their declaration.
QTEST_MAIN(WindowFilesTest)
#include "window_files_test.moc"
