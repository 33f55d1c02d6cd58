// Names in one name tree of the merged file: the first source to use a name keeps it, a later
// one gets the first "-2", "-3" ... variant that no source uses and no earlier rename took.
#include "core/pdf/name_trees.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace tandrel;
using Strings = std::vector<std::string>;

namespace {

Strings claimed(const Strings& wanted, bool keep_extension) {
    UniqueNames names(std::set<std::string>(wanted.begin(), wanted.end()), keep_extension);
    Strings result;
    for (const auto& name : wanted)
        result.push_back(names.claim(name));
    return result;
}

} // namespace

TEST(UniqueNames, ClashesTakeTheFirstVariantNoSourceUsesAndNoRenameTook) {
    const struct {
        const char* what;
        bool keep_extension;
        Strings wanted, expected;
    } cases[] = {
        {"unique names stay", false, {"a", "b", "c"}, {"a", "b", "c"}},
        {"repeats count on", false, {"a", "a", "a"}, {"a", "a-2", "a-3"}},
        {"a variant a source uses is skipped, also after it is claimed",
         false,
         {"a", "a", "a-2", "a", "a"},
         {"a", "a-3", "a-2", "a-4", "a-5"}},
        {"a renamed variant wanted again gets its own variant",
         false,
         {"a", "a-2", "a", "a-2"},
         {"a", "a-2", "a-3", "a-2-2"}},
        {"stems count apart", false, {"a", "b", "a", "b", "a"}, {"a", "b", "a-2", "b-2", "a-3"}},
        {"uses far apart",
         false,
         {"x", "x-3", "x", "x", "x", "x-5"},
         {"x", "x-3", "x-2", "x-4", "x-6", "x-5"}},
        {"before the extension",
         true,
         {"r.pdf", "r.pdf", "r-2.pdf", "r.pdf", "r.txt"},
         {"r.pdf", "r-3.pdf", "r-2.pdf", "r-4.pdf", "r.txt"}},
        {"extensions count apart",
         true,
         {"r.pdf", "r.txt", "r.pdf", "r.txt"},
         {"r.pdf", "r.txt", "r-2.pdf", "r-2.txt"}},
        {"a leading dot is no extension", true, {".notes", ".notes"}, {".notes", ".notes-2"}},
        {"without extensions, dots are text", false, {"r.pdf", "r.pdf"}, {"r.pdf", "r.pdf-2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(claimed(c.wanted, c.keep_extension), c.expected);
    }
}

// Thousands of elements sharing one ID, among variants some sources use already: every one
// gets a name of its own, the lowest free ones in order.
TEST(UniqueNames, ThousandsOfOneNameAmongUsedVariants) {
    constexpr int COPIES = 8000;
    Strings wanted(COPIES, "id");
    const std::set<int> used{2, 3, 10, 4000, 8001};
    for (int n : used)
        wanted.push_back("id-" + std::to_string(n));
    const Strings result = claimed(wanted, false);
    ASSERT_EQ(result.size(), wanted.size());
    EXPECT_EQ(std::set<std::string>(result.begin(), result.end()).size(), result.size());
    EXPECT_EQ(result.front(), "id");
    int n = 1;
    for (int k = 1; k < COPIES; ++k) {
        do
            ++n;
        while (used.count(n));
        ASSERT_EQ(result[static_cast<std::size_t>(k)], "id-" + std::to_string(n)) << k;
    }
    for (std::size_t k = COPIES; k < result.size(); ++k)
        EXPECT_EQ(result[k], wanted[k]);
}
