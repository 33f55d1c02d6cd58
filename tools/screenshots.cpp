// Takes the README's pictures from the real program: the main window with a few files and
// the completion dialog after a real merge. At a scaling other than 100 % (QT_SCALE_FACTOR)
// the names end in the percentage, "main-window-150.png".
// Usage: screenshots OUTPUT-FOLDER   (run with QT_QPA_PLATFORM=offscreen; a laptop screen:
//        QT_QPA_PLATFORM=offscreen:configfile=tests/app/screens/laptop-1920x1080.json)
#include "app/file_list.h"
#include "app/file_row.h"
#include "app/fonts.h"
#include "app/style.h"
#include "app/success_dialog.h"
#include "app/window.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    install_font_substitutes();
    QApplication::setStyle(QStringLiteral("Fusion"));
    application.setStyleSheet(STYLE);
    if (argc != 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);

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
    if (!QTest::qWaitFor([&] { return window.worker.isNull(); }, 20000))
        return 1;
    window.files->setCurrentRow(1);
    QTest::qWait(100);
    bool ok = window.grab().save(out + "/main-window" + suffix + ".png");

    window.start_merge();
    if (!QTest::qWaitFor([&] { return window.worker.isNull() && window.success_dialog; }, 20000))
        return 1;
    QTest::qWait(100);
    ok = ok && window.success_dialog->grab().save(out + "/completion-dialog" + suffix + ".png");
    window.success_dialog->accept();

    // Pages chosen on a row, two rows marked, double-sided printing on.
    set_row_page_choice(window.files->item(3), QStringLiteral("1-3, 6"));
    window.files->setCurrentRow(2, QItemSelectionModel::ClearAndSelect);
    window.files->setCurrentRow(3, QItemSelectionModel::Select);
    window.files->setFocus();
    window.folder->deselect();
    window.double_sided->setChecked(true);
    window.refresh();
    QTest::qWait(100);
    ok = ok && window.grab().save(out + "/main-window-choices" + suffix + ".png");

    // The Sort button's menu.
    window.arrange->menu()->popup(window.arrange->mapToGlobal(QPoint(0, window.arrange->height())));
    QTest::qWait(100);
    ok = ok && window.arrange->menu()->grab().save(out + "/sort-menu" + suffix + ".png");
    window.arrange->menu()->hide();

    // A short window: the compact header, the save card in view.
    Window short_window(&settings);
    short_window.resize(900, 640);
    short_window.show();
    short_window.add_paths(files);
    if (!QTest::qWaitFor([&] { return short_window.worker.isNull(); }, 20000))
        return 1;
    QTest::qWait(100);
    ok = ok && short_window.grab().save(out + "/main-window-short" + suffix + ".png");
    return ok ? 0 : 1;
}
