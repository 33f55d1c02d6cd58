/*
 * Checks the path functions against expected values written out by hand, and against real files
 * and symbolic links made in a temporary folder. Taking a path apart and folding it the Windows
 * way are tried on paths that need not exist. Resolving a path and comparing two files depend on
 * the disk, so those tests build their folders and links first. The resolving test also changes
 * the working directory, which the whole process shares, and puts it back after its check.
 */
#include "core/path_rules.h"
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
    const char* folder;
};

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
    // A trailing space counts as part of the extension, so "report.pdf " gives ".pdf ", not
    // ".pdf".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(path_name(c.path), c.name);
        EXPECT_EQ(path_extension(c.path), c.extension);
        EXPECT_EQ(path_folder(c.path), c.folder);
    }
    // The stem of a name made of dots and one more part is the whole name.
    EXPECT_EQ(path_stem("/a/..pdf"), "..pdf");
    EXPECT_EQ(path_stem("/a/.pdf"), ".pdf");
    EXPECT_EQ(path_stem("/a/a..pdf"), "a.");
    EXPECT_EQ(path_stem("/a/b.c.pdf"), "b.c");
    EXPECT_EQ(path_stem("/a/noext"), "noext");
    EXPECT_EQ(path_stem("/x/20261215_Merged (2).pdf"), "20261215_Merged (2)");
}

TEST(ResolvePath, MakesAbsoluteAndFollowsLinksAlsoForMissingTails) {
    TempFolder temp;
    // The temporary folder may itself lie behind a link, so the expected paths start from its
    // canonical form; otherwise a correct result could fail to match.
    const std::string real = fs::canonical(temp.path()).string();
    fs::create_directory(temp.file("real"));
    fs::create_directory_symlink(real + "/real", temp.file("link"));

    EXPECT_EQ(resolve_path(temp.file("link/missing.pdf")), real + "/real/missing.pdf");
    EXPECT_EQ(resolve_path(temp.file("real/../real/x.pdf")), real + "/real/x.pdf");

    const auto previous = fs::current_path();
    fs::current_path(temp.file("link"));
    // The working directory was entered through the link, yet the result must name the folder
    // behind it.
    EXPECT_EQ(resolve_path("rel.pdf"), real + "/real/rel.pdf");
    fs::current_path(previous);
}

TEST(SameFile, MatchesThroughLinksAndRelativeForms) {
    TempFolder temp;
    {
        FILE* f = fopen(temp.file("a.pdf").c_str(), "w");
        fclose(f);
    }
    fs::create_symlink(temp.file("a.pdf"), temp.file("other-name.pdf"));
    EXPECT_TRUE(same_file(temp.file("a.pdf"), temp.file("other-name.pdf")));
    EXPECT_TRUE(same_file(temp.file("a.pdf"), temp.path() + "/./a.pdf"));
    // Only a.pdf exists, so this needs a file system that tells letter case apart.
    EXPECT_FALSE(same_file(temp.file("a.pdf"), temp.file("A.pdf")));
}

TEST(WindowsPathFolding, IgnoresCaseAndSlashDirection) {
    EXPECT_EQ(fold_windows_path("C:/Users/Ann/Report.PDF"), "c:\\users\\ann\\report.pdf");
    EXPECT_EQ(fold_windows_path("c:\\users\\ann\\report.pdf"), "c:\\users\\ann\\report.pdf");
}
