/*
 * Shows one page at a time in a box sized from the screen. Every page turn goes through show_page,
 * which settles the page number and calls refresh; refresh asks the thumbnail store for the
 * picture and puts either it or a message in the label. When the store reports a change to this
 * file, refresh runs again, which is how a picture that was still waiting gets in.
 */
#include "app/page_view.h"

#include "app/thumbnails/thumbnail_store.h"
#include "render/render_protocol.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

PageView::PageView(const QString& path, int page, int page_count, ThumbnailStore* thumbnails,
                   QWidget* parent)
    : QDialog(parent), path_(path), page_count_(std::max(page_count, 1)), thumbnails_(thumbnails) {
    // Set in the body because page_ is declared before page_count_: in the initializer list it
    // would be clamped against a count not yet set.
    page_ = std::clamp(page, 0, page_count_ - 1);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    // An A4 page fills most of the height; a landscape one the width of the same box.
    const int height = std::max(200, available.height() - 160);
    // On an available area of 1920 by 1040 the height is 880 and the box 880 by 880. A narrow
    // screen limits the width instead, leaving 80 free.
    box_ = QSize(std::min(available.width() - 80, height), height);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    picture_ = new QLabel;
    picture_->setObjectName(QStringLiteral("largePage"));
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setMinimumSize(box_);
    picture_->setTextFormat(Qt::PlainText);
    layout->addWidget(picture_, 1);
    caption_ = new QLabel;
    caption_->setObjectName(QStringLiteral("pageCaption"));
    caption_->setTextFormat(Qt::PlainText);
    caption_->setAlignment(Qt::AlignCenter);
    layout->addWidget(caption_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    if (thumbnails_)
        connect(thumbnails_, &ThumbnailStore::changed, this, [this](const QString& changed) {
            if (changed == path_)
                refresh();
        });
    show_page(page_);
}

void PageView::show_page(int page) {
    // Turning past either end stays on the first or last page.
    page_ = std::clamp(page, 0, page_count_ - 1);
    setWindowTitle(tr("Page %1 of %2").arg(page_ + 1).arg(page_count_));
    refresh();
}

QImage PageView::shown() const {
    const QPixmap pixmap = picture_->pixmap();
    // Null while the label shows text, since setting text on a QLabel drops its pixmap.
    return pixmap.isNull() ? QImage() : pixmap.toImage();
}

void PageView::refresh() {
    const qreal ratio = devicePixelRatioF();
    const auto side = static_cast<int>(render_protocol::MAX_SIDE);
    // Asks for device pixels, with each side capped at the largest the render protocol names.
    const QSize pixels(std::min(side, qRound(box_.width() * ratio)),
                       std::min(side, qRound(box_.height() * ratio)));
    // Without a store the page counts as failed, so the dialog still opens and says so.
    const ThumbnailStore::Shown shown =
        thumbnails_ ? thumbnails_->page({path_, page_, pixels})
                    : ThumbnailStore::Shown{ThumbnailStore::Shown::State::Failed, {}, {}};
    QString caption = tr("Page %1 of %2").arg(page_ + 1).arg(page_count_);
    switch (shown.state) {
    case ThumbnailStore::Shown::State::Ready: {
        QPixmap pixmap = QPixmap::fromImage(shown.image);
        // Without this a picture drawn for a ratio of 2 would appear twice as large as the box.
        pixmap.setDevicePixelRatio(ratio);
        picture_->setPixmap(pixmap);
        if (!shown.label.isEmpty() && shown.label != QString::number(page_ + 1))
            caption += QStringLiteral(" \u00B7 ") + shown.label;
        break;
    }
    case ThumbnailStore::Shown::State::Waiting:
        picture_->setText(tr("Drawing the page\u2026"));
        break;
    case ThumbnailStore::Shown::State::Failed:
        picture_->setText(tr("Tandrel cannot show this page."));
        break;
    }
    caption_->setText(caption);
}

void PageView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        show_page(page_ - 1);
        return;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        show_page(page_ + 1);
        return;
    default:
        // Leaves other keys to QDialog, which closes on Escape.
        QDialog::keyPressEvent(event);
    }
}
