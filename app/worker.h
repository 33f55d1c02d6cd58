#pragma once

#include "core/pdf/document_info.h"
#include "core/pdf/merge_source.h"

#include <QList>
#include <QStringList>
#include <QThread>
#include <QVariant>

// What a merge makes of its sources besides joining them.
struct MergeChoices {
    QStringList page_choices;            // per path, "" for every page
    QList<tandrel::Interleave> pairings; // per path, set on the first of a pair
    bool double_sided = false;
    tandrel::DocumentProperties properties; // unset entries: the default title only
};

// One run off the interface thread: a check run without destination, a merge run with one.
// It talks back only through its signals, which reach the window queued and in order;
// exactly one of done and failed is the last of them.
class Worker : public QThread {
    Q_OBJECT

public:
    // `take_next_free_name`: the destination was picked only because it was free, so the
    // merge may save under the next free name if it is taken meanwhile (done then reports it),
    // numbered from `numbered_from`, the name it was picked from.
    explicit Worker(QStringList paths, QString destination = {}, bool take_next_free_name = false,
                    QString numbered_from = {}, MergeChoices choices = MergeChoices());

    const QStringList paths;
    const QString destination;
    const bool take_next_free_name;
    const QString numbered_from;
    const MergeChoices choices;

Q_SIGNALS:
    void done(const QVariant& result); // CheckResult, or the merged file's path
    void failed(const QString& message);
    void progress(int percent);

protected:
    void run() override;

private:
    void check();
    void merge();
};
