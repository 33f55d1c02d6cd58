/*
 * Polls every 20 ms for an active modal widget, records it and closes it unless the handler has
 * dealt with it. The timer keeps firing inside a modal box's own event loop, which is how the
 * driver reaches boxes that block the test.
 */
#include "modal_driver.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

ModalDriver::ModalDriver() {
    connect(&timer_, &QTimer::timeout, this, &ModalDriver::poll);
    timer_.start(20);
}

void ModalDriver::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    // Window-modal dialogs opened with open() are our own; the test handles those.
    if (modal->windowModality() == Qt::WindowModal && !qobject_cast<QMessageBox*>(modal))
        return;
    Seen entry;
    entry.class_name = QString::fromLatin1(modal->metaObject()->className());
    entry.title = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        entry.text = box->text();
        entry.plain_text = box->textFormat() == Qt::PlainText;
    }
    // Recorded before the handler runs, which may close the widget.
    seen.append(entry);
    if (handler && handler(modal))
        return;
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}
