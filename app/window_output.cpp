#include "app/window.h"

#include "app/worker.h"

#include "core/names/names.h"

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

void Window::filename_changed(const QString&) {
    filename_edited = true;
}

void Window::restore_name() {
    filename_edited = false;
    update_preview();
}

void Window::save_preferences() {
    settings->setValue(QStringLiteral("folder"), folder->text());
    settings->setValue(QStringLiteral("custom"), custom->text());
    settings->setValue(QStringLiteral("double_sided"), double_sided->isChecked());
    settings->sync();
    update_preview();
}

void Window::choose_folder() {
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Default save folder"), folder->text(), QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return;
    folder->setText(chosen);
    save_preferences();
}
