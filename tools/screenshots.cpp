// Takes the README's pictures from the real program: the main window with a few files (and
// their page pictures, with tandrel-render beside this program), the completion dialog after
// a real merge and the page picker. At a scaling other than 100 % (QT_SCALE_FACTOR)
// the names end in the percentage, "main-window-150.png".
// Usage: screenshots OUTPUT-FOLDER   (run with QT_QPA_PLATFORM=offscreen; a laptop screen:
//        QT_QPA_PLATFORM=offscreen:configfile=tests/app/screens/laptop-1920x1080.json)
//        screenshots OUTPUT-FOLDER LANGUAGE   only the window with choices made, in that
//        language, as main-window-LANGUAGE.png (docs/languages/)
#include "app/file_delegate.h"
#include "app/file_list.h"
#include "app/file_row.h"
#include "app/fonts.h"
#include "app/page_picker.h"
#include "app/style.h"
#include "app/success_dialog.h"
#include "app/thumbnails/thumbnail_store.h"
#include "app/translations.h"
#include "app/window.h"
#include "app_fixtures.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

// Waits until every row's picture has come or failed (or a minute has passed).
bool pictures_settled(Window& window) {
    FileList* files = ui(window).files;
    const qreal ratio = files->viewport()->devicePixelRatioF();
    const QSize pixels(qRound(FileDelegate::THUMBNAIL_BOX.width() * ratio),
                       qRound(FileDelegate::THUMBNAIL_BOX.height() * ratio));
    return QTest::qWaitFor(
        [&] {
            for (int row = 0; row < files->count(); ++row) {
                const int page = first_shown_page(row_page_choice(files->item(row)),
                                                  row_record(files->item(row)).pages);
                if (window.thumbnails()
                        ->page({row_record(files->item(row)).path, page, pixels})
                        .state == ThumbnailStore::Shown::State::Waiting)
                    return false;
            }
            return true;
        },
        60000);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    install_font_substitutes();
    QApplication::setStyle(QStringLiteral("Fusion"));
    application.setStyleSheet(STYLE);
    if (argc != 2 && argc != 3)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString language = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!language.isEmpty())
        install_translations(QLocale(language));

    TempFolder temp;
    QSettings settings(QString::fromStdString(temp.file("settings.ini")), QSettings::IniFormat);
    settings.setValue("folder", QString::fromStdString(temp.path()));
    settings.setValue("custom", "Project documents");
    QStringList files;
    const char* names[] = {"Cover letter.pdf", "Quarterly report - final version.pdf",
                           "Site plan (revised).pdf", "Invoice 2026-114.pdf"};
    int pages = 1;
    for (const char* name : names) {
        const std::string path = temp.file(name);
        fixtures::write_pdf(path, {.label = "P", .pages = pages});
        pages += 2;
        files.append(QString::fromStdString(path));
    }

    Window window(&settings);
    window.show();
    const qreal scale = window.devicePixelRatioF();
    const QString suffix =
        qFuzzyCompare(scale, 1.0) ? QString() : QStringLiteral("-%1").arg(qRound(scale * 100));
    window.add_paths(files);
    if (!QTest::qWaitFor([&] { return window.current_run() == nullptr; }, 20000))
        return 1;
    ui(window).files->setCurrentRow(1);
    pictures_settled(window);
    QTest::qWait(100);
    bool ok = true;
    if (language.isEmpty()) {
        ok = window.grab().save(out + "/main-window" + suffix + ".png");
        window.start_merge();
        if (!QTest::qWaitFor(
                [&] { return window.current_run() == nullptr && success_dialog(window); }, 20000))
            return 1;
        QTest::qWait(100);
        ok =
            ok && success_dialog(window)->grab().save(out + "/completion-dialog" + suffix + ".png");
        success_dialog(window)->accept();
    }

    // Pages chosen on a row, two rows interleaved, two rows marked, double-sided printing on.
    FileList* list = ui(window).files;
    set_row_page_choice(list->item(3), QStringLiteral("1-3, 6"));
    set_row_pairing(list->item(0), tandrel::Interleave::WithNextReversed,
                    row_record(list->item(1)).path);
    list->setCurrentRow(2, QItemSelectionModel::ClearAndSelect);
    list->setCurrentRow(3, QItemSelectionModel::Select);
    list->setFocus();
    ui(window).folder->deselect();
    ui(window).double_sided->setChecked(true);
    window.refresh();
    pictures_settled(window);
    QTest::qWait(100);
    if (!language.isEmpty())
        return window.grab().save(out + "/main-window-" + language + suffix + ".png") ? 0 : 1;
    ok = ok && window.grab().save(out + "/main-window-choices" + suffix + ".png");

    // The Sort button's menu.
    QPushButton* arrange = ui(window).arrange;
    arrange->menu()->popup(arrange->mapToGlobal(QPoint(0, arrange->height())));
    QTest::qWait(100);
    ok = ok && arrange->menu()->grab().save(out + "/sort-menu" + suffix + ".png");
    arrange->menu()->hide();

    // The page picker on the last file, with its choice marked.
    list->setCurrentRow(3, QItemSelectionModel::ClearAndSelect);
    window.choose_pages();
    if (PagePicker* picker = window.page_picker()) {
        picker->resize(640, 480);
        QTest::qWait(3000);
        ok = ok && picker->grab().save(out + "/page-picker" + suffix + ".png");
        picker->reject();
    }

    // A short window: the compact header, the save card in view.
    Window short_window(&settings);
    short_window.resize(900, 640);
    short_window.show();
    short_window.add_paths(files);
    if (!QTest::qWaitFor([&] { return short_window.current_run() == nullptr; }, 20000))
        return 1;
    pictures_settled(short_window);
    QTest::qWait(100);
    ok = ok && short_window.grab().save(out + "/main-window-short" + suffix + ".png");
    return ok ? 0 : 1;
}
