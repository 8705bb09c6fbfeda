/*
 * Checks the circular buffers, the quad tree's rectangle and size types, and sorted insertion and
 * resizing of lists, all on plain values with no engine running. Expected results are worked out
 * by hand, with attention to edges such as truncation, overflow, touching rectangles and empty
 * lists. ExpectThrowText compares exact error messages, while Tagged and Tags make equal keys
 * distinguishable so that the place of an inserted duplicate can be seen.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "framework/utils/FloatCircularBuffer.hpp"
#include "framework/utils/IntCircularBuffer.hpp"
#include "framework/utils/ListExtensions.hpp"
#include "framework/utils/QuadTreeRect.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace Lanternfold::Utils;

// Accepts any standard exception whose message matches exactly. It does not check the exception's
// type, which is why some calls are repeated with EXPECT_THROW.
template <class F>
void ExpectThrowText(F f, const char* text) {
  try {
    f();
    ADD_FAILURE() << "no exception, expected " << text;
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), text);
  }
}

TEST(CircularBuffer, OverwritesTheOldestAndAveragesTheNewest) {
  IntCircularBuffer ints(3);
  for (int v : {1, 2, 3, 4}) ints.Add(v);
  EXPECT_EQ(ints.Count(), 3);
  EXPECT_EQ(ints.GetItemAt(0), 4);  // slot 0 was overwritten
  // An index past the end wraps round: 3 modulo the capacity of 3 is slot 0. A negative index
  // throws instead.
  EXPECT_EQ(ints.GetItemAt(3), 4);
  EXPECT_EQ(ints.GetItemAt(1), 2);
  EXPECT_EQ(ints.GetAverage(), 3);   // (4 + 3 + 2) / 3
  EXPECT_EQ(ints.GetAverage(2), 3);  // (4 + 3) / 2 truncated
  EXPECT_FLOAT_EQ(ints.GetMagnitude(1), 4);
  // Asking for 10 samples uses the 3 that are held, so the result is 9 / 3 and not 9 / 10.
  EXPECT_FLOAT_EQ(ints.GetAverageMagnitude(10), 3);
  EXPECT_THROW(ints.GetItemAt(-1), Engyn::IndexOutOfRangeError);

  IntCircularBuffer pair(4), negative(4);
  FloatCircularBuffer floats(4);
  for (int v : {1, 2}) {
    pair.Add(v);
    floats.Add(static_cast<float>(v));
    negative.Add(-v);
  }
  EXPECT_EQ(pair.GetAverage(), 1);  // 3 / 2 truncated
  EXPECT_FLOAT_EQ(floats.GetAverage(10), 1.5f);
  EXPECT_FLOAT_EQ(negative.GetMagnitude(), 3);
  EXPECT_EQ(negative.GetAverage(), -1);  // toward zero

  IntCircularBuffer wrap(2);
  wrap.Add(INT_MAX);
  wrap.Add(1);
  // 2147483647 + 1 becomes -2147483648, and half of that is -1073741824.
  EXPECT_EQ(wrap.GetAverage(), INT_MIN / 2);  // the 32-bit sum wraps
}

TEST(CircularBuffer, ResetForgetsSamplesButKeepsSlots) {
  FloatCircularBuffer b(2);
  b.Add(5);
  b.Add(-7);
  b.Reset();
  EXPECT_EQ(b.Count(), 0);
  // With no samples the averages are 0, not a division by zero.
  EXPECT_EQ(b.GetAverage(), 0);
  EXPECT_EQ(b.GetMagnitude(), 0);
  EXPECT_EQ(b.GetAverageMagnitude(), 0);
  // Reset clears the count but not the storage, so the old value can still be read by its slot.
  EXPECT_EQ(b.GetItemAt(1), -7);
  EXPECT_EQ(b.GetAverage(0), 0);
  EXPECT_THROW(FloatCircularBuffer(0), Engyn::OutOfRangeError);
}

TEST(QuadTree, RectanglesAndSizes) {
  QuadTreeRect r(0, 0, 10, 10);
  // Contains includes the right and bottom edges, while IntersectsWith needs a real overlap: a
  // rectangle starting at x = 10 only touches this one.
  EXPECT_TRUE(r.Contains(10, 10));
  EXPECT_TRUE(r.Contains(QuadTreePoint(0, 5)));
  EXPECT_FALSE(r.Contains(10.5, 5));
  EXPECT_TRUE(r.Contains(QuadTreeRect(0, 0, 10, 10)));
  // Starts inside but reaches x = 5 + 6 = 11, beyond the right edge at 10.
  EXPECT_FALSE(r.Contains(QuadTreeRect(5, 5, 6, 1)));
  EXPECT_FALSE(r.IntersectsWith(QuadTreeRect(10, 0, 5, 5)));  // touching only
  EXPECT_TRUE(r.IntersectsWith(QuadTreeRect(9, 9, 5, 5)));
  EXPECT_EQ(r.BottomRight(), QuadTreePoint(10, 10));
  QuadTreeRect fromParts(QuadTreePoint(1, 2), QuadTreeSize(3, 4));
  EXPECT_EQ(fromParts.Right(), 4);
  EXPECT_EQ(fromParts.Bottom(), 6);
  EXPECT_TRUE(QuadTreeRect::Empty().IsEmpty());
  EXPECT_TRUE(QuadTreeSize::Empty().IsEmpty());
  EXPECT_FALSE(r.IsEmpty());

  ExpectThrowText([] { QuadTreeRect(0, 0, -1, 1); }, "width and height must be non-negative.");
  ExpectThrowText([&] { r.SetHeight(-1); }, "height must be non-negative.");
  ExpectThrowText([&] { r.SetWidth(-1); }, "width must be non-negative.");
  // Empty refuses even a valid value, with a different exception type from the one for negative
  // sizes, as the last two checks show.
  ExpectThrowText([] { QuadTreeRect::Empty().SetX(1); }, "Cannot modify this property on the Empty Rect.");
  ExpectThrowText([] { QuadTreeSize(-1, 0); }, "Width and Height must be non-negative.");
  ExpectThrowText([] { QuadTreeSize::Empty().SetWidth(1); },
                  "Cannot modify this property on the Empty Size.");
  ExpectThrowText([] { QuadTreeSize(1, 1).SetHeight(-2); }, "height must be non-negative.");
  EXPECT_THROW(QuadTreeRect(0, 0, -1, 1), Engyn::ArgumentError);
  EXPECT_THROW(QuadTreeRect::Empty().SetY(1), Engyn::InvalidOperationError);
}

// Equal keys with a tag that tells the copies apart.
struct Tagged {
  int key;
  char tag;
  // Compares the key alone, so 5a and 5n rank as equal and the tag cannot influence where an item
  // is placed.
  bool operator<(const Tagged& o) const { return key < o.key; }
};

std::string Tags(const std::vector<Tagged>& list) {
  std::string s;
  for (const Tagged& t : list) s += std::to_string(t.key) + t.tag;
  return s;
}

TEST(ListExtensions, AddSortedPlacement) {
  std::vector<Tagged> list = {{1, 'a'}, {3, 'a'}, {5, 'a'}, {7, 'a'}};
  ListExtensions::AddSorted(list, Tagged{5, 'n'});
  // Either side of the existing 5 is accepted: among equal keys in the middle of a list the exact
  // place is left open.
  EXPECT_TRUE(Tags(list) == "1a3a5n5a7a" || Tags(list) == "1a3a5a5n7a") << Tags(list);

  struct Case {
    std::vector<Tagged> list;
    Tagged item;
    const char* expected;
  };
  // At the ends the place is fixed: a key equal to the first goes in before it, and one equal to
  // the last goes after it.
  const std::vector<Case> cases = {
      {{{1, 'a'}, {3, 'a'}}, {0, 'n'}, "0n1a3a"},
      {{{1, 'a'}, {3, 'a'}}, {1, 'n'}, "1n1a3a"},
      {{{1, 'a'}, {3, 'a'}}, {9, 'n'}, "1a3a9n"},
      {{{1, 'a'}, {3, 'a'}}, {3, 'n'}, "1a3a3n"},
      {{}, {4, 'n'}, "4n"},
      {{{1, 'a'}, {3, 'a'}, {8, 'a'}}, {4, 'n'}, "1a3a4n8a"},
  };
  // Taken by value because AddSorted changes the list and the table is const.
  for (Case c : cases) {
    ListExtensions::AddSorted(c.list, c.item);
    EXPECT_EQ(Tags(c.list), c.expected);
  }

  std::vector<int> numbers;
  for (int v : {5, 1, 4, 1, 9, 2, 6, 5, 3}) ListExtensions::AddSorted(numbers, v);
  EXPECT_EQ(numbers, (std::vector<int>{1, 1, 2, 3, 4, 5, 5, 6, 9}));
}

TEST(ListExtensions, ResizeFirstAndLast) {
  std::vector<std::string> list = {"a", "b", "c"};
  ListExtensions::Resize(list, 1, std::string("x"));
  EXPECT_EQ(list, (std::vector<std::string>{"a"}));
  ListExtensions::Resize(list, 3, std::string("x"));
  EXPECT_EQ(list, (std::vector<std::string>{"a", "x", "x"}));
  // The size already fits, so the new filler is not used and the existing elements stay.
  ListExtensions::Resize(list, 3, std::string("y"));
  EXPECT_EQ(list, (std::vector<std::string>{"a", "x", "x"}));

  std::vector<int> empty;
  // The second argument comes back only when the list is empty.
  EXPECT_EQ(ListExtensions::First(empty, -1), -1);
  EXPECT_EQ(ListExtensions::Last(empty, -2), -2);
  EXPECT_EQ(ListExtensions::First(std::vector<int>{4, 5}, 0), 4);
  EXPECT_EQ(ListExtensions::Last(std::vector<int>{4, 5}, 0), 5);
}

}  // namespace
