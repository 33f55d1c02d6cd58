// Measures the page pictures: how long the first one takes from the request (the renderer
// started from cold), and, with many files in the window, the longest stall of its event loop
// while every row's picture is drawn and the list is scrolled through, and the window's
// memory afterwards.
// Usage: QT_QPA_PLATFORM=offscreen thumbnail_bench FILE.pdf...   (tandrel-render beside it)
#include "app/file_delegate.h"
#include "app/file_list.h"
#include "app/thumbnails/page_renderer.h"
#include "app/thumbnails/thumbnail_store.h"
#include "app/window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The longest gap between two turns of the event loop (a 1 ms timer ticks whenever it is free).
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

// The longest single event handled, with what handled it: where a stall comes from.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (depth_++ > 0) {
            const bool handled = QApplication::notify(receiver, event);
            --depth_;
            return handled;
        }
        QElapsedTimer clock;
        clock.start();
        const QEvent::Type type = event->type();
        const char* receiver_class = receiver->metaObject()->className();
        const bool handled = QApplication::notify(receiver, event);
        --depth_;
        const qint64 took = clock.nsecsElapsed();
        if (took > longest_) {
            longest_ = took;
            longest_what_ = QStringLiteral("%1 event %2").arg(receiver_class).arg(int(type));
        }
        return handled;
    }
    void reset() {
        longest_ = 0;
        longest_what_.clear();
    }
    QString longest() const {
        return QStringLiteral("%1 ms in %2")
            .arg(static_cast<double>(longest_) / 1e6, 0, 'f', 1)
            .arg(longest_what_);
    }

private:
    int depth_ = 0;
    qint64 longest_ = 0;
    QString longest_what_;
};

// This process's resident memory now and at its peak, in MB.
std::pair<double, double> memory_mb() {
    QFile status(QStringLiteral("/proc/self/status"));
    double now = 0;
    double peak = 0;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                now = line.mid(6).trimmed().split(' ')[0].toDouble() / 1024;
            if (line.startsWith("VmHWM:"))
                peak = line.mid(6).trimmed().split(' ')[0].toDouble() / 1024;
        }
    }
    return {now, peak};
}

} // namespace

int main(int argc, char** argv) {
    TimedApplication application(argc, argv);
    const QStringList files = QApplication::arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: thumbnail_bench FILE.pdf...\n");
        return 2;
    }

    // First picture, from a renderer not yet started, as a row gets it after an add.
    std::vector<double> first;
    for (int round = 0; round < 5; ++round) {
        PageRenderer renderer;
        QElapsedTimer clock;
        bool done = false;
        QObject::connect(&renderer, &PageRenderer::rendered, [&] { done = true; });
        QObject::connect(&renderer, &PageRenderer::failed, [&] { done = true; });
        clock.start();
        renderer.request({files[round % files.size()], 0, FileDelegate::THUMBNAIL_BOX});
        if (!QTest::qWaitFor([&] { return done; }, 60000))
            return 1;
        first.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(first.begin(), first.end());
    std::printf("first picture: median %.0f ms, slowest %.0f ms (5 cold starts)\n", first[2],
                first[4]);

    QTemporaryDir settings_folder;
    QSettings settings(settings_folder.filePath("settings.ini"), QSettings::IniFormat);
    Window window(&settings);
    window.resize(900, 700);
    window.show();
    QTest::qWait(300);
    StallMeter meter;
    QElapsedTimer wall;
    wall.start();
    meter.start();
    window.add_paths(files);
    if (!QTest::qWaitFor([&] { return window.current_run() == nullptr; }, 600000))
        return 1;
    const double check_seconds = static_cast<double>(wall.elapsed()) / 1000.0;
    const double check_stall = meter.stop_ms();

    // Every row comes into view once, a screenful every 50 ms, as a quick scroll would;
    // then the pictures asked for are left to arrive.
    int pictures = 0;
    QObject::connect(window.thumbnails(), &ThumbnailStore::changed, [&] { ++pictures; });
    auto* list = window.findChild<FileList*>();
    meter.start();
    application.reset();
    wall.restart();
    QScrollBar* bar = list->verticalScrollBar();
    while (bar->value() < bar->maximum()) {
        QTest::qWait(50);
        bar->setValue(bar->value() + bar->pageStep());
    }
    int seen = -1;
    while (seen != pictures) {
        seen = pictures;
        QTest::qWait(2000);
    }
    const double scroll_stall = meter.stop_ms();
    const QString longest_event = application.longest();
    const auto [rss, peak] = memory_mb();
    std::printf("%lld files: check run %.2f s (longest stall %.1f ms); scrolled through and "
                "%d pictures drawn in %.1f s, longest stall %.1f ms; window memory %.0f MB "
                "(peak %.0f MB), pictures kept %.1f MB; longest event while scrolling: %s\n",
                static_cast<long long>(files.size()), check_seconds, check_stall, pictures,
                static_cast<double>(wall.elapsed()) / 1000.0 - 4.0, scroll_stall, rss, peak,
                static_cast<double>(window.thumbnails()->cached_bytes()) / 1048576.0,
                qPrintable(longest_event));
    return 0;
}
