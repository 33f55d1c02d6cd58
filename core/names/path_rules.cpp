/*
 * Splits native path text into name, stem, extension and folder, and resolves paths so that two of
 * them can be compared. The splitters look at the text alone and share two index helpers: trailing
 * separators are set aside first, then the last component is searched for backwards from there.
 * Resolving does ask the file system: it alternates between weakly_canonical and following one
 * dangling link by hand until no such link is left. Two paths denote the same file when the
 * platform's keys of their resolved forms are equal.
 */
#include "core/names/path_rules.h"

#include "core/names/ascii_case.h"
#include "core/names/platform_names.h"

#include <filesystem>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace tandrel {

namespace {

bool is_separator(char c) {
    return platform::is_path_separator(c);
}

// Index where the last component starts, after trailing separators are set aside.
std::string::size_type name_start(const std::string& path, std::string::size_type end) {
    std::string::size_type i = end;
    while (i > 0 && !is_separator(path[i - 1]))
        --i;
    return i;
}

// Stops at 1, so "/" keeps its one character (empty name, folder "/"), while "a/b//" ends at 3.
std::string::size_type name_end(const std::string& path) {
    std::string::size_type end = path.size();
    while (end > 1 && is_separator(path[end - 1]))
        --end;
    return end;
}

} // namespace

std::string path_name(const std::string& path) {
    const auto end = name_end(path);
    const auto start = name_start(path, end);
    return path.substr(start, end - start);
}

std::string path_extension(const std::string& path) {
    const std::string name = path_name(path);
    const auto first = name.find_first_not_of('.');
    if (first == std::string::npos)
        return {};
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || dot < first)
        return {};
    return name.substr(dot);
}

std::string path_stem(const std::string& path) {
    const std::string name = path_name(path);
    const auto dot = name.rfind('.');
    if (dot == std::string::npos)
        return name;
    const std::string cut = name.substr(0, dot);
    if (cut.find_first_not_of('.') == std::string::npos)
        return name;
    return cut;
}

std::string path_folder(const std::string& path) {
    const auto end = name_end(path);
    const auto start = name_start(path, end);
    std::string folder = path.substr(0, start);
    // "a//b" gives "a", but the root in "/b" stays "/".
    while (folder.size() > 1 && is_separator(folder.back()))
        folder.pop_back();
    return folder;
}

namespace {

using platform::fs_path;
using platform::path_text;

// As many links as Linux follows in one path before it reports a loop.
constexpr int LINK_LIMIT = 40;

[[noreturn]] void refuse_link_loop(const std::string& path) {
    throw std::system_error(std::make_error_code(std::errc::too_many_symbolic_link_levels),
                            "resolve " + path);
}

// The link that weakly_canonical leaves unresolved because it points nowhere: the first
// component after the existing, already canonical part. Empty when there is none.
fs::path dangling_link(const fs::path& resolved, fs::path& rest) {
    fs::path prefix;
    for (auto part = resolved.begin(); part != resolved.end(); ++part) {
        prefix /= *part;
        std::error_code ec;
        // The status is that of the link itself, so a link to nowhere still counts as existing and
        // the walk ends only at a name that is really absent.
        const auto status = fs::symlink_status(prefix, ec);
        if (ec || !fs::exists(status))
            return {};
        if (fs::is_symlink(status)) {
            // For "/a/link/x/y" with a dangling "link", the result is "/a/link" and `rest` is
            // "x/y".
            rest.clear();
            for (auto tail = std::next(part); tail != resolved.end(); ++tail)
                rest /= *tail;
            return prefix;
        }
    }
    return {};
}

} // namespace

std::string resolve_path(const std::string& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(fs_path(path), ec);
    if (ec)
        throw std::system_error(ec, "resolve " + path);
    fs::path current = absolute;
    // Links that point nowhere are followed too: writing to such a name writes the target.
    for (int hops = 0;; ++hops) {
        const fs::path resolved = fs::weakly_canonical(current, ec);
        if (ec == std::errc::too_many_symbolic_link_levels)
            refuse_link_loop(path);
        // Other failures fall back to tidying the absolute path as text, which leaves its links
        // unresolved.
        if (ec)
            return path_text(absolute.lexically_normal());
        fs::path rest;
        const fs::path link = dangling_link(resolved, rest);
        if (link.empty())
            return path_text(resolved);
        // Checked once another link is found: 40 dangling links may be followed, the 41st is
        // refused.
        if (hops == LINK_LIMIT)
            refuse_link_loop(path);
        const fs::path target = fs::read_symlink(link, ec);
        if (ec)
            return path_text(resolved);
        // A relative target counts from the folder holding the link: "/a/link" to "../b" with rest
        // "x" becomes "/a/../b/x", which the next round resolves.
        current = target.is_absolute() ? target : link.parent_path() / target;
        if (!rest.empty())
            current /= rest;
    }
}

std::string fold_windows_path(const std::string& path) {
    std::string folded = path;
    for (char& c : folded)
        c = c == '/' ? '\\' : ascii_lower(c);
    return folded;
}

std::string same_file_key(const std::string& resolved_path) {
    return platform::same_file_key(resolved_path);
}

bool same_file(const std::string& a, const std::string& b) {
    return same_file_key(resolve_path(a)) == same_file_key(resolve_path(b));
}

} // namespace tandrel
