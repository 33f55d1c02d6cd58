/*
 * Turns a taken name, which commit_unless_taken() reports as false, into an exception.
 */
#include "core/os/output_commit.h"

namespace tandrel {

void commit_without_replacing(const std::string& written, const std::string& destination) {
    if (!commit_unless_taken(written, destination))
        throw_name_taken(destination);
}

} // namespace tandrel
