#include "core/pdf/shared_objects.h"

#include "core/pdf/shareable.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace tandrel {

namespace {

// Direct objects nested deeper than this are not compared; nothing real comes close.
constexpr int DEEPEST_NESTING = 64;

struct Node {
    QPDFObjectHandle object;
    QPDFObjGen og;
    Kind kind = Kind::Fixed;
    unsigned char state = 0; // 0 not reached, 1 its references are being keyed, 2 keyed
    bool hashed = false;
    bool readable = false; // its ends (or all of its data, when small) were read
    bool hashed_whole = false;
    bool readable_whole = false;  // all of its data was read and hashed
    bool refers_to_shared = true; // may hold a reference to a left-out node
    int same_as = -1;             // the node written in its place, -1 while it is written itself
    std::uint64_t hash = 0;       // of its ends
    std::uint64_t whole = 0;      // of all of its data
    SourceFile::Span span;
};

// Streams of one dictionary and length. Each is read at its ends once a second one comes,
// and whole once another has the same ends; then it is compared byte for byte with the
// stream of the same hash only, so n streams alike at both ends cost n reads, not n squared.
struct Alike {
    int unread = -1; // the first one, left unread while it is alone
    bool any = false;
    // Hash of the ends -> the one stream with those ends, not read whole; -1 once two have
    // them and all with them are read whole.
    std::unordered_map<std::uint64_t, int> by_ends;
    // Hash of all data -> the streams written with it: one, unless different data collide.
    std::unordered_map<std::uint64_t, std::vector<int>> by_whole;
};

// Data of streams that others turned out to repeat, kept for the next comparison within a
// bound; larger streams are read again.
constexpr std::size_t KEPT_STREAM = 4 * 1024 * 1024;
constexpr std::size_t KEPT_IN_ALL = 32 * 1024 * 1024;
// Pieces in which larger streams are read.
constexpr std::size_t PIECE = 1024 * 1024;
// How much of each end of a larger stream makes its fingerprint.
constexpr std::size_t SAMPLE = 4096;

std::uint64_t mixed(std::uint64_t hash, std::string_view bytes) {
    return (hash ^ std::hash<std::string_view>{}(bytes)) * 0x9E3779B97F4A7C15ULL;
}

// Where a reference goes in an object's text, and what it names.
struct Slot {
    std::size_t at;
    int node; // -1 for an object that is no node
    QPDFObjGen og;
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
    bool serialize(QPDFObjectHandle object, std::string& out, std::vector<Slot>& slots, int depth,
                   bool stream_dictionary = false);
    bool read(const Node& node, std::size_t at, std::size_t length, char* out);
    bool hash_of(Node& node);
    bool whole_hash_of(int index);
    bool same_data(int kept, int index);
    void share_stream(int index);
    void point_at_shared();

    QPDF& output_;
    const std::vector<CopiedSource>& sources_;
    std::vector<Node> nodes_;
    std::vector<int> by_id_; // object id -> node, -1 for none
    std::unordered_map<std::string, int> values_;
    std::unordered_map<std::string, Alike> streams_;
    std::unordered_map<const SourceFile*, std::shared_ptr<SourceFile>> files_;
    std::unordered_map<int, std::string> kept_;
    std::size_t kept_bytes_ = 0;
    std::vector<int> references_;          // of the nodes being keyed, one run each
    std::vector<QPDFObjectHandle> direct_; // scratch for walks through direct objects
    std::string text_, sample_, ours_, theirs_;
    int ours_node_ = -1; // whose data ours_ holds
    std::vector<char> piece_, other_piece_;
    SharedObjects shared_;
    std::map<QPDFObjGen, SourceFile::Span> located_;
};

int Sharing::node_of(QPDFObjectHandle reference) const {
    const QPDFObjGen og = reference.getObjGen();
    if (og.getObj() <= 0 || static_cast<std::size_t>(og.getObj()) >= by_id_.size())
        return -1;
    const int node = by_id_[static_cast<std::size_t>(og.getObj())];
    if (node < 0 || nodes_[static_cast<std::size_t>(node)].og != og)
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
        node.og = object.getObjGen();
        node.kind = classify(object);
    }
    // The dictionaries a resource dictionary keeps indirectly (its /Font, /XObject ...) name
    // resources and nothing else, whatever names they use.
    for (std::size_t i = 0, n = nodes_.size(); i < n; ++i) {
        Node& node = nodes_[i];
        if (node.kind != Kind::Value || !node.object.isDictionary() ||
            !is_resource_dictionary(node.object))
            continue;
        for (const auto& item : node.object.getDictAsMap()) {
            const int category = item.second.isIndirect() ? node_of(item.second) : -1;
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
    std::unordered_map<std::size_t, int> lengths;
    for (auto& node : nodes_) {
        if (node.kind != Kind::Stream)
            continue;
        node.span = survey.locate(node.object);
        located_.emplace(node.og, node.span);
        if (!node.span.file || node.span.length == 0 || !files_.count(node.span.file))
            node.kind = Kind::Fixed;
        else
            ++lengths[node.span.length];
    }
    // A length no other stream has is the cheapest proof that a stream is one of a kind.
    for (auto& node : nodes_) {
        if (node.kind == Kind::Stream && lengths[node.span.length] == 1)
            node.kind = Kind::Fixed;
    }
}

// The text of an object's direct content: two objects are the same when their texts are,
// once each reference in it reads as the object written in its place. References are left
// out here and noted in `slots` (where they go, and which object), for key() to fill in
// when the objects they name are keyed; those still to be keyed are added to references_.
bool Sharing::serialize(QPDFObjectHandle object, std::string& out, std::vector<Slot>& slots,
                        int depth, bool stream_dictionary) {
    if (depth > DEEPEST_NESTING)
        return false;
    char digits[24];
    const auto number = [&](char tag, long long value) {
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out += tag;
        out.append(digits, end);
        out += ';';
    };
    const auto counted = [&](char tag, const std::string& text) {
        number(tag, static_cast<long long>(text.size()));
        out += text;
    };
    if (depth > 0 && object.isIndirect()) {
        const int node = node_of(object);
        slots.push_back(Slot{out.size(), node, object.getObjGen()});
        if (node >= 0 && nodes_[static_cast<std::size_t>(node)].kind != Kind::Fixed &&
            nodes_[static_cast<std::size_t>(node)].state == 0)
            references_.push_back(node);
        return true;
    }
    switch (object.getTypeCode()) {
    case ::ot_null:
        out += 'n';
        return true;
    case ::ot_boolean:
        out += object.getBoolValue() ? 't' : 'f';
        return true;
    case ::ot_integer:
        number('i', object.getIntValue());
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
        for (int i = 0, n = object.getArrayNItems(); i < n; ++i) {
            if (!serialize(object.getArrayItem(i), out, slots, depth + 1))
                return false;
        }
        out += ']';
        return true;
    case ::ot_dictionary:
        out += '<';
        for (const auto& item : object.getDictAsMap()) {
            // A stream's /Length follows from its data, compared on its own.
            if (stream_dictionary && item.first == "/Length")
                continue;
            counted('/', item.first);
            if (!serialize(item.second, out, slots, depth + 1))
                return false;
        }
        out += '>';
        return true;
    default:
        return false;
    }
}

bool Sharing::read(const Node& node, std::size_t at, std::size_t length, char* out) {
    SourceFile& file = *files_.at(node.span.file);
    try {
        std::size_t done = 0;
        while (done < length) {
            const std::size_t got =
                file.read_span(out + done, length - done,
                               node.span.offset + static_cast<qpdf_offset_t>(at + done));
            if (got == 0)
                return false; // cut short: the writer will tell
            done += got;
        }
        return true;
    } catch (const std::exception&) {
        // A failed read is kept by the source; the writer reads it again and the merge fails.
        return false;
    }
}

// A fingerprint of the node's stored data: all of it when it is small, else its first and
// last SAMPLE bytes. Streams alike in dictionary and length mostly differ early (an image
// after its header, a font in its first glyphs), so most are told apart without reading
// either whole. False when the data cannot be read.
bool Sharing::hash_of(Node& node) {
    if (node.hashed)
        return node.readable;
    node.hashed = true;
    const std::size_t length = node.span.length;
    if (length <= 2 * SAMPLE) {
        sample_.resize(length);
        if (!read(node, 0, length, sample_.data()))
            return false;
    } else {
        sample_.resize(2 * SAMPLE);
        if (!read(node, 0, SAMPLE, sample_.data()) ||
            !read(node, length - SAMPLE, SAMPLE, sample_.data() + SAMPLE))
            return false;
    }
    node.hash = mixed(length, sample_);
    node.readable = true;
    return true;
}

// A hash of all of the node's data, read once; for a stream up to KEPT_STREAM its data stays
// in ours_ for the comparison that follows. False when the data cannot be read.
bool Sharing::whole_hash_of(int index) {
    Node& node = nodes_[static_cast<std::size_t>(index)];
    if (node.hashed_whole)
        return node.readable_whole;
    node.hashed_whole = true;
    const std::size_t length = node.span.length;
    if (length <= 2 * SAMPLE) {
        // The fingerprint of its ends already took in every byte.
        node.whole = node.hash;
        node.readable_whole = node.readable;
        return node.readable_whole;
    }
    std::uint64_t hash = length;
    if (length <= KEPT_STREAM) {
        ours_node_ = -1;
        ours_.resize(length);
        if (!read(node, 0, length, ours_.data()))
            return false;
        ours_node_ = index;
        hash = mixed(hash, ours_);
    } else {
        piece_.resize(PIECE);
        for (std::size_t at = 0; at < length; at += PIECE) {
            const std::size_t size = std::min(PIECE, length - at);
            if (!read(node, at, size, piece_.data()))
                return false;
            hash = mixed(hash, std::string_view(piece_.data(), size));
        }
    }
    node.whole = hash;
    node.readable_whole = true;
    return true;
}

// Whether the kept node's data is byte for byte that of node `index`. Equal hashes only say
// where to look.
bool Sharing::same_data(int kept, int index) {
    Node& node = nodes_[static_cast<std::size_t>(index)];
    Node& other = nodes_[static_cast<std::size_t>(kept)];
    const std::size_t length = node.span.length;
    if (length <= KEPT_STREAM) {
        if (ours_node_ != index) {
            ours_node_ = -1;
            ours_.resize(length);
            if (!read(node, 0, length, ours_.data()))
                return false;
            ours_node_ = index;
        }
        const auto found = kept_.find(kept);
        if (found != kept_.end())
            return found->second == ours_;
        theirs_.resize(length);
        if (!read(other, 0, length, theirs_.data()) || theirs_ != ours_)
            return false;
        // Repeated once, it may well be repeated again.
        if (kept_bytes_ + length <= KEPT_IN_ALL) {
            kept_bytes_ += length;
            kept_.emplace(kept, theirs_);
        }
        return true;
    }
    piece_.resize(std::min(length, PIECE));
    other_piece_.resize(piece_.size());
    for (std::size_t at = 0; at < length; at += piece_.size()) {
        const std::size_t size = std::min(piece_.size(), length - at);
        if (!read(node, at, size, piece_.data()) || !read(other, at, size, other_piece_.data()) ||
            std::memcmp(piece_.data(), other_piece_.data(), size) != 0)
            return false;
    }
    return true;
}

void Sharing::share_stream(int index) {
    Node& node = nodes_[static_cast<std::size_t>(index)];
    text_ += '#';
    text_ += std::to_string(node.span.length);
    Alike& alike = streams_[text_];
    if (!alike.any) {
        alike.any = true;
        alike.unread = index;
        return;
    }
    if (tied(node.object.getDict()))
        return; // and so is every stream with this dictionary
    // Only now, with dictionary and length alike, is the data read: first the ends. A stream
    // whose data cannot be read is written as it is and never compared again.
    if (alike.unread >= 0) {
        const int first = alike.unread;
        alike.unread = -1;
        if (hash_of(nodes_[static_cast<std::size_t>(first)]))
            alike.by_ends.emplace(nodes_[static_cast<std::size_t>(first)].hash, first);
    }
    if (!hash_of(node))
        return;
    const auto [ends, alone] = alike.by_ends.try_emplace(node.hash, index);
    if (alone)
        return;
    // Another stream has these ends: both are read whole, each once.
    if (ends->second >= 0) {
        const int earlier = ends->second;
        ends->second = -1;
        if (whole_hash_of(earlier))
            alike.by_whole[nodes_[static_cast<std::size_t>(earlier)].whole].push_back(earlier);
    }
    if (!whole_hash_of(index))
        return;
    auto& same = alike.by_whole[node.whole];
    for (int other : same) {
        if (same_data(other, index)) {
            node.same_as = other;
            ++shared_.streams;
            return;
        }
    }
    same.push_back(index);
}

// Keys `node` once every object it refers to is keyed, so that shared references already
// read alike. A reference back into objects still being keyed (a loop) keeps its own
// number: such objects are only shared when they are the very same.
void Sharing::key(int start) {
    struct Frame {
        int node;
        std::size_t first; // its references in references_, from here to the next frame's
        std::size_t next;
        bool comparable;
        std::string text;
        std::vector<Slot> slots;
    };
    std::vector<Frame> stack;
    const auto enter = [&](int index) {
        Node& node = nodes_[static_cast<std::size_t>(index)];
        node.state = 1;
        Frame frame{index, references_.size(), references_.size(), false, {}, {}};
        const bool stream = node.kind == Kind::Stream;
        frame.comparable = serialize(stream ? node.object.getDict() : node.object, frame.text,
                                     frame.slots, 0, stream);
        frame.next = frame.first;
        stack.push_back(std::move(frame));
    };
    references_.clear();
    enter(start);
    char digits[24];
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next < references_.size()) {
            const int next = references_[frame.next++];
            if (nodes_[static_cast<std::size_t>(next)].state == 0)
                enter(next);
            continue;
        }
        const int index = frame.node;
        Node& node = nodes_[static_cast<std::size_t>(index)];
        node.state = 2;
        text_.clear();
        bool refers_to_shared = false;
        std::size_t at = 0;
        for (const auto& slot : frame.slots) {
            text_.append(frame.text, at, slot.at - at);
            at = slot.at;
            QPDFObjGen og = slot.og;
            if (slot.node >= 0) {
                const Node& target = nodes_[static_cast<std::size_t>(slot.node)];
                if (target.same_as >= 0)
                    og = nodes_[static_cast<std::size_t>(target.same_as)].og;
                // One still being keyed may yet be shared.
                if (target.same_as >= 0 || target.state == 1)
                    refers_to_shared = true;
            }
            for (const auto& [tag, value] : {std::pair{'R', og.getObj()}, {'.', og.getGen()}}) {
                text_ += tag;
                text_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
                text_ += ';';
            }
        }
        text_.append(frame.text, at, std::string::npos);
        node.refers_to_shared = refers_to_shared;
        const bool comparable = frame.comparable;
        references_.resize(frame.first);
        stack.pop_back();
        if (!comparable)
            continue;
        if (node.kind == Kind::Stream) {
            share_stream(index);
            continue;
        }
        const auto [found, added] = values_.emplace(text_, index);
        if (!added) {
            node.same_as = found->second;
            ++shared_.objects;
        }
    }
}

void Sharing::key_all() {
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i].kind != Kind::Fixed && nodes_[i].state == 0)
            key(static_cast<int>(i));
    }
}

// Every reference to a left-out object now names the one written in its place; nothing
// reaches the left-out objects any more, so the writer leaves them out.
void Sharing::point_at_shared() {
    std::vector<std::pair<int, QPDFObjectHandle>> in_array;
    std::vector<std::pair<std::string, QPDFObjectHandle>> in_dictionary;
    const auto rewrite = [&](QPDFObjectHandle top) {
        direct_.clear();
        direct_.push_back(top);
        while (!direct_.empty()) {
            QPDFObjectHandle item = direct_.back();
            direct_.pop_back();
            const auto replacement = [&](QPDFObjectHandle value, auto&& replace) {
                if (!value.isIndirect()) {
                    if (value.isArray() || value.isDictionary())
                        direct_.push_back(value);
                    return;
                }
                const int node = node_of(value);
                if (node >= 0 && nodes_[static_cast<std::size_t>(node)].same_as >= 0)
                    replace(nodes_[static_cast<std::size_t>(
                                       nodes_[static_cast<std::size_t>(node)].same_as)]
                                .object);
            };
            if (item.isArray()) {
                in_array.clear();
                for (int i = 0, n = item.getArrayNItems(); i < n; ++i) {
                    replacement(item.getArrayItem(i),
                                [&](QPDFObjectHandle shared) { in_array.emplace_back(i, shared); });
                }
                for (auto& [at, shared] : in_array)
                    item.setArrayItem(at, shared);
            } else if (item.isDictionary()) {
                in_dictionary.clear();
                for (const auto& value : item.getDictAsMap()) {
                    replacement(value.second, [&](QPDFObjectHandle shared) {
                        in_dictionary.emplace_back(value.first, shared);
                    });
                }
                for (auto& [key, shared] : in_dictionary)
                    item.replaceKey(key, shared);
            }
        }
    };
    rewrite(output_.getTrailer());
    for (auto& node : nodes_) {
        // Fixed nodes were never looked into; the others know what they refer to.
        if (node.same_as < 0 && (node.kind == Kind::Fixed || node.refers_to_shared))
            rewrite(node.object.isStream() ? node.object.getDict() : node.object);
    }
}

SharedObjects Sharing::run() {
    classify_all();
    locate_streams();
    key_all();
    kept_.clear();
    streams_.clear();
    // Every object is looked through to point it at what is shared. A few small objects
    // alike (the same standard font named in every source) do not pay for that; any
    // shared stream does, and so does a good share of all objects.
    const bool worth_it = shared_.streams > 0 || shared_.objects * 16 >= nodes_.size();
    if (worth_it) {
        point_at_shared();
        for (const auto& node : nodes_) {
            if (node.same_as >= 0)
                located_.erase(node.og);
        }
    } else {
        shared_ = SharedObjects{};
    }
    shared_.located = std::move(located_);
    return shared_;
}

} // namespace

SharedObjects share_identical_objects(QPDF& output, const std::vector<CopiedSource>& sources) {
    return Sharing(output, sources).run();
}

} // namespace tandrel
