// The daily puzzle's progress bar on a bar of its own: where the star marks go, what a gain or a
// drop of butterfly points lights and fills (and over what time), and a puzzle without words.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/tests/ShellPlayerSupport.hpp"
#include "game/shell/ui/ButterflyPointsContanier.hpp"
#include "game/shell/ui/StarWidget.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace {

using Engyn::Ref;
using Height = ButterflyPointsContanier::RequestedHeight;
using Type = QPResourcesUtils::ResourceType;

// A puzzle whose board spells `words` distinct two-letter words, one across in each even row.
std::shared_ptr<DailyPuzzleModel> Puzzle(int words) {
  // Word k sits in row 2k with an empty row after it, so no word forms downwards. Its letters are
  // the k-th and a following one: "ab", "bc", and so on. After 26 words the first letter repeats
  // and row / 52 moves the second one on, so word 26 is "ac" and not "ab" again.
  std::string board = "[";
  // Twelve words take 23 rows, the last without an empty row after it; zero words still give one
  // empty row.
  for (int row = 0; row < std::max(words * 2 - 1, 1); ++row) {
    const bool word = row % 2 == 0 && row / 2 < words;
    const char first = static_cast<char>('a' + (row / 2) % 26);
    const char second = static_cast<char>('a' + (row / 2 + 1 + row / 52) % 26);
    board += std::string(row ? "," : "") + "[\"" + (word ? std::string(1, first) : "") + "\",\"" +
             (word ? std::string(1, second) : "") + "\",\"\"]";
  }
  board += "]";
  auto data =
      Lanternfold::Attributes::JsonAttrParser()
          .ParseString(R"({"year": 2026, "month": 12, "day": 29, "data": {"letters": ["a", "b"], "board": )" +
                       board + "}}")
          ->AsDic();
  return std::make_shared<DailyPuzzleModel>(data, nullptr);
}

// Holds a player whose butterfly points the test sets and a widget built on a 300 wide track, a
// width that keeps the expected positions easy to work out.
struct ButterflyWidgetTest : ScreenTest::ScreenFixture {
  std::shared_ptr<PlayerModel> playerModel = ShellTest::MakePlayer();
  Ref<ButterflyPointsContanier> widget;
  Ref<Engyn::Slider> slider;

  ButterflyWidgetTest() {
    // Set before StartRoot so that the widget, made later, finds this player.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(playerModel);
    };
    StartRoot();
    auto canvas = Engyn::SceneObject::Create("Canvas");
    canvas->AddComponent<Engyn::RectTransform>()->SetSizeDelta({1080, 1920});
    canvas->AddComponent<Engyn::Canvas>();
    // A 300-wide slider in the middle of the widget, the shipped star mark and travel effect.
    auto tpl = Engyn::DataFiles::ReadTemplate(R"({"root": {"name": "Widget", "components": [
        {"$type": "RectTransform", "sizeDelta": [400, 100], "anchoredPosition": [50, 20]},
        {"$type": "ButterflyPointsContanier", "_fillBar": "Track", "_fillBarRectTransform": "Track",
         "_starSizeRectTransform": "Track/StarSize", "_fxContainer": "Track/Fx",
         "_starTemplate": "res:Shell/StarWidget", "_travelEffectTemplate": "res:Shell/ButterflyTravelFx"}],
      "children": [
        {"name": "Track", "components": [{"$type": "RectTransform", "sizeDelta": [300, 24]},
          {"$type": "Slider", "m_Interactable": false, "m_FillRect": "Track/Fill"}],
         "children": [
          {"name": "Fill", "components": [{"$type": "RectTransform", "anchorMax": [0, 1]}]},
          {"name": "StarSize", "components": [{"$type": "RectTransform", "sizeDelta": [56, 48]}]},
          {"name": "Fx", "components": [{"$type": "RectTransform"}]}]}]}})",
                                              "Widget.tpl.json");
    widget = Engyn::Instantiate(tpl, &canvas->GetTransform())->GetComponent<ButterflyPointsContanier>();
    slider = widget->GetTransform().Find("Track")->GetSceneObject().GetComponent<Engyn::Slider>();
    host.Step();
  }

  void Points(int64_t points) {
    QPResourcesUtils::SetResource(*playerModel, Type::BUTTERFLY_POINTS, points);
    widget->OnResourcesUpdate();  // as the top bar does on a wallet change
  }
  // Steps `seconds` of 1/60 s frames.
  void Run(double seconds) { host.StepFrames(static_cast<int>(std::lround(seconds * 60)), 1.0 / 60); }
  // One entry for each mark, in the widget's order, which is from left to right.
  std::vector<bool> Lit() const {
    std::vector<bool> lit;
    for (const auto& star : widget->StarMarks()) lit.push_back(star->IsStarActive());
    return lit;
  }
  // Finished effects stay as children, so this counts the effects started so far, not those still
  // playing.
  size_t Effects() const { return widget->GetTransform().Find("Track/Fx")->ChildCount(); }
};

// A mark stands at its threshold's share of the 300 wide bar, measured from the middle: 2 of 12
// words gives -150 + 50 = -100, 6 gives 0 and 10 gives 100.
TEST_F(ButterflyWidgetTest, TwelveWordsPlaceTheMarksAlongTheBarEmpty) {
  widget->Init(Puzzle(12));
  EXPECT_EQ(widget->MaxWords(), 12);
  EXPECT_EQ(widget->Thresholds(), (std::vector<int32_t>{2, 6, 10}));
  ASSERT_EQ(widget->StarMarks().size(), 3u);
  std::vector<float> xs;
  for (const auto& star : widget->StarMarks()) {
    xs.push_back(star->GetTransform().LocalPosition().x);
    // The marks are children of the slider's object, so their local positions are measured on the
    // bar.
    EXPECT_EQ(&star->GetTransform().Parent()->GetSceneObject(), &slider->GetSceneObject());
    auto& rect = dynamic_cast<Engyn::RectTransform&>(star->GetTransform());
    EXPECT_EQ(rect.GetRect().size(), (Engyn::Vector2{56, 48})) << "the star size rectangle's";
    EXPECT_FALSE(star->GetTransform().Find("Full")->GetSceneObject().ActiveSelf())
        << "the filled star hidden";
    EXPECT_TRUE(star->GetTransform().Find("Empty")->GetSceneObject().ActiveSelf());
  }
  EXPECT_EQ(xs, (std::vector<float>{-100.f, 0.f, 100.f}));
  EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(widget->FillRatio(), 0.f);
  EXPECT_EQ(widget->Points(), 0);
}

// The stars answer at once while the bar needs half a second, so the lit marks and the fill are
// checked separately at each stage.
TEST_F(ButterflyWidgetTest, AGainLightsTheReachedStarsAtOnceAndFillsItsShareOverHalfASecond) {
  widget->Init(Puzzle(12));
  // Three points pass the first threshold, 2, but not the second, 6.
  Points(3);
  EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false})) << "lit before the bar moves";
  EXPECT_TRUE(widget->StarMarks()[0]->GetTransform().Find("Full")->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(widget->StarMarks()[1]->GetTransform().Find("Full")->GetSceneObject().ActiveSelf());
  EXPECT_EQ(widget->StarMarks()[0]->Timeline()->State(), Engyn::PlayState::Playing);
  EXPECT_LT(widget->FillRatio(), 0.01f);
  EXPECT_EQ(Effects(), 1u) << "the travel effect on the bar's end";
  Run(0.25);
  // The full gain is 3 / 12, so half of it is 3 / 24.
  EXPECT_NEAR(widget->FillRatio(), 3.f / 24, 0.01f) << "half the gain at half the time, eased";
  // Brings the time to 0.55 s, just past the half second, where the exact end value is expected.
  Run(0.3);
  EXPECT_FLOAT_EQ(widget->FillRatio(), 3.f / 12);
  EXPECT_EQ(widget->GetTransform().Find("Track/Fx")->Position(),
            widget->GetProgressBarExtremity(Height::BOTTOM))
      << "the effect rides the end";
  auto fx = widget->GetTransform()
                .Find("Track/Fx")
                ->GetChild(0)
                .GetSceneObject()
                .GetComponent<Engyn::ParticleSystem>();
  ASSERT_TRUE(fx);
  EXPECT_FALSE(fx->IsPlaying()) << "stopped, left in place";

  // The first star, already lit, stays so without replaying; the second lights and plays.
  Run(0.3);
  // The first star's own animation must have ended before the next gain, or the check that it does
  // not replay would prove nothing.
  ASSERT_NE(widget->StarMarks()[0]->Timeline()->State(), Engyn::PlayState::Playing);
  Points(7);
  EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false}));
  EXPECT_NE(widget->StarMarks()[0]->Timeline()->State(), Engyn::PlayState::Playing);
  EXPECT_EQ(widget->StarMarks()[1]->Timeline()->State(), Engyn::PlayState::Playing);
  Run(0.6);
  EXPECT_FLOAT_EQ(widget->FillRatio(), 7.f / 12);

  // A wallet change leaving the points as they are does nothing.
  QPResourcesUtils::SetResource(*playerModel, Type::GOLD, 3);
  widget->OnResourcesUpdate();
  // Two gains so far, two effects: the change of gold started no third one.
  EXPECT_EQ(Effects(), 2u);
  Run(0.6);
  EXPECT_FLOAT_EQ(widget->FillRatio(), 7.f / 12);
}

// Each change moves the bar by its own difference and not towards a fixed end, so overlapping
// changes add up to the right total.
TEST_F(ButterflyWidgetTest, TwoQuickGainsEachAddTheirShareAndADropEmptiesAndShrinks) {
  widget->Init(Puzzle(12));
  Points(2);
  Run(0.1);
  // Arrives 0.1 s into the first move: 2 / 12 is still being added when another 4 / 12 starts, and
  // together they give 6 / 12.
  Points(6);
  EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false}));
  Run(0.6);
  EXPECT_FLOAT_EQ(widget->FillRatio(), 6.f / 12) << "two routines side by side";
  // One point is below the first threshold, 2, so even the first star goes out again.
  Points(1);
  EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
  Run(0.25);
  // The bar goes from 6 / 12 down to 1 / 12; halfway is 3.5 / 12.
  EXPECT_NEAR(widget->FillRatio(), 3.5f / 12, 0.01f) << "backwards, with the same motion";
  Run(0.3);
  EXPECT_FLOAT_EQ(widget->FillRatio(), 1.f / 12);
  // Past the end the slider's range holds it.
  Points(40);
  Run(0.6);
  // The sum would be 40 / 12, but the slider stops at 1.
  EXPECT_FLOAT_EQ(widget->FillRatio(), 1.f);
  EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true}));
}

// With zero words a share of the bar would mean dividing by zero, so the points are kept while the
// bar, the marks and the effects stay untouched.
TEST_F(ButterflyWidgetTest, ThePuzzleWithoutWordsHasNoMarksAndNeverFills) {
  widget->Init(Puzzle(0));
  EXPECT_EQ(widget->MaxWords(), 0);
  EXPECT_TRUE(widget->StarMarks().empty());
  Points(5);
  Run(0.6);
  EXPECT_EQ(widget->FillRatio(), 0.f);
  EXPECT_EQ(Effects(), 0u);
  const Engyn::Vector3 end = widget->GetProgressBarExtremity(Height::MIDDLE);
  // A division by zero would show here as an infinite or undefined coordinate.
  EXPECT_TRUE(std::isfinite(end.x) && std::isfinite(end.y) && std::isfinite(end.z));
  EXPECT_EQ(widget->Points(), 5);
}

// The end follows the slider's value, set here directly without any points. On the 300 wide track
// the values 0, 0.5 and 1 lie at x = -150, 0 and 150.
TEST_F(ButterflyWidgetTest, TheFilledEndRunsFromTheLeftEndToTheRightEnd) {
  widget->Init(Puzzle(12));
  const Engyn::Vector3 local = slider->GetTransform().LocalPosition();
  for (float value : {0.f, 0.5f, 1.f}) {
    SCOPED_TRACE(value);
    slider->SetValue(value);
    // The expected point is given in the widget's own space and then transformed, so the widget's
    // offset on the canvas is part of the check.
    EXPECT_EQ(widget->GetProgressBarExtremity(Height::MIDDLE),
              widget->GetTransform().TransformPoint({-150.f + 300.f * value, local.y, local.z}));
    EXPECT_EQ(widget->GetProgressBarExtremity(Height::BOTTOM),
              widget->GetTransform().TransformPoint({-150.f + 300.f * value, local.y, -12.f}));
  }
}

}  // namespace
