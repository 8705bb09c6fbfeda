// The overlay's text and arrow beside the title's side columns: a least title whose four columns,
// one per corner, are laid out from "button_hud" by the title itself, so the column the overlay
// finds and its corner are the game's own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/shell/ui/ButtonContainerController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/tutorials/tests/TutorialOverlaySupport.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace {

using namespace TutorialOverlayTest;

// One column per corner, each holding one button.
constexpr const char* kButtonHud = R"({"button_hud": {"button_hud": [
  {"id": "tl", "position": "TopLeft", "type": "ButtonList", "offset_x": 130, "position_y": 860, "buttonIds": ["profile"]},
  {"id": "tr", "position": "TopRight", "type": "ButtonList", "offset_x": -130, "position_y": 860, "buttonIds": ["community"]},
  {"id": "bl", "position": "BottomLeft", "type": "ButtonList", "offset_x": 130, "position_y": -960, "buttonIds": ["inbox_message"]},
  {"id": "br", "position": "BottomRight", "type": "ButtonList", "offset_x": -130, "position_y": -960, "buttonIds": ["tournaments"]}
]}})";

// The title and nothing else but the shipped column template it lays its columns out from.
constexpr const char* kTitle = R"({"root": {
  "name": "MirrorTitle", "layer": "UI",
  "components": [{"$type": "RectTransform"}, {"$type": "MainMenuController", "_buttonContainerPrefab": "ColumnTemplate"}],
  "children": [{"template": "res:Shell/ButtonContainer", "name": "ColumnTemplate", "active": false}]
}})";

// Puts the title on the stack with its four columns built, then a waiting tutorial whose overlay
// the tests drive directly through SetText and SetArrow.
struct Mirroring : OverlayFixture {
  Engyn::Ref<MainMenuController> title;
  Engyn::Ref<GUITutorialController> overlay;

  void SetUp() override {
    // The column table has to be in the game model before the title exists, because the title lays
    // its columns out from it.
    game->Parse(Lanternfold::Attributes::JsonAttrParser().ParseString(kButtonHud));
    title = Engyn::Instantiate(Engyn::DataFiles::ReadTemplate(kTitle, "mirror-title.tpl.json"))
                ->GetComponent<MainMenuController>();
    ASSERT_TRUE(title);
    stack->Push(Engyn::Ref<Lanternfold::GUIControl::UIViewController>(title), true);
    // The columns are built over several frames, so step until they report ready, with 120 frames
    // as the limit that keeps a failure from hanging the run.
    for (int i = 0; i < 120 && !title->SideButtons.ButtonsReady(); ++i) host.Step();
    ASSERT_TRUE(title->SideButtons.ButtonsReady());
    ASSERT_EQ(title->SideButtons.ButtonContainerControllers().size(), 4u);
    // The waiting step keeps the overlay alive for the whole test, since nothing here taps its
    // button.
    Tutorial(OneTutorial(R"({"$type":"NoConditionTutorialComponent"})", kWaitingStep));
    Frames(1);
    overlay = GUITutorialController::Instance();
    ASSERT_TRUE(overlay);
    // The anchor is a child of the overlay at (200, 300), so the positions read below are simply
    // that point plus or minus the offset.
    auto anchor = Engyn::SceneObject::Create("Anchor", overlay->GetTransform());
    anchor->AddComponent<Engyn::RectTransform>()->SetAnchoredPosition({200.f, 300.f});
    // Messages logged while setting up must not count in the final check for errors.
    host.Log().Clear();
  }
};

// Degrees the same up to whole turns.
::testing::AssertionResult SameAngle(float actual, float expected) {
  // The remainder folds whole turns away: 330 against -30 differs by 360, which leaves 0, so an
  // engine that reports angles from 0 to 360 still matches a negative expectation.
  if (std::abs(std::remainder(actual - expected, 360.f)) < 0.01f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// Mirroring negates the offset and the rotation, not the anchor's own place. With an x offset of
// 10 the text lands at 200 - 10 = 190 beside a left column and at 200 + 10 = 210 otherwise.
TEST_F(Mirroring, TextAndArrowAreMirroredBesideTheLeftColumnsOnly) {
  struct Case {
    const char* name;
    const char* buttonKey;
    bool isSideButtons;
    bool mirrored;
  };
  // The last two cases pin the conditions: the step must be marked as a side-button step, and its
  // button must be found in a left column. Top or bottom makes no difference.
  const Case cases[] = {
      {"top-left", "profile", true, true},
      {"top-right", "community", true, false},
      {"bottom-left", "inbox_message", true, true},
      {"bottom-right", "tournaments", true, false},
      {"a left column, not a side-button step", "profile", false, false},
      {"a button no column holds", "no_such_button", true, false},
  };
  const auto parts = overlay->Elements();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected values all follow from this one factor, so a component that was not mirrored
    // with the others fails its own check.
    const float sign = c.mirrored ? -1.f : 1.f;

    GUITutorialText::Data text;
    text.Key = "node_map_tutorial";
    text.Size = {600.f, 200.f};
    text.AnchorObject = "Anchor";
    text.Offset = {10.f, 20.f, 5.f};
    text.IsSideButtons = c.isSideButtons;
    text.ButtonKey = c.buttonKey;
    // The same overlay serves every case without being reset, so a mirrored placement must not
    // leak into the next case.
    overlay->SetText(text, nullptr);
    const Engyn::Vector3 local = parts.Text->Container()->LocalPosition();
    EXPECT_NEAR(local.x, 200.f + sign * 10.f, 0.01f);
    EXPECT_NEAR(local.y, 300.f + sign * 20.f, 0.01f);
    EXPECT_NEAR(local.z, sign * 5.f, 0.01f) << "all three components";

    GUITutorialArrow::Data arrow;
    arrow.ObjectName = "Anchor";
    arrow.Position = {40.f, 150.f};
    arrow.Rotation = 30.f;
    arrow.IsSideButtons = c.isSideButtons;
    arrow.ButtonKey = c.buttonKey;
    overlay->SetArrow(arrow, nullptr);
    const Engyn::Vector3 at = parts.Arrow->GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, 200.f + sign * 40.f, 0.01f);
    EXPECT_NEAR(at.y, 300.f + sign * 150.f, 0.01f);
    // A mirrored 30 degrees is expected as -30, which may be read back as 330.
    EXPECT_TRUE(SameAngle(parts.Arrow->Arrow()->LocalEulerAngles().z, sign * 30.f));
  }
  // This covers the unknown button too: not finding a column is an ordinary result and logs no
  // error.
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// Off the title the columns are not asked for: the configured sides hold.
TEST_F(Mirroring, NothingIsMirroredWhileAnotherScreenIsOnTop) {
  auto other = Engyn::SceneObject::Create("OtherScreen");
  other->AddComponent<Engyn::RectTransform>();
  stack->Push(Engyn::Ref<Lanternfold::GUIControl::UIViewController>(
                  other->AddComponent<Lanternfold::GUIControl::UIViewController>()),
              true);
  // Gives the push time to finish, so that the next assertion really finds the title off the top.
  host.StepFrames(2);
  ASSERT_FALSE(stack->IsTop<MainMenuController>());
  GUITutorialText::Data text;
  text.Key = "node_map_tutorial";
  text.AnchorObject = "Anchor";
  text.Offset = {10.f, 20.f, 0.f};
  text.IsSideButtons = true;
  text.ButtonKey = "profile";
  overlay->SetText(text, nullptr);
  // "profile" is in the top-left column, so mirroring would give 190; the plain sum of 200 and 10
  // shows that the columns were left out of it.
  EXPECT_NEAR(overlay->Elements().Text->Container()->LocalPosition().x, 210.f, 0.01f);
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
