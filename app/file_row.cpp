/*
 * Keeps the data of a file row in the list item itself, under item data roles, and turns it into
 * the texts the list shows. Because the data sits in the item, it is there both for code that
 * holds the item and for the delegate, which has only a model index; hence the paired overloads. A
 * pairing is stored on the upper row alone, together with the path of its partner, and the lower
 * row finds out by looking at the row above. Once rows have moved or gone, end_parted_pairings has
 * to run to clear pairings whose rows are no longer neighbours.
 */
#include "app/file_row.h"

#include "app/shown_path.h"
#include "core/pdf/page_choice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QListWidgetItem>
#include <QModelIndex>
#include <QTextDocument>

namespace {

// Qt::UserRole itself holds the FileRecord, so these start one above it. Two roles with the same
// number would overwrite each other.
constexpr int PAGE_CHOICE_ROLE = Qt::UserRole + 1;
constexpr int PAIRING_ROLE = Qt::UserRole + 2;
constexpr int PARTNER_ROLE = Qt::UserRole + 3;

// A stored number that matches neither pairing reads as None, so it is never cast blindly to the
// enum.
tandrel::Interleave pairing_of(const QVariant& value) {
    switch (value.toInt()) {
    case static_cast<int>(tandrel::Interleave::WithNextReversed):
        return tandrel::Interleave::WithNextReversed;
    case static_cast<int>(tandrel::Interleave::WithNext):
        return tandrel::Interleave::WithNext;
    default:
        return tandrel::Interleave::None;
    }
}

} // namespace

QListWidgetItem* make_row(const FileRecord& record, const QString& page_choice) {
    auto* item = new QListWidgetItem(QFileInfo(record.path).fileName());
    item->setData(Qt::UserRole, QVariant::fromValue(record));
    item->setData(PAGE_CHOICE_ROLE, page_choice);
    // The path may contain characters that look like markup, so the text goes through
    // plain_tooltip.
    item->setToolTip(plain_tooltip(shown_path(record.path) + QLatin1Char('\n') +
                                   QCoreApplication::translate("FileRow", "%1 pages \u00B7 %2")
                                       .arg(QString::number(record.pages), record.size_text)));
    // Without the drop flag a dragged row can land between rows but not on top of this one.
    item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
    return item;
}

FileRecord row_record(const QListWidgetItem* item) {
    return item->data(Qt::UserRole).value<FileRecord>();
}

FileRecord row_record(const QModelIndex& index) {
    return index.data(Qt::UserRole).value<FileRecord>();
}

QString row_page_choice(const QListWidgetItem* item) {
    return item->data(PAGE_CHOICE_ROLE).toString();
}

QString row_page_choice(const QModelIndex& index) {
    return index.data(PAGE_CHOICE_ROLE).toString();
}

void set_row_page_choice(QListWidgetItem* item, const QString& choice) {
    item->setData(PAGE_CHOICE_ROLE, choice);
}

tandrel::Interleave row_pairing(const QListWidgetItem* item) {
    return pairing_of(item->data(PAIRING_ROLE));
}

tandrel::Interleave row_pairing(const QModelIndex& index) {
    return pairing_of(index.data(PAIRING_ROLE));
}

// Passing None clears both roles, so no partner path outlives its pairing.
void set_row_pairing(QListWidgetItem* item, tandrel::Interleave pairing,
                     const QString& partner_path) {
    const bool paired = pairing != tandrel::Interleave::None;
    item->setData(PAIRING_ROLE, paired ? QVariant(static_cast<int>(pairing)) : QVariant());
    item->setData(PARTNER_ROLE, paired ? QVariant(partner_path) : QVariant());
}

QString row_partner(const QListWidgetItem* item) {
    return item->data(PARTNER_ROLE).toString();
}

tandrel::Interleave row_paired_from_before(const QModelIndex& index) {
    return index.row() > 0 ? row_pairing(index.siblingAtRow(index.row() - 1))
                           : tandrel::Interleave::None;
}

// A row that starts a pair is described as the fronts, even if the row above is marked too. The
// note is empty when the row is in no pair or the partner row does not exist, as when the last row
// is marked.
QString pairing_note(const QModelIndex& index) {
    const bool first = row_pairing(index) != tandrel::Interleave::None;
    const tandrel::Interleave before = row_paired_from_before(index);
    if (!first && before == tandrel::Interleave::None)
        return QString();
    const QModelIndex partner = index.siblingAtRow(index.row() + (first ? 1 : -1));
    if (!partner.isValid())
        return QString();
    const int own = chosen_page_count(row_page_choice(index), row_record(index).pages);
    const int other = chosen_page_count(row_page_choice(partner), row_record(partner).pages);
    QString note =
        first ? QCoreApplication::translate("FileRow", "fronts, interleaved with the next file")
        : before == tandrel::Interleave::WithNextReversed
            ? QCoreApplication::translate("FileRow", "backs, last page first")
            : QCoreApplication::translate("FileRow", "backs");
    // Only the longer side mentions the surplus: with 5 chosen pages against 3, this row adds 2
    // more pages and its partner adds nothing.
    if (own > other)
        note += QStringLiteral(" \u00B7 ") +
                QCoreApplication::translate("FileRow", "%n more page(s) at the end", nullptr,
                                            own - other);
    return note;
}

// Goes from the top down and clears marks as it goes, and later rows depend on that. If A, B and C
// are each marked with the next row as partner, A keeps its mark and B loses its own as A's second
// row; C then sees an unmarked B above and may keep its pair with D. Returns whether a mark was
// cleared.
bool end_parted_pairings(QListWidget* list) {
    bool ended = false;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        if (row_pairing(item) == tandrel::Interleave::None)
            continue;
        const QListWidgetItem* next = list->item(row + 1);
        // A pair is two rows: the second of one cannot start another.
        const bool second_of_pair =
            row > 0 && row_pairing(list->item(row - 1)) != tandrel::Interleave::None;
        // The null check comes first because row_record dereferences the item. Past the last row,
        // item() returns null.
        if (!next || second_of_pair || row_record(next).path != row_partner(item)) {
            set_row_pairing(item, tandrel::Interleave::None);
            ended = true;
        }
    }
    return ended;
}

QString page_choice_text(const QString& choice, int all_pages) {
    try {
        const auto chosen =
            tandrel::parse_page_choice(choice.toStdString(), static_cast<std::size_t>(all_pages));
        // Counted beforehand: lupdate does not see a message whose count is a cast.
        const int count = static_cast<int>(chosen.size());
        // The count is not printed; it selects the singular or plural form of the translation.
        return QCoreApplication::translate("FileRow", "page(s) %1 of %2", nullptr, count)
            .arg(QString::fromStdString(tandrel::describe_page_choice(chosen)))
            .arg(all_pages);
    } catch (const std::exception&) {
        // A choice that does not parse is shown as it was entered.
        return QCoreApplication::translate("FileRow", "pages %1 of %2").arg(choice).arg(all_pages);
    }
}

// An empty choice means all pages, and one that does not parse counts as all pages too.
int chosen_page_count(const QString& choice, int all_pages) {
    if (choice.isEmpty())
        return all_pages;
    try {
        return static_cast<int>(
            tandrel::parse_page_choice(choice.toStdString(), static_cast<std::size_t>(all_pages))
                .size());
    } catch (const std::exception&) {
        return all_pages;
    }
}

// Tooltips guess whether a text is HTML, so text that looks like it is escaped and wrapped as real
// HTML to show literally. Escaping must come before the line breaks are replaced, or the <br> tags
// would be escaped as well.
QString plain_tooltip(const QString& text) {
    if (!Qt::mightBeRichText(text))
        return text;
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p style=\"white-space:pre\">") + escaped + QStringLiteral("</p>");
}
