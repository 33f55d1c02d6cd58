/*
 * Checks how a path is split into folder, name, stem and extension, how it is made absolute
 * through symbolic links, and when two paths mean the same file. The splitting and folding tests
 * work on strings alone, while the others build real links in a temporary folder of their own.
 * Their expected paths start from the canonical form of that folder, because a resolved path
 * contains no links. The tests that need links skip themselves on Windows.
 */
#include "core/names/path_rules.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace tandrel;

struct PathPartsCase {
    const char* path;
    const char* name;
    const char* extension;
    const char* stem;
    // Empty for a bare name, and "/" for a file directly under the root.
    const char* folder;
};

// The extension runs from the last dot to the end, exactly as written: "report.pdf " keeps its
// space and "trail." has the extension ".". Dots at the very start do not begin an extension, so
// "..pdf" has none, while "a..pdf" has ".pdf".
TEST(PathParts, FollowTheRulesForNamesExtensionsAndStems) {
    const PathPartsCase cases[] = {
        {"/home/u/report.pdf", "report.pdf", ".pdf", "report", "/home/u"},
        {"report.PDF", "report.PDF", ".PDF", "report", ""},
        {"/a/b.c.pdf", "b.c.pdf", ".pdf", "b.c", "/a"},
        {"/a/..pdf", "..pdf", "", ".", "/a"},  // leading dots only: no extension
        {"/a/.pdf", ".pdf", "", ".pdf", "/a"}, // a dot file has no extension
        {"/a/.hidden.pdf", ".hidden.pdf", ".pdf", ".hidden", "/a"},
        {"/a/noext", "noext", "", "noext", "/a"},
        {"/a/trail.", "trail.", ".", "trail", "/a"},
        {"/a/a..pdf", "a..pdf", ".pdf", "a.", "/a"},
        {"/a/report.pdf ", "report.pdf ", ".pdf ", "report", "/a"},
        {"/top.pdf", "top.pdf", ".pdf", "top", "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(path_name(c.path), c.name);
        EXPECT_EQ(path_extension(c.path), c.extension);
        EXPECT_EQ(path_folder(c.path), c.folder);
    }
    // The stem of a name made of dots and one more part is the whole name.
    EXPECT_EQ(path_stem("/a/..pdf"), "..pdf");
    EXPECT_EQ(path_stem("/a/.pdf"), ".pdf");
    // One letter before the dots is enough to make the last dot start an extension. The other dot
    // stays in the stem.
    EXPECT_EQ(path_stem("/a/a..pdf"), "a.");
    EXPECT_EQ(path_stem("/a/b.c.pdf"), "b.c");
    EXPECT_EQ(path_stem("/a/noext"), "noext");
    EXPECT_EQ(path_stem("/x/20261215_Merged (2).pdf"), "20261215_Merged (2)");
}

TEST(ResolvePath, MakesAbsoluteAndFollowsLinksAlsoForMissingTails) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows, and Wine cannot make them";
#endif
    TempFolder temp;
    // The temporary folder may itself be reached through a link, so expected paths are built on
    // its canonical form.
    const std::string real = fs::canonical(temp.path()).string();
    fs::create_directory(temp.file("real"));
    fs::create_directory_symlink(real + "/real", temp.file("link"));

    EXPECT_EQ(resolve_path(temp.file("link/missing.pdf")), real + "/real/missing.pdf");
    // The ".." step is removed from the result as well, not only links.
    EXPECT_EQ(resolve_path(temp.file("real/../real/x.pdf")), real + "/real/x.pdf");

    // The current folder belongs to the whole process. It is put back below, also after a failed
    // EXPECT, which does not leave the test.
    const auto previous = fs::current_path();
    fs::current_path(temp.file("link"));
    EXPECT_EQ(resolve_path("rel.pdf"), real + "/real/rel.pdf");
    fs::current_path(previous);
}

TEST(ResolvePath, FollowsLinksThatPointNowhere) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows, and Wine cannot make them";
#endif
    TempFolder temp;
    const std::string real = fs::canonical(temp.path()).string();
    fs::create_directory(temp.file("real"));
    fs::create_directory_symlink(real + "/real", temp.file("folder-link"));
    // A relative target counts from the folder that holds the link: "real/up.pdf" points to
    // "../target.pdf", which is target.pdf in the temporary folder. The final targets are never
    // created, so each result comes from reading links, not from finding a file.
    const struct {
        const char* link;
        std::string target;
        std::string resolved;
    } cases[] = {
        {"relative.pdf", "target.pdf", real + "/target.pdf"},
        {"absolute.pdf", real + "/real/abs.pdf", real + "/real/abs.pdf"},
        {"chain.pdf", "relative.pdf", real + "/target.pdf"},
        {"through-folder-link.pdf", "folder-link/x.pdf", real + "/real/x.pdf"},
        {"into-missing-folder.pdf", "missing/y.pdf", real + "/missing/y.pdf"},
        {"real/up.pdf", "../target.pdf", real + "/target.pdf"},
    };
    // All links exist before the first is resolved, so a row can build on another, as chain.pdf
    // does on relative.pdf.
    for (const auto& c : cases)
        fs::create_symlink(c.target, temp.file(c.link));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(resolve_path(temp.file(c.link)), c.resolved);
    }
    // Reached through a linked folder, and with a tail under the link.
    EXPECT_EQ(resolve_path(temp.file("folder-link/up.pdf")), real + "/target.pdf");
    // Here the link stands for a folder that does not exist, and the rest of the path must be
    // carried over to its target.
    fs::create_directory_symlink("missing-dir", temp.file("dir-link"));
    EXPECT_EQ(resolve_path(temp.file("dir-link/z.pdf")), real + "/missing-dir/z.pdf");
}

TEST(ResolvePath, RefusesLinkLoops) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows, and Wine cannot make them";
#endif
    TempFolder temp;
    fs::create_symlink("b.pdf", temp.file("a.pdf"));
    fs::create_symlink("a.pdf", temp.file("b.pdf"));
    fs::create_symlink("self.pdf", temp.file("self.pdf"));
    // A chain longer than the system follows: each link points nowhere but to the next.
    for (int i = 0; i < 60; ++i)
        fs::create_symlink("long" + std::to_string(i + 1), temp.file("long" + std::to_string(i)));
    // The three starts are a loop of two links, a link to itself, and a chain that does end, but
    // only after 60 links, more than the 40 Linux follows in one lookup. All must fail with the
    // same error.
    for (const char* name : {"a.pdf", "self.pdf", "long0"}) {
        SCOPED_TRACE(name);
        try {
            resolve_path(temp.file(name));
            ADD_FAILURE() << "a loop was resolved";
        } catch (const std::system_error& error) {
            // Comparing with std::errc goes through the generic condition, so the test does not
            // depend on the error's category.
            EXPECT_EQ(error.code(), std::errc::too_many_symbolic_link_levels);
        }
    }
}

TEST(SameFile, MatchesThroughLinksAndRelativeForms) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows, and Wine cannot make them";
#endif
    TempFolder temp;
    {
        FILE* f = fopen(temp.file("a.pdf").c_str(), "w");
        fclose(f);
    }
    fs::create_symlink(temp.file("a.pdf"), temp.file("other-name.pdf"));
    EXPECT_TRUE(same_file(temp.file("a.pdf"), temp.file("other-name.pdf")));
    EXPECT_TRUE(same_file(temp.file("a.pdf"), temp.path() + "/./a.pdf"));
    // "A.pdf" was never created. On a file system that tells case apart it is another file, so
    // names must not be folded here.
    EXPECT_FALSE(same_file(temp.file("a.pdf"), temp.file("A.pdf")));
}

// Folding gives lower case and backslashes. The second input is already in that form and must come
// back unchanged.
TEST(WindowsPathFolding, IgnoresCaseAndSlashDirection) {
    EXPECT_EQ(fold_windows_path("C:/Users/Ann/Report.PDF"), "c:\\users\\ann\\report.pdf");
    EXPECT_EQ(fold_windows_path("c:\\users\\ann\\report.pdf"), "c:\\users\\ann\\report.pdf");
}
