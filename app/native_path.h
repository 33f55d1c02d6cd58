#pragma once

#include <QString>
#include <string>

// Paths cross into the core as the platform's native bytes and come back as text.
std::string to_native(const QString& path);
QString from_native(const std::string& path);
