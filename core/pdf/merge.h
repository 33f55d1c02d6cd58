#pragma once

#include "core/pdf/document_info.h"
#include "core/pdf/merge_source.h"

#include <functional>
#include <string>
#include <vector>

namespace tandrel {

using ProgressCallback = std::function<void(int percent)>;

struct MergeOptions {
    // Set when the caller picked `destination` only because it was free, rather than being
    // asked for that very name. Should another program take the name before the commit, the
    // merge then saves under the next free name "<stem> (N).pdf" instead of failing, still
    // without replacing anything.
    bool take_next_free_name = false;
    // The name `destination` was picked from as the first free one ("out.pdf" for a picked
    // "out (3).pdf"), so that the next free name follows the same rule; without it, the
    // numbered names of the destination's own name are taken.
    std::string numbered_from;
    // Set by a caller that ends the process right after a successful merge without running
    // destructors: the output document is then left to the exit instead of being freed
    // object by object, which took 30 to 80 ms on two 125 MB sources.
    bool leave_output_to_exit = false;
    // Per source, in the order of the paths: the pages to take, written as parse_page_choice
    // reads them; an empty text, or no entry, takes every page.
    std::vector<std::string> page_choices;
    // For printing on both sides: a blank page, the size of the page before it, after each
    // source but the last that ends on an odd page, so every source starts on a front side.
    bool double_sided = false;
    // The merged file's title, author, subject and keywords (see set_document_information).
    DocumentProperties properties;
};

// Combines the PDFs at `paths`, in order, into a new file at `destination` and returns the
// path it was saved under: the destination made absolute with links resolved (or, with
// `take_next_free_name`, the free name taken in its place).
//
// Sources are only read. Each source's form fields move under a top-level field
// "document_<position>". The output is written to a temporary file in the destination's
// folder, forced to disk, checked, and only then given its final name; an existing file is
// never replaced. On failure nothing is left behind.
//
// Progress: k/n of 90 after each source, then from 90 toward 99 while the output is written,
// and 100 after the commit. Values never go down.
// Throws RefusedInput for refused input and for a source that cannot be merged (its file
// name in front of the message); other failures carry the OS's or qpdf's message.
std::string merge_pdfs(const std::vector<std::string>& paths, const std::string& destination,
                       const ProgressCallback& progress = {}, const MergeOptions& options = {});

// The same for sources described one by one: the pages to take of each, and pairs whose
// pages alternate (see MergeSource). `options.page_choices` is not read. Positions count
// sources, so each of an interleaved pair has its own. Pages of an interleaved pair are
// numbered by their place in the merged file (their sources' page labels no longer fit
// them), and with `double_sided` a pair starts on a front side as a whole.
std::string merge_sources(const std::vector<MergeSource>& sources, const std::string& destination,
                          const ProgressCallback& progress = {}, const MergeOptions& options = {});

// The progress value after `done` of `total` sources: the share of 90, half to even.
int merge_progress(std::size_t done, std::size_t total);

// The progress value while the output is written, from the writer's own percentage: 90 at
// its start up to 99 at its end, leaving 100 for the commit.
int write_progress(int written_percent);

inline constexpr const char* TOO_FEW_MESSAGE = "Add at least two PDF files to merge.";
inline constexpr const char* INTERLEAVE_PAIR_MESSAGE =
    "Interleaving takes two files: the front sides and the back sides.";
inline constexpr const char* DESTINATION_IS_SOURCE_MESSAGE =
    "Choose a new filename so the original PDFs stay intact.";

} // namespace tandrel
