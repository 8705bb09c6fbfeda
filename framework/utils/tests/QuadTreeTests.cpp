/*
 * Drives QuadTree through insertion, moves, removal, queries, drawing and threads, and checks the
 * shape of the tree after each step. A tree is built from a smallest leaf size, the number of
 * objects a leaf may hold before it splits, and an optional flag for results in insertion order.
 * Box is the object stored: the tree subscribes to its BoundsChanged event, so MoveTo stores the
 * new rectangle and then raises the event that makes the tree place the box again. The y axis
 * grows toward the south, so NW is the child with the smallest x and y. SlotOf and ExpectRect turn
 * a placement into values the tests can compare.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/utils/QuadTree.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Vector3.hpp"

namespace QuadTreeTests {

using namespace Lanternfold::Utils;

// A rectangle that can move; moving raises BoundsChanged outside its own lock.
class Box final : public IQuadObject {
 public:
  Box(double x, double y, double w, double h) : _bounds(x, y, w, h) {}
  QuadTreeRect Bounds() const override {
    std::lock_guard lock(_mutex);
    // Copied before the jump is applied, so the read that triggers the jump still returns the old
    // rectangle.
    QuadTreeRect now = _bounds;
    if (_jumpArmed) {
      _bounds = _jump;
      _jumpArmed = false;
    }
    return now;
  }
  // Reports its bounds once more, then stands at (x, y) without a notice yet: what a move on
  // another thread looks like to the tree between two of its reads.
  void JumpAfterNextRead(double x, double y) {
    std::lock_guard lock(_mutex);
    _jump = QuadTreeRect(x, y, _bounds.Width(), _bounds.Height());
    _jumpArmed = true;
  }
  SynchronizedEvent<IQuadObject*>& BoundsChanged() override { return _changed; }
  void MoveTo(double x, double y) {
    {
      std::lock_guard lock(_mutex);
      _bounds = QuadTreeRect(x, y, _bounds.Width(), _bounds.Height());
    }
    // A handler that reads Bounds() on this thread locks _mutex again, and a std::mutex must not
    // be locked twice by one thread. The inner block therefore ends before the event is raised.
    _changed.Raise(this);
  }
  size_t Subscribers() const { return _changed.Count(); }

 private:
  mutable std::mutex _mutex;
  // Mutable because the const Bounds() applies an armed jump.
  mutable QuadTreeRect _bounds;
  QuadTreeRect _jump;
  mutable bool _jumpArmed = false;
  SynchronizedEvent<IQuadObject*> _changed;
};

using Tree = QuadTree<Box>;
using BoxPtr = std::shared_ptr<Box>;

BoxPtr MakeBox(double x, double y, double w, double h) {
  return std::make_shared<Box>(x, y, w, h);
}

struct RectCase {
  double x, y, w, h;
};
void ExpectRect(const QuadTreeRect& r, RectCase e, const std::string& what) {
  EXPECT_DOUBLE_EQ(r.X(), e.x) << what;
  EXPECT_DOUBLE_EQ(r.Y(), e.y) << what;
  EXPECT_DOUBLE_EQ(r.Width(), e.w) << what;
  EXPECT_DOUBLE_EQ(r.Height(), e.h) << what;
}

// Which slot of its parent holds the node of `box`, "root" for the root itself.
std::string SlotOf(const Tree& tree, const BoxPtr& box) {
  for (const auto& node : tree.GetAllNodes()) {
    for (const auto& o : node->Objects()) {
      // Compares pointers, so two boxes with equal bounds stay apart.
      if (o != box) continue;
      auto parent = node->Parent();
      if (!parent) return "root";
      // In the order of the Direction values 0 to 3, which index the slots of the parent.
      const char* names[] = {"NW", "NE", "SW", "SE"};
      for (int i = 0; i < 4; ++i)
        if ((*parent)[static_cast<Direction>(i)] == node) return names[i];
    }
  }
  return "absent";
}

// Compares the whole message, not only the exception type. What is not a std::exception passes
// through and fails the test.
template <class F>
void ExpectThrowText(F f, const char* text) {
  try {
    f();
    ADD_FAILURE() << "no exception, expected " << text;
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), text);
  }
}

TEST(QuadTree, RootFitsTheFirstObjectAndGrowsTowardOthers) {
  Tree tree(QuadTreeSize(1, 1), 2);
  EXPECT_EQ(tree.Root(), nullptr);
  EXPECT_EQ(tree.GetNodeCount(), 0);
  EXPECT_TRUE(tree.Query(QuadTreeRect(-1e9, -1e9, 2e9, 2e9)).empty());
  auto first = MakeBox(10, 10, 3, 2);
  tree.Insert(first);
  // The first root is a square on the object's longer side, starting at its corner: 3 by 2 gives 3
  // by 3.
  ExpectRect(tree.Root()->Bounds(), {10, 10, 3, 3}, "root of the first object");
  EXPECT_FALSE(tree.Root()->HasChildNodes());

  auto oldRoot = tree.Root();
  tree.Insert(MakeBox(9, 9, 0.5, 0.5));  // north-west of the root
  // One doubling toward the new box: the side goes from 3 to 6 and the corner from 10 to 10 - 3 =
  // 7. The old root keeps its bounds and becomes the south-east child.
  ExpectRect(tree.Root()->Bounds(), {7, 7, 6, 6}, "doubled toward the north-west");
  EXPECT_EQ((*tree.Root())[Direction::SE], oldRoot);
  EXPECT_EQ(oldRoot->Parent(), tree.Root());
  EXPECT_EQ(tree.GetObjectCount(), 2);
  EXPECT_EQ(tree.GetNodeCount(), 5);

  struct Case {
    const char* name;
    RectCase toward;
    Direction oldSlot;
  };
  // The old root is (0, 0, 4, 4). The slot in each case is where it ends up, which lies opposite
  // to the growth: a box to the south-east leaves it in NW. In the last case y is equal, so the
  // tree grows to the north and the old root takes the south half.
  const Case cases[] = {
      {"south-east", {5, 5, 1, 1}, Direction::NW},
      {"north-east", {5, -1, 1, 1}, Direction::SW},
      {"south-west", {-1, 5, 1, 1}, Direction::NE},
      {"east on the same y: an equal y gives the south half", {5, 0, 1, 1}, Direction::SW},
  };
  for (const Case& c : cases) {
    Tree t(QuadTreeSize(1, 1), 2);
    t.Insert(MakeBox(0, 0, 4, 4));
    auto before = t.Root();
    t.Insert(MakeBox(c.toward.x, c.toward.y, c.toward.w, c.toward.h));
    EXPECT_EQ((*t.Root())[c.oldSlot], before) << c.name;
    // Each box is within reach of a single doubling, 4 to 8.
    EXPECT_DOUBLE_EQ(t.Root()->Bounds().Width(), 8) << c.name;
  }
}

TEST(QuadTree, LeavesSplitAndObjectsLiveInTheDeepestNodeThatHoldsThem) {
  Tree tree(QuadTreeSize(1, 1), 2);
  auto anchor = MakeBox(0, 0, 8, 8);  // root (0, 0, 8, 8), mid lines at 4
  tree.Insert(anchor);
  auto nw = MakeBox(1, 1, 1, 1);
  tree.Insert(nw);
  EXPECT_FALSE(tree.Root()->HasChildNodes()) << "two fit a leaf";
  // It spans x 3 to 4 and y 5 to 6, and the SW child covers x 0 to 4 and y 4 to 8.
  auto touchesMiddle = MakeBox(3, 5, 1, 1);  // right edge on x = 4: the west child holds it
  tree.Insert(touchesMiddle);
  ASSERT_TRUE(tree.Root()->HasChildNodes()) << "the third splits it";
  EXPECT_EQ(SlotOf(tree, anchor), "root") << "straddles every border";
  EXPECT_EQ(SlotOf(tree, nw), "NW") << "moved down at the split";
  EXPECT_EQ(SlotOf(tree, touchesMiddle), "SW") << "containment is inclusive";
  // It spans x 3.5 to 4.5, so no child holds it whole and it stays in the root.
  auto crossing = MakeBox(3.5, 1, 1, 1);
  tree.Insert(crossing);
  EXPECT_EQ(SlotOf(tree, crossing), "root") << "crosses the middle line";

  // Leaves too small to split keep everything given to them.
  Tree tiny(QuadTreeSize(1, 1), 1);
  std::vector<BoxPtr> boxes;
  for (int i = 0; i < 4; ++i) boxes.push_back(MakeBox(0.1 * i, 0, 0.1, 0.1));
  for (auto& b : boxes) tiny.Insert(b);
  // Four objects in a tree with a limit of 1, and still a single node: the size limit wins over
  // the object limit.
  EXPECT_EQ(tiny.GetAllNodes().size(), 1u);
  EXPECT_EQ(tiny.Root()->Objects().size(), 4u);
}

TEST(QuadTree, QueriesFindOverlapsOnlyInTreeOrInsertionOrder) {
  for (bool sorted : {false, true}) {
    Tree tree(QuadTreeSize(1, 1), 1, sorted);
    auto big = MakeBox(0, 0, 8, 8), se = MakeBox(6, 6, 1, 1), nw = MakeBox(1, 1, 1, 1),
         ne = MakeBox(6, 1, 1, 1);
    // Inserted in an order that differs from the slot order, so the sorted and the unsorted result
    // cannot be confused.
    for (auto& b : {big, se, nw, ne}) tree.Insert(b);
    // nw covers 1 to 2 on both axes and meets the query only at the point (2, 2).
    EXPECT_EQ(tree.Query(QuadTreeRect(2, 2, 1, 1)), std::vector<BoxPtr>{big})
        << "touching nw's corner is not enough";
    EXPECT_TRUE(tree.Query(QuadTreeRect(8, 0, 5, 5)).empty()) << "touching the tree's edge is not enough";
    const QuadTreeRect everything(0, 0, 8, 8);
    if (sorted) {
      EXPECT_EQ(tree.Query(everything), (std::vector<BoxPtr>{big, se, nw, ne}));
      // The NE quadrant is (4, 0, 4, 4) and already holds ne, so with a limit of 1 it splits into
      // children of side 2. The moved box covers x 6.5 to 7.5 and y 3 to 4, which fits the child
      // at (6, 2).
      nw->MoveTo(6.5, 3);  // into the NE quadrant, which splits
      EXPECT_EQ(SlotOf(tree, nw), "SE") << "the south-east corner of the NE quadrant";
      EXPECT_EQ(tree.Query(everything), (std::vector<BoxPtr>{big, se, nw, ne}))
          << "insertion order after the move";
      // Numbers start at 0 and survive a move: big 0, se 1, nw 2.
      EXPECT_EQ(tree.GetSortOrder(nw), 2);
    } else {
      EXPECT_EQ(tree.Query(everything), (std::vector<BoxPtr>{big, nw, ne, se}))
          << "the root's own, then NW, NE, SW, SE";
      // Without the sort flag there are no insertion numbers, and -1 stands for none.
      EXPECT_EQ(tree.GetSortOrder(nw), -1);
    }
  }
}

TEST(QuadTree, RemovalCollapsesUpwardAndMissingObjectsAreReported) {
  Tree tree(QuadTreeSize(1, 1), 2, true);
  auto anchor = MakeBox(0, 0, 16, 16);
  tree.Insert(anchor);
  std::vector<BoxPtr> deep;
  // All four boxes lie inside (0, 0, 2, 2), so each split sends them into the same north-west
  // child and the tree grows deep there. One split gives 5 nodes and a second gives 9, so more
  // than 9 means at least three.
  for (double x : {0.1, 0.6, 1.1, 1.6}) deep.push_back(MakeBox(x, 0.1, 0.3, 0.3));
  for (auto& b : deep) tree.Insert(b);
  ASSERT_GT(tree.GetAllNodes().size(), 9u) << "several levels";
  EXPECT_EQ(tree.GetNodeCount(), 5) << "the root and its four slots, however deep";
  tree.Remove(deep[0]);
  tree.Remove(deep[1]);
  tree.Remove(deep[2]);
  // Only the anchor and deep[3] are left. Two objects fit the limit of one leaf, so no level keeps
  // its children.
  EXPECT_EQ(tree.GetAllNodes().size(), 1u) << "collapsed all the way to the root";
  EXPECT_EQ(tree.Root()->Objects(), (std::vector<BoxPtr>{anchor, deep[3]}));
  ExpectRect(tree.Root()->Bounds(), {0, 0, 16, 16}, "the root keeps its bounds");
  EXPECT_EQ(tree.GetSortOrder(deep[0]), -1);
  EXPECT_EQ(deep[0]->Subscribers(), 0u);
  // The box changed nodes in the splits and in the collapse, and none of that may leave a second
  // subscription behind.
  EXPECT_EQ(deep[3]->Subscribers(), 1u) << "subscribed once after its moves";

  ExpectThrowText([&] { tree.Remove(deep[0]); }, "QuadObject not found in dictionary for removal");
  EXPECT_THROW(tree.Remove(deep[0]), Engyn::KeyNotFoundError);
}

TEST(QuadTree, AllNodesComeDepthFirstInSlotOrder) {
  Tree tree(QuadTreeSize(1, 1), 1);
  tree.Insert(MakeBox(0, 0, 4, 4));
  tree.Insert(MakeBox(0.1, 0.1, 0.5, 0.5));  // splits the root, then its NW child
  tree.Insert(MakeBox(1.1, 0.1, 0.5, 0.5));
  std::vector<std::string> order;
  for (const auto& node : tree.GetAllNodes()) {
    const QuadTreeRect& b = node->Bounds();
    // Names a node by its corner and width, such as "1,0/1". In the expected list the four
    // children of NW come right after NW and before NE.
    order.push_back(std::to_string(static_cast<int>(b.X())) + "," + std::to_string(static_cast<int>(b.Y())) +
                    "/" + std::to_string(static_cast<int>(b.Width())));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"0,0/4", "0,0/2", "0,0/1", "1,0/1", "0,1/1", "1,1/1", "2,0/2",
                                             "0,2/2", "2,2/2"}));
  auto nodes = tree.GetAllNodes();
  // The root is the oldest node here because it never grew. A root made by growth would be newer
  // than the old one below it.
  for (size_t i = 1; i < nodes.size(); ++i) EXPECT_GT(nodes[i]->ID(), nodes[0]->ID()) << "ids count up";
  EXPECT_EQ((*tree.Root())[static_cast<Direction>(7)], nullptr) << "outside the four slots";
}

TEST(QuadTree, DegenerateInputsAreRefusedWithTheTreeUnchanged) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  for (QuadTreeSize bad :
       {QuadTreeSize(0, 1), QuadTreeSize(1, 0), QuadTreeSize(inf, 1), QuadTreeSize(1, nan)})
    EXPECT_THROW(Tree(bad, 2), Engyn::ArgumentError);

  Tree empty(QuadTreeSize(1, 1), 2);
  // With neither width nor height there is no side to build a root square from. Later objects do
  // not have this problem, as the root exists by then.
  EXPECT_THROW(empty.Insert(MakeBox(5, 5, 0, 0)), Engyn::ArgumentError) << "a point cannot be the first root";
  EXPECT_EQ(empty.Root(), nullptr);
  empty.Insert(MakeBox(5, 5, 2, 0));  // a line has a width
  EXPECT_EQ(empty.GetObjectCount(), 1);

  Tree tree(QuadTreeSize(1, 1), 2, true);
  auto inside = MakeBox(0, 0, 2, 2);
  tree.Insert(inside);
  auto nodesBefore = tree.GetAllNodes().size();
  struct Case {
    const char* name;
    BoxPtr box;
  };
  // Root widths go up by doubling from 2, so they are powers of two. The largest finite one is
  // 2^1023, about 9.0e307, and the next is infinite. A root with its west edge at 0 can therefore
  // never reach x = 1.7e308.
  const Case cases[] = {
      {"infinite x", MakeBox(inf, 0, 1, 1)},     {"NaN y", MakeBox(0, nan, 1, 1)},
      {"infinite width", MakeBox(0, 0, inf, 1)}, {"beyond the range of the root", MakeBox(1.7e308, 0, 1, 1)},
      {"already in the tree", inside},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(tree.Insert(c.box), Engyn::ArgumentError) << c.name;
    EXPECT_EQ(tree.GetObjectCount(), 1) << c.name;
    EXPECT_EQ(tree.GetAllNodes().size(), nodesBefore) << c.name;
    ExpectRect(tree.Root()->Bounds(), {0, 0, 2, 2}, c.name);
  }
  ExpectThrowText([&] { tree.Insert(inside); }, "An item with the same key has already been added.");
  EXPECT_EQ(tree.Root()->Objects().size(), 1u) << "listed once";
  // The refused second insertion must neither add a subscription nor take away the one that
  // belongs to the first.
  EXPECT_EQ(inside->Subscribers(), 1u);
  auto next = MakeBox(0, 0, 1, 1);
  tree.Insert(next);
  // inside has number 0. A refused insertion that used up a number would push this one past 1.
  EXPECT_EQ(tree.GetSortOrder(next), 1) << "refused objects took no insertion number";

  // A move to bounds the tree cannot hold is refused before the object leaves its node.
  EXPECT_THROW(inside->MoveTo(nan, 0), Engyn::ArgumentError);
  // The exception travels out of Raise, so the box itself has already stored the NaN while the
  // tree still lists it where it was.
  EXPECT_EQ(tree.GetObjectCount(), 2);
  EXPECT_EQ(SlotOf(tree, inside), "root");
}

// Keeps the drawn lines in order, so that edges can be compared by index.
class LineRecorder final : public Engyn::ILineSink {
 public:
  void DrawLine(const Engyn::Vector3& from, const Engyn::Vector3& to, const Engyn::Color& color) override {
    lines.push_back({from, to, color});
  }
  struct Line {
    Engyn::Vector3 from, to;
    Engyn::Color color;
  };
  std::vector<Line> lines;
};

TEST(QuadTree, DrawGivesFourRedEdgesPerNodeInTheHorizontalPlane) {
  Tree tree(QuadTreeSize(1, 1), 1);
  tree.Insert(MakeBox(0, 0, 2, 4));  // root (0, 0, 4, 4)
  tree.Insert(MakeBox(0, 0, 1, 1));  // splits it
  auto recorder = std::make_shared<LineRecorder>();
  // The sink is global. The previous one is kept and put back after drawing, or later drawing
  // would still land in this recorder.
  auto previous = Engyn::Debug::SetLineSink(recorder);
  tree.Draw();
  Engyn::Debug::SetLineSink(previous);
  ASSERT_EQ(recorder->lines.size(), 4 * tree.GetAllNodes().size());
  using V = Engyn::Vector3;
  // The rectangle's y becomes the vector's z and the vector's y stays 0: the corner (0, 4) turns
  // into (0, 0, 4).
  const V tl(0, 0, 0), tr(4, 0, 0), bl(0, 0, 4), br(4, 0, 4);
  const std::pair<V, V> rootEdges[] = {{tl, tr}, {tl, bl}, {bl, br}, {br, tr}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(recorder->lines[i].from, rootEdges[i].first) << i;
    EXPECT_EQ(recorder->lines[i].to, rootEdges[i].second) << i;
  }
  for (const auto& line : recorder->lines) EXPECT_EQ(line.color, Engyn::Color::red());
  tree.Draw();  // the default sink draws nothing, and nothing fails
}

TEST(QuadTree, ThreadsInsertMoveAndQueryOneTree) {
  Tree tree(QuadTreeSize(1, 1), 4, true);
  constexpr int kThreads = 4, kPerThread = 200;
  // One list per thread, sized before the threads start, so each thread appends to its own without
  // a lock.
  std::vector<std::vector<BoxPtr>> boxes(kThreads);
  std::atomic<int> found{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        // Thread t fills a grid of 10 columns, 3 apart, starting at x = 50 * t. The integer
        // division i / 10 gives the row.
        auto b = MakeBox(t * 50 + (i % 10) * 3, (i / 10) * 3, 1, 1);
        tree.Insert(b);
        boxes[t].push_back(b);
        // Most of these targets have a negative x, outside the grids, so the root has to grow
        // while other threads query and insert.
        if (i % 3 == 0) b->MoveTo(-t * 50.0 - i, i * 1.5);
        found += static_cast<int>(tree.Query(QuadTreeRect(t * 50, 0, 30, 30)).size());
        // For i = 0, 5, 10, 15 the index is 0, 2, 5, 7. It rises each time and never passes i, so
        // no box is removed twice and the box is already in the list.
        if (i % 5 == 0) tree.Remove(boxes[t][static_cast<size_t>(i / 2)]);
      }
    });
  }
  for (auto& th : threads) th.join();
  // Each thread inserts 200 and removes 200 / 5 = 40, which leaves 4 * 160 = 640.
  EXPECT_EQ(tree.GetObjectCount(), kThreads * (kPerThread - kPerThread / 5));
  EXPECT_GT(found.load(), 0);
  int subscribed = 0;
  for (auto& list : boxes)
    for (auto& b : list) subscribed += static_cast<int>(b->Subscribers());
  EXPECT_EQ(subscribed, tree.GetObjectCount()) << "one subscription per object in the tree";
}

TEST(QuadTree, AMoveBetweenTwoReadsOfASplitKeepsTheTreeWhole) {
  Tree tree(QuadTreeSize(1, 1), 1);
  auto big = MakeBox(0, 0, 8, 8);  // a root large enough to split
  tree.Insert(big);
  // The root keeps its size of 8 when it becomes empty. Without this step, box a would get a root
  // of side 1, which is too small to split.
  tree.Remove(big);
  auto a = MakeBox(0, 0, 1, 1);
  tree.Insert(a);
  // With a limit of 1 the insertion of b splits the root, and that reads the bounds of a. The
  // first read still gives (0, 0, 1, 1), a later one (100, 100, 1, 1), far outside the root.
  a->JumpAfterNextRead(100, 100);
  auto b = MakeBox(4, 4, 1, 1);
  EXPECT_NO_THROW(tree.Insert(b));
  a->MoveTo(100, 100);  // its own notice arrives once the split let the lock go
  EXPECT_EQ(tree.GetObjectCount(), 2);
  // Both queries are needed: a must be found at its new place and must have left no entry at the
  // old one.
  EXPECT_EQ(tree.Query(QuadTreeRect(99.5, 99.5, 2, 2)), std::vector<BoxPtr>{a});
  EXPECT_EQ(tree.Query(QuadTreeRect(0, 0, 1, 1)), std::vector<BoxPtr>{});
}

// The box outlives the tree here. A subscription left behind would make the later move call into a
// destroyed tree.
TEST(QuadTree, DestroyingTheTreeUnsubscribesItsObjects) {
  auto box = MakeBox(0, 0, 1, 1);
  {
    Tree tree(QuadTreeSize(1, 1), 2);
    tree.Insert(box);
    EXPECT_EQ(box->Subscribers(), 1u);
  }
  EXPECT_EQ(box->Subscribers(), 0u);
  box->MoveTo(3, 3);  // no tree left to hear it
}

}  // namespace QuadTreeTests
