// Writes the window icon as a Windows icon file (.ico) from the same drawing the program
// paints at run time: one PNG-compressed image per size Windows asks for (Explorer, the
// taskbar, the Start menu at 100 % to 250 % scaling). Windows reads PNG images in icon files
// since Vista.
// Usage: export-ico OUTPUT.ico
#include "app/app_icon.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>

#include <vector>

namespace {

void append_u8(QByteArray& out, unsigned value) {
    out.append(static_cast<char>(value & 0xff));
}

void append_u16(QByteArray& out, unsigned value) {
    append_u8(out, value);
    append_u8(out, value >> 8);
}

void append_u32(QByteArray& out, quint32 value) {
    append_u16(out, value & 0xffff);
    append_u16(out, value >> 16);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2)
        return 2;
    const int sizes[] = {16, 20, 24, 32, 40, 48, 64, 256};
    std::vector<QByteArray> images;
    for (int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!app_icon_pixmap(size).toImage().save(&buffer, "PNG"))
            return 1;
        images.push_back(png);
    }

    // The header, one 16-byte directory entry per image, then the images.
    QByteArray out;
    append_u16(out, 0);
    append_u16(out, 1);
    append_u16(out, static_cast<unsigned>(images.size()));
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const unsigned size = static_cast<unsigned>(sizes[i]);
        append_u8(out, size == 256 ? 0 : size);
        append_u8(out, size == 256 ? 0 : size);
        append_u8(out, 0);
        append_u8(out, 0);
        append_u16(out, 1);
        append_u16(out, 32);
        append_u32(out, static_cast<quint32>(images[i].size()));
        append_u32(out, offset);
        offset += static_cast<quint32>(images[i].size());
    }
    for (const QByteArray& image : images)
        out.append(image);

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size())
        return 1;
    return 0;
}
