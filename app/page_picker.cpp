/*
 * Lets the user choose pages through two views of one choice, a grid of page cells and a line of
 * range text. Typing goes through range_edited, which parses the text and marks the grid; marking
 * goes through marks_changed, which rewrites the text. A flag shared by the two keeps a change
 * made by the first from coming back through the second. The text is what the dialog finally
 * returns, while OK is enabled or disabled by whichever side changed last. Page numbers count from
 * 0 in the code and from 1 in the text.
 */
#include "app/page_picker.h"

#include "app/file_delegate.h"
#include "app/page_view.h"
#include "app/thumbnails/thumbnail_store.h"
#include "core/pdf/page_choice.h"
#include "core/refused.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int PAGE_ROLE = Qt::UserRole;
const QSize PICTURE_BOX(96, 128);
const QSize CELL(120, 170);

// A page of the grid: a card, marked like a selected row, with the page's picture and its
// number (and its label, where the file gives one) under it.
class PageCellDelegate : public QStyledItemDelegate {
public:
    PageCellDelegate(ThumbnailStore* thumbnails, QString path, QObject* parent)
        : QStyledItemDelegate(parent), thumbnails_(thumbnails), path_(std::move(path)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRect card = option.rect.adjusted(3, 3, -3, -3);
        const bool marked = option.state.testFlag(QStyle::State_Selected);
        painter->setBrush(QColor(marked ? "#fff2e8" : "#ffffff"));
        painter->setPen(QPen(QColor(marked ? "#efb28b" : "#e2e7ef"), marked ? 2 : 1));
        painter->drawRoundedRect(card, 8, 8, Qt::AbsoluteSize);
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            painter->setPen(QPen(QColor("#bb4509"), 1, Qt::DashLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(card.adjusted(2, 2, -2, -2), 6, 6, Qt::AbsoluteSize);
        }

        const int page = index.data(PAGE_ROLE).toInt();
        // Centred across the card: a cell 120 wide leaves a card of 114, so the picture starts
        // (114 - 96) / 2 = 9 in from its left edge.
        const QRect box(
            QPoint(card.left() + (card.width() - PICTURE_BOX.width()) / 2, card.top() + 8),
            PICTURE_BOX);
        QString caption = QString::number(page + 1);
        if (thumbnails_) {
            paint_page_picture(*painter, box, *thumbnails_, path_, page);
            // Looked up here for the state and the label, which the caption and the failure text
            // need.
            const auto shown =
                thumbnails_->page({path_, page, picture_pixels(*painter, PICTURE_BOX)});
            if (shown.state == ThumbnailStore::Shown::State::Failed) {
                painter->setPen(QColor("#6b7890"));
                painter->setFont(painted_font(QStringLiteral("Segoe UI"), 8, QFont::Normal));
                painter->drawText(box.adjusted(6, 6, -6, -6), Qt::AlignCenter | Qt::TextWordWrap,
                                  PagePicker::tr("cannot show this page"));
            }
            // A label that only repeats the number is left out; page 5 labelled "iii" reads "5 ·
            // iii".
            if (!shown.label.isEmpty() && shown.label != caption)
                caption += QStringLiteral(" \u00B7 ") + shown.label;
        }
        painter->setPen(QColor(marked ? "#bb4509" : "#18243b"));
        painter->setFont(
            painted_font(QStringLiteral("Segoe UI"), 9, marked ? QFont::Bold : QFont::Normal));
        // What is left of the card under the picture. In a cell 170 high the card is 164, and the
        // caption gets 22 of it.
        const QRect text_area(card.left() + 4, box.bottom() + 4, card.width() - 8,
                              card.bottom() - box.bottom() - 6);
        painter->drawText(
            text_area, Qt::AlignCenter,
            painter->fontMetrics().elidedText(caption, Qt::ElideRight, text_area.width()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return CELL; }

    // Size in device pixels, so the picture is sharp on a dense screen: at a ratio of 1.25 the 96
    // by 128 box asks for 120 by 160. A painter without a device counts as ratio 1, and neither
    // side drops below 1.
    static QSize picture_pixels(const QPainter& painter, QSize box) {
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        return {qMax(1, qRound(box.width() * ratio)), qMax(1, qRound(box.height() * ratio))};
    }

private:
    ThumbnailStore* thumbnails_;
    QString path_;
};

} // namespace

// Expects ascending pages without repeats, as marked_pages gives them. Each pass stretches `end`
// while the next page is exactly one higher: {4, 5, 8} first joins 4 and 5 into "5-6", then adds
// "9". An empty list gives empty text.
QString range_text(const QList<int>& pages) {
    QStringList parts;
    for (qsizetype i = 0; i < pages.size();) {
        qsizetype end = i;
        while (end + 1 < pages.size() && pages[end + 1] == pages[end] + 1)
            ++end;
        parts.append(end == i ? QString::number(pages[i] + 1)
                              : QStringLiteral("%1-%2").arg(pages[i] + 1).arg(pages[end] + 1));
        i = end + 1;
    }
    return parts.join(QStringLiteral(", "));
}

// The page count is held to at least 1, so the grid has a first cell and the index arithmetic in
// range_edited never meets an empty model.
PagePicker::PagePicker(const QString& path, int page_count, const QString& choice,
                       ThumbnailStore* thumbnails, QWidget* parent)
    : QDialog(parent), path_(path), page_count_(std::max(page_count, 1)), thumbnails_(thumbnails) {
    setWindowTitle(tr("Choose pages"));
    resize(720, 560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);

    auto* intro = new QLabel(tr("Pages of %1 to merge (it has %2). Click, Ctrl-click, Shift-click "
                                "or drag to mark them; double-click or Space shows a page large.")
                                 .arg(QFileInfo(path).fileName())
                                 .arg(page_count_));
    intro->setTextFormat(Qt::PlainText);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    grid_ = new QListWidget;
    grid_->setObjectName(QStringLiteral("pageGrid"));
    grid_->setAccessibleName(tr("Pages"));
    grid_->setViewMode(QListView::IconMode);
    grid_->setMovement(QListView::Static);
    grid_->setResizeMode(QListView::Adjust);
    grid_->setUniformItemSizes(true);
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->setDragEnabled(false);
    grid_->setSpacing(2);
    // The view does not take ownership of a delegate, so the grid is also made its parent.
    grid_->setItemDelegate(new PageCellDelegate(thumbnails_, path_, grid_));
    for (int page = 0; page < page_count_; ++page) {
        // Constructing the item with the grid as parent also appends it, so row number and page
        // number are the same; range_edited relies on that when it turns pages into rows.
        auto* item = new QListWidgetItem(grid_);
        item->setData(PAGE_ROLE, page);
        // The delegate never paints this text; it is there for readers of the model such as
        // assistive technology.
        item->setText(tr("Page %1").arg(page + 1));
        item->setSizeHint(CELL);
    }
    // Key presses go to the focused grid before the dialog, so Space has to be caught on the grid
    // itself.
    grid_->installEventFilter(this);
    layout->addWidget(grid_, 1);

    auto* range_row = new QHBoxLayout;
    auto* range_label = new QLabel(tr("Pages:"));
    range_ = new QLineEdit(choice);
    range_->setObjectName(QStringLiteral("pageRange"));
    range_->setPlaceholderText(tr("every page (or for example 1-3, 7, 10-z)"));
    range_label->setBuddy(range_);
    range_row->addWidget(range_label);
    range_row->addWidget(range_, 1);
    layout->addLayout(range_row);
    problem_ = new QLabel;
    problem_->setObjectName(QStringLiteral("pageRangeProblem"));
    problem_->setTextFormat(Qt::PlainText);
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b3261e;"));
    problem_->hide();
    layout->addWidget(problem_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // textEdited fires for the user's typing but not for setText, so the text marks_changed writes
    // is not parsed back into the grid.
    connect(range_, &QLineEdit::textEdited, this, &PagePicker::range_edited);
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PagePicker::marks_changed);
    connect(grid_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { show_large(item->data(PAGE_ROLE).toInt()); });
    // The viewport is the connection's context, so the connection ends with it. A change to this
    // file repaints all visible cells, and each then looks up its own picture.
    if (thumbnails_)
        connect(thumbnails_, &ThumbnailStore::changed, grid_->viewport(),
                [this](const QString& changed) {
                    if (changed == path_)
                        grid_->viewport()->update();
                });
    // Text given to the QLineEdit constructor emits no textEdited, so the first choice is applied
    // by hand. One that is refused shows its problem straight away.
    range_edited(choice);
    // Gives the arrow keys and Space a cell to start from. NoUpdate leaves the marks alone; a
    // plain setCurrentRow would replace them with the first page.
    if (grid_->currentItem() == nullptr && grid_->count() > 0)
        grid_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    grid_->setFocus();
}

QList<int> PagePicker::marked_pages() const {
    QList<int> pages;
    for (const QListWidgetItem* item : grid_->selectedItems())
        pages.append(item->data(PAGE_ROLE).toInt());
    // selectedItems() promises no order, and range_text needs neighbours side by side to join
    // them.
    std::sort(pages.begin(), pages.end());
    return pages;
}

QString PagePicker::choice() const {
    const QString text = range_->text().simplified();
    try {
        const auto chosen =
            tandrel::parse_page_choice(text.toStdString(), static_cast<std::size_t>(page_count_));
        // Every page in order is no choice at all.
        if (std::is_sorted(chosen.begin(), chosen.end()) &&
            chosen.size() == static_cast<std::size_t>(page_count_))
            return {};
    } catch (const std::exception&) {
    }
    // Also reached when the text does not parse: it is then returned as typed, apart from tidied
    // spaces.
    return text;
}

QDialog* PagePicker::large_view() const {
    return large_;
}

// Carries the typed text over to the grid. Refused text shows the parser's message, turns OK off
// and returns before the selection is touched, so the marks stay as the last accepted text or
// click left them.
void PagePicker::range_edited(const QString& text) {
    std::vector<std::size_t> chosen;
    try {
        chosen =
            tandrel::parse_page_choice(text.toStdString(), static_cast<std::size_t>(page_count_));
    } catch (const tandrel::RefusedInput& refusal) {
        problem_->setText(QString::fromUtf8(refusal.what()));
        problem_->show();
        ok_->setEnabled(false);
        return;
    }
    problem_->hide();
    ok_->setEnabled(true);
    const bool every = text.trimmed().isEmpty();
    // select() below emits selectionChanged at once. Without the flag, marks_changed would rewrite
    // the field under the user's cursor, turning "7, 1-3" into "1-3, 7".
    syncing_ = true;
    QItemSelection selection;
    for (const std::size_t page : chosen) {
        const QModelIndex index = grid_->model()->index(static_cast<int>(page), 0);
        selection.select(index, index);
    }
    // ClearAndSelect replaces the old marks in one step. Empty text uses a single range from the
    // first row to the last. The grid holds only which pages are marked; their typed order
    // survives in the text alone.
    grid_->selectionModel()->select(
        every
            ? QItemSelection(grid_->model()->index(0, 0), grid_->model()->index(page_count_ - 1, 0))
            : selection,
        QItemSelectionModel::ClearAndSelect);
    // Brings the first page named into view, which need not be the lowest one.
    if (!chosen.empty())
        grid_->scrollTo(grid_->model()->index(static_cast<int>(chosen.front()), 0));
    syncing_ = false;
}

// Carries the user's marks over to the text. They are written in ascending order, so an order
// typed earlier is replaced as soon as a mark changes.
void PagePicker::marks_changed() {
    if (syncing_)
        return;
    const QList<int> pages = marked_pages();
    // Every page marked reads as every page; none marked cannot be merged.
    range_->setText(pages.size() == page_count_ ? QString() : range_text(pages));
    problem_->setVisible(pages.isEmpty());
    problem_->setText(tr("Mark at least one page."));
    // With nothing marked the field is empty too, and empty text stands for every page. OK has to
    // be off here, or clearing the marks would read as choosing the whole file.
    ok_->setEnabled(!pages.isEmpty());
}

bool PagePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only a bare Space is taken; Ctrl+Space passes on to the list, which uses it to mark or
        // unmark.
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier &&
            grid_->currentItem()) {
            show_large(grid_->currentItem()->data(PAGE_ROLE).toInt());
            // Stops the event here, so the list does not also act on Space and change the marks.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PagePicker::show_large(int page) {
    // A view that was closed is kept until the next one replaces it or the picker, its parent, is
    // destroyed. deleteLater puts the deletion off until control is back in the event loop.
    if (large_)
        large_->deleteLater();
    large_ = new PageView(path_, page, page_count_, thumbnails_, this);
    // open() returns at once, unlike exec(); the view is modal to the picker while it shows.
    large_->open();
}
