/*
 * Sorts a command line into a MergeArguments in one pass from left to right, opening no file and
 * reading no password. Plain arguments fill the output first and then the list of inputs, and an
 * input option applies to the input pushed last. Local flags carry what has to be remembered
 * between arguments: whether the output was seen, whether a pair is opened or half filled, and
 * which options the latest input already has. The first mistake ends the pass with a message,
 * while a pair left incomplete shows up only after the last argument.
 */
#include "cli/merge_arguments.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace tandrel_cli {

const char* const USAGE =
    "Usage: tandrel-merge [OPTION]... OUTPUT.pdf INPUT [INPUT OPTION]... INPUT...\n"
    "\n"
    "Combines the inputs, in the order given, into a new file OUTPUT.pdf. An input is a\n"
    "PDF, or a JPEG or PNG image (known by its contents, whatever its name), which\n"
    "becomes one page the size of the image at its resolution (72 dpi if it gives none),\n"
    "turned as its EXIF orientation says; a JPEG is embedded as it is.\n"
    "\n"
    "Options of one input, after it:\n"
    "  --pages PAGES   take only these of its pages, in this order: numbers and ranges\n"
    "                  separated by commas, z for the last page, a range may run\n"
    "                  backwards (\"1-3,7,10-z\", \"z-1\")\n"
    "  --password PASSWORD\n"
    "                  the password of an encrypted PDF (its user or its owner password);\n"
    "                  - reads it from standard input, one line per --password -, so that\n"
    "                  it does not show in the list of processes. OUTPUT.pdf is not\n"
    "                  encrypted.\n"
    "\n"
    "Two inputs whose pages alternate, in the place of one input:\n"
    "  --interleave FRONTS [INPUT OPTION]... BACKS [INPUT OPTION]...\n"
    "                  scans of a sheet feeder: front 1, back n, front 2, back n-1, ...\n"
    "                  (BACKS holds the back sides last to first); the extra pages of the\n"
    "                  longer one follow at the end\n"
    "  --interleave-in-order FIRST [INPUT OPTION]... SECOND [INPUT OPTION]...\n"
    "                  the same with SECOND in its own order: 1, 1, 2, 2, ...\n"
    "\n"
    "Options of the merge, anywhere:\n"
    "  --double-sided  for printing on both sides: a blank page after each input but the\n"
    "                  last that ends on an odd page, so every input starts on a front side\n"
    "  --title TEXT, --author TEXT, --subject TEXT, --keywords TEXT\n"
    "                  the merged file's properties, in its document information and its\n"
    "                  XMP metadata; without --title the title is OUTPUT's name\n"
    "  --              every argument after it is a file, even one starting with --\n"
    "\n"
    "Bookmarks, links and form fields are kept; each input's form fields are placed\n"
    "under \"document_N\", N being its position. The inputs are only read.\n"
    "OUTPUT.pdf must not exist yet: an existing file is never replaced.\n"
    "\n"
    "Prints nothing on success. On failure prints the reason and exits with status 1;\n"
    "wrong usage exits with status 2.\n";

namespace {

// The pointer leads into `properties`, so writing through it sets the property itself. Null means
// the option is no property, and the caller goes on to its next test.
std::optional<std::string>* property_option(tandrel::DocumentProperties& properties,
                                            const std::string& option) {
    if (option == "--title")
        return &properties.title;
    if (option == "--author")
        return &properties.author;
    if (option == "--subject")
        return &properties.subject;
    if (option == "--keywords")
        return &properties.keywords;
    return nullptr;
}

} // namespace

MergeArguments parse_merge_arguments(const std::vector<std::string>& args) {
    MergeArguments parsed;
    // Kept apart from parsed.output because an empty argument also takes the output's place: with
    // "" and "a.pdf", testing for an empty output would make a.pdf the output instead of an input.
    bool have_output = false;
    bool files_only = false;
    auto& inputs = parsed.inputs;
    // After --interleave: how the next input pairs with the one after it.
    tandrel::Interleave opening = tandrel::Interleave::None;
    bool partner_due = false; // the first of a pair was given, the second not yet
    bool pages_given = false;
    bool password_given = false;
    // The result still holds whatever was parsed before the mistake, so callers have to look at
    // usage_error before using the rest.
    const auto wrong = [&](const std::string& what) {
        parsed.usage_error = what;
        return parsed;
    };
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        // rfind from position 0 can match only at the start, which makes this a prefix test. A
        // single dash does not make an option: "-" and "-x" are taken as files, and after "--" so
        // is "-h".
        if (files_only || arg.rfind("--", 0) != 0) {
            if (!files_only && arg == "-h") {
                parsed.help = true;
                return parsed;
            }
            if (!have_output) {
                parsed.output = arg;
                have_output = true;
                continue;
            }
            // Has to come before `opening` is reset below. For "--interleave a b", a takes the
            // pairing and sets partner_due; b then finds `opening` at None, which clears
            // partner_due and leaves b itself unpaired.
            partner_due = opening != tandrel::Interleave::None;
            tandrel::MergeSource input;
            input.path = arg;
            input.interleave = opening;
            inputs.push_back(std::move(input));
            opening = tandrel::Interleave::None;
            pages_given = false;
            password_given = false;
            continue;
        }
        if (arg == "--") {
            files_only = true;
        } else if (arg == "--help") {
            parsed.help = true;
            return parsed;
        } else if (arg == "--double-sided") {
            parsed.options.double_sided = true;
        } else if (auto* property = property_option(parsed.options.properties, arg)) {
            // `*property` asks whether the optional holds a value, not whether the text is empty,
            // so a second --title is refused even after --title "". The text is taken as it
            // stands: "--title --author" sets the title to "--author".
            if (k + 1 == args.size() || *property)
                return wrong(arg + " is given once and followed by its text.");
            *property = args[++k];
        } else if (arg == "--interleave" || arg == "--interleave-in-order") {
            // A new pair cannot begin inside another, neither before its first input nor between
            // the two.
            if (!have_output || partner_due || opening != tandrel::Interleave::None)
                return wrong(arg + " stands after OUTPUT and before two inputs.");
            opening = arg == "--interleave" ? tandrel::Interleave::WithNextReversed
                                            : tandrel::Interleave::WithNext;
        } else if (arg == "--password") {
            // While `opening` is set, the last input in the list still belongs to what came before
            // the pair. Without that test, "a.pdf --interleave --password x b.pdf" would give the
            // password to a.pdf. The test on k keeps args[++k] within the list.
            if (inputs.empty() || opening != tandrel::Interleave::None || k + 1 == args.size() ||
                password_given)
                return wrong("--password follows an input, once, and is followed by the "
                             "password or - to read it from standard input.");
            // An index is stored, as pushing further inputs may move the elements of the vector.
            // The order of the indexes is the order in which the lines are read later.
            if (args[++k] == "-")
                parsed.password_from_stdin.push_back(inputs.size() - 1);
            else
                inputs.back().password = args[k];
            // The flag is needed because "-" leaves the input's password unset, so the field
            // cannot tell that the option was already given.
            password_given = true;
        } else if (arg == "--pages") {
            if (inputs.empty() || opening != tandrel::Interleave::None || k + 1 == args.size() ||
                pages_given)
                return wrong("--pages follows an input, once, and is followed by the pages to "
                             "take.");
            // Kept as text; whether the ranges make sense is not checked here.
            inputs.back().pages = args[++k];
            pages_given = true;
        } else {
            return wrong("unknown option " + arg + " (a file of that name: ./" + arg + ")");
        }
    }
    // "out.pdf --interleave" ends with `opening` set and "out.pdf --interleave a.pdf" with
    // partner_due set. Accepting the second would leave a.pdf paired with an input that does not
    // exist.
    if (partner_due || opening != tandrel::Interleave::None)
        return wrong("--interleave and --interleave-in-order are followed by two inputs.");
    return parsed;
}

} // namespace tandrel_cli
