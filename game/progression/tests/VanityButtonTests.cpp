/*
 * Puts the title's cosmetics button, made from its shipped template, on a real manager and checks
 * when a press on the locked button shows a toast. The fixture's manager starts without a table,
 * so a test that needs one calls Configure before it makes the button. The two plain tests do
 * without the fixture: one asks a static function for the toast's offset, the other wires a
 * tutorial trigger by hand and raises the side-buttons notice itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "framework/gui/UIStackController.hpp"
#include "game/map/ui/VanityButtonController.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/progression/VanityConfigParser.hpp"
#include "game/progression/tests/TitleButtonSteps.hpp"
#include "game/progression/tests/VanityTestSupport.hpp"
#include "game/progression/ui/IsVanityTutorialActiveTrigger.hpp"
#include "game/shell/ui/ButtonClickListener.hpp"
#include "game/shell/ui/GameTypeButtonVisualsController.hpp"
#include "game/shell/ui/MainMenuParts.hpp"
#include "platform/engyn/audio/AudioManager.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using Lanternfold::GUIControl::UIStackController;

// The title's cosmetics button on its shipped template, over a manager given the table or none.
struct VanityButtonTest : ScreenTest::ScreenFixture {
  std::shared_ptr<VanityTest::AppVersion> app = std::make_shared<VanityTest::AppVersion>();
  std::shared_ptr<VanityTest::PlayerLevel> level = std::make_shared<VanityTest::PlayerLevel>();
  std::shared_ptr<VanityManager> manager = std::make_shared<VanityManager>();
  // Built from the three members above, so it must stay declared after them: members are
  // initialised in the order of their declaration.
  std::shared_ptr<VanityFeatureStatus> status = std::make_shared<VanityFeatureStatus>(app, level, manager);
  Engyn::Ref<Engyn::SceneObject> canvas;

  VanityButtonTest() {
    audio->Library()->sounds.push_back({"btn_main", {}, "sfx", false});
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<VanityFeatureStatus>().ToInstance(status);
      // The pointer shares ownership with the stack's owner but points at the controller itself,
      // so the container gets a shared_ptr without becoming a second, separate owner.
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
    canvas = TitleButtonSteps::MakeCanvas();
  }
  void Configure() {
    manager->SetConfig(VanityConfigParser::Parse(VanityTest::Json(VanityTest::Table()), app->Short));
  }
  Engyn::Ref<VanityButtonController> Button() {
    return TitleButtonSteps::Instantiate<VanityButtonController>("Shell/VanityButton", *canvas);
  }
  static void Release(VanityButtonController& button) { TitleButtonSteps::Release(button); }
  static int Toasts(VanityButtonController& button) { return TitleButtonSteps::Toasts(button); }
};

}  // namespace

TEST_F(VanityButtonTest, TableOneToastHoweverOftenTheLockedButtonIsPressed) {
  Configure();
  // One short of the level 8 that the toast names, so the button is locked by its level alone.
  level->Value = 7;
  auto button = Button();
  ASSERT_TRUE(button);
  EXPECT_EQ(button->OpenSource(), VanityTrackingScreenSource::MAIN_MENU) << "its template's source";
  EXPECT_FALSE(button->IsGameTypeActive());
  EXPECT_FALSE(button->IsGameTypeUnlocked());
  // Counted once the button exists, so only the sounds of the presses below make a difference.
  const int mains = Played("btn_main");
  // While the first toast is up, the second and third release add neither a toast nor a sound.
  for (int i = 0; i < 3; ++i) Release(*button);
  EXPECT_EQ(Toasts(*button), 1);
  EXPECT_EQ(Played("btn_main"), mains + 1);
  auto text =
      button->Visuals()->ButtonImage()->GetSceneObject().GetComponentInChildren<Engyn::TextLabel>(true);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Text(), "Unlocks at level 8");
  host.StepFrames(180);
  EXPECT_EQ(Toasts(*button), 0) << "gone after its two seconds";
  Release(*button);
  EXPECT_EQ(Toasts(*button), 1) << "a new one once it went";

  // Open at its level: a release says nothing.
  host.StepFrames(180);
  // The frames above let the last toast run out, so the zero below speaks for this release alone.
  // The level changes under the live button, which must read it afresh.
  level->Value = 8;
  EXPECT_TRUE(button->IsGameTypeUnlocked());
  Release(*button);
  EXPECT_EQ(Toasts(*button), 0);
}

TEST_F(VanityButtonTest, TableWithoutATableTheLockedButtonShowsNoToast) {
  auto button = Button();
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->IsGameTypeUnlocked());
  Release(*button);
  // Toasts gives -1 when there are no visuals, so 0 also proves that the button has its picture.
  EXPECT_EQ(Toasts(*button), 0);
}

TEST(VanityStatus, TableTheToastOffsetBySide) {
  struct Offset {
    std::optional<ButtonHUDPosition> position;
    float x, y;
  };
  // Left sides push the toast 132 to the right, right sides 132 to the left. No position, or a
  // number cast to the enum such as 7, gives no offset.
  for (const Offset& o :
       {Offset{ButtonHUDPosition::TopLeft, 132, 50}, Offset{ButtonHUDPosition::BottomLeft, 132, 50},
        Offset{ButtonHUDPosition::TopRight, -132, 50}, Offset{ButtonHUDPosition::BottomRight, -132, 50},
        Offset{std::nullopt, 0, 0}, Offset{static_cast<ButtonHUDPosition>(7), 0, 0}}) {
    const Engyn::Vector3 v = VanityButtonController::GetToastMessageOffset(o.position);
    EXPECT_EQ(v.x, o.x);
    EXPECT_EQ(v.y, o.y);
    EXPECT_EQ(v.z, 0.f);
  }
}

// The trigger follows the feature at every side-buttons notice, subscribed once however often started.
TEST(VanityStatus, TableTheTutorialTriggerRecomputesAtEachNotice) {
  auto app = std::make_shared<VanityTest::AppVersion>();
  auto level = std::make_shared<VanityTest::PlayerLevel>();
  auto manager = std::make_shared<VanityManager>();
  manager->SetConfig(VanityConfigParser::Parse(VanityTest::Json(VanityTest::Table()), app->Short));
  IsVanityTutorialActiveTrigger trigger(std::make_shared<VanityFeatureStatus>(app, level, manager));
  // The notice is static and shared by the whole process, so the count is compared with what was
  // there before, not with zero.
  const size_t before = TitleSideButtons::OnSideButtonReadyStatic().Count();
  trigger.Start();
  trigger.Start();
  EXPECT_EQ(TitleSideButtons::OnSideButtonReadyStatic().Count(), before + 1);
  struct Step {
    int32_t level;
    bool completed;
  };
  // Completion is not kept once reached: 10 completes, 3 takes it back and 12 completes again.
  for (const Step& s : {Step{9, false}, Step{10, true}, Step{3, false}, Step{12, true}}) {
    level->Value = s.level;
    TitleSideButtons::OnSideButtonReadyStatic().Raise();
    EXPECT_EQ(trigger.Completed(), s.completed) << s.level;
  }
  // The level is still 12 here, so the false comes from Reset and not from a new calculation.
  trigger.Reset();
  EXPECT_FALSE(trigger.Completed());
}
