#pragma once

#include <memory>
#include <vector>

class QPDF;

namespace tandrel {

class SourceFile;

struct CopiedSource {
    std::shared_ptr<SourceFile> file;
    bool encrypted = false; // its stream data must go through qpdf's decryption
};

// Call once all sources are appended, right before the output is written.
//
// qpdf's writer reads a copied stream's data in 10 KB pieces into a buffer that grows as it
// goes, then copies it once more; for image-heavy files those copies were most of the
// merge's work. Large streams that are written exactly as they are in the source are handed
// to a provider that reads each with one positioned read and passes it on in one write.
//
// Image streams (DCT and the formats qpdf cannot decode) are written as they are, but only
// after qpdf has tried to decode them and read their data once for nothing. They are marked
// so that the writer copies them at once. The output's bytes stay the same.
void copy_streams_directly(QPDF& output, const std::vector<CopiedSource>& sources);

} // namespace tandrel
