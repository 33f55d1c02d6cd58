#include "core/pdf/write_warnings.h"

#include <string>

namespace tandrel {

const QPDFExc* first_unrecovered(const std::vector<QPDFExc>& warnings) {
    const std::string copied_raw =
        "stream will be re-processed without filtering to avoid data loss";
    const std::string flate_cut_short = "input stream is complete but output may still be valid";
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        if (warnings[i].getMessageDetail() == copied_raw)
            continue;
        // A filter above Flate broke off: the Flate decoder of the abandoned attempt, left
        // with part of its data, says so as well, filed under the document being written.
        if (i > 0 && warnings[i].getMessageDetail() == flate_cut_short &&
            warnings[i - 1].getMessageDetail() == copied_raw)
            continue;
        if (i + 1 < warnings.size() && warnings[i + 1].getMessageDetail() == copied_raw &&
            warnings[i + 1].getFilename() == warnings[i].getFilename())
            continue;
        return &warnings[i];
    }
    return nullptr;
}

} // namespace tandrel
