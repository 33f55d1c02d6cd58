#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <string>

namespace tandrel {

// `dict`'s value for `key`, or a null when it has none. qpdf's getKey gives a missing key a
// null that carries a description of where it was looked for (some 700 instructions); asking
// first costs one lookup. For keys most dictionaries lack, asked of every object.
inline QPDFObjectHandle key_if_present(QPDFObjectHandle dict, const std::string& key) {
    return dict.hasKey(key) ? dict.getKey(key) : QPDFObjectHandle::newNull();
}

} // namespace tandrel
