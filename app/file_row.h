#pragma once

#include "app/records.h"
#include "core/pdf/merge_source.h"

#include <QString>

class QListWidget;
class QListWidgetItem;
class QModelIndex;

// The one place that knows how a list row carries its file: the FileRecord as Qt::UserRole
// data, the choice of pages beside it. Everything else reads and writes rows through these.

// A new row for `record`: its file name as text, path, pages and size in the tooltip, and
// never a drop target, so a dragged row lands between rows and not on one.
QListWidgetItem* make_row(const FileRecord& record, const QString& page_choice = QString());

FileRecord row_record(const QListWidgetItem* item);
FileRecord row_record(const QModelIndex& index);

// The row's choice of pages as the user typed it ("1-3, 7, 10-z"); empty for every page.
QString row_page_choice(const QListWidgetItem* item);
QString row_page_choice(const QModelIndex& index);
void set_row_page_choice(QListWidgetItem* item, const QString& choice);

// Whether a row's pages alternate with those of the row after it (an interleaved pair: the
// fronts, then the backs of a sheet feeder's scan), and with which file: a pair holds only
// while that very file follows, so any change that parts the two ends it.
tandrel::Interleave row_pairing(const QListWidgetItem* item);
tandrel::Interleave row_pairing(const QModelIndex& index);
void set_row_pairing(QListWidgetItem* item, tandrel::Interleave pairing,
                     const QString& partner_path = QString());
QString row_partner(const QListWidgetItem* item);
// The pairing a row is the second of: the previous row's, when that is paired with it.
tandrel::Interleave row_paired_from_before(const QModelIndex& index);
// What a row's card says of its place in a pair ("fronts, interleaved with the next file"),
// with the pages of the longer file that follow the alternated ones; empty outside a pair.
QString pairing_note(const QModelIndex& index);
// Ends the pairings whose partner no longer follows; returns whether any ended.
bool end_parted_pairings(QListWidget* list);

// How a row's choice of pages reads on its card: "pages 1\u20133, 7 of 12".
QString page_choice_text(const QString& choice, int all_pages);

// The pages a choice gives to the merge out of `all_pages`: all of them for no choice (or
// one that no longer parses).
int chosen_page_count(const QString& choice, int all_pages);

// Tooltip text shown literally, even where it looks like markup.
QString plain_tooltip(const QString& text);
