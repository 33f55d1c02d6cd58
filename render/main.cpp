// tandrel-render: draws pages of PDF files for the window, in a process of its own, so that a
// file that crashes poppler, hangs it or eats memory takes down only this helper, which the
// window then starts again. Requests come on standard input and pictures go back on standard
// output (render/render_protocol.h); the helper ends when its input ends.

#include "render/binary_stdio.h"
#include "render/memory_limit.h"
#include "render/page_render.h"
#include "render/quiet_failures.h"
#include "render/render_protocol.h"

#include <QVariant>
#include <poppler-qt6.h>

#include <cstdio>
#include <optional>

namespace {

// Enough for a page at the largest size with large images in it; a page that needs more is
// refused by the allocator and shown as a page that cannot be drawn.
constexpr std::uint64_t MEMORY_LIMIT = std::uint64_t{1536} << 20;

bool read_exactly(char* into, std::size_t count) {
    return std::fread(into, 1, count, stdin) == count;
}

std::optional<QByteArray> read_frame() {
    char length_bytes[4];
    if (!read_exactly(length_bytes, sizeof length_bytes))
        return std::nullopt;
    const quint32 length = qFromBigEndian<quint32>(length_bytes);
    if (length > render_protocol::MAX_FRAME)
        return std::nullopt;
    QByteArray body(static_cast<qsizetype>(length), Qt::Uninitialized);
    if (!read_exactly(body.data(), length))
        return std::nullopt;
    return body;
}

void ignore_poppler_message(const QString&, const QVariant&) {}

} // namespace

int main() {
    fail_without_dialogs();
    use_binary_stdio();
    limit_memory(MEMORY_LIMIT);
    // poppler's complaints about damaged files would go to the window's error output.
    Poppler::setDebugErrorFunction(ignore_poppler_message, QVariant());
    PageRender renderer;
    while (const auto body = read_frame()) {
        const auto request = render_protocol::decode_request(*body);
        if (!request)
            return 2;
        const QByteArray reply = render_protocol::encode(renderer.render(*request));
        if (std::fwrite(reply.constData(), 1, static_cast<std::size_t>(reply.size()), stdout) !=
                static_cast<std::size_t>(reply.size()) ||
            std::fflush(stdout) != 0)
            return 3;
    }
    return 0;
}
