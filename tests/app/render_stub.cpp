// A page renderer that misbehaves on request, for the tests of the window's side: it draws
// like tandrel-render, except for files whose name contains "hang" (it never answers),
// "crash" (it is killed in the middle of the page) or "garbage" (it answers with bytes that
// are no reply).

#include "render/page_render.h"
#include "render/render_protocol.h"

#include <QFileInfo>

#include <csignal>
#include <cstdio>
#include <thread>

namespace {

std::optional<QByteArray> read_frame() {
    char length_bytes[4];
    if (std::fread(length_bytes, 1, 4, stdin) != 4)
        return std::nullopt;
    QByteArray body(static_cast<qsizetype>(qFromBigEndian<quint32>(length_bytes)),
                    Qt::Uninitialized);
    if (std::fread(body.data(), 1, static_cast<std::size_t>(body.size()), stdin) !=
        static_cast<std::size_t>(body.size()))
        return std::nullopt;
    return body;
}

void send(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace

int main() {
    PageRender renderer;
    while (const auto body = read_frame()) {
        const auto request = render_protocol::decode_request(*body);
        if (!request)
            return 2;
        const QString name = QFileInfo(request->path).fileName();
        if (name.contains(QStringLiteral("hang"))) {
            for (;;)
                std::this_thread::sleep_for(std::chrono::hours(1));
        }
        if (name.contains(QStringLiteral("crash")))
            std::raise(SIGKILL);
        if (name.contains(QStringLiteral("garbage"))) {
            send(render_protocol::frame("no reply at all"));
            continue;
        }
        send(render_protocol::encode(renderer.render(*request)));
    }
    return 0;
}
