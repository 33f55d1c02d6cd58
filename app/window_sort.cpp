/*
 * Reorders the whole list by building a new ListState and restoring it inside record_change, so
 * that one undo step brings the old order back. Records, page choices and pairs are parallel lists
 * and must be filled in the same order; the selection and the current row are row numbers and are
 * translated to the new positions.
 */
#include "app/window.h"

#include "app/file_list.h"
#include "app/natural_order.h"
#include "app/worker.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <numeric>

void Window::sort_rows(SortKey key, bool descending) {
    const ListState state = list_state();
    // Holds old row numbers: the names b, c, a sort to 2, 0, 1.
    QList<int> order(state.records.size());
    std::iota(order.begin(), order.end(), 0);
    QStringList names;
    QList<QDateTime> modified;
    for (const FileRecord& record : state.records) {
        names.append(QFileInfo(record.path).fileName());
        // Read once before sorting, so a file changed meanwhile cannot make the comparisons
        // contradict each other.
        if (key == SortKey::Modified)
            modified.append(QFileInfo(record.path).lastModified());
    }
    const auto by_name = [&](int a, int b) { return natural_less(names[a], names[b]); };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        // Swapping the operands, not reversing the result, keeps equal rows in their present order
        // both ways. Equal dates fall back to the name, which then runs backwards too.
        if (descending)
            std::swap(a, b);
        if (key == SortKey::Modified && modified[a] != modified[b])
            return modified[a] < modified[b];
        return by_name(a, b);
    });
    ListState sorted;
    for (const int row : order) {
        sorted.records.append(state.records[row]);
        sorted.page_choices.append(state.page_choices[row]);
        sorted.pairs.append(state.pairs.value(row));
        if (state.selected.contains(row))
            sorted.selected.append(static_cast<int>(sorted.records.size() - 1));
        // The row just appended is the new position: with the order 2, 0, 1, current row 0 becomes
        // 1.
        if (state.current == row)
            sorted.current = static_cast<int>(sorted.records.size() - 1);
    }
    const QString text =
        key == SortKey::Name
            ? (descending ? tr("Sort by name, Z to A") : tr("Sort by name, A to Z"))
            : (descending ? tr("Sort by date modified, newest first")
                          : tr("Sort by date modified, oldest first"));
    record_change(text, [&] { restore(sorted); });
}

void Window::reverse_rows() {
    const ListState state = list_state();
    ListState reversed;
    const auto last = static_cast<int>(state.records.size()) - 1;
    for (int row = last; row >= 0; --row) {
        reversed.records.append(state.records[row]);
        reversed.page_choices.append(state.page_choices[row]);
        reversed.pairs.append(state.pairs.value(row));
    }
    // Row 1 of five becomes 4 - 1 = 3.
    for (const int row : state.selected)
        reversed.selected.append(last - row);
    // Without the test, no current row (-1) would become last + 1, past the end.
    reversed.current = state.current < 0 ? -1 : last - state.current;
    record_change(tr("Reverse order"), [&] { restore(reversed); });
}
