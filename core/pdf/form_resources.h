#pragma once

class QPDF;

namespace tandrel {

// qpdf merges a source's form resources (/DR) into the output's, renaming a clashing name to
// "name_1". It checks the new name only against the clashing font's own keys, so from the
// third source on "/F1_1" is generated again and silently replaces another source's font.
// Before the merge, this gives every /DR name of `source` that the output already uses a
// fresh name, in copies (page resources may share the dictionaries), and rewrites the
// font names in every default appearance string (/DA) of the source's form to match.
void rename_clashing_form_resources(QPDF& output, QPDF& source);

} // namespace tandrel
