/*
 * Checks the fake alert by itself: clones keep their own texts and answers but report to the
 * prototype's list.
 */
#include <gtest/gtest.h>

#include "framework/alert/FakeAlertView.hpp"

namespace {

using namespace Lanternfold::Alert;

// Setting a clone's title must leave the prototype's empty, and pressing the first clone must call
// its own delegate with 1.
TEST(FakeAlertViewTest, ClonesAreIndependentAndReportToThePrototype) {
  auto prototype = std::make_shared<FakeAlertView>();
  auto first = prototype->Clone();
  auto second = prototype->Clone();
  first->SetTitle("One");
  first->SetButtons({"Retry", "Support"});
  second->SetTitle("Two");
  int pressed = -1;
  first->Show([&](int32_t b) { pressed = b; });
  second->Show([](int32_t) {});
  ASSERT_EQ(prototype->Shown().size(), 2u);
  EXPECT_EQ(prototype->Shown()[0]->Title, "One");
  EXPECT_EQ(prototype->Shown()[0]->Buttons, (std::vector<std::string>{"Retry", "Support"}));
  EXPECT_EQ(prototype->Shown()[1]->Title, "Two");
  EXPECT_TRUE(prototype->Title.empty());
  prototype->Shown()[0]->Press(1);
  EXPECT_EQ(pressed, 1);
  // The answer comes once.
  EXPECT_THROW(prototype->Shown()[0]->Press(0), Engyn::InvalidOperationError);
}

TEST(FakeAlertViewTest, AutoAnswerPressesAtOnce) {
  auto prototype = std::make_shared<FakeAlertView>();
  // Set before Clone, which copies it. The clone is a temporary, yet Shown still finds it
  // afterwards because the list shares ownership.
  prototype->AutoAnswer = 0;
  int pressed = -1;
  prototype->Clone()->Show([&](int32_t b) { pressed = b; });
  EXPECT_EQ(pressed, 0);
  EXPECT_FALSE(prototype->Shown().front()->IsWaiting());
}

}  // namespace
