#pragma once
// A parsed YAML text as the game's readers walk it. yaml-cpp's parser fills it from its
// events in one pass; yaml-cpp's own node tree costs a second pass over the text and is
// slow to search. It reads like a yaml-cpp node (the same member names, the same answers
// and exceptions for a missing key or a bad conversion), so readers written against one
// read the other, and it can be stored and read back whole.

#include <yaml-cpp/yaml.h>

#include <cstddef>
#include <deque>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora {

enum class YamlKind : unsigned char { Null, Scalar, Sequence, Map };

struct YamlData {
    YamlKind kind = YamlKind::Null;
    YAML::Mark mark;
    std::string scalar;
    std::vector<const YamlData*> items;  // a sequence's elements; a map's keys and values in turn
};

// The nodes of one text, and the texts whose nodes it borrows (a map made to hold a value
// read elsewhere).
struct YamlStore {
    std::deque<YamlData> nodes;
    std::vector<std::shared_ptr<const YamlStore>> borrowed;
    const YamlData* root = nullptr;
};

class YamlItem;
class YamlIterator;

class YamlNode {
  public:
    // An empty node, as yaml-cpp's default one: null, and defined.
    YamlNode() = default;
    YamlNode(std::shared_ptr<const YamlStore> store, const YamlData* data)
        : store_(std::move(store)), data_(data) {}

    // What a lookup of a key that is not there gives: not defined, and every question
    // but whether it is defined throws YAML::InvalidNode.
    static YamlNode missing(std::string key);
    static YamlNode scalar(std::string text);
    static YamlNode mapOf(const std::string& key, const YamlNode& value);
    static YamlNode sequenceOf(const YamlNode& element);

    bool IsDefined() const { return valid_; }
    explicit operator bool() const { return valid_; }
    bool IsNull() const { return kind() == YamlKind::Null; }
    bool IsScalar() const { return kind() == YamlKind::Scalar; }
    bool IsSequence() const { return kind() == YamlKind::Sequence; }
    bool IsMap() const { return kind() == YamlKind::Map; }
    YAML::Mark Mark() const;
    const std::string& Scalar() const;
    std::size_t size() const;

    YamlNode operator[](const std::string& key) const;
    YamlNode operator[](const char* key) const { return (*this)[std::string(key)]; }
    YamlNode operator[](std::size_t index) const;
    YamlNode operator[](int index) const { return (*this)[std::size_t(index)]; }

    // yaml-cpp's conversions: "yes" and "on" are true, ".inf" a number, and so on.
    template <class T>
    T as() const;

    YamlIterator begin() const;
    YamlIterator end() const;

    const std::shared_ptr<const YamlStore>& store() const { return store_; }
    const YamlData* data() const { return data_; }

  private:
    YamlKind kind() const;
    void mustBeValid() const;
    // `node`'s data for a node of `store`, which keeps the text it came from alive.
    static const YamlData* hold(YamlStore& store, const YamlNode& node);

    std::shared_ptr<const YamlStore> store_;
    const YamlData* data_ = nullptr;
    bool valid_ = true;
    std::string missingKey_;
};

// What an iterator stands on: a sequence's element itself, or a map's `first` (the key)
// and `second` (the value), as with yaml-cpp.
class YamlItem : public YamlNode {
  public:
    YamlItem() = default;
    YamlItem(YamlNode element, YamlNode key, YamlNode value)
        : YamlNode(std::move(element)), first(std::move(key)), second(std::move(value)) {}
    YamlNode first;
    YamlNode second;
};

class YamlIterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = YamlItem;
    using difference_type = std::ptrdiff_t;
    using pointer = const YamlItem*;
    using reference = const YamlItem&;

    YamlIterator() = default;
    YamlIterator(std::shared_ptr<const YamlStore> store, const YamlData* data, std::size_t at);

    reference operator*() const { return item_; }
    pointer operator->() const { return &item_; }
    YamlIterator& operator++();
    YamlIterator operator++(int) {
        YamlIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const YamlIterator& other) const {
        return data_ == other.data_ && at_ == other.at_;
    }

  private:
    void settle();

    std::shared_ptr<const YamlStore> store_;
    const YamlData* data_ = nullptr;
    std::size_t at_ = 0;
    YamlItem item_;
};

template <class T>
T YamlNode::as() const {
    mustBeValid();
    if constexpr (std::is_same_v<T, std::string>) {
        if (IsNull()) return "null";
        if (!IsScalar()) throw YAML::TypedBadConversion<std::string>(Mark());
        return Scalar();
    } else {
        T value{};
        if (IsScalar() && YAML::convert<T>::decode(YAML::Node(Scalar()), value)) return value;
        throw YAML::TypedBadConversion<T>(Mark());
    }
}

// The tree as bytes, and back; anything but what `serialise` wrote reads as nothing.
std::vector<unsigned char> serialise(const YamlNode& root);
std::optional<YamlNode> deserialise(std::span<const unsigned char> bytes);

}  // namespace velmora
