#pragma once

#include <QStringList>
#include <QThread>
#include <QVariant>

// One run off the interface thread: a check run without destination, a merge run with one.
// It talks back only through its signals, which reach the window queued and in order;
// exactly one of done and failed is the last of them.
class Worker : public QThread {
    Q_OBJECT

public:
    explicit Worker(QStringList paths, QString destination = {});

    const QStringList paths;
    const QString destination;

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
