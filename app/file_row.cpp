#include "app/file_row.h"

#include "app/shown_path.h"
#include "core/pdf/page_choice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QListWidgetItem>
#include <QModelIndex>
#include <QTextDocument>

namespace {

constexpr int PAGE_CHOICE_ROLE = Qt::UserRole + 1;

} // namespace

QListWidgetItem* make_row(const FileRecord& record, const QString& page_choice) {
    auto* item = new QListWidgetItem(QFileInfo(record.path).fileName());
    item->setData(Qt::UserRole, QVariant::fromValue(record));
    item->setData(PAGE_CHOICE_ROLE, page_choice);
    item->setToolTip(plain_tooltip(shown_path(record.path) + QLatin1Char('\n') +
                                   QCoreApplication::translate("FileRow", "%1 pages \u00B7 %2")
                                       .arg(QString::number(record.pages), record.size_text)));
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

QString page_choice_text(const QString& choice, int all_pages) {
    try {
        const auto chosen =
            tandrel::parse_page_choice(choice.toStdString(), static_cast<std::size_t>(all_pages));
        // Counted beforehand: lupdate does not see a message whose count is a cast.
        const int count = static_cast<int>(chosen.size());
        return QCoreApplication::translate("FileRow", "page(s) %1 of %2", nullptr, count)
            .arg(QString::fromStdString(tandrel::describe_page_choice(chosen)))
            .arg(all_pages);
    } catch (const std::exception&) {
        return QCoreApplication::translate("FileRow", "pages %1 of %2").arg(choice).arg(all_pages);
    }
}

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

QString plain_tooltip(const QString& text) {
    if (!Qt::mightBeRichText(text))
        return text;
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p style=\"white-space:pre\">") + escaped + QStringLiteral("</p>");
}
