/*
 * One event filter, owned by the window, turns Return or Enter on a focused push button into a
 * click. Only buttons that exist at the call get it, so the window must be built first.
 */
#include "app/return_key.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

class ReturnPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // The keypad's Enter carries KeypadModifier, so that flag is masked out; Ctrl+Return still
        // passes through.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !button->isEnabled())
            return false;
        button->click();
        return true;
    }
};

} // namespace

void press_buttons_on_return(QWidget* window) {
    auto* filter = new ReturnPressesButton(window);
    for (QPushButton* button : window->findChildren<QPushButton*>())
        button->installEventFilter(filter);
}
