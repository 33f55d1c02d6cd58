/*
 * Helpers for tests that drive the real window from outside. ui() searches the widget tree, mostly
 * by accessible name, and hands back the controls that other helpers read or type into; it
 * searches afresh on each call and ends the test program when a control is missing, so its
 * pointers need no null check. Paths of PDFs go through QFile's encodeName() and decodeName() on
 * their way between Qt and std::string. FakeDesktop points the XDG variables at a folder and then
 * fills that folder.
 */
#include "app_fixtures.h"

#include "app/file_list.h"
#include "app/success_dialog.h"
#include "app/window.h"
#include "pdf_fixtures.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

std::unique_ptr<QSettings> ini_settings(const TempFolder& folder) {
    return std::make_unique<QSettings>(QString::fromStdString(folder.file("settings.ini")),
                                       QSettings::IniFormat);
}

bool wait_idle(Window& window, int timeout_ms) {
    // Returns true at once when no run has begun, so call it after the action that starts one;
    // false means the time ran out.
    return QTest::qWaitFor([&] { return window.current_run() == nullptr; }, timeout_ms);
}

QString make_pdf(const TempFolder& folder, const QString& name, const QString& label, int pages) {
    const std::string path = folder.file(QFile::encodeName(name).toStdString());
    fixtures::write_pdf(path, {.label = label.toStdString(), .pages = pages});
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString qpath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QStringList row_texts(const Window& window) {
    QStringList texts;
    for (int row = 0; row < ui(window).files->count(); ++row)
        texts.append(ui(window).files->item(row)->text());
    return texts;
}

namespace {

// By the English name, or by its translation where one is installed.
template <typename T> T* named(const Window& window, const char* accessible_name) {
    const QString wanted = QString::fromUtf8(accessible_name);
    const QString translated = Window::tr(accessible_name);
    // The first match in the tree wins, and the type T keeps apart controls of different kinds
    // that share a name.
    for (T* widget : window.findChildren<T*>()) {
        if (widget->accessibleName() == wanted || widget->accessibleName() == translated)
            return widget;
    }
    // qFatal() does not return, which is why no value follows.
    qFatal("no control named \"%s\"", accessible_name);
}

// The status line has no name of its own (its name is what it says); it is described as such.
QLabel* status_line(const Window& window) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->accessibleDescription() == QStringLiteral("Status") ||
            label->accessibleDescription() == Window::tr("Status"))
            return label;
    }
    qFatal("no status line");
}

} // namespace

WindowControls ui(const Window& window) {
    // Of the two section headings the file card's, which shows the count, comes first.
    const QList<QLabel*> headings = window.findChildren<QLabel*>(QStringLiteral("section"));
    if (headings.isEmpty())
        qFatal("no section heading");
    auto* timer = window.findChild<QTimer*>(QStringLiteral("previewTimer"));
    if (!timer)
        qFatal("no preview timer");
    return {
        .about = named<QPushButton>(window, "About Tandrel"),
        .count_label = headings.first(),
        .add = named<QPushButton>(window, "Add PDFs"),
        .files = named<FileList>(window, "PDF files to merge, in order"),
        .up = named<QPushButton>(window, "Move up"),
        .down = named<QPushButton>(window, "Move down"),
        .remove = named<QPushButton>(window, "Remove the selected files"),
        .clear = named<QPushButton>(window, "Clear all"),
        .add_folder = named<QPushButton>(window, "Add folder"),
        .arrange = named<QPushButton>(window, "Sort the list"),
        .folder = named<QLineEdit>(window, "Default save folder"),
        .change = named<QPushButton>(window, "Choose folder"),
        .custom = named<QLineEdit>(window, "Custom filename text"),
        .filename = named<QLineEdit>(window, "Output filename"),
        .reset_name = named<QPushButton>(window, "Use default filename"),
        .double_sided = named<QCheckBox>(window, "Double-sided printing"),
        .progress = named<QProgressBar>(window, "Progress"),
        .status = status_line(window),
        .merge = named<QPushButton>(window, "Merge files"),
        .timer = timer,
    };
}

SuccessDialog* success_dialog(const Window& window) {
    // Children are listed in the order they were added to the window, so the last one is the
    // newest. A null result is an ordinary answer here, not a failure.
    const auto dialogs = window.findChildren<SuccessDialog*>(Qt::FindDirectChildrenOnly);
    return dialogs.isEmpty() ? nullptr : dialogs.last();
}

QDialog* about_dialog(const Window& window) {
    QDialog* last = nullptr;
    // Told apart from the window's other dialogs by title; the loop runs on after a match so that
    // the newest wins.
    for (QDialog* dialog : window.findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        if (dialog->windowTitle() == QStringLiteral("About Tandrel"))
            last = dialog;
    }
    return last;
}

void type_filename(const Window& window, const QString& text) {
    QLineEdit* field = ui(window).filename;
    // With everything selected, what comes next replaces the old text, be it the Delete key or the
    // committed string.
    field->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Delete);
        return;
    }
    // Committed as an input method commits it, which takes any script (key clicks take ASCII).
    QInputMethodEvent typing;
    typing.setCommitString(text);
    QCoreApplication::sendEvent(field, &typing);
}

// The members set the variables before the body runs and put them back when the object goes, so it
// must outlive whatever is asked to open something. The two DIRS variables point at a folder left
// empty, which hides the programs installed on the machine.
FakeDesktop::FakeDesktop(const TempFolder& folder, const QStringList& types)
    : config_home_("XDG_CONFIG_HOME", QByteArray::fromStdString(folder.file("desktop/config"))),
      config_dirs_("XDG_CONFIG_DIRS", QByteArray::fromStdString(folder.file("desktop/none"))),
      data_home_("XDG_DATA_HOME", QByteArray::fromStdString(folder.file("desktop/data"))),
      data_dirs_("XDG_DATA_DIRS", QByteArray::fromStdString(folder.file("desktop/none"))),
      desktop_("XDG_CURRENT_DESKTOP", ""), session_("DESKTOP_SESSION", "") {
    const QString root = qpath(folder.file("desktop"));
    QDir().mkpath(root + "/config");
    QDir().mkpath(root + "/data/applications");
    QDir().mkpath(root + "/none");
    QFile program(root + "/data/applications/viewer.desktop");
    program.open(QIODevice::WriteOnly);
    // For inode/directory and application/pdf the last line reads
    // MimeType=inode/directory;application/pdf; with the closing semicolon added after the join.
    program.write("[Desktop Entry]\nType=Application\nName=Viewer\nExec=true %f\nMimeType=" +
                  types.join(';').toUtf8() + ";\n");
    QFile defaults(root + "/config/mimeapps.list");
    defaults.open(QIODevice::WriteOnly);
    defaults.write("[Default Applications]\n");
    for (const QString& type : types)
        defaults.write(type.toUtf8() + "=viewer.desktop\n");
}
