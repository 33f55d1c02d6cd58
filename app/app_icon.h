#pragma once

#include <QIcon>
#include <QPixmap>

// The window icon, drawn on a 64-unit grid scaled to `size` pixels.
QPixmap app_icon_pixmap(int size = 64);
QIcon app_icon(int size = 64);
