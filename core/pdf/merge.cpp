#include "core/pdf/merge.h"

#include "core/names/path_rules.h"
#include "core/os/open_file_limit.h"
#include "core/os/output_file.h"
#include "core/os/source_file.h"
#include "core/os/source_identity.h"
#include "core/pdf/append_source.h"
#include "core/pdf/destinations.h"
#include "core/pdf/document_info.h"
#include "core/pdf/document_parts.h"
#include "core/pdf/form_rename.h"
#include "core/pdf/interleave.h"
#include "core/pdf/nesting.h"
#include "core/pdf/outline_merge.h"
#include "core/pdf/page_choice.h"
#include "core/pdf/page_labels.h"
#include "core/pdf/pdf_open.h"
#include "core/pdf/pdf_version.h"
#include "core/pdf/shared_objects.h"
#include "core/pdf/source_open.h"
#include "core/pdf/stream_copies.h"
#include "core/pdf/write_warnings.h"
#include "core/pdf/written_pages.h"
#include "core/refused.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace tandrel {

namespace {

struct OpenedSource {
    std::string path;
    std::shared_ptr<SourceFile> input;
    bool encrypted = false;
};

constexpr const char* CHANGED_MESSAGE =
    "The file changed while it was being merged. Please merge again.";

// Why reading a source failed, in the words the user sees, or "" while nothing did.
std::string read_failure(const SourceFile& input) {
    return input.changed() ? CHANGED_MESSAGE : input.failure();
}

void refuse_unmergeable(const std::vector<MergeSource>& sources,
                        const std::string& resolved_destination) {
    if (sources.size() < 2)
        throw RefusedInput(TOO_FEW_MESSAGE);
    for (std::size_t k = 0; k < sources.size(); ++k) {
        if (sources[k].interleave == Interleave::None)
            continue;
        // A pair is two sources: the last has no partner, nor may a second be a first again.
        if (k + 1 == sources.size() || (k > 0 && sources[k - 1].interleave != Interleave::None))
            throw RefusedInput(INTERLEAVE_PAIR_MESSAGE);
    }
    std::set<std::string> source_keys;
    for (const auto& source : sources)
        source_keys.insert(same_file_key(resolve_path(source.path)));
    if (source_keys.count(same_file_key(resolved_destination)))
        throw RefusedInput(DESTINATION_IS_SOURCE_MESSAGE);
}

// qpdf reads the sources' stream data while it writes the output, and a read that fails
// there only becomes a warning on the output and an empty stream in the file. A source that
// could not be read, or any warning while writing, fails the merge, naming the source where
// the warning tells which one it was.
void refuse_incomplete_output(const std::vector<OpenedSource>& sources,
                              const std::vector<QPDFExc>& write_warnings) {
    for (const auto& source : sources) {
        const std::string failure = read_failure(*source.input);
        if (!failure.empty())
            throw std::runtime_error(path_name(source.path) + ": " + failure);
    }
    // A source rewritten in place, or replaced and put back, between its last read and now.
    for (const auto& source : sources) {
        FileIdentity now;
        try {
            now = identify_file(source.path);
        } catch (const std::exception& error) {
            throw std::runtime_error(path_name(source.path) + ": " + error.what());
        }
        if (!(now == source.input->identity()))
            throw std::runtime_error(path_name(source.path) + ": " + CHANGED_MESSAGE);
    }
    const QPDFExc* warning = first_unrecovered(write_warnings);
    if (!warning)
        return;
    for (const auto& source : sources) {
        if (source.input->getName() == warning->getFilename())
            throw std::runtime_error(path_name(source.path) + ": " + clean_error_message(*warning));
    }
    throw std::runtime_error(warning->what());
}

} // namespace

int merge_progress(std::size_t done, std::size_t total) {
    const double share = static_cast<double>(done) / static_cast<double>(total);
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return static_cast<int>(std::nearbyint(share * 90.0));
}

int write_progress(int written_percent) {
    return 90 + std::clamp(written_percent, 0, 100) * 9 / 100;
}

std::string merge_pdfs(const std::vector<std::string>& paths, const std::string& destination,
                       const ProgressCallback& progress, const MergeOptions& options) {
    std::vector<MergeSource> sources;
    sources.reserve(paths.size());
    for (std::size_t k = 0; k < paths.size(); ++k) {
        MergeSource source;
        source.path = paths[k];
        if (k < options.page_choices.size())
            source.pages = options.page_choices[k];
        sources.push_back(std::move(source));
    }
    return merge_sources(sources, destination, progress, options);
}

std::string merge_sources(const std::vector<MergeSource>& requested, const std::string& destination,
                          const ProgressCallback& progress, const MergeOptions& options) {
    const std::string resolved_destination = resolve_path(destination);
    refuse_unmergeable(requested, resolved_destination);
    refuse_unwritable_properties(options.properties);
    const auto report = [&](int percent) {
        if (progress)
            progress(percent);
    };

    // Above this many sources, the sources let go of their descriptors between reads, all
    // but this many read last. Outlives the sources, which the output document may keep.
    const std::size_t kept_open = sources_kept_open();
    RecentlyRead recently_read(kept_open);
    // Declared first so that on failure the output document is closed before the
    // temporary file is removed.
    std::optional<TemporaryOutput> temporary;
    std::vector<OpenedSource> sources;
    auto output = QPDF::create();
    output->setSuppressWarnings(true);
    output->emptyPDF();
    QPDFAcroFormDocumentHelper output_form(*output);
    PDFVersion version(1, 3);
    std::size_t total_pages = 0;
    DocumentParts parts;
    const bool keep_open = requested.size() <= kept_open;
    // Where the pages of an interleaved pair's first source begin in the output.
    std::size_t pair_start = 0;
    // A folder that cannot be written is reported at once, not after every source was read.
    temporary.emplace(resolved_destination);

    for (std::size_t k = 1; k <= requested.size(); ++k) {
        const MergeSource& request = requested[k - 1];
        const std::string& path = request.path;
        const bool opens_pair = request.interleave != Interleave::None;
        const Interleave closes_pair = k >= 2 ? requested[k - 2].interleave : Interleave::None;
        OpenedSource source{path, std::make_shared<SourceFile>(path)};
        try {
            auto pdf = open_merge_source(source.input, request.password);
            // Before anything below walks the file by recursion or climbs its form.
            refuse_deep_nesting(*pdf);
            source.encrypted = pdf->isEncrypted();
            PDFVersion source_version = pdf_version_of(*pdf);
            if (version < source_version)
                version = source_version;
            if (has_form_fields(*pdf))
                rename_form(*pdf, "document_" + std::to_string(k));
            make_destinations_explicit(*pdf);
            keep_sound_page_labels(*pdf, pdf->getAllPages().size());
            // Last before appending: a page choice removes what only its left-out pages
            // had from every part above, and each part below copies only what is left.
            if (!request.pages.empty())
                keep_chosen_pages(*pdf,
                                  parse_page_choice(request.pages, pdf->getAllPages().size()));
            total_pages += pdf->getAllPages().size();
            const std::size_t first_page = output->getAllPages().size();
            append_source(*output, output_form, *pdf);
            append_outline(*output, *pdf, path_stem(path_name(path)),
                           output->getAllPages().at(first_page));
            parts.add_source(*output, *pdf, path_stem(path_name(path)), first_page);
            // qpdf takes a failed read for damage it can repair; the file is not what it
            // parsed then.
            const std::string failure = read_failure(*source.input);
            if (!failure.empty())
                throw std::runtime_error(failure);
            if (opens_pair)
                pair_start = first_page;
            if (closes_pair != Interleave::None) {
                const std::size_t pair_pages = output->getAllPages().size() - pair_start;
                reorder_pages(*output, pair_start,
                              interleaved_order(first_page - pair_start,
                                                pair_pages - (first_page - pair_start),
                                                closes_pair == Interleave::WithNextReversed));
                parts.pages_reordered(pair_start, pair_pages);
            }
            // A pair starts on a front side as a whole.
            const std::size_t unit_start =
                closes_pair != Interleave::None ? pair_start : first_page;
            if (options.double_sided && !opens_pair && k < requested.size() &&
                (output->getAllPages().size() - unit_start) % 2 == 1) {
                append_blank_page(*output);
                ++total_pages;
            }
            // The copied objects read their stream data through the input source, not
            // through `pdf`, which can go now.
            if (!keep_open)
                source.input->release(&recently_read);
            sources.push_back(std::move(source));
        } catch (const std::exception& error) {
            const std::string failure = read_failure(*source.input);
            throw RefusedInput(path_name(path) + ": " +
                               (failure.empty() ? clean_error_message(error) : failure));
        }
        report(merge_progress(k, requested.size()));
    }

    parts.finish(*output);
    set_document_information(*output, options.properties, path_stem(resolved_destination));
    {
        std::vector<CopiedSource> copied;
        copied.reserve(sources.size());
        for (const auto& source : sources)
            copied.push_back({source.input, source.encrypted});
        const SharedObjects shared = share_identical_objects(*output, copied);
        copy_streams_directly(*output, copied, &shared.located);
    }

    // Only what goes wrong while writing counts below; earlier warnings were about the
    // sources' own repairs. (None of qpdf's 591 test and fuzz files leaves a warning on the
    // output document before the write in qpdf 11.3, so no test can show this line's
    // worth; it guards against a qpdf that warns there.)
    output->getWarnings();
    {
        QPDFWriter writer(*output);
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.setMinimumPDFVersion(version);
        // Writing large sources takes as long as appending them; keep the bar moving.
        int last_reported = 90;
        writer.registerProgressReporter(
            std::make_shared<QPDFWriter::FunctionProgressReporter>([&](int written_percent) {
                const int percent = write_progress(written_percent);
                if (percent > last_reported) {
                    last_reported = percent;
                    report(percent);
                }
            }));
        temporary->write(writer);
    }
    refuse_incomplete_output(sources, output->getWarnings());
    sources.clear();
    if (!options.leave_output_to_exit)
        output.reset();

    // Read back while the disk is still taking the file in.
    check_written_pages(temporary->path(), total_pages, resolved_destination);

    temporary->force_to_disk();
    const std::string saved_as =
        temporary->commit(options.take_next_free_name ? TemporaryOutput::NameTaken::TakeNextFree
                                                      : TemporaryOutput::NameTaken::Fail,
                          options.numbered_from);
    report(100);
    if (options.leave_output_to_exit)
        new std::shared_ptr<QPDF>(std::move(output)); // never freed, on purpose
    return saved_as;
}

} // namespace tandrel
