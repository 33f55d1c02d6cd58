// Measures how long the window's event loop is blocked while it checks and merges files.
// Usage: QT_QPA_PLATFORM=offscreen ui_stall_bench OUTPUT-FOLDER FILE.pdf...
// Prints the longest gap between two turns of the event loop during the check run and during
// the merge run (a 1 ms timer ticks whenever the loop is free).
#include "app/window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

struct StallMeter {
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;

    StallMeter() {
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
    }
    void start() {
        longest = 0;
        clock.start();
        last = 0;
        timer.start();
    }
    double stop_ms() {
        timer.stop();
        return static_cast<double>(longest) / 1e6;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: ui_stall_bench OUTPUT-FOLDER FILE.pdf FILE.pdf...\n");
        return 2;
    }
    QTemporaryDir settings_folder;
    QSettings settings(settings_folder.filePath("settings.ini"), QSettings::IniFormat);
    settings.setValue("folder", args[1]);
    Window window(&settings);
    window.show();
    StallMeter meter;
    QTest::qWait(300); // let the first paint happen before measuring

    QElapsedTimer wall;
    wall.start();
    meter.start();
    window.add_paths(args.mid(2));
    if (!QTest::qWaitFor([&] { return window.worker.isNull(); }, 600000))
        return 1;
    const double check_stall = meter.stop_ms();
    const double check_seconds = static_cast<double>(wall.elapsed()) / 1000.0;

    window.filename->setText(
        QStringLiteral("stall-bench-%1.pdf").arg(QCoreApplication::applicationPid()));
    window.filename_changed({});
    wall.restart();
    meter.start();
    window.start_merge();
    if (!QTest::qWaitFor([&] { return window.worker.isNull(); }, 600000))
        return 1;
    const double merge_stall = meter.stop_ms();
    const double merge_seconds = static_cast<double>(wall.elapsed()) / 1000.0;
    std::printf("%lld files: check run %.2f s, longest stall %.1f ms; merge %.2f s, longest stall "
                "%.1f ms\n",
                static_cast<long long>(args.size() - 2), check_seconds, check_stall, merge_seconds,
                merge_stall);
    return 0;
}
