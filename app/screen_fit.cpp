#include "app/screen_fit.h"

#include <QScreen>
#include <QWidget>

namespace {

// Room for the window manager's title bar and borders, which are not known before the
// window is shown.
const QSize FRAME_ALLOWANCE(16, 40);

} // namespace

void fit_to_screen(QWidget* window, QSize minimum, QSize size) {
    QScreen* screen = window->screen();
    if (!screen) {
        window->setMinimumSize(minimum);
        window->resize(size);
        return;
    }
    const QSize room = screen->availableGeometry().size() - FRAME_ALLOWANCE;
    window->setMinimumSize(minimum.boundedTo(room).expandedTo(window->minimumSizeHint()));
    window->resize(size.boundedTo(room).expandedTo(window->minimumSize()));
}
