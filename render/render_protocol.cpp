/*
 * Cuts whole frames off the front of a growing byte buffer and turns their bodies back into
 * checked messages. take_frame() gives one body per call, and the decoder for that direction of
 * the pipe reads it. A malformed body yields nothing, whereas an overlong length throws.
 */
#include "render/render_protocol.h"

#include <stdexcept>

namespace render_protocol {

std::optional<QByteArray> take_frame(QByteArray& buffer) {
    if (buffer.size() < 4)
        return std::nullopt;
    const quint32 length = qFromBigEndian<quint32>(buffer.constData());
    if (length > MAX_FRAME)
        throw std::length_error("render frame too long");
    // The buffer is left as it is until the whole frame is there, so more bytes can be appended
    // and the call repeated.
    if (static_cast<quint64>(buffer.size()) < 4 + static_cast<quint64>(length))
        return std::nullopt;
    QByteArray body = buffer.mid(4, static_cast<qsizetype>(length));
    buffer.remove(0, 4 + static_cast<qsizetype>(length));
    return body;
}

std::optional<Request> decode_request(const QByteArray& body) {
    QDataStream in(body);
    in.setVersion(QDataStream::Qt_6_4);
    Request request;
    in >> request.id >> request.path >> request.page >> request.width >> request.height;
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    if (request.width == 0 || request.height == 0 || request.width > MAX_SIDE ||
        request.height > MAX_SIDE)
        return std::nullopt;
    return request;
}

std::optional<Reply> decode_reply(const QByteArray& body) {
    QDataStream in(body);
    in.setVersion(QDataStream::Qt_6_4);
    Reply reply;
    quint8 status = 0;
    in >> reply.id >> status >> reply.label >> reply.width >> reply.height >> reply.pixels;
    // The status is checked while still a number, before the cast makes it a Status; leftover
    // bytes are refused as well.
    if (in.status() != QDataStream::Ok || !in.atEnd() || status > 2)
        return std::nullopt;
    reply.status = static_cast<Status>(status);
    if (reply.status != Status::Rendered)
        return reply.pixels.isEmpty() ? std::optional(reply) : std::nullopt;
    // Both sides are at most MAX_SIDE, so the product fits easily in 64 bits.
    if (reply.width == 0 || reply.height == 0 || reply.width > MAX_SIDE ||
        reply.height > MAX_SIDE ||
        static_cast<quint64>(reply.pixels.size()) !=
            static_cast<quint64>(reply.width) * reply.height * 4)
        return std::nullopt;
    return reply;
}

} // namespace render_protocol
