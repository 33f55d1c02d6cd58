// Dragging rows with a real mouse: the offscreen platform has no drag loop, so this test
// starts its own X server (Xvfb) and moves the pointer with xdotool, while the window runs
// on the xcb platform as on a desktop. Without those two tools it skips, saying so.
#include "app/file_list.h"
#include "app/window.h"
#include "app_fixtures.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QStringList path_names(const Window& window) {
    QStringList names;
    for (const QString& path : window.paths())
        names.append(QFileInfo(path).fileName());
    return names;
}

// What Qt says on the console while a row is dragged; the program promises to say nothing.
QStringList console;

void record_console(QtMsgType, const QMessageLogContext&, const QString& message) {
    console.append(message);
}

enum class Spot {
    StripAfter,
    UpperHalf,
    LowerHalf,
    BelowLastRow,
    LeftEdgeUpper,
    RightEdgeLower,
    LeftOfRowsUpper
};

QPoint spot_point(FileList* list, int row, Spot spot) {
    const QRect rect = list->visualItemRect(list->item(row));
    switch (spot) {
    case Spot::StripAfter:
        return {rect.center().x(), rect.bottom() + 1};
    case Spot::UpperHalf:
        return {rect.center().x(), rect.top() + 3};
    case Spot::LowerHalf:
        return {rect.center().x(), rect.bottom() - 3};
    case Spot::BelowLastRow:
        return {rect.center().x(), rect.bottom() + 12};
    case Spot::LeftEdgeUpper:
        return {rect.left(), rect.top() + 12};
    case Spot::RightEdgeLower:
        return {rect.right(), rect.bottom() - 12};
    case Spot::LeftOfRowsUpper:
        return {rect.left() - 1, rect.top() + 12};
    }
    return {};
}

QString skip_reason;

struct XServer {
    pid_t pid = -1;

    // Starts Xvfb on a free display and points DISPLAY at it; false when it cannot.
    bool start() {
        const std::string xvfb = QStandardPaths::findExecutable("Xvfb").toStdString();
        if (xvfb.empty() || QStandardPaths::findExecutable("xdotool").isEmpty()) {
            skip_reason = "real mouse drags need Xvfb and xdotool (Debian: xvfb, xdotool)";
            return false;
        }
        for (int display = 90; display < 140; ++display) {
            const std::string lock = "/tmp/.X" + std::to_string(display) + "-lock";
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
            if (std::filesystem::exists(lock) || std::filesystem::exists(socket))
                continue;
            const std::string name = ":" + std::to_string(display);
            pid = fork();
            if (pid == 0) {
                execl(xvfb.c_str(), "Xvfb", name.c_str(), "-screen", "0", "1280x1024x24",
                      "-nolisten", "tcp", static_cast<char*>(nullptr));
                _exit(127);
            }
            for (int wait = 0; wait < 100 && !std::filesystem::exists(socket); ++wait)
                usleep(50000);
            if (!std::filesystem::exists(socket))
                break;
            setenv("DISPLAY", name.c_str(), 1);
            return true;
        }
        skip_reason = "could not start Xvfb";
        return false;
    }

    ~XServer() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

// Moves the real pointer: press on `from`, travel, release at `to` (global coordinates).
bool drag_with_the_mouse(QPoint from, QPoint to) {
    const auto at = [](QPoint p, int dy = 0) {
        return QStringList{"mousemove", QString::number(p.x()), QString::number(p.y() + dy),
                           "sleep", "0.15"};
    };
    QStringList script = at(from);
    script << "mousedown"
           << "1"
           << "sleep"
           << "0.15";
    script << at(from, 6) << at(from, 14) << at(to, to.y() > from.y() ? -4 : 4) << at(to) << at(to);
    script << "mouseup"
           << "1"
           << "sleep"
           << "0.2";
    QProcess xdotool;
    xdotool.start("xdotool", script);
    if (!xdotool.waitForStarted())
        return false;
    // The window's event loop runs meanwhile: the drag loop starts and ends inside it.
    return QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 20000) &&
           xdotool.exitCode() == 0;
}

} // namespace

Q_DECLARE_METATYPE(Spot)

class WindowDragTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void dropsARowWhereTheIndicatorShows_data();
    void dropsARowWhereTheIndicatorShows();
};

void WindowDragTest::initTestCase() {
    if (!skip_reason.isEmpty())
        QSKIP(qPrintable(skip_reason));
}

void WindowDragTest::dropsARowWhereTheIndicatorShows_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("row");
    QTest::addColumn<Spot>("spot");
    QTest::addColumn<QString>("order");
    QTest::newRow("strip between rows 3 and 4") << 0 << 2 << Spot::StripAfter << "23145";
    QTest::newRow("strip between rows 1 and 2") << 0 << 0 << Spot::StripAfter << "12345";
    QTest::newRow("strip between rows 1 and 2, dragged up")
        << 3 << 0 << Spot::StripAfter << "14235";
    QTest::newRow("strip between rows 4 and 5, dragged up")
        << 4 << 3 << Spot::StripAfter << "12345";
    QTest::newRow("upper half of row 4") << 0 << 3 << Spot::UpperHalf << "23145";
    QTest::newRow("lower half of row 2") << 0 << 1 << Spot::LowerHalf << "21345";
    QTest::newRow("upper half of row 1") << 2 << 0 << Spot::UpperHalf << "31245";
    QTest::newRow("below the last row") << 1 << 4 << Spot::BelowLastRow << "13452";
    QTest::newRow("left edge of row 4, upper half") << 0 << 3 << Spot::LeftEdgeUpper << "23145";
    QTest::newRow("right edge of row 2, lower half") << 3 << 1 << Spot::RightEdgeLower << "12435";
    QTest::newRow("beside row 3, upper half") << 4 << 2 << Spot::LeftOfRowsUpper << "12534";
}

void WindowDragTest::dropsARowWhereTheIndicatorShows() {
    QFETCH(int, from);
    QFETCH(int, row);
    QFETCH(Spot, spot);
    QFETCH(QString, order);
    TempFolder temp;
    auto settings = ini_settings(temp);
    Window window(settings.get());
    window.move(0, 0);
    window.resize(900, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList paths;
    for (int i = 1; i <= 5; ++i)
        paths.append(make_pdf(temp, QString("%1.pdf").arg(i)));
    window.add_paths(paths);
    QVERIFY(wait_idle(window));
    QTest::qWait(100);
    const QString dragged = ui(window).files->item(from)->text();
    QWidget* viewport = ui(window).files->viewport();
    const QPoint start = viewport->mapToGlobal(
        ui(window).files->visualItemRect(ui(window).files->item(from)).center());
    const QPoint target = viewport->mapToGlobal(spot_point(ui(window).files, row, spot));

    console.clear();
    const QtMessageHandler previous = qInstallMessageHandler(record_console);
    const bool dragged_ok = drag_with_the_mouse(start, target);
    qInstallMessageHandler(previous);
    QVERIFY(dragged_ok);
    // Until it dropped, the row showed the gap it would land in (a row dropped back where it
    // was drops nothing).
    if (order != "12345")
        QVERIFY(ui(window).files->last_drop_showed_gap());

    QStringList expected;
    for (QChar n : order)
        expected.append(QString(n) + ".pdf");
    QCOMPARE(row_texts(window), expected);
    // The rows keep their records: the merge order is read from them.
    QCOMPARE(path_names(window), expected);
    // The buttons follow the dragged row where it landed.
    const auto landed = static_cast<int>(expected.indexOf(dragged));
    QCOMPARE(ui(window).files->currentRow(), landed);
    QVERIFY(ui(window).files->currentItem()->isSelected());
    QCOMPARE(ui(window).up->isEnabled(), landed > 0);
    QCOMPARE(ui(window).down->isEnabled(), landed < 4);
    QVERIFY(ui(window).remove->isEnabled());
    QCOMPARE(console, QStringList());
}

int main(int argc, char** argv) {
    XServer server;
    if (server.start())
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication application(argc, argv);
    WindowDragTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_drag_test.moc"
