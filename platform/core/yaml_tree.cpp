/*
 * Walks, builds and stores the trees of parsed YAML. A node is a light handle: a shared pointer to
 * the store that owns the data, and a plain pointer into it, so a lookup or an iterator copies the
 * handle and keeps the whole store alive. Nodes made here to wrap a value from elsewhere point at
 * its data and list its store as borrowed. The second half turns a tree into bytes and back,
 * refusing bytes that do not fit the layout.
 */
#include "platform/core/yaml_tree.h"

#include <cstdint>
#include <cstring>
#include <map>

namespace velmora {

namespace {

// Scalar returns a reference, so its empty answer has to outlive the call.
const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

// A store of one root node. Its `nodes` is a deque, which leaves elements in place as more are
// added at the end, so `root` and the pointers in `items` stay good; a vector would break them.
std::shared_ptr<YamlStore> storeOf(YamlKind kind, std::string text = {}) {
    auto store = std::make_shared<YamlStore>();
    YamlData& data = store->nodes.emplace_back();
    data.kind = kind;
    data.mark = YAML::Mark::null_mark();
    data.scalar = std::move(text);
    store->root = &data;
    return store;
}

}  // namespace

// Keeps the key for the InvalidNode that mustBeValid throws later, so the message can say which
// lookup failed.
YamlNode YamlNode::missing(std::string key) {
    YamlNode node;
    node.valid_ = false;
    node.missingKey_ = std::move(key);
    return node;
}

YamlNode YamlNode::scalar(std::string text) {
    auto store = storeOf(YamlKind::Scalar, std::move(text));
    // Read before the store is moved away: inside the braces the move comes first and would leave
    // nothing to read the root from.
    const YamlData* root = store->root;
    return {std::move(store), root};
}

const YamlData* YamlNode::hold(YamlStore& store, const YamlNode& node) {
    node.mustBeValid();
    // The new store takes a share in the one the value came from, since only a pointer to the
    // value's data is kept.
    if (node.store_) store.borrowed.push_back(node.store_);
    if (node.data_) return node.data_;
    // A default node has no data to point at, yet `items` needs a pointer, so a null node is made
    // for it in this store.
    YamlData& null = store.nodes.emplace_back();
    null.mark = YAML::Mark::null_mark();
    return &null;
}

YamlNode YamlNode::mapOf(const std::string& key, const YamlNode& value) {
    auto store = storeOf(YamlKind::Map);
    // This reference outlives the additions below because the deque does not move its elements.
    YamlData& map = store->nodes.front();
    YamlData& keyData = store->nodes.emplace_back();
    keyData.kind = YamlKind::Scalar;
    keyData.mark = YAML::Mark::null_mark();
    keyData.scalar = key;
    map.items.push_back(&keyData);
    map.items.push_back(hold(*store, value));
    const YamlData* root = store->root;
    return {std::move(store), root};
}

YamlNode YamlNode::sequenceOf(const YamlNode& element) {
    auto store = storeOf(YamlKind::Sequence);
    store->nodes.front().items.push_back(hold(*store, element));
    const YamlData* root = store->root;
    return {std::move(store), root};
}

void YamlNode::mustBeValid() const {
    if (!valid_) throw YAML::InvalidNode(missingKey_);
}

YamlKind YamlNode::kind() const {
    mustBeValid();
    return data_ ? data_->kind : YamlKind::Null;
}

YAML::Mark YamlNode::Mark() const {
    mustBeValid();
    return data_ ? data_->mark : YAML::Mark::null_mark();
}

// The reference points into the store, so it lasts as long as some node still holds that store.
// Null, sequence and map give the empty text.
const std::string& YamlNode::Scalar() const {
    mustBeValid();
    return data_ && data_->kind == YamlKind::Scalar ? data_->scalar : emptyText();
}

std::size_t YamlNode::size() const {
    switch (kind()) {
        case YamlKind::Sequence:
            return data_->items.size();
        case YamlKind::Map:
            return data_->items.size() / 2;
        default:
            return 0;
    }
}

// Searches the keys in order, so the first of two equal keys wins. A null node or a sequence has
// no keys and gives a missing node, while a scalar throws. A key that is not itself a scalar is
// passed over.
YamlNode YamlNode::operator[](const std::string& key) const {
    const YamlKind k = kind();
    if (k == YamlKind::Scalar) throw YAML::BadSubscript(data_->mark, key);
    if (k == YamlKind::Map) {
        const auto& items = data_->items;
        for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
            if (items[i]->kind == YamlKind::Scalar && items[i]->scalar == key) {
                return {store_, items[i + 1]};
            }
        }
    }
    return missing(key);
}

// Only a sequence is indexed; a map, a null node or an index past the end gives a missing node
// named after the number.
YamlNode YamlNode::operator[](std::size_t index) const {
    const YamlKind k = kind();
    if (k == YamlKind::Scalar) throw YAML::BadSubscript(data_->mark, index);
    if (k == YamlKind::Sequence && index < data_->items.size()) {
        return {store_, data_->items[index]};
    }
    return missing(std::to_string(index));
}

// Anything but a sequence or a map gives a default iterator here and in end, and the two compare
// equal, so a loop over it runs no times. That holds for a missing node too, which does not throw
// here.
YamlIterator YamlNode::begin() const {
    if (!valid_ || !data_ || (data_->kind != YamlKind::Sequence && data_->kind != YamlKind::Map)) {
        return {};
    }
    return {store_, data_, 0};
}

YamlIterator YamlNode::end() const {
    if (!valid_ || !data_ || (data_->kind != YamlKind::Sequence && data_->kind != YamlKind::Map)) {
        return {};
    }
    return {store_, data_, data_->items.size()};
}

YamlIterator::YamlIterator(std::shared_ptr<const YamlStore> store, const YamlData* data,
                           std::size_t at)
    : store_(std::move(store)), data_(data), at_(at) {
    settle();
}

// A map's items are key and value in turn, so one step passes both. Not to be called on an
// iterator without data.
YamlIterator& YamlIterator::operator++() {
    at_ += data_->kind == YamlKind::Map ? 2 : 1;
    settle();
    return *this;
}

// Builds the item for the present position, or an empty one at the end. In a map the item itself
// is a missing node and only `first` and `second` answer; in a sequence it is the other way round.
void YamlIterator::settle() {
    if (!data_ || at_ >= data_->items.size()) {
        item_ = {};
        return;
    }
    if (data_->kind == YamlKind::Map) {
        item_ = {
            YamlNode::missing(""), {store_, data_->items[at_]}, {store_, data_->items[at_ + 1]}};
    } else {
        item_ = {{store_, data_->items[at_]}, YamlNode::missing(""), YamlNode::missing("")};
    }
}

// --- stored form -----------------------------------------------------------------------
// Nodes children first, so that every node names only nodes before it: whatever the
// bytes say, the tree read back has no loop.

namespace {

// Bytes that do not begin with this are read as nothing, so a change of the layout below needs a
// different mark.
constexpr char kMagic[8] = {'V', 'L', 'M', 'Y', 'A', 'M', 'L', '1'};

class Writer {
  public:
    // Gives the node's number, writing it first if it is new. A node reached twice, as through an
    // alias, is written once. For the list [a, b], a becomes 0, b 1 and the list 2, with items 0
    // and 1.
    std::uint32_t put(const YamlData* data) {
        if (auto found = index_.find(data); found != index_.end()) return found->second;
        std::vector<std::uint32_t> items;
        // The children go first because they append to the same bytes; begun earlier, this node's
        // record would have theirs in its middle.
        for (const YamlData* item : data->items) items.push_back(put(item));
        number(std::uint32_t(data->kind));
        number(std::uint32_t(data->mark.pos));
        number(std::uint32_t(data->mark.line));
        number(std::uint32_t(data->mark.column));
        number(std::uint32_t(data->scalar.size()));
        bytes_.insert(bytes_.end(), data->scalar.begin(), data->scalar.end());
        number(std::uint32_t(items.size()));
        for (std::uint32_t i : items) number(i);
        return index_[data] = count_++;
    }
    std::vector<unsigned char> finish(std::optional<std::uint32_t> root) {
        // The root is stored one higher so that 0 can mean a node without data: root 2 is written
        // as 3.
        const std::uint32_t head[2] = {count_, root ? *root + 1 : 0};
        std::vector<unsigned char> out(sizeof kMagic + sizeof head + bytes_.size());
        std::memcpy(out.data(), kMagic, sizeof kMagic);
        std::memcpy(out.data() + sizeof kMagic, head, sizeof head);
        if (!bytes_.empty()) {
            std::memcpy(out.data() + sizeof kMagic + sizeof head, bytes_.data(), bytes_.size());
        }
        return out;
    }

  private:
    // Copied in the machine's own byte order, as Reader::number reads it.
    void number(std::uint32_t value) {
        const std::size_t at = bytes_.size();
        bytes_.resize(at + sizeof value);
        std::memcpy(bytes_.data() + at, &value, sizeof value);
    }
    std::map<const YamlData*, std::uint32_t> index_;
    std::vector<unsigned char> bytes_;
    std::uint32_t count_ = 0;
};

// A cursor that never passes the end: `at_` stays at or below the size, so what remains can be had
// by subtraction and compared with a length without wrapping round.
class Reader {
  public:
    explicit Reader(std::span<const unsigned char> bytes) : bytes_(bytes) {}
    bool number(std::uint32_t& value) {
        if (bytes_.size() - at_ < sizeof value) return false;
        std::memcpy(&value, bytes_.data() + at_, sizeof value);
        at_ += sizeof value;
        return true;
    }
    bool text(std::uint32_t length, std::string& out) {
        if (bytes_.size() - at_ < length) return false;
        out.assign(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += length;
        return true;
    }
    bool done() const { return at_ == bytes_.size(); }

  private:
    std::span<const unsigned char> bytes_;
    std::size_t at_ = 0;
};

// Adds one node to the store and to `made`, or returns false at the first value that does not fit.
// Nothing is reserved for the count, so a huge one fails when the bytes run out.
bool readNode(Reader& in, YamlStore& store, std::vector<const YamlData*>& made) {
    std::uint32_t kind, pos, line, column, length, count;
    YamlData data;
    if (!in.number(kind) || kind > std::uint32_t(YamlKind::Map) || !in.number(pos) ||
        !in.number(line) || !in.number(column) || !in.number(length) ||
        !in.text(length, data.scalar) || !in.number(count)) {
        return false;
    }
    data.kind = YamlKind(kind);
    // A place of -1, as in a null mark, was written as the largest unsigned number and comes back
    // as -1.
    data.mark.pos = int(pos);
    data.mark.line = int(line);
    data.mark.column = int(column);
    const bool pairs = data.kind == YamlKind::Map;
    const bool container = pairs || data.kind == YamlKind::Sequence;
    // size and the iterators rely on a map having an even number of items.
    if ((!container && count != 0) || (pairs && count % 2 != 0)) return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t item;
        // Only nodes already made can be named, which is what rules out loops.
        if (!in.number(item) || item >= made.size()) return false;
        data.items.push_back(made[item]);
    }
    made.push_back(&store.nodes.emplace_back(std::move(data)));
    return true;
}

}  // namespace

std::vector<unsigned char> serialise(const YamlNode& root) {
    Writer writer;
    const YamlData* data = root.data();
    std::optional<std::uint32_t> index;
    if (data) index = writer.put(data);
    return writer.finish(index);
}

std::optional<YamlNode> deserialise(std::span<const unsigned char> bytes) {
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        return std::nullopt;
    }
    Reader in(bytes.subspan(sizeof kMagic));
    std::uint32_t count, root;
    // With the root at most the count, made[root - 1] exists once the loop has made every node.
    if (!in.number(count) || !in.number(root) || root > count) return std::nullopt;
    auto store = std::make_shared<YamlStore>();
    std::vector<const YamlData*> made;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!readNode(in, *store, made)) return std::nullopt;
    }
    // Bytes left over mean that the count and the contents disagree.
    if (!in.done()) return std::nullopt;
    if (root == 0) return YamlNode();
    store->root = made[root - 1];
    const YamlData* top = store->root;
    return YamlNode(std::move(store), top);
}

}  // namespace velmora
