/*
 * Creates the window's list actions once and shares them between the keyboard, the menu of the
 * arrange button and the context menu of the list. build_actions has to run before show_list_menu,
 * which reuses the same QAction objects, so an enabled state or text set by refresh shows in both
 * menus. A sort entry leads to sort_rows, which records its edit on the undo stack created here.
 */
#include "app/window.h"

#include "app/file_list.h"
#include "app/worker.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>

void Window::build_actions() {
    const auto action = [this](const QString& text, auto handler) {
        auto* made = new QAction(text, this);
        connect(made, &QAction::triggered, this, handler);
        return made;
    };
    undo_stack_ = new QUndoStack(this);
    // The limit can be set only while the stack is empty. Each step holds the whole list before
    // and after it, so the limit also bounds the memory they take.
    undo_stack_->setUndoLimit(100);
    // A command restores the list before the stack moves its index; the actions follow after.
    connect(undo_stack_, &QUndoStack::indexChanged, this,
            [this] { refresh_undo_actions(worker != nullptr); });
    undo_action_ = action(tr("Undo"), &Window::undo);
    undo_action_->setShortcuts({QKeySequence::Undo});
    redo_action_ = action(tr("Redo"), &Window::redo);
    // Both everywhere, in the platform's order, so that the menu shows the one its users know
    // first (Ctrl+Y on Windows, Ctrl+Shift+Z elsewhere).
    QList<QKeySequence> redo_keys = QKeySequence::keyBindings(QKeySequence::Redo);
    // Adds what the platform's list lacks without repeating a key: a list with Ctrl+Shift+Z alone
    // gains Ctrl+Y behind it.
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!redo_keys.contains(key))
            redo_keys.append(key);
    redo_action_->setShortcuts(redo_keys);
    // The shortcuts work anywhere in the window; a text field with the keyboard takes its own
    // Ctrl+Z first.
    for (QAction* shortcut : {undo_action_, redo_action_}) {
        shortcut->setShortcutContext(Qt::WindowShortcut);
        addAction(shortcut);
    }

    pages_action_ = action(tr("Choose pages\u2026"), &Window::choose_pages);
    pages_action_->setShortcut(QKeySequence(Qt::Key_F2));
    // Added to the list with this context, F2 answers only while the list or a child of it has the
    // keyboard.
    pages_action_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    files->addAction(pages_action_);

    // These two stay out of list_actions_, because refresh enables them by can_interleave and
    // can_stop_interleaving, not by the number of rows.
    interleave_action_ = action(tr("Interleave pages\u2026"), &Window::interleave_selected);
    stop_interleaving_action_ = action(tr("Stop interleaving"), &Window::stop_interleaving);

    arrange_menu_ = new QMenu(this);
    arrange_menu_->setAccessibleName(tr("Sort and arrange"));
    const struct {
        const char* text;
        SortKey key;
        bool descending;
    } sorts[] = {
        {QT_TR_NOOP("Sort by name, A to Z"), SortKey::Name, false},
        {QT_TR_NOOP("Sort by name, Z to A"), SortKey::Name, true},
        {QT_TR_NOOP("Sort by date modified, oldest first"), SortKey::Modified, false},
        {QT_TR_NOOP("Sort by date modified, newest first"), SortKey::Modified, true},
    };
    for (const auto& sort : sorts) {
        QAction* made = arrange_menu_->addAction(tr(sort.text));
        // Copied because the handler outlives the local table that sort refers to.
        const SortKey key = sort.key;
        const bool descending = sort.descending;
        connect(made, &QAction::triggered, this,
                [this, key, descending] { sort_rows(key, descending); });
        // refresh enables this group together, with two or more rows and no worker; show_list_menu
        // lists it in this order.
        list_actions_.append(made);
    }
    QAction* reverse = arrange_menu_->addAction(tr("Reverse order"));
    connect(reverse, &QAction::triggered, this, &Window::reverse_rows);
    list_actions_.append(reverse);
    arrange_menu_->addSeparator();
    arrange_menu_->addAction(interleave_action_);
    arrange_menu_->addAction(stop_interleaving_action_);
    arrange_menu_->addSeparator();
    arrange_menu_->addAction(undo_action_);
    arrange_menu_->addAction(redo_action_);
    arrange->setMenu(arrange_menu_);
}

// pos is in the coordinates of the list's viewport. exec blocks until the menu closes; the shared
// actions belong to the window and outlive it, while the Remove entry belongs to the menu and goes
// with it.
void Window::show_list_menu(const QPoint& pos) {
    if (worker)
        return;
    QMenu menu(this);
    menu.addAction(pages_action_);
    menu.addAction(interleave_action_);
    if (can_stop_interleaving())
        menu.addAction(stop_interleaving_action_);
    menu.addSeparator();
    for (QAction* sort : list_actions_)
        menu.addAction(sort);
    menu.addSeparator();
    QAction* remove_rows = menu.addAction(tr("Remove"));
    remove_rows->setShortcut(QKeySequence::Delete);
    // Made anew each time, so it copies the state refresh gave the button.
    remove_rows->setEnabled(remove->isEnabled());
    connect(remove_rows, &QAction::triggered, this, &Window::remove_current);
    menu.addSeparator();
    menu.addAction(undo_action_);
    menu.addAction(redo_action_);
    menu.exec(files->viewport()->mapToGlobal(pos));
}
