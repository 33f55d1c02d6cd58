#include "app/window.h"

#include "app/file_list.h"
#include "app/file_row.h"
#include "app/message_box.h"
#include "app/native_path.h"
#include "app/natural_order.h"
#include "app/properties_panel.h"
#include "app/thumbnails/thumbnail_store.h"
#include "app/worker.h"
#include "core/names/path_rules.h"

#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidgetItem>
#include <QMimeData>
#include <QPushButton>
#include <QSet>

#include <algorithm>

namespace {

// The key under which the same file is recognised, whatever form its path came in.
QString path_key(const QString& resolved) {
    return from_native(tandrel::same_file_key(to_native(resolved)));
}

QString resolved_key(const QString& path) {
    return from_native(tandrel::same_file_key(tandrel::resolve_path(to_native(path))));
}

} // namespace

void Window::browse() {
    const QStringList chosen = QFileDialog::getOpenFileNames(
        this, tr("Add PDF files"), QString(), tr("PDF files") + QStringLiteral(" (*.pdf)"));
    add_paths(chosen);
}

QStringList Window::paths() const {
    QStringList list;
    for (int row = 0; row < files->count(); ++row)
        list.append(row_record(files->item(row)).path);
    return list;
}

QStringList pdfs_in_folders(const QStringList& paths) {
    QStringList expanded;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.isDir()) {
            expanded.append(path);
            continue;
        }
        // The PDFs directly in the folder, in natural name order; subfolders are left alone,
        // so a folder of archives does not bring in years of files unasked. Names starting
        // with a dot are hidden files, also on Windows where they come from other systems
        // (macOS's "._name.pdf" beside each file copied to a USB stick).
        QStringList names;
        for (const QFileInfo& entry :
             QDir(path).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (entry.fileName().startsWith(QLatin1Char('.')))
                continue;
            const std::string extension = tandrel::path_extension(to_native(entry.fileName()));
            if (QString::fromStdString(extension).compare(QStringLiteral(".pdf"),
                                                          Qt::CaseInsensitive) == 0)
                names.append(entry.fileName());
        }
        std::sort(names.begin(), names.end(), natural_less);
        for (const QString& name : names)
            expanded.append(QDir(path).filePath(name));
    }
    return expanded;
}

void Window::add_paths(const QStringList& given) {
    if (worker)
        return;
    const QStringList candidates = pdfs_in_folders(given);
    QSet<QString> keys;
    for (const QString& path : paths())
        keys.insert(path_key(path));

    QStringList batch;
    for (const QString& path : candidates) {
        QString key;
        try {
            key = resolved_key(path);
        } catch (const std::exception&) {
            key = path; // unresolvable: let the check run report it
        }
        if (keys.contains(key))
            continue;
        keys.insert(key);
        batch.append(path);
    }
    if (batch.isEmpty())
        return;

    status->setText(tr("Checking PDF files\u2026"));
    run_worker(new Worker(batch),
               [this](const QVariant& result) { files_loaded(result.value<CheckResult>()); });
}

void Window::files_loaded(const CheckResult& result) {
    // One refresh for the whole batch: per row it would add up to a visible freeze for
    // thousands of files.
    const int first_new_row = files->count();
    if (!result.accepted.isEmpty()) {
        if (thumbnails_) {
            // A file listed before, removed, changed and added again must not show its old
            // pages.
            QSet<QString> added;
            for (const FileRecord& record : result.accepted)
                added.insert(record.path);
            thumbnails_->forget(added);
        }
        const ListState before = list_state();
        bulk_loading_ = true;
        for (const FileRecord& record : result.accepted)
            files->addItem(make_row(record));
        bulk_loading_ = false;
        remember(tr("Add %n file(s)", nullptr, static_cast<int>(result.accepted.size())), before);
    }
    refresh();
    if (files->count() > first_new_row) {
        // The keyboard acts on what was just added, shown marked and in view, never on a row
        // somewhere out of sight.
        files->scrollToItem(files->item(files->count() - 1));
        files->setCurrentRow(first_new_row, QItemSelectionModel::ClearAndSelect);
        files->scrollToItem(files->item(first_new_row));
        focus_list_when_idle_ = true;
    }
    status->setText(files->count() >= 2 ? tr("Ready. Arrange your PDFs, then merge.")
                                        : start_text());
    if (!result.errors.isEmpty()) {
        show_warning(this, tr("Some files could not be added"),
                     result.errors.mid(0, 12).join(QStringLiteral("\n\n")));
    }
}

void Window::refresh() {
    if (bulk_loading_)
        return;
    const int count = files->count();
    int pages = 0;
    int blanks = 0;
    int pair_pages = 0; // the pages of an interleaved pair's first row, counted with its second
    for (int row = 0; row < count; ++row) {
        QListWidgetItem* item = files->item(row);
        const auto record = row_record(item);
        const int chosen = chosen_page_count(row);
        pages += chosen;
        // As the merge adds them: after each file but the last that ends on an odd page, an
        // interleaved pair counting as one file.
        const bool pair_first = row_pairing(item) != tandrel::Interleave::None;
        if (double_sided->isChecked() && row < count - 1 && !pair_first &&
            (pair_pages + chosen) % 2 == 1)
            ++blanks;
        pair_pages = pair_first ? chosen : 0;
        // Position and size, as the painted row shows them, for screen readers.
        const QString choice = row_page_choice(item);
        QString described =
            tr("%1 of %2: %3, %4")
                .arg(row + 1)
                .arg(count)
                .arg(item->text(), choice.isEmpty() ? tr("%n page(s)", nullptr, record.pages)
                                                    : page_choice_text(choice, record.pages));
        const QString pairing = pairing_note(files->indexFromItem(item));
        if (!pairing.isEmpty())
            described += QStringLiteral(", ") + pairing;
        item->setData(Qt::AccessibleTextRole, described);
    }
    QString count_text = tr("Your PDFs");
    if (count > 0) {
        // "files" and "pages" stay plural for one, as the count line always read.
        count_text =
            tr("Your PDFs  \u00B7  %1 files  \u00B7  %2 pages").arg(count).arg(pages + blanks);
        if (blanks > 0)
            count_text += tr(", %n of them blank", nullptr, blanks);
    }
    count_label->setText(count_text);
    const bool busy = worker;
    // A focused button that is about to be disabled would hand the focus to the next
    // control, where the next Return would act unasked (Move up, then Move down back).
    QWidget* const focused = focusWidget();
    // The buttons act on the rows shown marked, never on a current row the user cannot see.
    const bool marked = !files->selectionModel()->selectedRows().isEmpty();
    merge->setEnabled(count >= 2 && !busy);
    up->setEnabled(!busy && can_move(-1));
    down->setEnabled(!busy && can_move(+1));
    remove->setEnabled(marked && !busy);
    clear->setEnabled(count > 0 && !busy);
    arrange->setEnabled(!busy);
    for (QAction* sort : list_actions_)
        sort->setEnabled(count > 1 && !busy);
    if (pages_action_)
        pages_action_->setEnabled(!busy && files->currentItem() &&
                                  files->currentItem()->isSelected());
    properties_->set_take_enabled(count > 0 && !busy);
    if (interleave_action_) {
        interleave_action_->setEnabled(can_interleave());
        stop_interleaving_action_->setEnabled(can_stop_interleaving());
    }
    if (undo_action_)
        refresh_undo_actions(busy);
    if (!busy && focused && !focused->isEnabled() &&
        (focused == up || focused == down || focused == remove || focused == clear))
        files->setFocus(Qt::OtherFocusReason);
}

QList<int> Window::selected_rows() const {
    QList<int> rows;
    for (const QModelIndex& index : files->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool Window::can_move(int delta) const {
    // Some selected row has an unselected neighbour on that side to change places with.
    const QList<int> rows = selected_rows();
    for (const int row : rows) {
        const int target = row + delta;
        if (target >= 0 && target < files->count() && !rows.contains(target))
            return true;
    }
    return false;
}

void Window::move(int delta) {
    if (delta == 0 || !can_move(delta))
        return;
    record_change(tr("Move %n file(s)", nullptr, static_cast<int>(selected_rows().size())), [&] {
        QList<bool> marked(files->count(), false);
        for (const int row : selected_rows())
            marked[row] = true;
        // Each marked row changes places with an unmarked neighbour, nearest to the end they
        // move toward first, so a block moves as one. moveRow keeps the selection and the
        // current row on the rows that move.
        const int count = files->count();
        for (int step = 0; step < count; ++step) {
            const int row = delta < 0 ? step : count - 1 - step;
            const int target = row + delta;
            if (!marked[row] || target < 0 || target >= count || marked[target])
                continue;
            files->model()->moveRow(QModelIndex(), row, QModelIndex(),
                                    delta < 0 ? target : target + 1);
            std::swap(marked[row], marked[target]);
        }
    });
    if (files->currentItem())
        files->scrollToItem(files->currentItem());
}

void Window::remove_current() {
    const QList<int> rows = selected_rows();
    if (rows.isEmpty())
        return;
    record_change(tr("Remove %n file(s)", nullptr, static_cast<int>(rows.size())), [&] {
        bulk_loading_ = true;
        for (auto row = rows.crbegin(); row != rows.crend(); ++row)
            delete files->takeItem(*row);
        bulk_loading_ = false;
        // The row that took the place of the first removed one is marked, and shown.
        if (files->count() > 0) {
            const int next = std::min(rows.first(), files->count() - 1);
            files->setCurrentRow(next, QItemSelectionModel::ClearAndSelect);
            files->scrollToItem(files->currentItem());
        }
        refresh();
    });
}

void Window::clear_rows() {
    // Undoable, so it asks nothing.
    record_change(tr("Clear all"), [&] { files->clear(); });
}

void Window::browse_folder() {
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Add a folder of PDFs"),
                                                             QString(), QFileDialog::ShowDirsOnly);
    if (!chosen.isEmpty())
        add_paths({chosen});
}

void Window::dragEnterEvent(QDragEnterEvent* event) {
    if (!worker && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void Window::dropEvent(QDropEvent* event) {
    if (worker)
        return;
    add_paths(local_paths(event->mimeData()));
    event->acceptProposedAction();
}
