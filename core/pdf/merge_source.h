#pragma once

#include <string>

namespace tandrel {

// How a source's pages meet those of the source after it.
enum class Interleave {
    None,
    // One page of each in turn, the next source's taken last to first: a sheet feeder scans
    // every front side into one file and, with the stack turned over, every back side into
    // another, the last sheet's back first. Front 1, back n, front 2, back n-1, ...
    WithNextReversed,
    // One page of each in turn, both in their own order.
    WithNext,
};

// One file to merge, and what to take of it.
struct MergeSource {
    std::string path;
    // The pages to take, as parse_page_choice reads them; "" takes every page. An interleaved
    // source's choice is made first (in its own numbering and order), the reversal of the
    // second of a pair then turns the chosen pages around.
    std::string pages;
    // For an encrypted PDF: tried as its user password and as its owner password; "" tries
    // only the empty password. Kept in memory only; the merged file is never encrypted.
    std::string password;
    // Set on the first of two sources whose pages alternate. Each of the two keeps its own
    // position (its form is "document_<position>", its bookmark opens its first page); when
    // one has more pages than the other, its remaining pages follow the alternated ones.
    Interleave interleave = Interleave::None;
};

} // namespace tandrel
