#include "app/window.h"

#include "app/brand_banner.h"
#include "app/file_list.h"
#include "app/worker.h"

#include <QApplication>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

void Window::fit_height() {
    const bool compact = scroller_->height() < full_cards_height_;
    if (compact == compact_)
        return;
    compact_ = compact;
    banner_->set_compact(compact);
    for (QWidget* widget : hidden_when_compact_)
        widget->setVisible(!compact);
    files->setMinimumHeight(compact ? 92 : 146);
    file_card_layout_->setContentsMargins(compact ? QMargins(14, 8, 14, 8)
                                                  : QMargins(18, 14, 18, 14));
    output_card_layout_->setContentsMargins(compact ? QMargins(16, 8, 16, 10)
                                                    : QMargins(20, 16, 20, 18));
    output_card_layout_->setSpacing(compact ? 4 : 8);
    for (QLineEdit* field : {folder, custom, filename})
        field->setFixedHeight(compact ? 32 : 38);
    if (shown_before_)
        QTimer::singleShot(0, this, &Window::show_save_card);
}

void Window::show_save_card() {
    // Where the cards scroll, the save card is what must be seen before MERGE FILES; the
    // header goes out of view first.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    scroller_->ensureWidgetVisible(output_card_, 0, 0);
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fit_height();
}

void Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_before_)
        return;
    shown_before_ = true;
    // Once the layout has settled on the shown size.
    QTimer::singleShot(0, this, &Window::show_save_card);
}
