// Arranging the list from the keyboard, and where new rows and the focus go.
#include "app/file_list.h"
#include "app/window.h"
#include "app_fixtures.h"
#include "modal_driver.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

class WindowArrangeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void keyboardMovesAndRemovesTheMarkedRow();
    void returnPressesTheFocusedButton();
    void newRowsComeIntoView();

private:
    std::unique_ptr<TempFolder> temp_;
    std::unique_ptr<QSettings> settings_;
    std::unique_ptr<Window> window_;

    // A shown, active window holding the rows 1.pdf to `count`.pdf, idle.
    Window& window_with_rows(int count);
};

void WindowArrangeTest::init() {
    temp_ = std::make_unique<TempFolder>();
    settings_ = ini_settings(*temp_);
}

void WindowArrangeTest::cleanup() {
    window_.reset();
    settings_.reset();
    temp_.reset();
}

Window& WindowArrangeTest::window_with_rows(int count) {
    window_ = std::make_unique<Window>(settings_.get());
    window_->resize(900, 1000);
    window_->show();
    QApplication::setActiveWindow(window_.get());
    if (!QTest::qWaitForWindowActive(window_.get()))
        qFatal("the window did not become active");
    QStringList paths;
    for (int i = 1; i <= count; ++i)
        paths.append(make_pdf(*temp_, QString("%1.pdf").arg(i)));
    window_->add_paths(paths);
    if (!wait_idle(*window_))
        qFatal("the check run did not end");
    return *window_;
}

void WindowArrangeTest::keyboardMovesAndRemovesTheMarkedRow() {
    Window& window = window_with_rows(3);
    // After adding, the keyboard is in the list, which shows the row it acts on.
    QCOMPARE(QApplication::focusWidget(), window.files);
    window.files->setCurrentItem(nullptr);
    window.files->clearSelection();

    // Tabbing into the list marks the row that the buttons then act on.
    window.add->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(window.add, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.files);
    QCOMPARE(window.files->currentRow(), 0);
    QVERIFY(window.files->currentItem()->isSelected());
    QVERIFY(window.down->isEnabled() && window.remove->isEnabled() && !window.up->isEnabled());

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList order;
        int current;
    } steps[] = {
        {Qt::Key_Down, Qt::ControlModifier, {"2.pdf", "1.pdf", "3.pdf"}, 1},
        {Qt::Key_Down, Qt::AltModifier, {"2.pdf", "3.pdf", "1.pdf"}, 2},
        {Qt::Key_Down, Qt::ControlModifier, {"2.pdf", "3.pdf", "1.pdf"}, 2}, // at the end
        {Qt::Key_Up, Qt::AltModifier, {"2.pdf", "1.pdf", "3.pdf"}, 1},
        {Qt::Key_Up, Qt::ControlModifier, {"1.pdf", "2.pdf", "3.pdf"}, 0},
        {Qt::Key_Up, Qt::ControlModifier, {"1.pdf", "2.pdf", "3.pdf"}, 0}, // at the top
        {Qt::Key_Down, Qt::NoModifier, {"1.pdf", "2.pdf", "3.pdf"}, 1},    // plain: moves on
        {Qt::Key_Delete, Qt::NoModifier, {"1.pdf", "3.pdf"}, -2},
    };
    for (const auto& step : steps) {
        QTest::keyClick(window.files, step.key, step.modifiers);
        QCOMPARE(row_texts(window), step.order);
        if (step.current >= 0) {
            QCOMPARE(window.files->currentRow(), step.current);
            QVERIFY(window.files->currentItem()->isSelected());
            QCOMPARE(window.up->isEnabled(), step.current > 0);
            QCOMPARE(window.down->isEnabled(), step.current < step.order.size() - 1);
        }
    }

    // A row unmarked with Ctrl+click enables nothing, and Delete leaves it.
    window.files->setCurrentRow(0);
    const QPoint first = window.files->visualItemRect(window.files->item(0)).center();
    QTest::mouseClick(window.files->viewport(), Qt::LeftButton, Qt::ControlModifier, first);
    QCOMPARE(window.files->currentRow(), 0);
    QVERIFY(!window.files->currentItem()->isSelected());
    QVERIFY(!window.remove->isEnabled() && !window.down->isEnabled());
    QTest::keyClick(window.files, Qt::Key_Delete);
    QTest::keyClick(window.files, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(row_texts(window), QStringList({"1.pdf", "3.pdf"}));
}

void WindowArrangeTest::returnPressesTheFocusedButton() {
    Window& window = window_with_rows(3);
    window.files->setCurrentRow(1);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        window.up->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.up, key);
    }
    QCOMPARE(row_texts(window), QStringList({"2.pdf", "1.pdf", "3.pdf"}));
    QCOMPARE(window.files->currentRow(), 0);
    // A disabled button takes no key.
    QVERIFY(!window.up->isEnabled());
    QTest::keyClick(window.up, Qt::Key_Return);
    QCOMPARE(row_texts(window), QStringList({"2.pdf", "1.pdf", "3.pdf"}));

    window.clear->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.clear, Qt::Key_Return);
    QCOMPARE(window.files->count(), 0);
}

void WindowArrangeTest::newRowsComeIntoView() {
    Window& window = window_with_rows(40);
    QStringList more;
    for (const char* name : {"new-a.pdf", "new-b.pdf"})
        more.append(make_pdf(*temp_, name));
    for (bool from_top : {true, false}) {
        window.files->scrollToTop();
        if (!from_top)
            window.files->scrollToBottom();
        window.add_paths({more.takeFirst()});
        QVERIFY(wait_idle(window));
        QListWidgetItem* added = window.files->item(window.files->count() - 1);
        QVERIFY(window.files->viewport()->rect().contains(window.files->visualItemRect(added)));
    }
    QVERIFY(window.files->verticalScrollBar()->value() > 0);
}

QTEST_MAIN(WindowArrangeTest)
#include "window_arrange_test.moc"
