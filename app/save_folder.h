#pragma once

#include <QString>

// The save folder offered before the user has chosen one: the desktop's documents folder
// (on Linux the XDG user directory, "~/Dokumente" on a German desktop, say), else the home
// folder's "Documents", else, where neither exists yet, the home folder itself, so a first
// merge never asks for a folder the user never picked.
QString default_save_folder();
