/*
 * Checks how words become 64-bit numbers, how those numbers are stored as an asset, and the set
 * that holds them in memory. A word is read as a number in a base given by its language's
 * alphabet, so the first tests fix the letter codes, the bases and the validity rules that go with
 * them. The asset tests write and read the byte layout against a fixture file, then damage it to
 * see that the reader refuses it with a SerializationError. The last test runs the set beside a
 * std::set on the same values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/level-editor/WordFreq.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"
#include "game/model/AlphabetConstraints.hpp"
#include "game/model/WordValueSet.hpp"
#include "game/model/WordValuesAsset.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

// The map's at() throws std::out_of_range for an unknown id, so a mistyped language fails the test
// instead of adding an empty alphabet.
const AlphabetConstraints& Lang(const char* id) {
  return AlphabetConstraints::Lang().at(id);
}

TEST(WordValues, ComputeLongValueTable) {
  struct Case {
    const char* lang;
    std::string word;
    int64_t value;
  };
  // For each character the sum is multiplied by the base and the character's code is added. Latin
  // codes are the lower-case code point minus 96, so "cab" goes 3, 3 * 28 + 1 = 85, 85 * 28 + 2 =
  // 2382. Characters outside the alphabet still get a value, such as 233 - 96 = 137 for "é", and
  // different words can share one: "ñ" and "|" are both 28 in Spanish.
  const Case cases[] = {
      {"en", "ab", 30},
      {"en", "cab", 2382},
      {"en", "a", 1},
      {"en", "aa", 29},
      {"en", "", 0},
      {"en", "AB", 30},
      {"en", "`", 0},
      {"en", "{", 27},
      {"de", "ä", 30},
      {"de", "ö", 29},
      {"de", "ü", 28},
      {"de", "Ä", 30},
      {"es", "ñ", 28},
      {"es", "Ñ", 28},
      {"es", "|", 28},
      {"es", "é", 137},
      {"pt", "ç", 28},
      {"ru", "а", 1},
      {"ru", "я", 32},
      {"ru", "ё", 34},
      {"ru", "Я", 32},
      {"en", "ä", 132},
      {"en", "1", 49 - 96},
      {"fr", "ab", 30},
      {"it", "ba", 2 * 28 + 1},
      {"de", "ab", 1 * 31 + 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WordFreqExtensions::ComputeLongValue(c.word, Lang(c.lang)), c.value) << c.lang << " " << c.word;
  }
  // Upper and lower case give one value in every language.
  for (const auto& [id, alphabet] : AlphabetConstraints::Lang()) {
    // The word has both ends of the Latin alphabet, and the rule must hold for languages with
    // another offset too.
    EXPECT_EQ(WordFreqExtensions::ComputeLongValue("AbZ", alphabet),
              WordFreqExtensions::ComputeLongValue("abz", alphabet))
        << id;
  }
}

TEST(WordValues, LongWordsWrapInSixtyFourBits) {
  const std::string word = "zzzzzzzzzzzzzzzzzzzz";  // 20 letters: far past 2^63 in base 28
  // The expected value is built in unsigned arithmetic, where wrapping is defined; signed overflow
  // would be undefined behaviour.
  uint64_t expected = 0;
  for (size_t i = 0; i < word.size(); ++i) expected = expected * 28 + 26;
  EXPECT_EQ(WordFreqExtensions::ComputeLongValue(word, Lang("en")), static_cast<int64_t>(expected));
  // A negative code (a digit) enters the sum sign-extended.
  EXPECT_EQ(WordFreqExtensions::ComputeLongValue("a0", Lang("en")), 28 + (48 - 96));
}

TEST(WordValues, AlphabetTableAndLetterRange) {
  // The base is one above the highest code the language uses: 27 for "{" in English gives 28, and
  // 34 for "ё" in Russian gives 35.
  EXPECT_EQ(Lang("en").Base(), 28);
  EXPECT_EQ(Lang("es").Base(), 29);
  EXPECT_EQ(Lang("de").Base(), 31);
  EXPECT_EQ(Lang("ru").Base(), 35);
  EXPECT_EQ(AlphabetConstraints::Lang().count("nl"), 0u);
  EXPECT_THROW((void)AlphabetConstraints::Lang().at("nl"), std::out_of_range);
  // A default alphabet is empty, with zeros and no extra characters, and not some language's
  // table.
  AlphabetConstraints none;
  EXPECT_EQ(none.CharacterOffset, 0);
  EXPECT_EQ(none.Size, 0);
  EXPECT_TRUE(none.OtherChars.empty());
  // The accepted range includes one character on either side of a to z: the codes 0 and 27 pass,
  // while "_" at -1 and "|" at 28 fall outside.
  EXPECT_TRUE(Lang("en").IsLetterValid(U'`'));
  EXPECT_TRUE(Lang("en").IsLetterValid(U'{'));
  EXPECT_FALSE(Lang("en").IsLetterValid(U'|'));
  EXPECT_FALSE(Lang("en").IsLetterValid(U'_'));
  EXPECT_TRUE(Lang("de").IsLetterValid(U'\u00FC'));
  // A code point beyond 16 bits must not be cut down into the letter range.
  EXPECT_FALSE(Lang("en").IsLetterValid(U'\U0001F600'));
}

TEST(WordValues, HasInvalidChar) {
  struct Case {
    const char* lang;
    std::string word;
    bool invalid;
  };
  // One bad character is enough: a hyphen, an invisible soft hyphen, a byte that is not UTF-8, or
  // letters of another script, as Latin "ab" in Russian. The empty word has no bad character and
  // counts as valid.
  const Case cases[] = {
      {"en", "don't", true}, {"ru", "по-русски", true}, {"de", "ab\u00ADc", true}, {"en", "café", true},
      {"fr", "abc", false},  {"en", "ab\xFF", true},    {"en", "ab\uFFFD", true},  {"en", "", false},
      {"de", "äöü", false},  {"es", "niño", false},     {"en", "a1", true},        {"en", "a@b", true},
      {"en", "abº", true},   {"ru", "ёж", false},       {"ru", "ab", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WordFreqExtensions::HasInvalidChar(c.word, Lang(c.lang)), c.invalid) << c.lang << " " << c.word;
  }
}

TEST(WordValues, LetterOperations) {
  // Letters are used up as they are matched: "tee" needs two e's and "tea" has one. "eat" uses the
  // same letters once each, and "teas" needs a letter too many.
  EXPECT_FALSE(WordFreqExtensions::CanBeGeneratedBy(WordFreq("tee", 1), WordFreq("tea", 1)));
  EXPECT_TRUE(WordFreqExtensions::CanBeGeneratedBy(WordFreq("eat", 1), WordFreq("tea", 1)));
  EXPECT_FALSE(WordFreqExtensions::CanBeGeneratedBy(WordFreq("teas", 1), WordFreq("tea", 1)));
  // Length counts characters, not bytes: "ёж" is two letters in four bytes.
  EXPECT_TRUE(WordFreqExtensions::CanBeGeneratedBy(WordFreq("жё", 1), WordFreq("ёжа", 1)));
  EXPECT_EQ(WordFreqExtensions::OrderLetters("banana"), "aaabnn");
  // The order is by code point, not by the Russian alphabet: "ё" (U+0451) sorts after "ж"
  // (U+0436).
  EXPECT_EQ(WordFreqExtensions::OrderLetters("жаё"), "ажё");
  EXPECT_EQ(WordFreqExtensions::OrderLetters(""), "");
  // Counts are kept per character, so the two-byte "ä" is one key with count 2.
  auto counts = WordFreqExtensions::GetCharCount("äbä");
  EXPECT_EQ(counts.size(), 2u);
  EXPECT_EQ(counts[U'\u00E4'], 2);
  EXPECT_EQ(counts[U'b'], 1);
}

// Opened as binary so that no byte is translated. A missing file gives an empty vector, which the
// size check in the first asset test catches.
std::vector<uint8_t> Fixture() {
  std::ifstream in(MG_TEST_DATA_DIR "/wordvalues_30_2382.bytes", std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST(WordValuesAsset, FixtureBothWays) {
  auto bytes = Fixture();
  // The size follows from the capacity, not the number of values: 205 fixed bytes and 4 slots of 8
  // bytes make 237.
  ASSERT_EQ(bytes.size(), 237u);
  EXPECT_EQ(WordValuesAsset::Read(bytes), (std::vector<int64_t>{30, 2382}));
  const int64_t values[] = {30, 2382};
  // Writing with the fixture's capacity must give the same file byte for byte, unused slots
  // included.
  EXPECT_EQ(WordValuesAsset::Write(values, 4), bytes);
  auto set = WordValuesAsset::ReadSet(bytes);
  EXPECT_EQ(set.size(), 2u);
  EXPECT_TRUE(set.count(2382));
}

TEST(WordValuesAsset, RoundTripsAndCapacity) {
  std::vector<int64_t> values{INT64_MIN, -1, 0, 1, INT64_MAX};
  auto bytes = WordValuesAsset::Write(values);
  // With no capacity given there are no spare slots: 237 - 32 = 205 fixed bytes and 5 * 8 = 40 for
  // the values.
  EXPECT_EQ(bytes.size(), 237u - 32 + 5 * 8);
  EXPECT_EQ(WordValuesAsset::Read(bytes), values);
  // The 95 spare slots must not come back as values.
  EXPECT_EQ(WordValuesAsset::Read(WordValuesAsset::Write(values, 100)), values);
  EXPECT_TRUE(WordValuesAsset::Read(WordValuesAsset::Write({})).empty());
  // Five values do not fit a capacity of 4. The writer throws instead of dropping one.
  EXPECT_THROW(WordValuesAsset::Write(values, 4), Engyn::ArgumentError);
}

TEST(WordValuesAsset, EveryTruncationIsMalformed) {
  auto bytes = Fixture();
  // Cuts the file at each length from 0 to one byte short, so no prefix may pass as a smaller
  // asset.
  for (size_t n = 0; n < bytes.size(); ++n) {
    EXPECT_THROW(WordValuesAsset::Read(std::span(bytes.data(), n)), Engyn::SerializationError) << n;
  }
  // One byte after the end record is refused as well: the reader has to use up the input exactly.
  bytes.push_back(0);
  EXPECT_THROW(WordValuesAsset::Read(bytes), Engyn::SerializationError);
}

TEST(WordValuesAsset, LayoutFaultsAreMalformed) {
  const auto good = Fixture();
  // Each case overwrites a few bytes at a fixed offset. Size and capacity are checked against each
  // other, so a size of 5 fails against the fixture's capacity of 4.
  struct Case {
    const char* what;
    size_t offset;
    std::vector<uint8_t> bytes;
  };
  // Offsets: header 0..16, class record from 17 (name length at 22), references at 181,
  // size at 186, array record at 194 (id 195, capacity 199, type 203).
  const Case cases[] = {
      {"header record", 0, {0x01}},
      {"version", 13, {2}},
      {"class record", 17, {0x05}},
      {"name length past the end", 22, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
      {"another element type", 22 + 1 + 33, {'3'}},
      {"items reference", 181, {0x0A}},
      {"size above capacity", 186, {5, 0, 0, 0}},
      {"negative size", 186, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"array of another id", 195, {3}},
      {"capacity past the bytes", 199, {0xFF, 0xFF, 0xFF, 0x7F}},
      {"negative capacity", 199, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"array of int32", 203, {0x08}},
      {"end record", 236, {0x0C}},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case keeps the damage from adding up, and the length stays the same,
    // so a rejection is due to the changed field.
    auto bytes = good;
    std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c.offset));
    EXPECT_THROW(WordValuesAsset::Read(bytes), Engyn::SerializationError) << c.what;
  }
  // Another assembly text of the same type still reads.
  std::vector<int64_t> values{7};
  auto bytes = WordValuesAsset::Write(values);
  // Skips the one length byte at 22 and changes the name's character 60, well past the element
  // type at 33 that the cases above show to be checked.
  bytes[22 + 1 + 60] = 'X';
  EXPECT_EQ(WordValuesAsset::Read(bytes), values);
}

TEST(WordValuesAsset, RandomCorruptionsAreRejectedOrReadWithinBounds) {
  // Eight values in twelve slots leave room for a damaged size that is still within the capacity
  // and may be read without an error.
  const std::vector<int64_t> values{30, 2382, 5, 6, 7, 8, 9, 10};
  const auto good = WordValuesAsset::Write(values, 12);
  // The fixed seed gives the same damage on each run, so a failure can be repeated.
  std::mt19937 random(1234);
  for (int round = 0; round < 4000; ++round) {
    auto bytes = good;
    int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
    // About one round in four also cuts the data to a random shorter length, which can be zero.
    if (random() % 4 == 0) bytes.resize(random() % bytes.size());
    try {
      auto read = WordValuesAsset::Read(bytes);
      // Damaged data may still be read, but never as more values than its bytes could hold.
      // Another kind of exception is not caught here and fails the test.
      EXPECT_LE(read.size() * 8, bytes.size());
    } catch (const Engyn::SerializationError&) {
    }
  }
}

// The set against a plain ordered set over values that collide in its table, the slot marker's
// value among them, through several growths.
TEST(WordValueSet, HoldsWhatAnOrderedSetHoldsThroughItsGrowths) {
  // Seeded for repeatable runs. The absent values further down continue the same sequence, so they
  // are new draws.
  std::mt19937_64 random(77);
  WordValueSet set;
  std::set<int64_t> expected;
  std::vector<int64_t> values{INT64_MIN, INT64_MAX, 0, -1, 1};
  // Multiples of a large power of two share their low bits.
  for (int64_t i = 0; i < 300; ++i) values.push_back(i << 40);
  for (int i = 0; i < 5000; ++i) values.push_back(static_cast<int64_t>(random()));
  for (size_t i = 0; i < values.size(); ++i) {
    const int64_t v = values[i];
    // insert tells whether the value was new, and the ordered set gives the expected answer even
    // if a random value comes twice.
    EXPECT_EQ(set.insert(v), expected.insert(v).second) << v;
    // Every third value is inserted again at once, and the size check below shows that these
    // repeats were not counted.
    if (i % 3 == 0) {
      EXPECT_FALSE(set.insert(v)) << "a second insert of " << v;
    }
  }
  EXPECT_EQ(set.size(), expected.size());
  for (int64_t v : values) EXPECT_TRUE(set.contains(v)) << v;
  int absent = 0;
  for (int i = 0; i < 5000; ++i) {
    const int64_t v = static_cast<int64_t>(random());
    // A draw that happens to be a member is skipped. The count of absent values then makes sure
    // that the loop did test something.
    if (expected.count(v)) continue;
    ++absent;
    EXPECT_EQ(set.count(v), 0u) << v;
  }
  EXPECT_GT(absent, 0);
  // A multiset keeps repeats, so a member visited twice makes the two ranges differ; a plain set
  // would hide it. It also sorts the visits, as ForEach need not follow any order.
  std::multiset<int64_t> visited;
  set.ForEach([&](int64_t v) { visited.insert(v); });
  EXPECT_TRUE(std::equal(visited.begin(), visited.end(), expected.begin(), expected.end()))
      << "each member visited once";
  // An empty set must not claim INT64_MIN, which could go wrong if an unused slot were taken for a
  // member.
  EXPECT_FALSE(WordValueSet{}.contains(INT64_MIN));
  EXPECT_FALSE(WordValueSet{}.contains(5));
  // Equal whatever the order they came in and the room reserved.
  WordValueSet reversed;
  // Far more room than the members need, so this table differs from the grown one while its
  // members are the same.
  reversed.reserve(100000);
  for (auto it = values.rbegin(); it != values.rend(); ++it) reversed.insert(*it);
  EXPECT_TRUE(reversed == set);
  reversed.insert(12345678901);
  EXPECT_FALSE(reversed == set);
  // Both sets have two members, so comparing the sizes alone would wrongly call them equal.
  EXPECT_FALSE((WordValueSet{1, 2}) == (WordValueSet{1, INT64_MIN}));
}

}  // namespace
