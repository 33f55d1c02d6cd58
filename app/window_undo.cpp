#include "app/window.h"

#include "app/file_list.h"
#include "app/file_row.h"
#include "app/worker.h"

#include <QItemSelectionModel>
#include <QListWidgetItem>

bool Window::ListState::same_rows(const ListState& other) const {
    if (records.size() != other.records.size() || page_choices != other.page_choices)
        return false;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records[i].path != other.records[i].path)
            return false;
    }
    return true;
}

Window::ListState Window::list_state() const {
    ListState state;
    for (int row = 0; row < files->count(); ++row) {
        state.records.append(row_record(files->item(row)));
        state.page_choices.append(row_page_choice(files->item(row)));
    }
    state.selected = selected_rows();
    state.current = files->currentRow();
    return state;
}

void Window::restore(const ListState& state) {
    bulk_loading_ = true;
    files->clear();
    for (qsizetype row = 0; row < state.records.size(); ++row)
        files->addItem(make_row(state.records[row], state.page_choices.value(row)));
    if (state.current >= 0 && state.current < files->count())
        files->setCurrentRow(state.current, QItemSelectionModel::NoUpdate);
    QItemSelection selection;
    for (const int row : state.selected) {
        if (row < files->count())
            selection.select(files->model()->index(row, 0), files->model()->index(row, 0));
    }
    files->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    bulk_loading_ = false;
    if (files->currentItem())
        files->scrollToItem(files->currentItem());
    refresh();
}

void Window::remember(ListState before) {
    if (before.same_rows(list_state()))
        return;
    constexpr qsizetype KEPT = 100;
    undo_states_.append(std::move(before));
    if (undo_states_.size() > KEPT)
        undo_states_.removeFirst();
    redo_states_.clear();
    refresh();
}

void Window::record_change(const std::function<void()>& edit) {
    ListState before = list_state();
    edit();
    remember(std::move(before));
}

void Window::undo() {
    if (worker || undo_states_.isEmpty())
        return;
    redo_states_.append(list_state());
    restore(undo_states_.takeLast());
}

void Window::redo() {
    if (worker || redo_states_.isEmpty())
        return;
    undo_states_.append(list_state());
    restore(redo_states_.takeLast());
}
