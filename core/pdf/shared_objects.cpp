#include "core/pdf/shared_objects.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFCryptoImpl.hh>
#include <qpdf/QPDFCryptoProvider.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace tandrel {

namespace {

// Pieces in which a stream's data is read for its hash, so the buffer stays bounded.
constexpr std::size_t LARGEST_PIECE = 16 * 1024 * 1024;
// Direct objects nested deeper than this are not compared; nothing real comes close.
constexpr int DEEPEST_NESTING = 64;

enum class Kind : unsigned char {
    Fixed,  // kept as it is: its identity may matter, or it cannot be compared
    Value,  // a dictionary or array that means only what it holds
    Stream, // a stream whose stored data lies in one run of one source
};

// Dictionaries of these types are resources: two identical ones mean the same thing.
constexpr const char* VALUE_TYPES[] = {"/Font",    "/FontDescriptor", "/Encoding", "/ExtGState",
                                       "/Pattern", "/Halftone",       "/Mask",     "/Group"};
constexpr const char* RESOURCE_KEYS[] = {"/Font",    "/XObject", "/ExtGState",  "/ColorSpace",
                                         "/Pattern", "/Shading", "/Properties", "/ProcSet"};

template <std::size_t N> bool one_of(const std::string& name, const char* const (&names)[N]) {
    return std::any_of(std::begin(names), std::end(names),
                       [&](const char* candidate) { return name == candidate; });
}

// Ties to a place in a tree or to a page, or to structure content, make an object one of a
// kind, however alike its keys are.
bool tied(QPDFObjectHandle dict) {
    for (const char* key : {"/Parent", "/P", "/Kids", "/StructParent", "/StructParents"}) {
        if (dict.hasKey(key))
            return true;
    }
    return false;
}

bool is_resource_dictionary(QPDFObjectHandle dict) {
    bool any = false;
    for (const auto& key : dict.getKeys()) {
        if (!one_of(key, RESOURCE_KEYS))
            return false;
        any = true;
    }
    return any;
}

Kind classify(QPDFObjectHandle object) {
    if (object.isArray())
        return Kind::Value;
    if (object.isStream())
        return tied(object.getDict()) ? Kind::Fixed : Kind::Stream;
    if (!object.isDictionary() || tied(object))
        return Kind::Fixed;
    QPDFObjectHandle type = object.getKey("/Type");
    if (type.isName())
        return one_of(type.getName(), VALUE_TYPES) ? Kind::Value : Kind::Fixed;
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

struct Node {
    QPDFObjectHandle object;
    Kind kind = Kind::Fixed;
    unsigned char state = 0; // 0 not reached, 1 its references are being keyed, 2 keyed
    int same_as = -1;        // the node written in its place, -1 while it is written itself
    SourceFile::Span span;
    std::optional<std::string> hash; // of its stored data; "" when it could not be read
};

class Sharing {
public:
    Sharing(QPDF& output, const std::vector<CopiedSource>& sources)
        : output_(output), sources_(sources) {
        for (const auto& source : sources)
            files_.emplace(source.file.get(), source.file);
    }

    SharedObjects run();

private:
    int node_of(QPDFObjectHandle reference) const;
    void classify_all();
    void locate_streams();
    void key_all();
    void key(int node);
    bool serialize(QPDFObjectHandle object, std::string& out, int depth,
                   bool stream_dictionary = false) const;
    const std::string& hash_of(Node& node);
    void point_at_shared();

    QPDF& output_;
    const std::vector<CopiedSource>& sources_;
    std::vector<Node> nodes_;
    std::vector<int> by_id_; // object id -> node, -1 for none
    std::unordered_map<std::string, int> values_;
    std::unordered_map<std::string, std::vector<int>> streams_;
    std::unordered_map<const SourceFile*, std::shared_ptr<SourceFile>> files_;
    std::vector<char> buffer_;
    std::shared_ptr<QPDFCryptoImpl> sha_;
    SharedObjects shared_;
};

int Sharing::node_of(QPDFObjectHandle reference) const {
    const QPDFObjGen og = reference.getObjGen();
    if (og.getObj() <= 0 || static_cast<std::size_t>(og.getObj()) >= by_id_.size())
        return -1;
    const int node = by_id_[static_cast<std::size_t>(og.getObj())];
    if (node < 0 || nodes_[static_cast<std::size_t>(node)].object.getObjGen() != og)
        return -1;
    return node;
}

void Sharing::classify_all() {
    for (auto object : output_.getAllObjects()) {
        const int id = object.getObjectID();
        if (id <= 0)
            continue;
        if (static_cast<std::size_t>(id) >= by_id_.size())
            by_id_.resize(static_cast<std::size_t>(id) + 1, -1);
        by_id_[static_cast<std::size_t>(id)] = static_cast<int>(nodes_.size());
        Node& node = nodes_.emplace_back();
        node.object = object;
        node.kind = classify(object);
    }
    // The dictionaries a resource dictionary keeps indirectly (its /Font, /XObject ...) name
    // resources and nothing else, whatever names they use.
    for (std::size_t i = 0, n = nodes_.size(); i < n; ++i) {
        Node& node = nodes_[i];
        if (node.kind != Kind::Value || !node.object.isDictionary() ||
            !is_resource_dictionary(node.object))
            continue;
        for (const auto& key : node.object.getKeys()) {
            const int category = node_of(node.object.getKey(key));
            if (category < 0)
                continue;
            Node& entry = nodes_[static_cast<std::size_t>(category)];
            if (entry.kind == Kind::Fixed && entry.object.isDictionary() &&
                !entry.object.isStream() && !entry.object.getKey("/Type").isName() &&
                !tied(entry.object))
                entry.kind = Kind::Value;
        }
    }
}

void Sharing::locate_streams() {
    StreamSurvey survey(sources_);
    for (auto& node : nodes_) {
        if (node.kind != Kind::Stream)
            continue;
        node.span = survey.locate(node.object);
        if (!node.span.file || node.span.length == 0)
            node.kind = Kind::Fixed;
    }
}

// A text that two objects share exactly when they are the same but for references to
// objects that are themselves shared. References go by the object written in their place.
bool Sharing::serialize(QPDFObjectHandle object, std::string& out, int depth,
                        bool stream_dictionary) const {
    if (depth > DEEPEST_NESTING)
        return false;
    if (depth > 0 && object.isIndirect()) {
        QPDFObjGen og = object.getObjGen();
        const int node = node_of(object);
        if (node >= 0 && nodes_[static_cast<std::size_t>(node)].same_as >= 0)
            og = nodes_[static_cast<std::size_t>(nodes_[static_cast<std::size_t>(node)].same_as)]
                     .object.getObjGen();
        out += 'R';
        out += std::to_string(og.getObj());
        out += '.';
        out += std::to_string(og.getGen());
        out += ';';
        return true;
    }
    const auto counted = [&out](char tag, const std::string& text) {
        out += tag;
        out += std::to_string(text.size());
        out += ':';
        out += text;
    };
    switch (object.getTypeCode()) {
    case ::ot_null:
        out += 'n';
        return true;
    case ::ot_boolean:
        out += object.getBoolValue() ? 't' : 'f';
        return true;
    case ::ot_integer:
        out += 'i';
        out += std::to_string(object.getIntValue());
        out += ';';
        return true;
    case ::ot_real:
        counted('r', object.getRealValue());
        return true;
    case ::ot_name:
        counted('/', object.getName());
        return true;
    case ::ot_string:
        counted('s', object.getStringValue());
        return true;
    case ::ot_array:
        out += '[';
        for (auto item : object.aitems()) {
            if (!serialize(item, out, depth + 1))
                return false;
        }
        out += ']';
        return true;
    case ::ot_dictionary:
        out += '<';
        for (auto item : object.ditems()) {
            // A stream's /Length follows from its data, compared on its own.
            if (stream_dictionary && item.first == "/Length")
                continue;
            counted('/', item.first);
            if (!serialize(item.second, out, depth + 1))
                return false;
        }
        out += '>';
        return true;
    default:
        return false;
    }
}

const std::string& Sharing::hash_of(Node& node) {
    if (node.hash)
        return *node.hash;
    node.hash.emplace();
    const auto source = files_.find(node.span.file);
    if (source == files_.end())
        return *node.hash;
    SourceFile& file = *source->second;
    if (!sha_)
        sha_ = QPDFCryptoProvider::getImpl();
    try {
        buffer_.resize(std::min(node.span.length, LARGEST_PIECE));
        sha_->SHA2_init(256);
        std::size_t done = 0;
        while (done < node.span.length) {
            const std::size_t got =
                file.read_span(buffer_.data(), std::min(node.span.length - done, buffer_.size()),
                               node.span.offset + static_cast<qpdf_offset_t>(done));
            if (got == 0)
                return *node.hash; // cut short: the writer will tell
            sha_->SHA2_update(reinterpret_cast<const unsigned char*>(buffer_.data()), got);
            done += got;
        }
        sha_->SHA2_finalize();
        *node.hash = sha_->SHA2_digest();
    } catch (const std::exception&) {
        // A failed read is kept by the source; the writer reads it again and the merge fails.
        node.hash->clear();
    }
    return *node.hash;
}

// Keys `node` once every object it refers to is keyed, so that shared references already
// read alike. A reference back into objects still being keyed (a loop) keeps its own
// number: such objects are only shared when they are the very same.
void Sharing::key(int start) {
    struct Frame {
        int node;
        std::vector<int> references;
        std::size_t next = 0;
    };
    std::vector<Frame> stack;
    const auto enter = [&](int index) {
        Node& node = nodes_[static_cast<std::size_t>(index)];
        node.state = 1;
        Frame frame{index, {}};
        std::vector<QPDFObjectHandle> direct{node.object.isStream() ? node.object.getDict()
                                                                    : node.object};
        while (!direct.empty()) {
            QPDFObjectHandle item = direct.back();
            direct.pop_back();
            const auto look = [&](QPDFObjectHandle value) {
                if (value.isIndirect()) {
                    const int target = node_of(value);
                    if (target >= 0 &&
                        nodes_[static_cast<std::size_t>(target)].kind != Kind::Fixed &&
                        nodes_[static_cast<std::size_t>(target)].state == 0)
                        frame.references.push_back(target);
                } else if (value.isArray() || value.isDictionary()) {
                    direct.push_back(value);
                }
            };
            if (item.isArray()) {
                for (auto value : item.aitems())
                    look(value);
            } else {
                for (auto value : item.ditems())
                    look(value.second);
            }
        }
        stack.push_back(std::move(frame));
    };
    enter(start);
    std::string text;
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next < frame.references.size()) {
            const int next = frame.references[frame.next++];
            if (nodes_[static_cast<std::size_t>(next)].state == 0)
                enter(next);
            continue;
        }
        const int index = frame.node;
        stack.pop_back();
        Node& node = nodes_[static_cast<std::size_t>(index)];
        node.state = 2;
        text.clear();
        const bool stream = node.object.isStream();
        if (!serialize(stream ? node.object.getDict() : node.object, text, 0, stream))
            continue;
        if (node.kind == Kind::Value) {
            const auto [found, added] = values_.emplace(text, index);
            if (!added) {
                node.same_as = found->second;
                ++shared_.objects;
            }
            continue;
        }
        text += '#';
        text += std::to_string(node.span.length);
        auto& alike = streams_[text];
        for (int other : alike) {
            // Only now, with dictionary and length alike, is the data read.
            const std::string& theirs = hash_of(nodes_[static_cast<std::size_t>(other)]);
            if (theirs.empty())
                continue;
            const std::string& ours = hash_of(node);
            if (ours.empty())
                break;
            if (ours == theirs) {
                node.same_as = other;
                ++shared_.streams;
                break;
            }
        }
        if (node.same_as < 0)
            alike.push_back(index);
    }
}

void Sharing::key_all() {
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i].kind != Kind::Fixed && nodes_[i].state == 0)
            key(static_cast<int>(i));
    }
}

// Every reference to a left-out object now names the one written in its place, and the
// left-out objects become null, so that nothing reads or writes them any more.
void Sharing::point_at_shared() {
    const auto replacement = [&](QPDFObjectHandle value) -> std::optional<QPDFObjectHandle> {
        if (!value.isIndirect())
            return std::nullopt;
        const int node = node_of(value);
        if (node < 0 || nodes_[static_cast<std::size_t>(node)].same_as < 0)
            return std::nullopt;
        return nodes_[static_cast<std::size_t>(nodes_[static_cast<std::size_t>(node)].same_as)]
            .object;
    };
    std::vector<QPDFObjectHandle> direct;
    const auto rewrite = [&](QPDFObjectHandle top) {
        direct.clear();
        direct.push_back(top);
        while (!direct.empty()) {
            QPDFObjectHandle item = direct.back();
            direct.pop_back();
            if (item.isArray()) {
                const int size = item.getArrayNItems();
                for (int i = 0; i < size; ++i) {
                    QPDFObjectHandle value = item.getArrayItem(i);
                    if (auto shared = replacement(value))
                        item.setArrayItem(i, *shared);
                    else if (!value.isIndirect() && (value.isArray() || value.isDictionary()))
                        direct.push_back(value);
                }
            } else if (item.isDictionary()) {
                for (const auto& key : item.getKeys()) {
                    QPDFObjectHandle value = item.getKey(key);
                    if (auto shared = replacement(value))
                        item.replaceKey(key, *shared);
                    else if (!value.isIndirect() && (value.isArray() || value.isDictionary()))
                        direct.push_back(value);
                }
            }
        }
    };
    rewrite(output_.getTrailer());
    for (auto& node : nodes_) {
        if (node.same_as >= 0)
            continue;
        rewrite(node.object.isStream() ? node.object.getDict() : node.object);
    }
    for (auto& node : nodes_) {
        if (node.same_as >= 0)
            output_.replaceObject(node.object.getObjGen(), QPDFObjectHandle::newNull());
    }
}

SharedObjects Sharing::run() {
    classify_all();
    locate_streams();
    key_all();
    if (shared_.streams + shared_.objects > 0)
        point_at_shared();
    return shared_;
}

} // namespace

SharedObjects share_identical_objects(QPDF& output, const std::vector<CopiedSource>& sources) {
    return Sharing(output, sources).run();
}

} // namespace tandrel
