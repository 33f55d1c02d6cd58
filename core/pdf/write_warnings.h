#pragma once

#include <qpdf/QPDFExc.hh>

#include <vector>

namespace tandrel {

// The first of the warnings qpdf gave while writing the output that tells of lost or damaged
// data, or null when there is none.
//
// qpdf decodes some filters while writing; when a source's own data does not decode, it says
// so and writes the stream again exactly as it is in the source. That copy is faithful, so
// the pair of warnings (the decoding failure, then the re-processing notice, from the same
// file) is no failure of ours. A notice from another file forgives nothing. When a filter
// layered over Flate data is what failed, the Flate decoder of that abandoned attempt adds
// that its input ended early, right after the notice: that belongs to the same pair.
const QPDFExc* first_unrecovered(const std::vector<QPDFExc>& warnings);

} // namespace tandrel
