// The board message: how long it shows, a second one over the first, and its sizes.
#include <gtest/gtest.h>

#include "game/board-screens/tests/BoardScreensTestSupport.hpp"
#include "game/board-screens/ui/MessageSystemController.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using namespace BoardScreensTest;

// The message is hidden and one frame run before each test, so that what shows afterwards comes
// from Animate.
struct BoardMessageTest : Fixture {
  Ref<MessageSystemController> message = Spawn<MessageSystemController>("Board/BoardMessage");
  BoardMessageTest() {
    message->GetSceneObject().SetActive(false);
    host.Step();
  }
  bool Active() const { return message->GetSceneObject().ActiveSelf(); }
  // Steps until the message hides itself and returns the game time that took. The 600-step limit
  // ends the wait for a message that never goes, and the duration check then fails.
  float VisibleFor() {
    const float start = Engyn::Time::time();
    host.StepUntil([&] { return !Active(); }, 600);
    return Engyn::Time::time() - start;
  }
};

TEST_F(BoardMessageTest, ShowsForThePopTheStayAndTheFadeThenGoes) {
  message->Animate(Tid("alert_ok"), {}, Engyn::Color(0.2f, 0.7f, 0.3f, 1.f), 1.5f);
  EXPECT_TRUE(Active());
  // The scale is already zero when Animate returns, so the message cannot flash at full size
  // before its pop.
  EXPECT_EQ(message->MessageContainer()->LocalScale(), Engyn::Vector3::zero());
  EXPECT_EQ(message->MessageBackground()->GetColor(), Engyn::Color(0.2f, 0.7f, 0.3f, 1.f));
  host.StepFrames(60);
  EXPECT_NEAR(message->MessageContainer()->LocalScale().x, 1.f, 1e-4f) << "popped in over 0.5 s";
  host.StepFrames(60);
  EXPECT_TRUE(Active());
  // The whole show is 0.5 s of pop, 1.5 s of stay and 0.2 s of fade. Two seconds have been
  // stepped, so 0.2 s remain, give or take two and a half frames.
  EXPECT_NEAR(VisibleFor(), 2.2f - 2.f, 2.5f / 60.f);
  EXPECT_FALSE(Active());
  // A few more frames show that nothing left over from the animation switches the message on
  // again.
  host.StepFrames(5);
  EXPECT_FALSE(Active());
}

TEST_F(BoardMessageTest, ASecondMessageLastsItsOwnFullTime) {
  message->Animate(Tid("alert_ok"), {}, Engyn::Color(0.2f, 0.7f, 0.3f, 1.f), 1.5f);
  host.StepFrames(90);  // 1.5 s: the first would end 0.7 s from now
  message->Animate(Tid("rate_button_cancel"), {}, Engyn::Color(0.7f, 0.3f, 0.3f, 1.f), 1.5f);
  // Had the first message's end still been pending, this would measure about 0.7 s and not 2.2 s.
  EXPECT_NEAR(VisibleFor(), 2.2f, 2.5f / 60.f);
  EXPECT_EQ(message->MessageLabel()->GetLocalizedTextKey()->Key(), "rate_button_cancel");
}

TEST_F(BoardMessageTest, TheContainerFitsTheTextAndTheBackgroundKeepsItsPadding) {
  // Sizes are taken before Animate, as the base for the comparisons below.
  const float width = message->MessageContainer()->GetRect().width;
  const float height = message->MessageContainer()->GetRect().height;
  message->Animate(Tid("alert_ok"), {}, Engyn::Color(0.2f, 0.7f, 0.3f, 1.f), 1.5f);
  host.Step();
  auto label = message->MessageLabel()->Label();
  EXPECT_EQ(label->Text(), "OK");
  // Fixed metrics measure the same text alike at any width: W - P1 + P2 is W.
  const float preferred = label->PreferredWidth();
  // With a zero width the check that follows would hold without any text being measured.
  EXPECT_GT(preferred, 0.f);
  EXPECT_FLOAT_EQ(message->MessageContainer()->GetRect().width, width - preferred + preferred);
  auto background = message->MessageBackground()->GetComponent<Engyn::RectTransform>();
  // The padding widens the background only; its height stays that of the container.
  EXPECT_FLOAT_EQ(background->GetRect().width, width + MessageSystemController::kBackgroundPadding);
  EXPECT_FLOAT_EQ(background->GetRect().height, height);
}

}  // namespace
