// The output card and the merge as a user drives them, from the filename field to the
// completion dialog.
#include "app/file_list.h"
#include "app/file_row.h"
#include "app/page_picker.h"
#include "app/shown_path.h"
#include "app/success_dialog.h"
#include "app/window.h"
#include "app/worker.h"
#include "app_fixtures.h"
#include "core/names/names.h"
#include "left_out_pdfs.h"
#include "modal_driver.h"
#include "pdf_fixtures.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

QString today_suggestion(const QString& text) {
    return QString::fromStdString(tandrel::suggested_name(text.toStdString()));
}

QStringList label_texts(QWidget* dialog) {
    QStringList texts;
    for (QLabel* label : dialog->findChildren<QLabel*>())
        texts.append(label->text());
    return texts;
}

} // namespace

// Receives what the program asks the desktop to open.
class DesktopRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

class WindowMergeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void suggestionFollowsTheNameTextUntilTheFilenameIsEdited();
    void preferencesAreStoredOnEveryChangeAndReadBack();
    void freeDestinationNeverNamesAnExistingEntry();
    void mergesEndToEndAndOpensTheCompletionDialog();
    void pathsAreShownInThePlatformsForm();
    void refusesAMissingFolderAndABadFilename();
    void aFailedMergeKeepsTheEarlierSuccessInTheTooltip();
    void aPickedNameTakenBeforeTheCommitMovesOnATypedOneFails();
    void writesThroughALinkThatPointsNowhere();
    void refusesANameTooLongForTheFileSystem();
    void returnInTheFilenameMerges();
    void mergesTheChosenPagesDoubleSided();
    void aPageLeftOutLeavesNothingOfItself();
};

void WindowMergeTest::suggestionFollowsTheNameTextUntilTheFilenameIsEdited() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    Window window(settings.get());
    window.show();
    QCOMPARE(ui(window).filename->text(), today_suggestion("Merged"));

    ui(window).custom->clear();
    QTest::keyClicks(ui(window).custom, "Q3");
    QCOMPARE(ui(window).filename->text(), today_suggestion("Q3"));
    QTest::keyClick(ui(window).custom, Qt::Key_Backspace);
    QCOMPARE(ui(window).filename->text(), today_suggestion("Q"));

    // A user edit wins over the suggestion, through timer ticks and name-text changes.
    QTest::keyClicks(ui(window).filename, "x");
    const QString typed = ui(window).filename->text();
    QVERIFY(QMetaObject::invokeMethod(ui(window).timer, "timeout", Qt::DirectConnection));
    QTest::keyClicks(ui(window).custom, "4");
    QCOMPARE(ui(window).filename->text(), typed);
    QCOMPARE(settings->value("custom").toString(), QString("Q4"));

    // Emptied by hand still counts as edited.
    ui(window).filename->selectAll();
    QTest::keyClick(ui(window).filename, Qt::Key_Delete);
    QVERIFY(QMetaObject::invokeMethod(ui(window).timer, "timeout", Qt::DirectConnection));
    QCOMPARE(ui(window).filename->text(), QString());

    // The default name follows the custom text again after a reset.
    QTest::mouseClick(ui(window).reset_name, Qt::LeftButton);
    QCOMPARE(ui(window).filename->text(), today_suggestion("Q4"));
    QTest::keyClicks(ui(window).custom, "5");
    QCOMPARE(ui(window).filename->text(), today_suggestion("Q45"));
    QTest::keyClick(ui(window).custom, Qt::Key_Backspace);
    QCOMPARE(ui(window).filename->text(), today_suggestion("Q4"));

    // A tick that brings the same suggestion leaves the user's selection and cursor alone:
    // typing then replaces the selected name instead of adding to it.
    ui(window).filename->setFocus();
    ui(window).filename->setSelection(2, 4);
    QVERIFY(QMetaObject::invokeMethod(ui(window).timer, "timeout", Qt::DirectConnection));
    QCOMPARE(ui(window).filename->selectionStart(), 2);
    QCOMPARE(ui(window).filename->selectedText(), today_suggestion("Q4").mid(2, 4));
    ui(window).filename->selectAll();
    QVERIFY(QMetaObject::invokeMethod(ui(window).timer, "timeout", Qt::DirectConnection));
    QTest::keyClicks(ui(window).filename, "mine.pdf");
    QCOMPARE(ui(window).filename->text(), QString("mine.pdf"));
    QTest::mouseClick(ui(window).reset_name, Qt::LeftButton);
    QCOMPARE(ui(window).timer->interval(), 30000);
    QVERIFY(ui(window).timer->isActive());
}

void WindowMergeTest::preferencesAreStoredOnEveryChangeAndReadBack() {
    TempFolder temp;
    const QString ini = qpath(temp.file("settings.ini"));
    {
        QSettings settings(ini, QSettings::IniFormat);
        Window window(&settings);
        window.show();
        QTest::keyClicks(ui(window).custom, "!");
        // Written and synced at once: another reader of the file sees both keys.
        QSettings reader(ini, QSettings::IniFormat);
        QCOMPARE(reader.value("custom").toString(), QString("Merged!"));
        QCOMPARE(reader.value("folder").toString(), ui(window).folder->text());
        ui(window).folder->setText(qpath(temp.path()));
        window.save_preferences();
    }
    QSettings settings(ini, QSettings::IniFormat);
    Window again(&settings);
    QCOMPARE(ui(again).custom->text(), QString("Merged!"));
    QCOMPARE(ui(again).folder->text(), qpath(temp.path()));
    QCOMPARE(ui(again).filename->text(), today_suggestion("Merged!"));
    // A name read back is a suggestion, not an edit: it follows the custom text.
    QTest::keyClicks(ui(again).custom, "2");
    QCOMPARE(ui(again).filename->text(), today_suggestion("Merged!2"));
}

void WindowMergeTest::freeDestinationNeverNamesAnExistingEntry() {
    TempFolder temp;
    const QString folder = qpath(temp.path());
    const auto touch = [&](const char* name) { fixtures::write_bytes(temp.file(name), "x"); };
    QCOMPARE(free_destination(folder, "Report.PDF"), folder + "/Report.PDF");
    touch("Report.PDF");
    QCOMPARE(free_destination(folder, "Report.PDF"), folder + "/Report (2).pdf");
    touch("Report (2).pdf");
    fs::create_directory(temp.file("Report (3).pdf"));
    QCOMPARE(free_destination(folder, "Report.PDF"), folder + "/Report (4).pdf");
    touch("..pdf");
    QCOMPARE(free_destination(folder, "..pdf"), folder + "/..pdf (2).pdf");
    touch("a..pdf");
    QCOMPARE(free_destination(folder, "a..pdf"), folder + "/a. (2).pdf");
    // A link that points nowhere counts as free.
    fs::create_symlink(temp.file("nowhere"), temp.file("dangling.pdf"));
    QCOMPARE(free_destination(folder, "dangling.pdf"), folder + "/dangling.pdf");
}

void WindowMergeTest::mergesEndToEndAndOpensTheCompletionDialog() {
    TempFolder temp;
    fs::create_directory(temp.file("<i>out"));
    auto settings = ini_settings(temp);
    settings->setValue("folder", qpath(temp.file("<i>out")));
    Window window(settings.get());
    window.show();
    ModalDriver driver;
    window.add_paths({make_pdf(temp, "a.pdf", "A", 2), make_pdf(temp, "b.pdf", "B", 1)});
    QVERIFY(wait_idle(window));

    ui(window).filename->setFocus();
    ui(window).filename->selectAll();
    QTest::keyClicks(ui(window).filename, "a & c");
    QTest::mouseClick(ui(window).merge, Qt::LeftButton);
    QVERIFY(window.current_run() != nullptr);
    QCOMPARE(window.current_run()->destination, qpath(temp.file("<i>out")) + "/a & c.pdf");
    QCOMPARE(ui(window).status->text(), QString("Merging your PDFs\u2026"));
    QCOMPARE(ui(window).progress->maximum(), 100);
    QCOMPARE(ui(window).merge->text(), QString("WORKING\u2026"));

    // Record what the window looks like as each signal arrives; these connections are made
    // after the window's own, so they see the state its handlers left.
    QList<int> progress;
    QStringList events;
    connect(window.current_run(), &Worker::progress, &window, [&](int p) { progress.append(p); });
    connect(window.current_run(), &Worker::done, &window, [&] {
        events.append(QString("done busy=%1 status=%2 dialog=%3")
                          .arg(window.current_run() != nullptr)
                          .arg(ui(window).status->text())
                          .arg(success_dialog(window) != nullptr));
    });
    connect(window.current_run(), &QThread::finished, &window, [&] {
        events.append(QString("finished busy=%1 dialog=%2")
                          .arg(window.current_run() != nullptr)
                          .arg(success_dialog(window) != nullptr));
    });
    QVERIFY(wait_idle(window));
    // Between 90 and 100 the bar moves on while the output is written.
    QVERIFY(progress.size() > 3);
    QCOMPARE(progress.mid(0, 2), QList<int>({45, 90}));
    QCOMPARE(progress.back(), 100);
    QVERIFY(std::is_sorted(progress.begin(), progress.end()) && progress[2] > 90);
    QCOMPARE(events, QStringList({"done busy=1 status=Merged PDF saved successfully. dialog=0",
                                  "finished busy=0 dialog=1"}));
    const QString written =
        QString::fromStdString(fs::canonical(temp.file("<i>out/a & c.pdf")).string());
    QVERIFY(ui(window).status->toolTip().contains("&lt;i&gt;out"));
    QCOMPARE(fixtures::page_texts(written.toStdString()),
             std::vector<std::string>({"A-1", "A-2", "B-1"}));

    SuccessDialog* dialog = success_dialog(window);
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QString("Merge complete"));
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QVERIFY(ui(window).merge->isEnabled());
    QVERIFY(ui(window).progress->isHidden());
    const QStringList texts = label_texts(dialog);
    QVERIFY(texts.contains("Files successfully merged"));
    QVERIFY(texts.contains("2 PDFs combined into one file."));
    QVERIFY(texts.contains("a & c.pdf"));
    QVERIFY(texts.contains(QFileInfo(written).absolutePath()));
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->text().contains("<i>out"))
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // Opening the folder through the desktop closes the dialog.
    const FakeDesktop folders_only(temp, {"inode/directory"});
    DesktopRecorder desktop;
    QDesktopServices::setUrlHandler("file", &desktop, "open");
    QTest::mouseClick(dialog->location_button, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(desktop.opened, QList<QUrl>({QUrl::fromLocalFile(QFileInfo(written).absolutePath())}));
    QVERIFY(!dialog->isVisible());

    // The same list again takes the next free name.
    QTest::mouseClick(ui(window).merge, Qt::LeftButton);
    QVERIFY(wait_idle(window));
    QVERIFY(fs::exists(temp.file("<i>out/a & c (2).pdf")));
    QVERIFY(success_dialog(window) && success_dialog(window) != dialog);
    QVERIFY(label_texts(success_dialog(window)).contains("a & c (2).pdf"));

    // Without a program for PDFs the dialog says where the file is and stays open, also
    // where the desktop took the request as if it could.
    QDesktopServices::setUrlHandler("file", &desktop, "open");
    QTest::mouseClick(success_dialog(window)->file_button, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(desktop.opened.size(), 1);
    QTRY_VERIFY(!driver.seen.isEmpty());
    QCOMPARE(driver.seen.last().title, QString("Could not open"));
    QCOMPARE(driver.seen.last().text,
             "Please open this location in File Explorer:\n" +
                 QString::fromStdString(fs::canonical(temp.file("<i>out/a & c (2).pdf")).string()));
    QVERIFY(success_dialog(window)->isVisible());
    QTest::mouseClick(success_dialog(window)->done_button, Qt::LeftButton);
    QVERIFY(!success_dialog(window)->isVisible());
}

// Every path the user reads is in the platform's form (backslashes on Windows), also where Qt
// built it with forward slashes: the completion dialog's folder, the "Could not open" box,
// the status line's tooltip and a row's tooltip.
void WindowMergeTest::pathsAreShownInThePlatformsForm() {
    QCOMPARE(shown_path("C:/Users/Ann/Documents"),
             QDir::toNativeSeparators("C:/Users/Ann/Documents"));
    // Wherever a path is shown, a separator shown is the platform's.
    const auto platform_form = [](const QString& text) {
        return QDir::separator() == QLatin1Char('/') || !text.contains(QLatin1Char('/'));
    };

    TempFolder temp;
    fs::create_directories(temp.file("out/in"));
    // As Qt writes paths on every platform.
    const QString destination = QDir::fromNativeSeparators(qpath(temp.file("out/in/m.pdf")));
    const QString folder = QFileInfo(destination).absolutePath();
    SuccessDialog dialog(destination, 2, nullptr);
    QStringList paths;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->textInteractionFlags() & Qt::TextSelectableByMouse)
            paths.append(label->text());
    }
    QCOMPARE(paths, QStringList({"m.pdf", shown_path(folder)}));
    QVERIFY(platform_form(paths[1]));

    ModalDriver driver;
    const FakeDesktop nothing_opens(temp, {});
    QTest::mouseClick(dialog.location_button, Qt::LeftButton);
    QTRY_COMPARE(driver.seen.size(), 1);
    QCOMPARE(driver.seen[0].text,
             "Please open this location in File Explorer:\n" + shown_path(folder));
    QVERIFY(platform_form(driver.seen[0].text));

    auto settings = ini_settings(temp);
    Window window(settings.get());
    window.merged(destination);
    QVERIFY(ui(window).status->toolTip().contains(shown_path(destination)));
    QVERIFY(platform_form(ui(window).status->toolTip()));
    const std::unique_ptr<QListWidgetItem> row(make_row({destination, 1, "1 KB"}, QString()));
    QVERIFY(row->toolTip().contains(shown_path(destination)));
    QVERIFY(platform_form(row->toolTip()));
}

void WindowMergeTest::refusesAMissingFolderAndABadFilename() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    settings->setValue("folder", qpath(temp.file("missing")));
    settings->sync();
    Window window(settings.get());
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ModalDriver driver;
    window.add_paths({make_pdf(temp, "a.pdf"), make_pdf(temp, "b.pdf")});
    QVERIFY(wait_idle(window));
    ui(window).status->setText("kept");
    ui(window).filename->setText("stale"); // not a user edit: a fresh suggestion would replace it

    window.start_merge();
    QCOMPARE(driver.seen.size(), 1);
    QCOMPARE(driver.seen[0].title, QString("Choose a save folder"));
    QCOMPARE(driver.seen[0].text,
             QString("Your saved folder is unavailable. Please choose an existing folder."));
    QCOMPARE(ui(window).filename->text(), QString("stale"));
    QCOMPARE(ui(window).status->text(), QString("kept"));
    QVERIFY(window.current_run() == nullptr);
    QSettings reader(qpath(temp.file("settings.ini")), QSettings::IniFormat);
    QCOMPARE(reader.allKeys(), QStringList({"folder"}));

    ui(window).folder->setText(qpath(temp.path()));
    ui(window).filename->selectAll();
    QTest::keyClick(ui(window).filename, Qt::Key_Delete);
    ui(window).merge->setFocus();
    window.start_merge();
    QCOMPARE(driver.seen.size(), 2);
    QCOMPARE(driver.seen[1].title, QString("Check the filename"));
    QCOMPARE(driver.seen[1].text, QString(tandrel::BAD_CHARACTERS_MESSAGE));
    QTRY_COMPARE(window.focusWidget(), ui(window).filename);
    QVERIFY(window.current_run() == nullptr);
    QCOMPARE(ui(window).status->text(), QString("kept"));
}

void WindowMergeTest::aFailedMergeKeepsTheEarlierSuccessInTheTooltip() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    settings->setValue("folder", qpath(temp.path()));
    Window window(settings.get());
    window.show();
    ModalDriver driver;
    const QString b = make_pdf(temp, "b.pdf");
    window.add_paths({make_pdf(temp, "a.pdf"), b});
    QVERIFY(wait_idle(window));
    window.start_merge();
    QVERIFY(wait_idle(window));
    const QString success_tooltip = ui(window).status->toolTip();
    QVERIFY(success_tooltip.endsWith(".pdf"));
    SuccessDialog* earlier = success_dialog(window);
    earlier->reject();

    fixtures::write_bytes(b.toStdString(), "no longer a pdf");
    window.start_merge();
    QVERIFY(wait_idle(window));
    QTRY_VERIFY(!driver.seen.isEmpty());
    QCOMPARE(driver.seen.last().title, QString("Tandrel"));
    QVERIFY(driver.seen.last().text.startsWith("b.pdf: "));
    QCOMPARE(ui(window).status->text(),
             QString("Could not complete the operation. Your original PDFs are unchanged."));
    QCOMPARE(ui(window).status->toolTip(), success_tooltip);
    QCOMPARE(success_dialog(window), earlier); // no completion dialog for the failed run
    QVERIFY(ui(window).merge->isEnabled());
}

void WindowMergeTest::aPickedNameTakenBeforeTheCommitMovesOnATypedOneFails() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    settings->setValue("folder", qpath(temp.path()));
    Window window(settings.get());
    window.show();
    ModalDriver driver;
    const QStringList sources = {make_pdf(temp, "a.pdf"), make_pdf(temp, "b.pdf")};
    window.add_paths(sources);
    QVERIFY(wait_idle(window));
    fixtures::write_bytes(temp.file("taken.pdf"), "someone else's");

    // Only a name the user typed and got is held to; the suggestion and a numbered
    // alternative were picked by the window for being free.
    const struct {
        const char* typed; // nullptr: the suggestion, unedited
        const char* destination_name;
        bool may_move_on;
    } cases[] = {
        {nullptr, nullptr, true},
        {"mine", "mine.pdf", false},
        {"taken", "taken (2).pdf", true},
    };
    for (const auto& c : cases) {
        if (c.typed) {
            ui(window).filename->setFocus();
            ui(window).filename->selectAll();
            QTest::keyClicks(ui(window).filename, c.typed);
        }
        window.start_merge();
        QVERIFY(window.current_run() != nullptr);
        if (c.destination_name)
            QCOMPARE(QFileInfo(window.current_run()->destination).fileName(), c.destination_name);
        QCOMPARE(window.current_run()->take_next_free_name, c.may_move_on);
        QVERIFY(wait_idle(window));
        QVERIFY(success_dialog(window) != nullptr);
        success_dialog(window)->reject();
    }

    // The merge run itself: a taken name gives way to the next free one and done reports the
    // name actually written; held to the name, the run fails and replaces nothing.
    for (const bool may_move_on : {true, false}) {
        Worker worker(sources, qpath(temp.file("taken.pdf")), may_move_on);
        QSignalSpy done(&worker, &Worker::done);
        QSignalSpy failed(&worker, &Worker::failed);
        worker.start();
        QVERIFY(worker.wait(60000));
        if (may_move_on) {
            QCOMPARE(done.size(), 1);
            QCOMPARE(done.at(0).at(0).toString(), qpath(temp.file("taken (3).pdf")));
        } else {
            QCOMPARE(failed.size(), 1);
            QVERIFY(failed.at(0).at(0).toString().contains("File exists"));
        }
        QCOMPARE(fixtures::read_bytes(temp.file("taken.pdf")), "someone else's");
    }
}

void WindowMergeTest::writesThroughALinkThatPointsNowhere() {
    TempFolder temp;
    fs::create_directory(temp.file("out"));
    fs::create_symlink("target.pdf", temp.file("out/merged.pdf"));
    auto settings = ini_settings(temp);
    settings->setValue("folder", qpath(temp.file("out")));
    Window window(settings.get());
    window.show();
    ModalDriver driver;
    window.add_paths({make_pdf(temp, "a.pdf", "A"), make_pdf(temp, "b.pdf", "B")});
    QVERIFY(wait_idle(window));
    type_filename(window, "merged.pdf");

    // The name is free (the link leads nowhere), so the merge writes the link's target.
    window.start_merge();
    QCOMPARE(window.current_run()->destination, qpath(temp.file("out/merged.pdf")));
    QVERIFY(wait_idle(window));
    QVERIFY(driver.seen.isEmpty());
    QCOMPARE(fixtures::page_texts(temp.file("out/target.pdf")),
             std::vector<std::string>({"A-1", "B-1"}));
    QVERIFY(fs::is_symlink(temp.file("out/merged.pdf")));
    QVERIFY(label_texts(success_dialog(window)).contains("target.pdf"));
}

void WindowMergeTest::refusesANameTooLongForTheFileSystem() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    settings->setValue("folder", qpath(temp.path()));
    Window window(settings.get());
    window.show();
    ModalDriver driver;
    window.add_paths({make_pdf(temp, "a.pdf"), make_pdf(temp, "b.pdf")});
    QVERIFY(wait_idle(window));
    // 150 Japanese characters: 450 bytes of UTF-8, where Linux takes 255 in a name.
    type_filename(window, QString(150, QChar(0x3042)));
    window.start_merge();
    QCOMPARE(driver.seen.size(), 1);
    QCOMPARE(driver.seen[0].title, QString("Check the filename"));
    QCOMPARE(driver.seen[0].text, QString(tandrel::FILE_SYSTEM_LENGTH_MESSAGE));
    QVERIFY(window.current_run() == nullptr);

    // A name of the same script that fits is merged.
    ui(window).filename->setText(QString(80, QChar(0x3042)));
    window.start_merge();
    QVERIFY(wait_idle(window));
    QCOMPARE(driver.seen.size(), 1);
    QVERIFY(fs::exists(temp.file(QString(80, QChar(0x3042)).toStdString() + ".pdf")));
}

void WindowMergeTest::returnInTheFilenameMerges() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    settings->setValue("folder", qpath(temp.path()));
    Window window(settings.get());
    window.show();
    ModalDriver driver;
    window.add_paths({make_pdf(temp, "a.pdf", "A")});
    QVERIFY(wait_idle(window));
    ui(window).filename->setFocus();
    ui(window).filename->selectAll();
    QTest::keyClicks(ui(window).filename, "joined");
    // With one file MERGE FILES is off, and so is Return.
    QTest::keyClick(ui(window).filename, Qt::Key_Return);
    QVERIFY(window.current_run() == nullptr);

    window.add_paths({make_pdf(temp, "b.pdf", "B")});
    QVERIFY(wait_idle(window));
    QTest::keyClick(ui(window).filename, Qt::Key_Return);
    QVERIFY(window.current_run() != nullptr);
    QVERIFY(wait_idle(window));
    QCOMPARE(fixtures::page_texts(temp.file("joined.pdf")),
             std::vector<std::string>({"A-1", "B-1"}));
}

void WindowMergeTest::mergesTheChosenPagesDoubleSided() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    settings->setValue("folder", qpath(temp.path()));
    auto window = std::make_unique<Window>(settings.get());
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(!ui(*window).double_sided->isChecked());
    window->add_paths({make_pdf(temp, "a.pdf", "A", 3), make_pdf(temp, "b.pdf", "B", 1),
                       make_pdf(temp, "c.pdf", "C", 2)});
    QVERIFY(wait_idle(*window));

    // F2 on the first row opens the page picker; a wrong answer is explained beside the
    // text, and OK waits for a right one.
    ModalDriver driver;
    ui(*window).files->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    ui(*window).files->setFocus();
    QTest::keyClick(ui(*window).files, Qt::Key_F2);
    PagePicker* picker = window->page_picker();
    QVERIFY(picker && picker->isVisible());
    QCOMPARE(picker->windowModality(), Qt::WindowModal);
    QStringList texts;
    for (const QLabel* label : picker->findChildren<QLabel*>())
        texts.append(label->text());
    QVERIFY2(texts.join('\n').contains("a.pdf") && texts.join('\n').contains("it has 3"),
             qPrintable(texts.join('\n')));
    QCOMPARE(picker->grid()->count(), 3);
    auto* problem = picker->findChild<QLabel*>("pageRangeProblem");
    QPushButton* ok = nullptr;
    for (QPushButton* button : picker->findChildren<QPushButton*>())
        if (button->text().remove('&') == "OK")
            ok = button;
    QVERIFY(problem && ok);
    const auto type_pages = [&](const QString& text) {
        picker->range()->setFocus();
        picker->range()->selectAll();
        QTest::keyClick(picker->range(), Qt::Key_Backspace);
        QTest::keyClicks(picker->range(), text);
    };
    type_pages("4");
    QVERIFY(!ok->isEnabled() && problem->isVisible());
    QCOMPARE(problem->text(), QString("This file has 3 pages; there is no page 4."));
    QCOMPARE(problem->textFormat(), Qt::PlainText);
    // A blank inside a number is explained too, not taken as page 12.
    type_pages("1 2");
    QVERIFY(!ok->isEnabled());
    QVERIFY2(problem->text().startsWith("There is a blank inside \"1 2\"."),
             qPrintable(problem->text()));
    type_pages("z-2");
    QVERIFY(ok->isEnabled() && !problem->isVisible());
    QCOMPARE(picker->marked_pages(), QList<int>({1, 2}));
    // Return in the text takes the choice.
    QTest::keyClick(picker->range(), Qt::Key_Return);
    QTRY_VERIFY(window->page_picker() == nullptr);
    QVERIFY(driver.seen.isEmpty());
    // The card and the count line count the chosen pages.
    QCOMPARE(ui(*window).files->item(0)->data(Qt::AccessibleTextRole).toString(),
             QString("1 of 3: a.pdf, pages 3\u20132 of 3"));
    QCOMPARE(ui(*window).count_label->text(),
             QString("Your PDFs  \u00B7  3 files  \u00B7  5 pages"));

    // Double-sided: a blank page after b.pdf's single page, none after the two chosen of
    // a.pdf, none after the last file. The option is remembered.
    ui(*window).double_sided->click();
    QVERIFY(settings->value("double_sided").toBool());
    type_filename(*window, "pages.pdf");
    window->start_merge();
    QVERIFY(wait_idle(*window));
    QCOMPARE(fixtures::page_texts(temp.file("pages.pdf")),
             std::vector<std::string>({"A-3", "A-2", "B-1", "?", "C-1", "C-2"}));
    if (success_dialog(*window))
        success_dialog(*window)->accept();

    // A page choice is undone like any other change of the list.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    ui(*window).files->setFocus();
    QTest::keyClick(ui(*window).files, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ui(*window).files->item(0)->data(Qt::AccessibleTextRole).toString(),
             QString("1 of 3: a.pdf, 3 pages"));
    QCOMPARE(ui(*window).count_label->text(),
             QString("Your PDFs  \u00B7  3 files  \u00B7  8 pages, 2 of them blank"));

    window.reset();
    Window again(settings.get());
    QVERIFY(ui(again).double_sided->isChecked());
}

// The page dialog's choice reaches the merge like the command line's: nothing of the page left
// out is in the merged file.
void WindowMergeTest::aPageLeftOutLeavesNothingOfItself() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    settings->setValue("folder", qpath(temp.path()));
    Window window(settings.get());
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto secret = temp.file("secret.pdf");
    fixtures::write_secret_pdf(secret);
    window.add_paths({qpath(secret), make_pdf(temp, "b.pdf", "B", 1)});
    QVERIFY(wait_idle(window));

    ui(window).files->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    ui(window).files->setFocus();
    QTest::keyClick(ui(window).files, Qt::Key_F2);
    PagePicker* picker = window.page_picker();
    QVERIFY(picker);
    // The first page alone, marked with a click on it.
    QTest::mouseClick(picker->grid()->viewport(), Qt::LeftButton, {},
                      picker->grid()->visualItemRect(picker->grid()->item(0)).center());
    QCOMPARE(picker->range()->text(), QString("1"));
    picker->accept();
    type_filename(window, "chosen.pdf");
    window.start_merge();
    QVERIFY(wait_idle(window));
    if (success_dialog(window))
        success_dialog(window)->accept();
    const auto out = temp.file("chosen.pdf");
    QCOMPARE(fixtures::page_texts(out).size(), std::size_t(2));
    QVERIFY(!fixtures::lines_containing(out, "KEPT-ALT").empty());
    const auto secrets = fixtures::lines_containing(out, "SECRET");
    QVERIFY2(secrets.empty(), secrets.empty() ? "" : secrets.front().c_str());
}

QTEST_MAIN(WindowMergeTest)
#include "window_merge_test.moc"
