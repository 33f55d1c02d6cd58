#include <QTest>
class WindowMergeTest : public QObject {
    Q_OBJECT
};
QTEST_MAIN(WindowMergeTest)
#include "window_merge_test.moc"
