/*
 * Checks Bitset as a cursor over at most 64 flags: how wide its written form is, which calls it
 * refuses, and what diffs, Reset and Clear do to the cursor and the count. The written bytes do
 * not hold the number of flags, so the reading side has to be told the same number that was set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "framework/io/Bitset.hpp"
#include "framework/io/MemoryStream.hpp"
#include "framework/io/SystemBinaryReader.hpp"
#include "framework/io/SystemBinaryWriter.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace Lanternfold::IO;
using Bytes = std::vector<uint8_t>;

Bytes WriteFlags(const std::vector<bool>& flags) {
  Bitset set;
  for (bool f : flags) set.Set(f);
  auto stream = std::make_shared<MemoryStream>();
  SystemBinaryWriter writer(stream);
  // The cursor stands behind the last flag here, and writing still covers the flags from the first
  // one on.
  set.Write(writer);
  return stream->ToArray();
}

template <class F>
void ExpectInvalid(F&& f, const char* message) {
  try {
    f();
    // Records the failure and lets the test run on. An exception of another type is not caught
    // here and fails the test.
    ADD_FAILURE() << "expected: " << message;
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), message);
  }
}

TEST(Bitset, WidthOfTheWrittenFlags) {
  struct Case {
    std::vector<bool> flags;
    Bytes bytes;
  };
  std::vector<bool> nineLastSet(9, false);
  nineLastSet.back() = true;
  std::vector<bool> seventeen(17, false);
  seventeen[16] = true;
  std::vector<bool> thirtyThree(33, true);
  // Flag i is bit i from the low end, and the width goes in steps of 0, 1, 2, 4 and 8 bytes.
  // {true, false, true} is 1 + 4 = 0x05, the ninth flag opens a second byte, 17 flags take four
  // bytes and 33 take eight.
  const std::vector<Case> cases = {
      {{}, {}},
      {{true, false, true}, {0x05}},
      {nineLastSet, {0x00, 0x01}},
      {seventeen, {0x00, 0x00, 0x01, 0x00}},
      {thirtyThree, {0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags.size());
    Bytes bytes = WriteFlags(c.flags);
    EXPECT_EQ(bytes, c.bytes);
    // And back: the same flags in the same order, then no more.
    Bitset read;
    SystemBinaryReader reader(std::make_shared<MemoryStream>(bytes));
    read.Read(reader, static_cast<int>(c.flags.size()));
    EXPECT_TRUE(reader.Finished());
    for (bool f : c.flags) EXPECT_EQ(read.Get(), f);
    ExpectInvalid([&] { read.Get(); }, "Cannot read over the size.");
  }
}

TEST(Bitset, LimitsAreCheckedBeforeAnythingChanges) {
  Bitset full;
  for (int i = 0; i < 64; ++i) full.Set(i % 2 == 0);
  ExpectInvalid([&] { full.Set(true); }, "Max size reached.");
  EXPECT_EQ(full.Count(), 64);
  full.Reset();  // the limit holds wherever the cursor stands
  ExpectInvalid([&] { full.Set(true); }, "Max size reached.");

  Bitset three;
  for (int i = 0; i < 3; ++i) three.Set(true);
  auto stream = std::make_shared<MemoryStream>();
  SystemBinaryWriter writer(stream);
  ExpectInvalid([&] { three.Write(writer, 5); }, "Cannot read more than the size.");
  // Writing zero flags is allowed and adds no bytes, so the length below also shows that the
  // refused call wrote none.
  three.Write(writer, 0);
  EXPECT_EQ(stream->Length(), 0);

  SystemBinaryReader reader(std::make_shared<MemoryStream>(Bytes(16)));
  ExpectInvalid([&] { Bitset().Read(reader, 65); }, "Cannot read more than the max size.");
  // The count of 65 is refused before the reader is touched.
  EXPECT_EQ(reader.Remaining(), 16);
}

TEST(Bitset, DiffsAndCursor) {
  Bitset set;
  set.SetDiff(1.0f, 1.0f);
  set.SetDiff(1.0f, 1.00001f);
  set.SetDiff(1.0f, 1.00001f, 0.001f);
  // A difference with NaN is recorded as false, the same as no change.
  set.SetDiff(std::nanf(""), 1.0f);
  set.SetDiff(3, 4);
  set.SetDiff("a", "a");
  set.Reset();
  std::vector<bool> got;
  while (!set.Finished()) got.push_back(set.Get());
  EXPECT_EQ(got, (std::vector<bool>{false, true, false, false, true, false}));

  // The tolerance given here applies to SetDiff calls that pass none.
  Bitset tolerant(0.001f);
  tolerant.SetDiff(1.0f, 1.00001f);
  tolerant.Reset();
  EXPECT_FALSE(tolerant.Get());

  // After Reset, Set overwrites in place; Clear forgets the count.
  set.Reset();
  // The cursor is back on the first of six flags, so this turns its false into true and the count
  // stays 6.
  set.Set(true);
  EXPECT_EQ(set.Count(), 6);
  set.Reset();
  EXPECT_TRUE(set.Get());
  set.Clear();
  EXPECT_EQ(set.Count(), 0);
  // Without a set the answer is true.
  EXPECT_TRUE(Bitset::NullOrGet(nullptr));
}

}  // namespace
