#include "app/window.h"

#include "app/file_list.h"
#include "app/file_row.h"
#include "app/worker.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QListWidgetItem>
#include <QUndoStack>

namespace {

// One change of the list, kept as the list before and after it: every edit of the list
// (removing, moving, sorting, adding, choosing pages, dragging) is undone the same way.
class ListChange : public QUndoCommand {
public:
    ListChange(const QString& text, ListState before, ListState after,
               std::function<void(const ListState&)> restore)
        : QUndoCommand(text), before_(std::move(before)), after_(std::move(after)),
          restore_(std::move(restore)) {}

    void undo() override { restore_(before_); }
    void redo() override {
        // The change was made before it was pushed; only a later redo puts it back.
        if (std::exchange(pushed_, false))
            return;
        restore_(after_);
    }

private:
    ListState before_;
    ListState after_;
    std::function<void(const ListState&)> restore_;
    bool pushed_ = true;
};

} // namespace

ListState Window::list_state() const {
    ListState state;
    for (int row = 0; row < files->count(); ++row) {
        state.records.append(row_record(files->item(row)));
        state.page_choices.append(row_page_choice(files->item(row)));
        state.pairs.append({row_pairing(files->item(row)), row_partner(files->item(row))});
    }
    state.selected = selected_rows();
    state.current = files->currentRow();
    return state;
}

void Window::restore(const ListState& state) {
    bulk_loading_ = true;
    files->clear();
    for (qsizetype row = 0; row < state.records.size(); ++row) {
        QListWidgetItem* item = make_row(state.records[row], state.page_choices.value(row));
        const RowPair pair = state.pairs.value(row);
        set_row_pairing(item, pair.pairing, pair.partner);
        files->addItem(item);
    }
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

void Window::remember(const QString& text, ListState before) {
    // A change that parted an interleaved pair ends it, in the same step: undo brings it back.
    end_parted_pairings(files);
    ListState after = list_state();
    if (before.same_rows(after))
        return;
    undo_stack_->push(new ListChange(text, std::move(before), std::move(after),
                                     [this](const ListState& state) { restore(state); }));
    refresh();
}

void Window::record_change(const QString& text, const std::function<void()>& edit) {
    ListState before = list_state();
    edit();
    remember(text, std::move(before));
}

void Window::undo() {
    if (!worker && undo_stack_->canUndo())
        undo_stack_->undo();
}

void Window::redo() {
    if (!worker && undo_stack_->canRedo())
        undo_stack_->redo();
}

void Window::refresh_undo_actions(bool busy) {
    // Named after what they undo and redo, as the stack names them: "Undo Remove 3 files".
    undo_action_->setEnabled(!busy && undo_stack_->canUndo());
    redo_action_->setEnabled(!busy && undo_stack_->canRedo());
    undo_action_->setText(undo_stack_->canUndo() ? tr("Undo %1").arg(undo_stack_->undoText())
                                                 : tr("Undo"));
    redo_action_->setText(undo_stack_->canRedo() ? tr("Redo %1").arg(undo_stack_->redoText())
                                                 : tr("Redo"));
}
