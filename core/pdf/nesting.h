#pragma once

#include <cstddef>

class QPDF;

namespace tandrel {

// Refuses a source whose structure is nested so deep that qpdf would take minutes over it, or
// overflow even the merge's large stack, before any of qpdf's copies and form helpers run.
// The limits lie far above what real files do and far below where the trouble starts.
//
// Form fields: qpdf's form helpers climb from every field and widget to its top-level field,
// so their time grows with the square of a field chain's length (8,000 levels took 49 s).
// Real forms nest a handful of levels, and qpdf's own reading of a form gives up beyond 100.
//
// Objects: qpdf copies a source's objects by recursion, one stack frame per nested object,
// about 160 bytes each; the 256 MiB stack holds some 1.6 million levels. Real files nest a
// few dozen levels, or some thousands where a long bookmark list chains its entries.
//
// Throws RefusedInput with DEEP_FORM_MESSAGE or DEEP_OBJECTS_MESSAGE. Walks by lists, never
// by recursion, and stops as soon as a limit is passed.
void refuse_deep_nesting(QPDF& pdf);

inline constexpr std::size_t MAX_FIELD_LEVELS = 100;
inline constexpr std::size_t MAX_OBJECT_LEVELS = 250000;

inline constexpr const char* DEEP_FORM_MESSAGE =
    "This PDF's form fields are nested more than 100 levels deep, far deeper than any real "
    "form. The file looks damaged and cannot be merged.";
inline constexpr const char* DEEP_OBJECTS_MESSAGE =
    "This PDF's contents are nested more than 250,000 levels deep, far deeper than any real "
    "document. The file looks damaged and cannot be merged.";

} // namespace tandrel
