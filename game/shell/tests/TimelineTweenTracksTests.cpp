// The tween tracks: a counter that reaches its end past nine tenths of its clip and tells each
// new number once, rectangles moved and sized, bindings of the wrong kind, clips without length,
// and the setters' missing tracks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/InkwellClip.hpp"
#include "game/shell/ui/InkwellTrack.hpp"
#include "game/shell/ui/PlayableDirectorExtensions.hpp"
#include "game/shell/ui/RectTransformTweeningClip.hpp"
#include "game/shell/ui/RectTransformTweeningTrack.hpp"
#include "game/shell/ui/RectTransformWidthTweeningClip.hpp"
#include "game/shell/ui/RectTransformWidthTweeningTrack.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace TimelineTweenTracksTests {

using namespace Fernhaven::TimelineExtensions;
using Engyn::Ref;
using Engyn::SceneObject;
using Engyn::Vector2;
using PDE = PlayableDirectorExtensions;

// One timeline with four tracks of one clip each, and three objects to bind them to. The director
// does not start by itself, so a test either sets the time through At or calls Play and steps
// frames.
struct TweenTest : ::testing::Test {
  Engyn::HeadlessHost host;
  Ref<Engyn::Director> director;
  Ref<Engyn::TimelineAsset> asset;
  Ref<SceneObject> label;  // a text label
  Ref<SceneObject> rect;   // a UI rectangle
  Ref<SceneObject> plain;  // neither

  TweenTest() {
    ScreenTest::RegisterScreenTypes();
    director = SceneObject::Create("Director")->AddComponent<Engyn::Director>();
    director->SetPlayOnAwake(false);
    label = SceneObject::Create("Label");
    label->AddComponent<Engyn::RectTransform>();
    label->AddComponent<Engyn::TextLabel>();
    rect = SceneObject::Create("Rect");
    rect->AddComponent<Engyn::RectTransform>();
    plain = SceneObject::Create("Plain");
    asset = Engyn::ScriptableObject::Create<Engyn::TimelineAsset>();
    Add<InkwellTrack, InkwellClip>("Counter", 1.0);
    Add<RectTransformTweeningTrack, RectTransformTweeningClip>("Move", 1.0);
    Add<RectTransformWidthTweeningTrack, RectTransformWidthTweeningClip>("Size", 1.0);
    // Left without a binding here; the test on clips without length binds it itself.
    Add<InkwellTrack, InkwellClip>("Instant", 0.0);
    asset->duration = 2.0;
    // Comes after the tracks and the duration are filled in and before the director gets the
    // asset, so that the director works from the complete timeline.
    asset->Rebuild();
    director->SetPlayableAsset(asset);
    director->SetBinding("Counter", label);
    director->SetBinding("Move", rect);
    director->SetBinding("Size", rect);
  }
  // Adds a track with a single clip starting at 0, so with a length of 1 the time on the timeline
  // is also the share of the clip that has passed.
  template <class TTrack, class TClip>
  void Add(std::string name, double duration) {
    Engyn::TimelineTrack t;
    t.name = std::move(name);
    t.kind = std::string(TTrack::Kind);
    t.clips.push_back({0.0, duration, "Tween", Engyn::ScriptableObject::Create<TClip>()});
    asset->tracks.push_back(std::move(t));
  }
  std::string Text() const { return label->GetComponent<Engyn::TextLabel>()->Text(); }
  // Shows the timeline at one moment without playing it, so the results do not depend on frame
  // lengths.
  void At(double time) {
    director->SetTime(time);
    director->Evaluate();
  }
};

TEST_F(TweenTest, ACounterReachesItsEndPastNineTenthsOfItsClip) {
  PDE::SetInkwellCounter(*director, "Counter", 0, 100, PDE::SELF_VALUE, {});
  struct Case {
    double time;
    const char* shown;
  };
  // Up to and including 0.9 the number follows the time, 0.45 giving 45. Just past it, at 0.905,
  // the counter shows 100 and not 90 or 91, so the end is seen even if no frame falls exactly on
  // the end of the clip.
  for (const Case& c : {Case{0.0, "0"}, Case{0.45, "45"}, Case{0.5, "50"}, Case{0.9, "90"},
                        Case{0.905, "100"}, Case{1.0, "100"}}) {
    At(c.time);
    EXPECT_EQ(Text(), c.shown) << c.time;
  }
  // Both placeholders are filled with the same number.
  PDE::SetInkwellCounter(*director, "Counter", 0, 5, "x{0} of {0}", {});
  At(0.5);
  EXPECT_EQ(Text(), "x2 of 2") << "2.5 rounds to the even neighbour";
  // Equal ends leave no distance to cover, and the number must still be shown, sign included.
  PDE::SetInkwellCounter(*director, "Counter", -3, -3, PDE::SELF_VALUE, {});
  At(0.5);
  EXPECT_EQ(Text(), "-3");
}

TEST_F(TweenTest, ACounterTellsEachNewNumberOnceGoingUpOrDown) {
  struct Case {
    double start, end;
    std::vector<std::string> shown;
  };
  for (const Case& c : {Case{0, 5, {"0", "1", "2", "3", "4", "5"}},
                        Case{10, 0, {"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}}}) {
    std::vector<std::string> told;
    label->GetComponent<Engyn::TextLabel>()->SetText("");
    director->Stop();
    // The callback reads the label, so the label must have its new text before the callback runs.
    // Many frames round to the same number, and only a change may call it. Going from 0 to 5, the
    // share 0.9 gives 4.5, which rounds to 4, so the 5 comes from the jump to the end.
    PDE::SetInkwellCounter(*director, "Counter", c.start, c.end, PDE::SELF_VALUE,
                           [&] { told.push_back(Text()); });
    director->Play();
    host.StepFrames(70);
    EXPECT_EQ(told, c.shown);
  }
}

TEST_F(TweenTest, RectanglesMoveAndResizeAndOtherBindingsAreLeftAlone) {
  PDE::SetRectTransformTweening(*director, "Move", Vector2(0, 10), Vector2(100, 30));
  PDE::SetRectTransformWidthTweening(*director, "Size", Vector2(50, 50), Vector2(150, 250));
  // Half way: the position is (50, 20), since y goes from 10 to 30, and the size is (100, 150).
  At(0.5);
  auto r = rect->GetComponent<Engyn::RectTransform>();
  EXPECT_FLOAT_EQ(r->AnchoredPosition().x, 50.f);
  EXPECT_FLOAT_EQ(r->AnchoredPosition().y, 20.f);
  EXPECT_FLOAT_EQ(r->SizeDelta().x, 100.f);
  EXPECT_FLOAT_EQ(r->SizeDelta().y, 150.f);

  // Bound to something else: the counter to a rectangle, the tweens to a plain object.
  director->SetBinding("Counter", rect);
  director->SetBinding("Move", plain);
  director->SetBinding("Size", plain);
  // A tween still acting on the rectangle would have moved x well past 50 by now. The old values
  // and the empty exception count show that a binding without the needed component is passed over
  // quietly.
  At(0.95);
  EXPECT_FLOAT_EQ(r->AnchoredPosition().x, 50.f);
  EXPECT_FLOAT_EQ(r->SizeDelta().y, 150.f);
  EXPECT_EQ(host.Log().Count(Engyn::LogType::Exception), 0u);
}

TEST_F(TweenTest, AClipWithoutLengthShowsItsEndAndMissingTracksAreReported) {
  director->SetBinding("Instant", label);
  PDE::SetInkwellCounter(*director, "Instant", 3, 7, PDE::SELF_VALUE, {});
  // With a length of 0 there is no share of the clip to work out, so the end value 7 is shown
  // straight away, not the start value 3.
  At(0.0);
  EXPECT_EQ(Text(), "7");

  // A name that matches no track is logged and the call returns, while a track of the wrong kind
  // throws. A caller that mistypes a name therefore sees only the log entry.
  PDE::SetRectTransformTweening(*director, "Nope", Vector2(), Vector2(1, 1));
  EXPECT_TRUE(host.Log().Contains(Engyn::LogType::Error, "Can not get output track Nope"));
  EXPECT_THROW(PDE::SetRectTransformTweening(*director, "Counter", Vector2(), Vector2()),
               Engyn::InvalidCastError)
      << "a track of that name of another kind";
}

}  // namespace TimelineTweenTracksTests
