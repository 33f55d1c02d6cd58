#pragma once

#include "temp_folder.h"

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

class Window;

// A settings store in an INI file of its own, so tests never touch the user's settings.
std::unique_ptr<QSettings> ini_settings(const TempFolder& folder);

// Lets the event loop run until the window has no run in progress.
bool wait_idle(Window& window, int timeout_ms = 30000);

// Writes a small PDF and returns its path.
QString make_pdf(const TempFolder& folder, const QString& name, const QString& label = "A",
                 int pages = 1);

QString qpath(const std::string& path);

// The texts of the list's rows, top first.
QStringList row_texts(const Window& window);
