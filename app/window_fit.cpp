#include "app/window.h"

#include "app/brand_banner.h"
#include "app/file_delegate.h"
#include "app/file_list.h"
#include "app/properties_panel.h"
#include "app/worker.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The list's height for `rows` rows, each with the list's spacing around it, and its padding
// and border.
int list_height(const FileList* files, int rows) {
    return rows * (FileDelegate::ROW_HEIGHT + 2 * files->spacing()) + 14;
}

} // namespace

void Window::fit_height() {
    const bool compact = scroller_->height() < full_cards_height_;
    if (compact == compact_)
        return;
    compact_ = compact;
    banner_->set_compact(compact);
    for (QWidget* widget : hidden_when_compact_)
        widget->setVisible(!compact);
    files->setMinimumHeight(compact ? list_height(files, 3) : 146);
    root_layout_->setContentsMargins(compact ? QMargins(24, 8, 24, 8) : QMargins(24, 16, 24, 16));
    root_layout_->setSpacing(compact ? 4 : 10);
    merge->setMinimumHeight(compact ? 40 : 52);
    file_card_layout_->setContentsMargins(compact ? QMargins(14, 8, 14, 8)
                                                  : QMargins(18, 14, 18, 14));
    output_card_layout_->setContentsMargins(compact ? QMargins(16, 8, 16, 10)
                                                    : QMargins(20, 16, 20, 18));
    output_card_layout_->setSpacing(compact ? 4 : 8);
    properties_->set_spacing(output_card_layout_->spacing());
    for (QLineEdit* field : {folder, custom, filename})
        field->setFixedHeight(compact ? 32 : 38);
    if (shown_before_)
        QTimer::singleShot(0, this, &Window::show_save_card);
}

int Window::save_fields_bottom() const {
    return reset_name->mapTo(scroller_->widget(), QPoint(0, 0)).y() + reset_name->height() + 8;
}

void Window::show_save_card() {
    // Where the cards scroll, the save card's fields are what must be seen before MERGE
    // FILES, and the list's header above its rows where there is room for both; the banner
    // goes out of view first.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QScrollBar* bar = scroller_->verticalScrollBar();
    if (bar->maximum() <= 0)
        return;
    const int lowest = save_fields_bottom() - scroller_->viewport()->height();
    bar->setValue(std::max(lowest, std::min(file_card_->y(), bar->maximum())));
}

void Window::fit_choices_row() {
    // Side by side where both show whole, one above the other where the card is too narrow
    // (a small window in a long language).
    const QWidget* disclosure = properties_->disclosure();
    // From the window's own width, which a resize has set before the layouts follow: less
    // the window's and the card's margins and room for the cards' scroll bar.
    const QMargins outer = root_layout_->contentsMargins();
    const QMargins inner = output_card_layout_->contentsMargins();
    const int room = width() - outer.left() - outer.right() - inner.left() - inner.right() -
                     scroller_->verticalScrollBar()->sizeHint().width();
    const int wanted = double_sided->sizeHint().width() + 24 + disclosure->sizeHint().width();
    const auto direction = wanted <= room ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (choices_row_->direction() != direction)
        choices_row_->setDirection(direction);
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fit_choices_row();
    fit_height();
}

void Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_before_)
        return;
    shown_before_ = true;
    // Once the layout has settled on the shown size, which decides again whether the window
    // is short: the resize before showing came before the layout had its final sizes.
    QTimer::singleShot(0, this, [this] {
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        fit_height();
        show_save_card();
    });
}
