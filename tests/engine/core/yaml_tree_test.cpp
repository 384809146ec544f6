/*
 * Checks the engine's YAML tree by parsing the same text with yaml-cpp and comparing the two trees
 * node by node. expectSame does the comparing for freshly parsed trees, for trees stored as bytes
 * and read back, and for trees loaded through the file cache. The cache tests also count the kept
 * files and compare their bytes, since a right tree alone would not show whether a file was
 * written or replaced.
 */
#include "platform/core/yaml_tree.h"

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/yaml_reader.h"
#include "tests/support/cache_folder.h"

namespace velmora {
namespace {

// Gives an empty optional where a conversion throws, so two trees also agree when both refuse it,
// as for a word read as int. Only YAML::Exception is caught; anything else escapes to the test.
template <class T>
std::optional<T> converted(const auto& node) {
    try {
        return node.template as<T>();
    } catch (const YAML::Exception&) {
        return std::nullopt;
    }
}

// Our tree against yaml-cpp's own for the same text: the same kinds, texts, places,
// lookups, order and conversions, node for node.
void expectSame(const YamlNode& ours, const YAML::Node& theirs, const std::string& where) {
    SCOPED_TRACE(where);
    // A failed ASSERT leaves only the current call, so a mismatch skips this subtree while the
    // caller goes on with its siblings.
    ASSERT_EQ(ours.IsNull(), theirs.IsNull());
    ASSERT_EQ(ours.IsScalar(), theirs.IsScalar());
    ASSERT_EQ(ours.IsSequence(), theirs.IsSequence());
    ASSERT_EQ(ours.IsMap(), theirs.IsMap());
    EXPECT_EQ(ours.Mark().line, theirs.Mark().line);
    EXPECT_EQ(ours.Mark().column, theirs.Mark().column);
    EXPECT_EQ(ours.Scalar(), theirs.Scalar());
    ASSERT_EQ(ours.size(), theirs.size());
    EXPECT_EQ(converted<float>(ours), converted<float>(theirs));
    EXPECT_EQ(converted<int>(ours), converted<int>(theirs));
    EXPECT_EQ(converted<bool>(ours), converted<bool>(theirs));
    EXPECT_EQ(converted<std::string>(ours), converted<std::string>(theirs));
    // Scalars are left out because looking up a key in one throws BadSubscript.
    if (!ours.IsScalar()) {
        EXPECT_FALSE(ours["absent"]);
    }
    if (ours.IsSequence()) {
        for (std::size_t i = 0; i < ours.size(); ++i) {
            expectSame(ours[i], theirs[i], where + "/" + std::to_string(i));
        }
        EXPECT_FALSE(ours[ours.size()]);
    }
    if (ours.IsMap()) {
        auto mine = ours.begin();
        for (auto it = theirs.begin(); it != theirs.end(); ++it, ++mine) {
            // Both iterators advance together; this stops the walk before `mine` is read past its
            // end, and the check after the loop finds entries left over.
            ASSERT_FALSE(mine == ours.end());
            const std::string key = it->first.Scalar();
            expectSame(mine->first, it->first, where + "/key " + key);
            expectSame(mine->second, it->second, where + "/" + key);
            // A lookup finds the first of repeated keys, as yaml-cpp's does.
            if (it->first.IsScalar()) expectSame(ours[key], theirs[key], where + "/[" + key + "]");
        }
        EXPECT_TRUE(mine == ours.end());
    }
}

TEST(YamlTrees, ReadAsYamlCppsOwn) {
    // Among the cases are nulls in several spellings beside a quoted one, an alias, a repeated
    // key, a key that is itself a sequence, and two documents, of which YAML::Load returns the
    // first. 99999999999 does not fit a 32-bit int, so both int conversions must come back empty.
    const char* texts[] = {
        "",
        "# only a comment\n",
        "just a scalar",
        "objects:\n  - name: A\n    position: [1, -2.5, 3e2]\n    active: yes\n"
        "    components:\n      - Light: {range: .inf, color: [1, 0.5, 0]}\n",
        "a: ~\nb: null\nc:\nd: \"null\"\ne: ''\n",
        "base: &b {x: 1, y: [2, 3]}\ncopy: *b\nname: &n hello\nagain: *n\n",
        "twice: 1\nother: 2\ntwice: 3\n",
        "? [a, b]\n: complex key\nplain: value\n",
        "text: |\n  two\n  lines\nfolded: >\n  one\n  line\nhex: 0x1F\nbig: 99999999999\n",
        "first: document\n---\nsecond: document\n",
        "- - - deep\n    - [x, {y: z}]\n- 7\n- -0.0\n- on\n- Off\n",
    };
    for (const char* text : texts) {
        expectSame(loadYaml(text, "test.yaml"), YAML::Load(text), std::string("text: ") + text);
    }
}

TEST(YamlTrees, AMissingKeyAnswersAsYamlCppsDoes) {
    const YamlNode root = loadYaml("a: {b: 1}\ns: text\n", "test.yaml");
    const YamlNode absent = root["absent"];
    EXPECT_FALSE(absent.IsDefined());
    EXPECT_THROW(absent.Mark(), YAML::InvalidNode);
    EXPECT_THROW(absent.IsNull(), YAML::InvalidNode);
    EXPECT_THROW(absent["further"], YAML::InvalidNode);
    // An absent node can still be iterated, over nothing, so a loop on a missing list needs no
    // check first.
    EXPECT_TRUE(absent.begin() == absent.end());
    EXPECT_THROW(root["s"]["key"], YAML::BadSubscript);
    EXPECT_EQ(root["a"]["b"].as<int>(), 1);
}

// A tree stored and read back is the same; a stored tree cut short anywhere reads as
// nothing rather than as part of a tree.
TEST(YamlTrees, StoredTreesReadBackWholeOrNotAtAll) {
    const std::string text = "base: &b {x: 1, y: [2, 3]}\ncopy: *b\nlist: [a, ~, 'c']\n";
    // expectSame compares marks too, so the stored bytes have to keep each node's line and column.
    const std::vector<unsigned char> stored = serialise(loadYaml(text, "test.yaml"));
    const std::optional<YamlNode> back = deserialise(stored);
    ASSERT_TRUE(back);
    expectSame(*back, YAML::Load(text), "read back");
    for (std::size_t length = 0; length < stored.size(); ++length) {
        EXPECT_FALSE(deserialise(std::span(stored).first(length))) << length;
    }
}

// Parsed files kept in a cache folder of the test's own.
class YamlCache : public ::testing::Test {
  protected:
    std::vector<std::filesystem::path> files() const { return cache.files(); }
    static std::string contents(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    const testing::CacheFolder cache{"velmora-yaml-cache"};
};

TEST_F(YamlCache, AChangedTextIsParsedAnewAndADamagedFileIsReplaced) {
    const std::string text = "objects:\n  - name: A\n    position: [1, 2, 3]\n";
    expectSame(loadCachedYaml(text, "a.yaml"), YAML::Load(text), "first read");
    ASSERT_EQ(files().size(), 1u);
    const std::filesystem::path file = files().front();
    const std::string stored = contents(file);
    expectSame(loadCachedYaml(text, "a.yaml"), YAML::Load(text), "read from the cache");

    const std::string changed = "objects:\n  - name: B\n";
    expectSame(loadCachedYaml(changed, "a.yaml"), YAML::Load(changed), "changed");
    // The name is the same but the text is not, so a second file joins the first instead of
    // overwriting it.
    EXPECT_EQ(files().size(), 2u);

    {
        // Opening for both reading and writing keeps the file from being truncated; the end of the
        // block closes it, which flushes the two bytes before the next load.
        std::fstream damage(file, std::ios::in | std::ios::out | std::ios::binary);
        damage.seekp(std::streamoff(stored.size() / 2));
        damage.put('\x5a').put('\xa5');
    }
    expectSame(loadCachedYaml(text, "a.yaml"), YAML::Load(text), "after damage");
    // The same path holds the same bytes again, so the rebuilt file took the damaged one's place
    // and storing a text gives a repeatable result.
    EXPECT_EQ(contents(file), stored);
    std::filesystem::resize_file(file, 20);
    expectSame(loadCachedYaml(text, "a.yaml"), YAML::Load(text), "cut short");
    EXPECT_EQ(contents(file), stored);
}

TEST_F(YamlCache, ABadTextIsRefusedEveryTimeAndNeverKept) {
    // The second round shows that the first refusal left nothing behind that a later load would
    // accept.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(loadCachedYaml("a: [unclosed\n", "bad.yaml"), YamlError);
    }
    EXPECT_TRUE(files().empty());
}

}  // namespace
}  // namespace velmora
