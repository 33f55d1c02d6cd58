#include "core/pdf/stream_copies.h"

#include "core/reached.h"

#include "core/os/source_file.h"

#include <qpdf/Pl_Discard.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

namespace tandrel {

namespace {

// Below this the read window already serves qpdf's pieces well, and the survey costs more
// than it saves.
constexpr std::size_t DIRECT_COPY_MINIMUM = 64 * 1024;
// Larger streams go through in pieces of this size, so the buffer stays bounded.
constexpr std::size_t LARGEST_PIECE = 16 * 1024 * 1024;

// `dict`'s value for `key`, or a null when it has none. For a missing key qpdf's getKey makes
// a null described after the stream it was asked of (some 700 instructions); asking first
// costs one lookup, and most streams lack most of the keys asked below.
QPDFObjectHandle key_if_present(QPDFObjectHandle dict, const std::string& key) {
    return dict.hasKey(key) ? dict.getKey(key) : QPDFObjectHandle::newNull();
}

enum class Written {
    AsItIs,           // qpdf writes the source's bytes
    AsItIsAfterTrial, // the same bytes, after a first pass that tried to decode them
    Transformed,      // decoded, compressed or otherwise changed on the way
};

// How qpdf's writer, as the merge sets it up (streams compressed, Flate data kept, nothing
// decoded), treats a stream. Only single filters whose parameters cannot make qpdf warn
// are classed as kept: anything else stays with qpdf, warnings included.
Written written_as(QPDFObjectHandle stream) {
    QPDFObjectHandle dict = stream.getDict();
    // Metadata is written uncompressed.
    if (key_if_present(dict, "/Type").isNameAndEquals("/Metadata") || stream.isDataModified() ||
        !stream.getFilterOnWrite())
        return Written::Transformed;
    QPDFObjectHandle filter = key_if_present(dict, "/Filter");
    if (!filter.isName() || key_if_present(dict, "/DecodeParms").isArray())
        return Written::Transformed;
    const std::string name = filter.getName();
    if (name == "/FlateDecode" || name == "/Fl")
        return Written::AsItIs;
    // Lossy (DCT) or unknown to qpdf: never decoded at the writer's level.
    for (const char* kept :
         {"/DCTDecode", "/DCT", "/JPXDecode", "/JBIG2Decode", "/CCITTFaxDecode", "/CCF"}) {
        if (name == kept)
            return Written::AsItIsAfterTrial;
    }
    return Written::Transformed;
}

class DirectCopies : public QPDFObjectHandle::StreamDataProvider {
public:
    explicit DirectCopies(QPDF& output) : StreamDataProvider(true), output_(output) {}

    void add(QPDFObjGen stream, std::shared_ptr<SourceFile> file, qpdf_offset_t offset,
             std::size_t length) {
        copies_[stream] = Copy{std::move(file), offset, length};
    }

    // Failures are told as qpdf's own copy tells them: a warning on the output (a failed read
    // is also kept by the source file for the merge to report).
    bool provideStreamData(QPDFObjGen const& stream, Pipeline* pipeline, bool suppress_warnings,
                           bool) override {
        const Copy& copy = copies_.at(stream);
        std::size_t done = 0;
        try {
            buffer_.resize(std::min(copy.length, LARGEST_PIECE));
            while (done < copy.length) {
                const qpdf_offset_t at = copy.offset + static_cast<qpdf_offset_t>(done);
                const std::size_t got = copy.file->read_span(
                    buffer_.data(), std::min(copy.length - done, buffer_.size()), at);
                if (got == 0)
                    throw QPDFExc(qpdf_e_damaged_pdf, copy.file->getName(), "", at,
                                  "unexpected EOF reading stream data");
                pipeline->write(reinterpret_cast<unsigned char*>(buffer_.data()), got);
                done += got;
            }
            pipeline->finish();
            return true;
        } catch (const QPDFExc& error) {
            if (!suppress_warnings)
                output_.warn(error);
        } catch (const std::exception& error) {
            if (!suppress_warnings)
                output_.warn(QPDFExc(qpdf_e_damaged_pdf, copy.file->getName(), "",
                                     copy.offset + static_cast<qpdf_offset_t>(done),
                                     std::string("error reading stream data: ") + error.what()));
        }
        try {
            pipeline->finish();
        } catch (const std::exception&) {
            // The failure above is the one to tell.
        }
        return false;
    }

private:
    struct Copy {
        std::shared_ptr<SourceFile> file;
        qpdf_offset_t offset = 0;
        std::size_t length = 0;
    };
    QPDF& output_;
    std::map<QPDFObjGen, Copy> copies_;
    std::vector<char> buffer_;
};

} // namespace

StreamSurvey::StreamSurvey(const std::vector<CopiedSource>& sources) : sources_(sources) {
    for (const auto& source : sources_)
        source.file->survey(&span_, !source.encrypted);
}

// Also when qpdf throws, the sources go back to reading.
StreamSurvey::~StreamSurvey() {
    for (const auto& source : sources_)
        source.file->survey(nullptr, false);
}

SourceFile::Span StreamSurvey::locate(QPDFObjectHandle stream) {
    span_ = SourceFile::Span{};
    QPDFObjectHandle dict = stream.getDict();
    // qpdf notes the length it was given in a dictionary that has none; leave it as it was.
    const bool had_length = dict.hasKey("/Length");
    Pl_Discard discard;
    bool complete = false;
    try {
        complete = stream.pipeStreamData(&discard, nullptr, 0, qpdf_dl_none, true, false);
    } catch (const std::exception&) {
        complete = false;
    }
    if (!had_length)
        dict.removeKey("/Length");
    // qpdf 11.3 reads a stream's data in one run, so a stream split across reads is not met
    // today; the check keeps a later qpdf that reads in pieces from copying the wrong bytes.
    if (!complete || !span_.in_one_piece)
        return SourceFile::Span{};
    // Reached while qpdf hands a copied stream's bytes on without parsing them; a qpdf that
    // looked at them would make every survey fail, and big files would be copied the slow way.
    reached("stream located by the read survey");
    return span_;
}

void copy_streams_directly(QPDF& output, const std::vector<CopiedSource>& sources,
                           const std::map<QPDFObjGen, SourceFile::Span>* located) {
    const bool any_large_source = std::any_of(sources.begin(), sources.end(), [](const auto& s) {
        return !s.encrypted &&
               s.file->file_size() >= static_cast<qpdf_offset_t>(DIRECT_COPY_MINIMUM);
    });
    std::shared_ptr<DirectCopies> copies;
    std::optional<StreamSurvey> survey;
    std::unordered_map<const SourceFile*, std::shared_ptr<SourceFile>> files;
    std::vector<QPDFObjectHandle> streams;
    if (located) {
        streams.reserve(located->size());
        for (const auto& entry : *located)
            streams.push_back(output.getObject(entry.first));
    } else {
        streams = output.getAllObjects();
    }
    for (auto stream : streams) {
        if (!stream.isStream())
            continue;
        const Written written = written_as(stream);
        if (written == Written::Transformed)
            continue;
        if (written == Written::AsItIsAfterTrial)
            stream.setFilterOnWrite(false);
        if (!any_large_source)
            continue;
        if (!survey) {
            survey.emplace(sources);
            for (const auto& source : sources)
                files.emplace(source.file.get(), source.file);
        }
        const SourceFile::Span* known = nullptr;
        if (located) {
            const auto found = located->find(stream.getObjGen());
            if (found != located->end())
                known = &found->second;
        }
        const SourceFile::Span where = known ? *known : survey->locate(stream);
        if (!where.file || where.length < DIRECT_COPY_MINIMUM)
            continue;
        const auto source = files.find(where.file);
        if (source == files.end())
            continue;
        if (!copies)
            copies = std::make_shared<DirectCopies>(output);
        copies->add(stream.getObjGen(), source->second, where.offset, where.length);
        QPDFObjectHandle dict = stream.getDict();
        stream.replaceStreamData(copies, dict.getKey("/Filter"), dict.getKey("/DecodeParms"));
    }
}

} // namespace tandrel
