/*
 * Pairs two listed files so that their pages alternate in the merge, and ends such a pair again.
 * The pairing is stored on the upper row alone, so a lower row is recognised through the row above
 * it. Both edits go through record_change, which makes each one undo step.
 */
#include "app/window.h"

#include "app/file_list.h"
#include "app/file_row.h"
#include "app/worker.h"

#include <QCheckBox>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QPushButton>

namespace {

// True for either half of a pair. A row of -1, as when nothing is current, gives false, and row 0
// has no row above to ask.
bool in_a_pair(const QListWidget* list, int row) {
    return row >= 0 && row < list->count() &&
           (row_pairing(list->item(row)) != tandrel::Interleave::None ||
            (row > 0 && row_pairing(list->item(row - 1)) != tandrel::Interleave::None));
}

} // namespace

bool Window::can_interleave() const {
    return !worker && selected_rows().size() == 2;
}

bool Window::can_stop_interleaving() const {
    // In Qt the current item can be unselected, so both are checked.
    return !worker && files->currentItem() && files->currentItem()->isSelected() &&
           in_a_pair(files, files->currentRow());
}

void Window::interleave_selected() {
    if (!can_interleave())
        return;
    const QList<int> rows = selected_rows();
    const QString fronts = files->item(rows[0])->text();
    const QString backs = files->item(rows[1])->text();

    QMessageBox box(QMessageBox::Question, tr("Interleave pages"),
                    tr("The pages of %1 (the front sides) and %2 (the back sides) will alternate "
                       "in the merged file: each front followed by its back.")
                        .arg(fronts, backs),
                    QMessageBox::NoButton, this);
    // Keeps a file name that contains markup from being rendered as rich text.
    box.setTextFormat(Qt::PlainText);
    // A sheet feeder scans the backs with the stack turned over, so the last back comes first.
    auto* reversed = new QCheckBox(tr("The second file is in reverse order"), &box);
    reversed->setChecked(true);
    box.setCheckBox(reversed);
    QPushButton* accept = box.addButton(tr("Interleave"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(accept);
    box.exec();
    // The list may have changed while the box was open (a check run adding rows).
    if (box.clickedButton() != accept || selected_rows() != rows)
        return;
    const auto pairing = reversed->isChecked() ? tandrel::Interleave::WithNextReversed
                                               : tandrel::Interleave::WithNext;

    record_change(tr("Interleave %1 and %2").arg(fronts, backs), [&] {
        bulk_loading_ = true;
        // The backs go right after the fronts; neither stays in a pair of its own.
        QListWidgetItem* second = files->takeItem(rows[1]);
        // The item was taken from below rows[0], so that index still holds: with rows 1 and 4
        // selected, the backs go in at 2 and the old rows 2 and 3 become 3 and 4.
        files->insertItem(rows[0] + 1, second);
        if (rows[0] > 0)
            set_row_pairing(files->item(rows[0] - 1), tandrel::Interleave::None);
        // The backs may have been the upper half of another pair.
        set_row_pairing(second, tandrel::Interleave::None);
        set_row_pairing(files->item(rows[0]), pairing, row_record(second).path);
        QItemSelection both(files->model()->index(rows[0], 0),
                            files->model()->index(rows[0] + 1, 0));
        files->selectionModel()->select(both, QItemSelectionModel::ClearAndSelect);
        // NoUpdate makes the fronts current without reducing the selection to that one row.
        files->setCurrentRow(rows[0], QItemSelectionModel::NoUpdate);
        bulk_loading_ = false;
    });
    refresh();
}

void Window::stop_interleaving() {
    if (!can_stop_interleaving())
        return;
    const int row = files->currentRow();
    // If row 3 is current and has no pairing itself, the pair is held by row 2. The check above
    // ensures that row - 1 exists in that case.
    const int first = row_pairing(files->item(row)) != tandrel::Interleave::None ? row : row - 1;
    record_change(tr("Stop interleaving"),
                  [&] { set_row_pairing(files->item(first), tandrel::Interleave::None); });
    refresh();
}
