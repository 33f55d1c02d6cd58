#pragma once

// PDFs of the kinds users meet in the wild and a merger tends to trip over: damaged,
// repaired, updated, linearized, deep or looping page trees, inherited attributes, broken
// streams, and a stream that inflates to gigabytes. Built in code, never stored.

#include <functional>
#include <string>
#include <vector>

namespace fixtures {

struct OddPdf {
    std::string name;
    std::function<void(const std::string& path)> write;
    bool accepted; // whether a careful merger takes it (with qpdf's repairs where needed)
    int pages;     // pages it contributes when accepted
};

std::vector<OddPdf> odd_pdfs();

// A document whose one page's content stream is Flate data that inflates to `inflated_mib`.
void write_inflating_pdf(const std::string& path, int inflated_mib);

// Where a chain of GoTo actions starts.
enum class ChainFrom { LinkAction, OutlineAction, AdditionalAction };

// A one-page document whose link annotation or outline item starts a chain of `actions` GoTo
// actions joined by /Next (every other one through a one-item /Next array). Each action goes
// to the named destination "here", which the catalog's /Dests maps to the page. With `loop`
// the last action's /Next leads back to the first.
void write_action_chain_pdf(const std::string& path, int actions, ChainFrom from, bool loop);

// A one-page document whose content stream is Flate data under ASCII85 that breaks off in the
// middle of a group with a character ASCII85 has not got, as fuzzed files have them. Returns
// the stream's bytes as the file holds them.
std::string write_broken_ascii85_over_flate_pdf(const std::string& path);

// A one-page document whose page refers to a chain of `depth` arrays, each an indirect object
// holding a reference to the next: what copies object graphs by recursion trips over. With
// `arrays_per_object` above 1, each object holds that many arrays nested directly, the
// innermost holding the reference. `link` says what each object of the chain is.
enum class NestedLink { Arrays, Dictionaries, Streams };
void write_deeply_nested_pdf(const std::string& path, int depth, int arrays_per_object = 1,
                             NestedLink link = NestedLink::Arrays);

// Outlines as damaged or extreme files have them.
enum class OddOutline {
    NextLoop,  // "a", "b": b's /Next leads back to a
    ChildLoop, // "a" with child "b", whose /First is a again
    Untitled,  // "a" without /Title, then "b"
    Deep,      // "d0" with child "d1" with child "d2" ... `depth` levels, each going to the
               // page by the named destination "here"
};

// A one-page document whose outline has the given shape; every entry goes to the page.
void write_odd_outline_pdf(const std::string& path, OddOutline shape, int depth = 0);

// A one-page document encrypted for the security handler `filter` ("/Adobe.PubSec" for
// certificates, or a DRM handler): only that handler can open it.
void write_foreign_encryption_pdf(const std::string& path, const std::string& filter);

// Forms as some writers list them. Widgets are text fields on the one page.
enum class OddForm {
    KidAlsoListed, // field "G" with widget kid "k"; /Fields lists both G and k
    ParentLoop,    // widget "a" whose /Parent "b" has a /Parent a; /Fields lists a
    DirectField,   // /Fields holds a direct field dictionary "d" without widget
    UnlistedKid,   // field "G" lists widget kid "k1"; widget "k2" names G as /Parent only
    // Two pages with widgets "a" and "b", both listed. /Fields also lists page 1 and the page
    // tree node; page 1's /Annots holds a reference to a missing object, a number and the
    // page itself.
    JunkInAnnots,
    // The shapes below list no field at all: the page holds all there is.
    UnlistedTree,           // field "G" with a nameless widget kid
    ParentIsPage,           // widget "w" whose /Parent is the page it sits on
    UnlistedParentLoop,     // widget "a" whose /Parent "b" has /Parent a
    UnlistedSharedParent,   // widgets "k1", "k2" name /Parent "P", which lists no /Kids
    UnlistedNamelessParent, // widgets "k1", "k2" name a nameless /Parent that lists no /Kids
    DirectWidget,           // widget "w" written into the page's /Annots as a direct object
    CommentWithPopup,       // no widgets: a comment by author "Ann" and its pop-up (/Parent)
};

void write_odd_form_pdf(const std::string& path, OddForm shape);

// A one-page form whose /DR names Helvetica "/F1" and whose one listed field starts a chain of
// `depth` fields, each the only /Kids entry of the one before and each with the /DA
// "/F1 12 Tf 0 g"; the last is a widget on the page. With `loop` the last one's /Kids lists
// the first again.
void write_deep_field_pdf(const std::string& path, int depth, bool loop);

// Field chains as hostile files build them to make form code climb: `depth` text fields,
// each the parent of the next, the last a widget on the one page.
struct DeepFieldChain {
    bool every_field_a_widget = false; // every field is a widget on the page as well
    bool every_field_listed = false;   // /Fields lists every field, not only the first
    bool parents = true;               // each field below the first names its /Parent
    bool kids = true;                  // each field above the last lists the next in /Kids
};
void write_deep_field_chain_pdf(const std::string& path, int depth, DeepFieldChain shape);

} // namespace fixtures
