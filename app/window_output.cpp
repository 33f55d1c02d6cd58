/*
 * Looks after the output name, the saved preferences and the document properties. The flag
 * filename_edited decides who owns the name: while it is false, update_preview fills in a
 * suggestion made from the custom text, and once filename_changed sets it, the text is left alone
 * until restore_name clears it.
 */
#include "app/window.h"

#include "app/file_list.h"
#include "app/file_row.h"
#include "app/message_box.h"
#include "app/native_path.h"
#include "app/properties_panel.h"
#include "app/worker.h"
#include "core/names/names.h"
#include "core/pdf/document_info.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QListWidgetItem>

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>

void Window::update_preview() {
    if (filename_edited)
        return;
    // Set only when it changes: a tick must not take away the selection or the cursor of
    // someone about to type over the name.
    const QString suggestion =
        QString::fromStdString(tandrel::suggested_name(custom->text().toStdString()));
    if (filename->text() != suggestion)
        filename->setText(suggestion);
}

// Ignores the text, so even typing the suggestion back counts as an edit. Calling this for a
// change the program made would stop the suggestions.
void Window::filename_changed(const QString&) {
    filename_edited = true;
}

void Window::restore_name() {
    // Cleared first, since update_preview returns at once while it is set.
    filename_edited = false;
    update_preview();
}

void Window::save_preferences() {
    settings->setValue(QStringLiteral("folder"), folder->text());
    settings->setValue(QStringLiteral("custom"), custom->text());
    settings->setValue(QStringLiteral("double_sided"), double_sided->isChecked());
    // Writes the values out now instead of at some later moment.
    settings->sync();
    update_preview();
}

void Window::choose_folder() {
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Default save folder"), folder->text(), QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty string; the old folder stays.
    if (chosen.isEmpty())
        return;
    folder->setText(chosen);
    save_preferences();
}

void Window::take_properties_from_first_file() {
    if (worker || files->count() == 0)
        return;
    const QString path = row_record(files->item(0)).path;
    const QString name = QFileInfo(path).fileName();
    tandrel::DocumentProperties found;
    try {
        // qpdf reads only the file's cross-reference table and trailer for this.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        found = tandrel::document_properties_of(to_native(path));
        QApplication::restoreOverrideCursor();
    } catch (const std::exception& error) {
        // Qt stacks override cursors, so each one set needs one restore on either path. Here it
        // comes before the warning, which would otherwise open under the wait cursor.
        QApplication::restoreOverrideCursor();
        show_warning(this, tr("Document properties"),
                     name + QStringLiteral(": ") + QString::fromStdString(error.what()));
        return;
    }
    // Shown even when nothing was found; only the status line tells the two cases apart.
    properties_->show_properties(found);
    status->setText(found.any() ? tr("Properties taken from %1.").arg(name)
                                : tr("%1 has no title, author, subject or keywords.").arg(name));
}
