#pragma once

#include <qpdf/QPDFObjectHandle.hh>

namespace tandrel {

// What sharing identical objects may do with an object of the merged file.
enum class Kind : unsigned char {
    Fixed,  // kept as it is: its identity may matter, or it cannot be compared
    Value,  // a dictionary or array that means only what it holds
    Stream, // a stream whose stored data lies in one run of one source
};

// Ties to a place in a tree or to a page, or to structure content, make an object one of a
// kind, however alike its keys are.
bool tied(QPDFObjectHandle dict);

// A dictionary holding nothing but resource categories (/Font, /XObject, ...).
bool is_resource_dictionary(QPDFObjectHandle dict);

// The kind of `object` by its type and keys alone.
Kind classify(QPDFObjectHandle object);

} // namespace tandrel
