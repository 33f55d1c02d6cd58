#pragma once

class QLocale;

// The English texts are written with "(s)" ("Remove %n file(s)"), and only a translation
// chooses a form by count; installs the program's English one ("1 file", "2 files") once, so
// a language without a translation of its own still reads proper English.
void install_english_plural_forms();

// Installs, over the English, the program's translation for the first of `locale`'s
// languages that has one, and Qt's own texts (the buttons of its dialogs) in that language.
void install_translations(const QLocale& locale);
