/*
 * Collects attachments in two phases: each source's file specifications are copied into the output
 * and remembered with their names, then the end step settles clashing names and writes one tree.
 * The end step belongs after the last source.
 */
#include "core/pdf/embedded_files.h"

#include "core/pdf/name_trees.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>

#include <map>
#include <set>

namespace tandrel {

void EmbeddedFiles::add_source(QPDF& output, QPDF& source) {
    if (!source.getRoot().getKey("/Names").getKeyIfDict("/EmbeddedFiles").isDictionary())
        return;
    QPDFEmbeddedFileDocumentHelper attached(source);
    if (!attached.hasEmbeddedFiles())
        return;
    for (const auto& [name, file_spec] : attached.getEmbeddedFiles()) {
        auto object = file_spec->getObjectHandle();
        if (!object.isDictionary())
            continue;
        // copyForeignObject takes only indirect objects, so a file specification written directly
        // into the tree first becomes an object of its source.
        if (!object.isIndirect())
            object = source.makeIndirectObject(object);
        files_.emplace_back(name, output.copyForeignObject(object));
    }
}

void EmbeddedFiles::finish(QPDF& output) {
    // Every name is gathered before the first claim, so a second "notes.txt" is renamed with a
    // later "notes-2.txt" already known.
    std::set<std::string> used;
    for (const auto& entry : files_)
        used.insert(entry.first);
    UniqueNames names(std::move(used), true);
    std::map<std::string, QPDFObjectHandle> entries;
    for (auto& [name, file_spec] : files_)
        entries.emplace(names.claim(name), file_spec);
    write_name_tree(output, "/EmbeddedFiles", entries);
}

} // namespace tandrel
