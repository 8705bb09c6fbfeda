// The feedback line: timed and lasting messages over each other, its ids, and its fades.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/board-screens/tests/BoardScreensTestSupport.hpp"
#include "game/board-screens/ui/TextFeedbackController.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

namespace {

using namespace BoardScreensTest;

// Replays small scripts of show and hide calls against one spawned feedback line, then checks
// which key it holds and whether it can be seen. A loop steps the engine, runs each script step
// once it is due and passes along a list of message ids, so a later hide can name an earlier
// message. The scripts share the line, so Init has to clear it before each one.
struct TextFeedbackTest : Fixture {
  Ref<TextFeedbackController> line;
  TextFeedbackTest() {
    line = Spawn<TextFeedbackController>("Board/TextFeedback");
    host.Step();
    line->Init();
  }
  std::string Shown() const { return line->MessageLabel()->GetLocalizedTextKey()->Key(); }
  float Alpha() const { return line->GetComponent<Engyn::CanvasGroup>()->Alpha(); }
  // Both halves are needed: Init switches the object off, while a fade-out leaves it active at
  // alpha 0.
  bool Visible() const { return line->GetSceneObject().ActiveSelf() && Alpha() > 0.f; }
};

TEST_F(TextFeedbackTest, StackedMessages) {
  struct Step {
    float at;                                                       // seconds after the start
    std::function<void(TextFeedbackTest&, std::vector<int>&)> act;  // ids handed out go in the list
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    float checkAt;
    const char* shown;  // nullptr: faded out
  };
  auto timed = [](const char* key) {
    return [key](TextFeedbackTest& t, std::vector<int>& ids) { ids.push_back(t.line->ShowForTime(key)); };
  };
  auto lasting = [](const char* key) {
    return
        [key](TextFeedbackTest& t, std::vector<int>& ids) { ids.push_back(t.line->ShowIndefinitely(key)); };
  };
  // Takes a position in the list of ids, not an id, so the matching show must have run first.
  auto hide = [](size_t which) {
    return [which](TextFeedbackTest& t, std::vector<int>& ids) { t.line->Hide(ids[which]); };
  };
  // Timed messages last two seconds. With a at 0 and b at 1.5, a's own time would end at 2.0, so b
  // still showing at 3.0 proves that a's timer was dropped; b ends at 3.5 and has faded by 4.0.
  const Case cases[] = {
      {"two timed: only the second's timer runs", {{0.f, timed("a")}, {1.5f, timed("b")}}, 3.f, "b"},
      {"two timed: hidden two seconds after the second",
       {{0.f, timed("a")}, {1.5f, timed("b")}},
       4.f,
       nullptr},
      {"a timed one over a lasting one gives way to it", {{0.f, lasting("a")}, {0.5f, timed("b")}}, 3.f, "a"},
      {"...and hiding the lasting one fades the line",
       {{0.f, lasting("a")}, {0.5f, timed("b")}, {3.f, hide(0)}},
       3.6f,
       nullptr},
      {"hiding B shows A again", {{0.f, lasting("a")}, {0.2f, lasting("b")}, {0.4f, hide(1)}}, 0.8f, "a"},
      {"hiding A under B leaves B", {{0.f, lasting("a")}, {0.2f, lasting("b")}, {0.4f, hide(0)}}, 0.8f, "b"},
      {"an unknown id marks nothing",
       {{0.f, lasting("a")}, {0.2f, [](TextFeedbackTest& t, std::vector<int>&) { t.line->Hide(77); }}},
       0.8f,
       "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    line->Init();
    std::vector<int> ids;
    const float start = Engyn::Time::time();
    size_t next = 0;
    while (Engyn::Time::time() - start < c.checkAt) {
      // Steps must be listed in time order, since only the next one is looked at. Those due are
      // run before the frame, so a step at 0 precedes the first one.
      while (next < c.steps.size() && Engyn::Time::time() - start >= c.steps[next].at)
        c.steps[next++].act(*this, ids);
      host.Step();
    }
    if (c.shown) {
      EXPECT_TRUE(Visible());
      EXPECT_EQ(Shown(), c.shown);
    } else {
      EXPECT_FALSE(Visible());
    }
  }
}

TEST_F(TextFeedbackTest, IdsStartAtZeroAfterInitAndTheFadeOutLeavesTheLineActive) {
  EXPECT_FALSE(line->GetSceneObject().ActiveSelf()) << "Init hides at once";
  EXPECT_EQ(line->LastMessageId(), TextFeedbackController::kInvalidMessageId);
  EXPECT_EQ(line->ShowForTime("x"), 0);
  EXPECT_EQ(line->ShowIndefinitely("y"), 1);
  host.StepFrames(30);
  EXPECT_FLOAT_EQ(Alpha(), 1.f) << "faded in over 0.3 s";
  // The timed x under y is younger than two seconds here, yet the line fades out: a covered timed
  // message does not come back.
  line->Hide(1);
  host.StepFrames(30);
  EXPECT_TRUE(line->GetSceneObject().ActiveSelf());
  EXPECT_FLOAT_EQ(Alpha(), 0.f);
  line->Init();
  EXPECT_EQ(line->ShowForTime("z"), 0) << "Init starts the ids again";
}

}  // namespace
