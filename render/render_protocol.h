#pragma once

// The page renderer's pipe protocol, shared by tandrel-render and the window that starts it.
// Every message is one frame: a 32-bit length (big-endian) and that many bytes, which are a
// QDataStream (Qt 6.4 format) of the message's fields. The window writes requests to the
// renderer's standard input; the renderer answers each with one reply on its standard output,
// in order.

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QString>
#include <QtEndian>

#include <cstdint>
#include <optional>

namespace render_protocol {

// The largest picture either side asks for or accepts, per side, in pixels: the larger view of
// a page on a big screen, with room to spare.
inline constexpr quint32 MAX_SIDE = 4096;
// No frame is larger: a picture at the largest size and its other fields.
inline constexpr quint32 MAX_FRAME = MAX_SIDE * MAX_SIDE * 4 + 64 * 1024;

struct Request {
    quint64 id = 0;
    QString path;
    // Counted from 0.
    quint32 page = 0;
    // The box the page is fitted into, keeping its shape, in device pixels.
    quint32 width = 0;
    quint32 height = 0;
};

enum class Status : quint8 {
    Rendered = 0,
    // The file cannot be opened, is locked by a password, or has no such page.
    Unreadable = 1,
    // The page was found but poppler drew nothing.
    Failed = 2,
};

struct Reply {
    quint64 id = 0;
    Status status = Status::Failed;
    // The page's label as the file names it ("iii", "A-1"); empty when it has none.
    QString label;
    // The picture: width * height pixels in QImage::Format_RGB32, row after row.
    quint32 width = 0;
    quint32 height = 0;
    QByteArray pixels;
};

inline QByteArray frame(const QByteArray& body) {
    QByteArray out(4, Qt::Uninitialized);
    qToBigEndian(static_cast<quint32>(body.size()), out.data());
    return out + body;
}

inline QByteArray encode(const Request& request) {
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << request.id << request.path << request.page << request.width << request.height;
    return frame(body);
}

inline QByteArray encode(const Reply& reply) {
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << reply.id << static_cast<quint8>(reply.status) << reply.label << reply.width
        << reply.height << reply.pixels;
    return frame(body);
}

// The body of the first whole frame at the start of `buffer`, removed from it; nothing while
// the frame is incomplete. A length beyond MAX_FRAME throws std::length_error: the other side
// is not speaking this protocol, and waiting for the rest would only pile up memory.
std::optional<QByteArray> take_frame(QByteArray& buffer);

// Decoding checks every field against the others and the limits above; a body that does not
// hold a well-formed message gives nothing.
std::optional<Request> decode_request(const QByteArray& body);
std::optional<Reply> decode_reply(const QByteArray& body);

} // namespace render_protocol
