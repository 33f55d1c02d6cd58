#pragma once

#include "app/records.h"
#include "core/pdf/merge_source.h"

#include <QList>
#include <QStringList>

// A row's pairing with the row after it (see row_pairing), and the file it was made with.
struct RowPair {
    tandrel::Interleave pairing = tandrel::Interleave::None;
    QString partner;

    bool operator==(const RowPair&) const = default;
};

// The whole list as it stands, enough to put it back: rows, selection, current row.
struct ListState {
    QList<FileRecord> records;
    QStringList page_choices;
    QList<RowPair> pairs;
    QList<int> selected;
    int current = -1;

    // The same files with the same page choices and pairs in the same order; selection aside.
    bool same_rows(const ListState& other) const {
        if (records.size() != other.records.size() || page_choices != other.page_choices ||
            pairs != other.pairs)
            return false;
        for (qsizetype i = 0; i < records.size(); ++i) {
            if (records[i].path != other.records[i].path)
                return false;
        }
        return true;
    }
};
