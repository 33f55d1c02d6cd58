#pragma once

#include "core/pdf/stream_copies.h"

#include <cstddef>
#include <map>
#include <vector>

class QPDF;

namespace tandrel {

struct SharedObjects {
    std::size_t streams = 0; // streams left out because an identical one is written
    std::size_t objects = 0; // other objects left out the same way
    // Every stream still to be written and where its data lies, for copy_streams_directly.
    std::map<QPDFObjGen, SourceFile::Span> located;
};

// Call once all sources are appended, before copy_streams_directly: what several sources (or
// pages of one) hold identically is then written once, and every reference points at it.
//
// Files that come from one place embed the same font programs, images and colour profiles
// again and again. A stream is shared when its dictionary (apart from /Length) and its data
// as stored are byte for byte those of another; then the objects that have become identical
// through it (font descriptors and fonts, graphics states, colour spaces, resource
// dictionaries, arrays) are shared the same way. Cheap properties come first: only streams
// whose dictionary and length match another's have their data read, once, and hashed.
//
// What a reader tells apart by identity is never shared: pages, annotations, form fields,
// outline items, structure elements, optional content groups, and anything with /Parent or
// /P. Streams of encrypted sources are left as they are (their stored data is not what is
// written).
SharedObjects share_identical_objects(QPDF& output, const std::vector<CopiedSource>& sources);

} // namespace tandrel
