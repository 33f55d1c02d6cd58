#include "app/window.h"

#include "app/file_list.h"
#include "app/file_row.h"
#include "app/page_picker.h"
#include "app/worker.h"
#include "core/pdf/page_choice.h"

#include <QListWidgetItem>
#include <QPersistentModelIndex>

#include <algorithm>

int Window::chosen_page_count(int row) const {
    const QListWidgetItem* item = files->item(row);
    return ::chosen_page_count(row_page_choice(item), row_record(item).pages);
}

PagePicker* Window::page_picker() const {
    return page_picker_;
}

void Window::choose_pages() {
    QListWidgetItem* item = files->currentItem();
    if (worker || !item || !item->isSelected() || page_picker_)
        return;
    const FileRecord record = row_record(item);
    page_picker_ =
        new PagePicker(record.path, record.pages, row_page_choice(item), thumbnails_, this);
    page_picker_->setAttribute(Qt::WA_DeleteOnClose);
    // The row is found again when the choice is made: a check run may add rows meanwhile.
    const QPersistentModelIndex row(files->indexFromItem(item));
    const QString name = item->text();
    connect(page_picker_, &QDialog::accepted, this, [this, row, name] {
        if (!row.isValid() || !page_picker_)
            return;
        const QString kept = page_picker_->choice();
        record_change(tr("Choose pages of %1").arg(name),
                      [&] { set_row_page_choice(files->item(row.row()), kept); });
        refresh();
    });
    page_picker_->open();
}
