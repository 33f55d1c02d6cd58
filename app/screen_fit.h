#pragma once

#include <QSize>

class QWidget;

// Sizes `window` as asked where the screen allows it, and smaller where it does not, so that
// at 150 % or 200 % scaling on a laptop screen the whole window, title bar included, stays
// within the screen's available area.
void fit_to_screen(QWidget* window, QSize minimum, QSize size);
