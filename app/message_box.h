#pragma once

#include <QString>

class QWidget;

// Modal message boxes whose text is always shown literally: file names, paths and messages
// from qpdf or the OS may look like markup ("<b>x</b>.pdf") and must not be rendered as it.
void show_warning(QWidget* parent, const QString& title, const QString& text);
void show_information(QWidget* parent, const QString& title, const QString& text);
