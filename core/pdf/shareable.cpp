#include "core/pdf/shareable.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace tandrel {

namespace {

// Dictionaries of these types are resources: two identical ones mean the same thing.
constexpr const char* VALUE_TYPES[] = {"/Font",    "/FontDescriptor", "/Encoding", "/ExtGState",
                                       "/Pattern", "/Halftone",       "/Mask",     "/Group"};
constexpr const char* RESOURCE_KEYS[] = {"/Font",    "/XObject", "/ExtGState",  "/ColorSpace",
                                         "/Pattern", "/Shading", "/Properties", "/ProcSet"};

template <std::size_t N> bool one_of(const std::string& name, const char* const (&names)[N]) {
    return std::any_of(std::begin(names), std::end(names),
                       [&](const char* candidate) { return name == candidate; });
}

} // namespace

bool is_resource_dictionary(QPDFObjectHandle dict) {
    bool any = false;
    for (const auto& key : dict.getKeys()) {
        if (!one_of(key, RESOURCE_KEYS))
            return false;
        any = true;
    }
    return any;
}

bool tied(QPDFObjectHandle dict) {
    for (const char* key : {"/Parent", "/P", "/Kids", "/StructParent", "/StructParents"}) {
        if (dict.hasKey(key))
            return true;
    }
    return false;
}

Kind classify(QPDFObjectHandle object) {
    switch (object.getTypeCode()) {
    case ::ot_array:
        return Kind::Value;
    case ::ot_stream:
        // Whether it is tied is asked only of a stream that has a match (share_stream).
        return Kind::Stream;
    case ::ot_dictionary:
        break;
    default:
        return Kind::Fixed;
    }
    // Most objects that must stay apart tell so by their type, the cheapest test.
    QPDFObjectHandle type = object.getKey("/Type");
    const bool typed = type.isName();
    if ((typed && !one_of(type.getName(), VALUE_TYPES)) || tied(object))
        return Kind::Fixed;
    if (typed)
        return Kind::Value;
    if (object.hasKey("/ShadingType") || object.hasKey("/FunctionType") ||
        (object.hasKey("/Registry") && object.hasKey("/Ordering")) ||
        is_resource_dictionary(object))
        return Kind::Value;
    // A soft mask without its optional /Type.
    QPDFObjectHandle subtype = object.getKey("/S");
    if (object.hasKey("/G") && subtype.isName() &&
        (subtype.getName() == "/Alpha" || subtype.getName() == "/Luminosity"))
        return Kind::Value;
    return Kind::Fixed;
}

} // namespace tandrel
