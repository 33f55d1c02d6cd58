#pragma once

#include "core/os/source_file.h"

#include <qpdf/QPDFObjectHandle.hh>

#include <map>
#include <memory>
#include <vector>

class QPDF;

namespace tandrel {

class SourceFile;

struct CopiedSource {
    std::shared_ptr<SourceFile> file;
    bool encrypted = false; // its stream data must go through qpdf's decryption
};

// Finds where copied streams' data lies in their sources without reading it: while a survey
// lives, the sources' reads read nothing and only note where they are (see SourceFile::survey).
// Encrypted sources, whose data would have to be decrypted, answer with nothing.
class StreamSurvey {
public:
    explicit StreamSurvey(const std::vector<CopiedSource>& sources);
    ~StreamSurvey();
    StreamSurvey(const StreamSurvey&) = delete;
    StreamSurvey& operator=(const StreamSurvey&) = delete;

    // The run of bytes that holds `stream`'s data as stored, or a span without file when it
    // is not one run in one unencrypted source.
    SourceFile::Span locate(QPDFObjectHandle stream);

private:
    const std::vector<CopiedSource>& sources_;
    SourceFile::Span span_;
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
// `located`, when given, lists every stream to be written and where its data lies (a span
// without file where that is not known).
void copy_streams_directly(QPDF& output, const std::vector<CopiedSource>& sources,
                           const std::map<QPDFObjGen, SourceFile::Span>* located = nullptr);

} // namespace tandrel
