/*
 * Shows modal warning and information boxes with one shared routine behind both.
 */
#include "app/message_box.h"

#include <QMessageBox>

namespace {

void show_box(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
              QPointer<QMessageBox>* open_box = nullptr) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    // Set before exec(), which blocks until the box closes.
    box.setTextFormat(Qt::PlainText);
    // The box lives on this stack frame, so the caller's QPointer goes null once show_box returns.
    if (open_box)
        *open_box = &box;
    box.exec();
}

} // namespace

void show_warning(QWidget* parent, const QString& title, const QString& text) {
    show_box(QMessageBox::Warning, parent, title, text);
}

void show_information(QWidget* parent, const QString& title, const QString& text,
                      QPointer<QMessageBox>* open_box) {
    show_box(QMessageBox::Information, parent, title, text, open_box);
}
