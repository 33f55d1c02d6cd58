#pragma once

#include <qpdf/PDFVersion.hh>

#include <string>

class QPDF;

namespace tandrel {

// Reads a version as qpdf keeps it from a file's header ("1.7"): optional leading white space,
// digits, a dot and digits; whatever follows is ignored. Text without that shape means 1.3,
// the version qpdf assumes then. A number too large for an int throws std::range_error.
PDFVersion parse_pdf_version(const std::string& text, int extension_level = 0);

// The document's version with its Adobe extension level, the same answer as
// QPDF::getVersionAsPDFVersion. qpdf 11.3 compiles a regular expression on each call of that,
// which took a quarter of the time of merging a few hundred small files.
PDFVersion pdf_version_of(QPDF& pdf);

} // namespace tandrel
