#pragma once

// Keeps the system from speaking up when this helper fails: a hostile file may crash it, which
// the window expects and answers with a placeholder, so no crash report or "insert a disk"
// box may appear on the user's screen for it. One file per platform.
void fail_without_dialogs();
