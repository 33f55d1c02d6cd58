#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <string>
#include <vector>

class QPDF;

namespace tandrel {

// Gathers every source's attached files (its /Names /EmbeddedFiles tree) into the merged
// file's tree. A name that an earlier source already uses gets a number before its extension
// ("notes.txt", then "notes-2.txt"). Attachment annotations travel with their pages.
class EmbeddedFiles {
public:
    void add_source(QPDF& output, QPDF& source);
    void finish(QPDF& output);

private:
    std::vector<std::pair<std::string, QPDFObjectHandle>> files_;
};

} // namespace tandrel
