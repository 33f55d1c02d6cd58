/*
 * Lets the user limit a file to some of its pages and counts what remains. choose_pages edits the
 * choice kept on the row as text, and chosen_page_count turns that text into a number, which
 * refresh adds to the total.
 */
#include "app/window.h"

#include "app/file_list.h"
#include "app/file_row.h"
#include "app/message_box.h"
#include "app/worker.h"
#include "core/pdf/page_choice.h"
#include "core/refused.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QListWidgetItem>

#include <algorithm>

int Window::chosen_page_count(int row) const {
    const QListWidgetItem* item = files->item(row);
    // The leading :: reaches the free function; without it the member of the same name would hide
    // it.
    return ::chosen_page_count(row_page_choice(item), row_record(item).pages);
}

void Window::choose_pages() {
    QListWidgetItem* item = files->currentItem();
    // The current row can be unmarked, and then it is not acted on.
    if (worker || !item || !item->isSelected())
        return;
    const int all = row_record(item).pages;
    QString text = row_page_choice(item);
    // Asks again after a refused entry, with that entry still in the field, until it parses or the
    // user cancels.
    for (;;) {
        bool ok = false;
        text = QInputDialog::getText(
            this, tr("Choose pages"),
            tr("Pages of %1 to merge (it has %2), for example 1-3, 7, 10-z\n"
               "(z is the last page; 5-1 runs backwards). Empty for every page.")
                .arg(item->text())
                .arg(all),
            QLineEdit::Normal, text, &ok);
        if (!ok)
            return;
        try {
            const auto chosen =
                tandrel::parse_page_choice(text.toStdString(), static_cast<std::size_t>(all));
            // Every page in order is no choice at all.
            const bool everything =
                std::is_sorted(chosen.begin(), chosen.end()) && chosen.size() == std::size_t(all);
            // An empty text stands for the whole file. Otherwise stray spaces go: " 1-3,  7 " is
            // kept as "1-3, 7".
            const QString kept = everything ? QString() : text.simplified();
            const int row = files->row(item);
            record_change(tr("Choose pages of %1").arg(item->text()),
                          [&] { set_row_page_choice(files->item(row), kept); });
            refresh();
            return;
        } catch (const tandrel::RefusedInput& refusal) {
            show_warning(this, tr("Check the pages"), QString::fromUtf8(refusal.what()));
        }
    }
}
