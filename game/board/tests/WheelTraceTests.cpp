#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/tests/WheelFixtures.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using namespace WheelFixtures;

// Each word of the shipped level 1 traced with a finger across the wheel, checked frame by frame.
TEST(WheelTrace, TheShippedFirstLevel) {
  Wheel w;
  auto level = BoardFixtures::ShippedCampaign()->GetLevel(1, 0);
  ASSERT_TRUE(level);
  w.Start(level);
  ASSERT_EQ(w.selector->LetterBoxes.size(), level->Letters().size());
  std::vector<std::string> words;
  for (const auto& word : level->Words()) words.push_back(word.Word);
  ASSERT_FALSE(words.empty());
  for (const std::string& word : words) {
    SCOPED_TRACE(word);
    const std::vector<size_t> path = w.Spell(word);
    ASSERT_EQ(path.size(), word.size());
    w.host.Input().Down(0, w.Screen(path[0]));
    w.host.Step();
    for (size_t k = 1; k <= path.size(); ++k) {
      // k letters are taken: the word so far in the selection and the preview, one segment each.
      EXPECT_EQ(w.selector->SelectedWord(), word.substr(0, k));
      EXPECT_EQ(w.PreviewText(), word.substr(0, k));
      ASSERT_EQ(w.Line().Lines().size(), k);
      for (size_t s = 0; s + 1 < k; ++s) {
        // A finished segment runs from its letter to the next one.
        const auto& segment = *w.Line().Lines()[s];
        const auto& self = w.Line().GetTransform();
        const float gap = (self.InverseTransformPoint(w.Center(path[s + 1])) -
                           self.InverseTransformPoint(w.Center(path[s])))
                              .Magnitude();
        EXPECT_NEAR(segment.SizeDelta().y, gap, 0.5f);
        EXPECT_EQ(segment.LocalPosition(), self.InverseTransformPoint(w.Center(path[s])));
      }
      if (k == path.size()) break;
      w.host.Input().Move(0, w.Screen(path[k]));
      w.host.Step();
    }
    w.host.Input().Up(0, w.Screen(path.back()));
    w.host.Step();
    ASSERT_FALSE(w.validated.empty());
    EXPECT_EQ(std::get<2>(w.validated.back()), word);
    EXPECT_EQ(std::get<0>(w.validated.back()), Result::InBoard);
    EXPECT_TRUE(w.Line().Lines().empty());
    EXPECT_TRUE(w.selector->SelectedWord().empty());
    // The preview keeps the word until its fade.
    EXPECT_EQ(w.PreviewText(), word);
    w.StepFor(0.3);
    EXPECT_EQ(w.PreviewText(), "");
  }
  EXPECT_EQ(w.validated.size(), words.size());
}

}  // namespace

namespace {

// A steady drag frame (no letter taken or dropped) allocates nothing: the selection step, the
// line's loose end and a run of the preview's idle queue.
TEST(WheelTrace, ASteadyDragFrameAllocatesNothing) {
  WheelFixtures::Wheel w;
  w.Start(WheelFixtures::Wheel::Level("abcdefg", {"abc"}));
  for (int i : {0, 1, 2}) w.selector->SelectLetter(i);
  w.host.Step();
  const Engyn::Vector3 a = w.Center(2) + Engyn::Vector3(0.05f, 0.02f, 0.f);
  const Engyn::Vector3 b = w.Center(2) + Engyn::Vector3(-0.04f, 0.03f, 0.f);
  w.selector->OnInputUpdate(a);
  const uint64_t before = Engyn::Testing::AllocationCount();
  for (int frame = 0; frame < 100; ++frame) {
    w.selector->OnInputUpdate(frame % 2 ? a : b);
    w.Preview().UpdateWordPreview();
  }
  EXPECT_EQ(Engyn::Testing::AllocationCount() - before, 0u);
  EXPECT_EQ(w.selector->SelectedLettersIndexes().size(), 3u);
}

}  // namespace
