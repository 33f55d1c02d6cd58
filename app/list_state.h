#pragma once

#include "app/records.h"

#include <QList>
#include <QStringList>

// The whole list as it stands, enough to put it back: rows, selection, current row.
struct ListState {
    QList<FileRecord> records;
    QStringList page_choices;
    QList<int> selected;
    int current = -1;

    // The same files with the same page choices in the same order; selection aside.
    bool same_rows(const ListState& other) const {
        if (records.size() != other.records.size() || page_choices != other.page_choices)
            return false;
        for (qsizetype i = 0; i < records.size(); ++i) {
            if (records[i].path != other.records[i].path)
                return false;
        }
        return true;
    }
};
