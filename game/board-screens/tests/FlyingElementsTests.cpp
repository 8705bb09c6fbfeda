// The flying kinds on their shipped templates, and the scaling they share.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/board-screens/tests/BoardScreensTestSupport.hpp"
#include "game/board-screens/ui/TravelingBonusWord.hpp"
#include "game/board-screens/ui/TravelingCoin.hpp"
#include "game/board-screens/ui/TravelingScalingElement.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using namespace BoardScreensTest;
using Engyn::Vector2;
using Engyn::Vector3;

// A fixture that keeps the raised events as one ordered list, so a test can check order, repeats
// and absence with a single comparison. The list belongs to the fixture and starts empty for each
// test.
struct FlyingTest : Fixture {
  // Names of the events raised, in order.
  std::vector<std::string> events;
  // The handlers capture the fixture and append to its list, so this must run before TravelTo for
  // the whole flight to be recorded. Calling it twice on one element would record each event
  // twice.
  void Listen(TravelingElementUIExtension& e) {
    e.OnStartArrival() += [this] { events.push_back("arrival"); };
    e.OnComplete() += [this] { events.push_back("complete"); };
  }
};

TEST_F(FlyingTest, ScalingSizes) {
  struct Case {
    const char* name;
    bool origin, destination;
    Vector2 from, to;
    float startFactor, endFactor;
    Vector3 endScale;
  };
  // The end scale is worked out per axis as destination size times end factor, over origin size
  // times start factor. First row: x is 200 * 0.5 / (100 * 2) = 0.5 and y is 200 * 0.5 / (50 * 2)
  // = 1. Where a size on an axis is zero the ratio is dropped and that axis stays at 1, while the
  // other is still scaled, as 100 / 50 = 2 in the last two rows. z stays at 1.
  const Case cases[] = {
      {"both ends and factors", true, true, {100, 50}, {200, 200}, 2.f, 0.5f, {0.5f, 1.f, 1.f}},
      {"no origin: the destination at both ends", false, true, {0, 0}, {80, 40}, 1.f, 1.f, {1.f, 1.f, 1.f}},
      {"no destination: the origin at both ends", true, false, {80, 40}, {0, 0}, 1.f, 2.f, {2.f, 2.f, 1.f}},
      {"a start of no width keeps x", true, true, {0, 50}, {100, 100}, 1.f, 1.f, {1.f, 2.f, 1.f}},
      {"an end of no height keeps y", true, true, {50, 50}, {100, 0}, 1.f, 1.f, {2.f, 1.f, 1.f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto object = Engyn::SceneObject::Create("Scaling", canvas->GetTransform());
    object->AddComponent<Engyn::RectTransform>();
    auto element = object->AddComponent<TravelingScalingElement>();
    struct Access : TravelingScalingElement {
      static void Factors(TravelingScalingElement& e, float s, float f) {
        static_cast<Access&>(e)._kStartVisualsSizeScale = s;
        static_cast<Access&>(e)._kEndVisualsSizeScale = f;
      }
    };
    // The factors go in before the sizes, so the scale is worked out with this row's values
    // whichever call does the sum.
    Access::Factors(*element, c.startFactor, c.endFactor);
    // An empty reference stands for a missing end; the {0, 0} such a row carries for that end is
    // never used.
    Ref<Engyn::RectTransform> from = c.origin ? Rect("From", c.from, {}) : Ref<Engyn::RectTransform>();
    Ref<Engyn::RectTransform> to = c.destination ? Rect("To", c.to, {}) : Ref<Engyn::RectTransform>();
    element->SetupSizes(from, to);
    EXPECT_EQ(element->EndScale(), c.endScale);
    EXPECT_TRUE(std::isfinite(element->EndScale().x) && std::isfinite(element->EndScale().y));
  }
}

TEST_F(FlyingTest, TheCoinArrivesThenCompletesAndIsDestroyed) {
  auto icon = Rect("Icon", {64, 64}, {100, 100, 0});
  icon->GetSceneObject().AddComponent<Engyn::Image>();
  auto coin = Spawn<TravelingCoin>("Board/TravelingCoin");
  coin->GetTransform().SetPosition(icon->Position());
  coin->Setup(icon);
  Listen(*coin);
  auto visual = coin->GetTransform().Find("Visual");
  ASSERT_TRUE(visual);
  // An assertion that stops the test, because the next check reads child 0.
  ASSERT_EQ(visual->ChildCount(), 1) << "the icon copied";
  EXPECT_EQ(TransformExtension::Size(dynamic_cast<Engyn::RectTransform&>(visual->GetChild(0))),
            (Vector2{64, 64}));
  coin->TravelTo({800, 1500, 0}, true);
  // The reference turns false once the coin is destroyed. The wait is bounded, so the check after
  // it tells a destroyed coin from a wait that ran out.
  host.StepUntil([&] { return !coin; }, 300);
  EXPECT_FALSE(coin);
  // Compared after the coin is gone, so the list covers its whole life: an event raised twice or
  // in the wrong order would show here.
  EXPECT_EQ(events, (std::vector<std::string>{"arrival", "complete"}));
  EXPECT_EQ(Played("sfx_coin_collected_01"), 1);
}

TEST_F(FlyingTest, TheBonusWordShrinksAndFadesOnTheWay) {
  // The preview: a label on a background in the board's colour.
  const Engyn::Color boardColour{0.31f, 0.6f, 0.36f, 1.f};
  auto background = Rect("Background", {400, 100}, {540, 900, 0});
  background->GetSceneObject().AddComponent<Engyn::Image>()->SetColor(boardColour);
  // The word is a child of the background, and Setup is handed only the label. The pill's colour
  // can therefore only come from what surrounds the label, so this nesting has to stay.
  auto wordObject = Engyn::SceneObject::Create("Word", *background);
  auto word = wordObject->AddComponent<Engyn::RectTransform>();
  word->SetSizeDelta({400, 100});
  auto label = wordObject->AddComponent<Engyn::TextLabel>();
  label->SetText("MOSS");
  auto flying = Spawn<TravelingBonusWord>("Board/TravelingBonusWord");
  flying->GetTransform().SetPosition(word->Position());
  flying->Setup(label);
  Listen(*flying);
  ASSERT_TRUE(flying->WordLabel());
  EXPECT_EQ(flying->WordLabel()->Text(), "MOSS");
  // It flies on a pill of the preview's size and colour, under the word.
  ASSERT_TRUE(flying->Pill());
  EXPECT_EQ(flying->Pill()->GetColor(), boardColour);
  const Vector2 pillSize = TransformExtension::Size(*flying->Pill()->GetComponent<Engyn::RectTransform>());
  EXPECT_NEAR(pillSize.x, 400.f, 1e-3f);
  EXPECT_NEAR(pillSize.y, 100.f, 1e-3f);
  // Siblings with a lower index are drawn first, which puts the pill behind the letters.
  EXPECT_LT(flying->Pill()->GetTransform().GetSiblingIndex(),
            flying->WordLabel()->GetTransform().GetSiblingIndex());
  const float travel = flying->TravelController().TravelTime();
  flying->TravelTo({900, 1700, 0}, false);
  // In-expo: barely changed halfway through the travel.
  host.StepUntil([&] { return flying->WordLabel()->GetColor().a < 0.999f; }, 10);
  const float start = Engyn::Time::time();
  host.StepUntil([&] { return Engyn::Time::time() - start >= travel / 2.f; }, 300);
  // In-expo has covered 2^-5, about 0.03, of the change at the halfway point, so alpha is still
  // near 0.97. A linear fade would be at 0.5 and fail.
  EXPECT_GT(flying->WordLabel()->GetColor().a, 0.9f);
  // The wait ends at the first event of either kind, so the comparison below also shows that the
  // word completes without raising an arrival.
  host.StepUntil([&] { return !events.empty(); }, 300);
  EXPECT_EQ(events, std::vector<std::string>{"complete"});
  host.StepFrames(3);  // the hook's tweens began a frame after the travel
  EXPECT_NEAR(flying->LabelContainer()->LocalScale().x, 0.3f, 1e-4f);
  EXPECT_NEAR(flying->WordLabel()->GetColor().a, 0.f, 1e-4f);
  EXPECT_NEAR(flying->Pill()->GetColor().a, 0.f, 1e-4f);
  EXPECT_FALSE(flying->LabelContainer()->GetSceneObject().ActiveSelf());
  EXPECT_EQ(Played("sfx_bonus_word_end"), 1);
}

}  // namespace
