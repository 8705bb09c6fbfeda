/*
 * Checks BoardDictionary in its two modes: built with a function that tells an element's cell, or
 * without one, when the caller names the cell. Each mode refuses the other's way of adding with
 * its own message, and both refuse a second element on an occupied cell.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/shell/BoardDictionary.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using Engyn::Vector2Int;

struct Piece {
  Vector2Int cell;
  std::string name;
};

// Returns the message of what f throws, so a call that throws nothing fails the comparison with
// the expected message.
template <class F>
std::string ErrorOf(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST(BoardDictionaryTest, WithAKeyFunctionElementsGoToTheirCell) {
  BoardDictionary<Piece> board([](const Piece& p) { return p.cell; });
  board.Add(Piece{{2, 3}, "a"});
  board.Add(Piece{{-1, 4}, "b"});
  Piece found;
  ASSERT_TRUE(board.TryGetValue({2, 3}, found));
  EXPECT_EQ(found.name, "a");
  // Found although no piece is named "other": the lookup goes by the cell the key function gives.
  EXPECT_TRUE(board.Contains(Piece{{-1, 4}, "other"}));
  EXPECT_FALSE(board.ContainsPosition({3, 2}));
  EXPECT_THROW(board.Add(Piece{{2, 3}, "c"}), Engyn::ArgumentError) << "one element per cell";
  // The refused add must leave the first piece in place.
  ASSERT_TRUE(board.TryGetValue({2, 3}, found));
  EXPECT_EQ(found.name, "a");
  EXPECT_EQ(
      ErrorOf([&] {
        board.Add({0, 0}, Piece{});
      }),
      "Error: Trying to add element to BoardDictionary overriding its own function to know its position");

  EXPECT_TRUE(board.Remove({2, 3}));
  EXPECT_FALSE(board.Remove({2, 3}));
  EXPECT_FALSE(board.TryGetValue({2, 3}, found));
  // A freed cell can be taken again; with the piece at (-1, 4) that makes two.
  board.Add(Piece{{2, 3}, "again"});
  EXPECT_EQ(board.Count(), 2);
}

TEST(BoardDictionaryTest, WithoutAKeyFunctionElementsGoByCell) {
  BoardDictionary<int> board;
  board.Add({0, 0}, 1);
  board.Add({11, 11}, 2);
  board.Add({0, -7}, 3);
  EXPECT_THROW(board.Add({11, 11}, 9), Engyn::ArgumentError);
  EXPECT_EQ(ErrorOf([&] { board.Add(5); }),
            "Error: Trying to add element to BoardDictionary without proper function to know its position");
  EXPECT_EQ(
      ErrorOf([&] { board.Contains(1); }),
      "Error: Trying to find an element to BoardDictionary without proper function to know its position");

  std::vector<std::pair<int, int>> cells;
  auto it = board.GetPositionEnumerator();
  while (it.MoveNext()) cells.emplace_back(it.Current().x, it.Current().y);
  // Sorted so that the test does not depend on the enumeration order.
  std::sort(cells.begin(), cells.end());
  EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{0, -7}, {0, 0}, {11, 11}}));
}

}  // namespace
