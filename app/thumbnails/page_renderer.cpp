/*
 * Drives a helper process through framed messages on its standard input and output. A request goes
 * to the front of the queue and schedules send_next, which starts the helper if there is none and
 * writes one request; read_replies matches the answer by id, signals the result and sends the
 * next. A timeout, an exit or an unusable reply drops the process, fails the request in flight and
 * schedules the queue again.
 */
#include "app/thumbnails/page_renderer.h"

#include "render/render_protocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <stdexcept>

PageRenderer::PageRenderer(const QString& helper, QObject* parent)
    : QObject(parent), helper_(helper), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &PageRenderer::time_out);
}

PageRenderer::~PageRenderer() {
    if (process_) {
        // The helper ends when its input does, at once unless it is in the middle of a page.
        process_->disconnect(this);
        process_->closeWriteChannel();
        // The helper gets one second to end by itself and one more after the kill, so closing
        // blocks for about two seconds at most.
        if (!process_->waitForFinished(1000))
            process_->kill();
        process_->waitForFinished(1000);
    }
}

QString PageRenderer::default_helper() {
    return QStandardPaths::findExecutable(QStringLiteral("tandrel-render"),
                                          {QCoreApplication::applicationDirPath()});
}

void PageRenderer::set_time_limit(std::chrono::milliseconds limit) {
    time_limit_ = limit;
}

void PageRenderer::request(const PageKey& key) {
    if (in_flight_ == key)
        return;
    waiting_.removeOne(key);
    waiting_.prepend(key);
    // The oldest requests are at the back: with 64 waiting, a new key pushes out the last one, and
    // no signal is sent for it.
    while (waiting_.size() > MAX_WAITING)
        waiting_.removeLast();
    // From a paint event: the helper is asked once the event loop is back.
    if (!in_flight_ && !sending_) {
        // Stays set until send_next runs, so a burst of requests schedules it just once.
        sending_ = true;
        QTimer::singleShot(0, this, &PageRenderer::send_next);
    }
}

void PageRenderer::drop_waiting(const std::function<bool(const PageKey&)>& unwanted) {
    // A request already with the helper is left alone and still ends in a signal.
    waiting_.removeIf(unwanted);
}

void PageRenderer::send_next() {
    sending_ = false;
    // Setting in_flight_ ends the loop, so at most one request is sent; it goes round again only
    // to fail the queue where there is no helper.
    while (!in_flight_ && !waiting_.isEmpty()) {
        const PageKey key = waiting_.takeFirst();
        if (helper_.isEmpty()) {
            Q_EMIT failed(key);
            continue;
        }
        if (!process_)
            start_helper();
        in_flight_ = key;
        in_flight_id_ = next_id_++;
        render_protocol::Request request;
        request.id = in_flight_id_;
        request.path = key.path;
        request.page = static_cast<quint32>(key.page);
        request.width = static_cast<quint32>(key.pixels.width());
        request.height = static_cast<quint32>(key.pixels.height());
        process_->write(render_protocol::encode(request));
        timer_->start(time_limit_);
    }
}

void PageRenderer::start_helper() {
    // Half a frame left by the previous helper would otherwise be read as the start of this one's
    // first reply.
    received_.clear();
    process_ = new QProcess(this);
    process_->setProgram(helper_);
    process_->setStandardErrorFile(QProcess::nullDevice());
    connect(process_, &QProcess::readyReadStandardOutput, this, &PageRenderer::read_replies);
    connect(process_, &QProcess::finished, this, &PageRenderer::helper_ended);
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A helper that could not start never sends "finished".
        if (error == QProcess::FailedToStart)
            helper_ended();
    });
    process_->start(QIODevice::ReadWrite);
}

void PageRenderer::read_replies() {
    if (!process_)
        return;
    received_ += process_->readAllStandardOutput();
    try {
        while (const auto body = render_protocol::take_frame(received_)) {
            const auto reply = render_protocol::decode_reply(*body);
            // An answer that does not belong to the request in flight means the two sides are out
            // of step, so the helper is replaced.
            if (!reply || !in_flight_ || reply->id != in_flight_id_) {
                abandon_helper();
                return;
            }
            // The key is copied and the slot cleared before the signal, so that a receiver asking
            // for the same page again is not turned away as a duplicate.
            const PageKey key = *in_flight_;
            in_flight_.reset();
            timer_->stop();
            if (reply->status == render_protocol::Status::Rendered) {
                // The pixels are copied out of the reply, which the image must not outlive.
                const QImage image =
                    QImage(reinterpret_cast<const uchar*>(reply->pixels.constData()),
                           static_cast<int>(reply->width), static_cast<int>(reply->height),
                           QImage::Format_RGB32)
                        .copy();
                Q_EMIT rendered(key, image, reply->label);
            } else {
                Q_EMIT failed(key);
            }
        }
    } catch (const std::length_error&) {
        abandon_helper();
        return;
    }
    send_next();
}

void PageRenderer::helper_ended() {
    if (process_) {
        process_->disconnect(this);
        // This can run inside one of the process's own signals, where deleting it at once would be
        // unsafe.
        process_->deleteLater();
        process_ = nullptr;
    }
    fail_in_flight();
    // The next request starts a new helper; a missing one fails them all, one by one.
    if (!sending_) {
        sending_ = true;
        QTimer::singleShot(0, this, &PageRenderer::send_next);
    }
}

void PageRenderer::time_out() {
    abandon_helper();
}

void PageRenderer::abandon_helper() {
    if (process_) {
        // Detached from this object, the old process can send nothing more here and deletes itself
        // when it finishes; the next send starts a new one without waiting for that.
        QProcess* old = process_;
        process_ = nullptr;
        old->disconnect(this);
        connect(old, &QProcess::finished, old, &QObject::deleteLater);
        old->kill();
    }
    fail_in_flight();
    if (!sending_) {
        sending_ = true;
        QTimer::singleShot(0, this, &PageRenderer::send_next);
    }
}

void PageRenderer::fail_in_flight() {
    timer_->stop();
    if (!in_flight_)
        return;
    const PageKey key = *in_flight_;
    in_flight_.reset();
    Q_EMIT failed(key);
}
