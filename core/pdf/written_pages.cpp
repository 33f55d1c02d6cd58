/*
 * Reopens a finished PDF and compares its page count with the expected one; failures of the count
 * are reworded to name the destination, not the path read.
 */
#include "core/pdf/written_pages.h"

#include "core/pdf/pdf_open.h"

#include <qpdf/QPDF.hh>

#include <stdexcept>

namespace tandrel {

std::size_t count_written_pages(const std::string& path) {
    QPDF written;
    written.setSuppressWarnings(true);
    written.setAttemptRecovery(false);
    written.processFile(path.c_str());

    auto pages = written.getRoot().getKey("/Pages");
    auto count = pages.getKey("/Count");
    auto kids = pages.getKey("/Kids");
    // /Count is of leaf pages, /Kids of direct children, so a nested tree with 2 kids and 5 pages
    // throws too.
    if (!count.isInteger() || !kids.isArray() || count.getIntValue() != kids.getArrayNItems())
        throw std::runtime_error("its page tree is damaged");
    const auto listed = written.getXRefTable();
    for (auto kid : kids.aitems()) {
        // qpdf resolves a reference to an absent object as null instead of throwing, so the table
        // is asked.
        if (!kid.isIndirect() || listed.count(kid.getObjGen()) == 0)
            throw std::runtime_error("its page tree refers to a missing object");
    }
    return static_cast<std::size_t>(kids.getArrayNItems());
}

void check_written_pages(const std::string& path, std::size_t expected,
                         const std::string& destination) {
    std::size_t written = 0;
    try {
        written = count_written_pages(path);
    } catch (const std::exception& error) {
        throw std::runtime_error("Could not read back " + destination + ": " +
                                 clean_error_message(error));
    }
    // Outside the try, so a wrong count is not reported as a failed read.
    if (written != expected)
        throw std::runtime_error("The merged file came out with " + std::to_string(written) +
                                 " pages instead of " + std::to_string(expected) +
                                 ". Nothing was saved.");
}

} // namespace tandrel
