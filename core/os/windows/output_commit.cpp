#include "core/os/output_commit.h"

#include "core/os/windows/windows_text.h"

namespace tandrel {

void throw_name_taken(const std::string& destination) {
    throw_system_error("Could not save " + destination, ERROR_FILE_EXISTS);
}

bool commit_unless_taken(const std::string& written, const std::string& destination) {
    // Written hidden (create_new_file); the name it takes must not keep that, or the merged
    // file would be saved out of the user's sight.
    if (!SetFileAttributesW(wide_text(written).c_str(), FILE_ATTRIBUTE_NORMAL))
        throw_system_error("Could not save " + destination, GetLastError());
    // Without MOVEFILE_REPLACE_EXISTING the rename fails when the destination exists. With
    // MOVEFILE_WRITE_THROUGH it returns only once the new name is on disk, as the folder's
    // sync does elsewhere: a power cut must not lose the name of a file reported saved.
    if (MoveFileExW(wide_text(written).c_str(), wide_text(destination).c_str(),
                    MOVEFILE_WRITE_THROUGH))
        return true;
    const DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return false;
    throw_system_error("Could not save " + destination, error);
}

} // namespace tandrel
