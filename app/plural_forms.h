#pragma once

// Lets tr("%n file(s)", nullptr, n) read "1 file" and "2 files" in the program's own English.
// Qt takes plural forms only from a translation; installs ours once for the application.
void install_plural_forms();
