#pragma once

#include <QPointer>
#include <QString>

class QMessageBox;

class QWidget;

// Modal message boxes whose text is always shown literally: file names, paths and messages
// from qpdf or the OS may look like markup ("<b>x</b>.pdf") and must not be rendered as it.
void show_warning(QWidget* parent, const QString& title, const QString& text);
// While the box is open, `open_box` (if given) points at it, so whoever ends what it waits for
// can close it.
void show_information(QWidget* parent, const QString& title, const QString& text,
                      QPointer<QMessageBox>* open_box = nullptr);
