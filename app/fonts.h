#pragma once

// The interface is designed around "Segoe UI" and "Arial". Where they are missing, choose the
// substitutes ourselves instead of leaving it to the system's font configuration: Liberation
// Sans has Arial's metrics and sits close to Segoe UI's, so labels sized for Windows fit.
// Glyphs a family lacks (the braille drag handle) still come from the toolkit's fallback.
void install_font_substitutes();
