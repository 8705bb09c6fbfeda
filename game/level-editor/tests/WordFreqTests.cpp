/*
 * Checks that the WordFreq constructors count characters and, when given an alphabet, compute the
 * word's number.
 */
#include <gtest/gtest.h>

#include "game/level-editor/WordFreq.hpp"
#include "game/model/AlphabetConstraints.hpp"

namespace {

TEST(WordFreq, ConstructorsFillCountsAndValue) {
  WordFreq plain("Tea", 0.5f);
  EXPECT_EQ(plain.Text, "Tea");
  EXPECT_FLOAT_EQ(plain.Frequency, 0.5f);
  EXPECT_EQ(plain.LongValue, 0);
  EXPECT_EQ(plain.CharCount.size(), 3u);
  EXPECT_EQ(plain.CharCount.at(U'T'), 1);

  WordFreq valued("CAB", 2.0f, AlphabetConstraints::Lang().at("en"));
  EXPECT_EQ(valued.Text, "CAB");  // the case is kept; only the value lower-cases
  // With a=1, b=2, c=3 in base 28: (3 * 28 + 1) * 28 + 2 = 2382.
  EXPECT_EQ(valued.LongValue, 2382);

  WordFreq russian("ёлка", 1.0f, AlphabetConstraints::Lang().at("ru"));
  // Four code points, although the word takes eight bytes in UTF-8.
  EXPECT_EQ(russian.CharCount.size(), 4u);
  EXPECT_EQ(russian.CharCount.at(U'\u0451'), 1);
  EXPECT_EQ(russian.LongValue, ((34 * 35 + 12) * 35 + 11) * 35 + 1);
}

}  // namespace
