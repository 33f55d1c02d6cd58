/*
 * Builds error messages and joins paths without touching the file system.
 */
#include "core/os/output_primitives.h"

#include <cstring>
#include <stdexcept>

namespace tandrel {

void throw_os_error(const std::string& what, int error) {
    throw std::runtime_error(what + ": " + std::strerror(error));
}

std::string join_path(const std::string& folder, const std::string& name) {
    // An empty folder gets no slash, as "/a.pdf" would name the root.
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

} // namespace tandrel
