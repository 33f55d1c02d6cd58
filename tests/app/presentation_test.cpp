#include <QTest>
class PresentationTest : public QObject {
    Q_OBJECT
};
QTEST_MAIN(PresentationTest)
#include "presentation_test.moc"
