// The worker thread runs qpdf, which recurses once per nested object: it must not take the
// window down with a file built to go deep.
#include "app/worker.h"
#include "odd_pdfs.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <QSignalSpy>
#include <QTest>

class WorkerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mergesDeeplyNestedObjectsWithoutOverflowingItsStack();
};

void WorkerTest::mergesDeeplyNestedObjectsWithoutOverflowingItsStack() {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    fixtures::write_deeply_nested_pdf(temp.file("deep.pdf"), 100000);
    Worker worker(
        {QString::fromStdString(temp.file("a.pdf")), QString::fromStdString(temp.file("deep.pdf"))},
        QString::fromStdString(temp.file("out.pdf")));
    QSignalSpy done(&worker, &Worker::done);
    QSignalSpy failed(&worker, &Worker::failed);
    worker.start();
    QVERIFY(worker.wait(120000));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(done.count(), 1);
    QCOMPARE(fixtures::page_texts(temp.file("out.pdf")).size(), std::size_t{2});
}

QTEST_MAIN(WorkerTest)
#include "worker_test.moc"
