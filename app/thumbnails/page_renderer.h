#pragma once

#include "app/thumbnails/page_key.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class QProcess;
class QTimer;

// Asks the page renderer, tandrel-render, for pictures of pages: a helper process of ours,
// started on the first request and again after it dies, so that a file that crashes or hangs
// poppler never takes the window with it. Everything happens on the interface thread through
// QProcess's signals; nothing here waits.
//
// One request is with the helper at a time. The others wait in a queue, the one asked for
// last first (what is painted now is what is on screen now), and only the newest MAX_WAITING
// of them: older ones are forgotten and asked again when they are painted again.
class PageRenderer : public QObject {
    Q_OBJECT

public:
    static constexpr int MAX_WAITING = 64;

    // `helper` is the renderer's program; an empty path means it is not there, and every
    // request fails.
    explicit PageRenderer(const QString& helper = default_helper(), QObject* parent = nullptr);
    ~PageRenderer() override;

    // tandrel-render beside this program, or nothing where it was not built.
    static QString default_helper();

    // How long one page may take before the helper is ended and started again for the next
    // one. Generous by default: a large page on a busy machine is not a hostile one.
    void set_time_limit(std::chrono::milliseconds limit);

    // Asks for a picture, unless it is already with the helper; a request waiting already
    // moves to the front.
    void request(const PageKey& key);
    // Forgets the waiting requests `unwanted` says yes to (rows removed from the list).
    void drop_waiting(const std::function<bool(const PageKey&)>& unwanted);

Q_SIGNALS:
    void rendered(const PageKey& key, const QImage& image, const QString& label);
    // The page cannot be shown: the file cannot be read, the helper crashed, hung or is
    // missing. Each request ends in exactly one of the two signals unless it is dropped.
    void failed(const PageKey& key);

private:
    void send_next();
    void start_helper();
    void read_replies();
    void helper_ended();
    void time_out();
    // Leaves the current helper to die on its own, failing the request it had.
    void abandon_helper();
    void fail_in_flight();

    QString helper_;
    std::chrono::milliseconds time_limit_{std::chrono::seconds(30)};
    QPointer<QProcess> process_;
    QTimer* timer_ = nullptr;
    QByteArray received_;
    QList<PageKey> waiting_;
    std::optional<PageKey> in_flight_;
    quint64 next_id_ = 1;
    quint64 in_flight_id_ = 0;
    bool sending_ = false;
};
