// The board's bar during a duel, on the shipped bar template: the small coin counter in place of
// the store and the gold, and neither the board's travel points nor the bonus-words button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/app-events/FakeAppEvents.hpp"
#include "game/board/ui/IBoardTopBar.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/modes/duel/ui/MultiplayerViewController.hpp"
#include "game/shell/tests/ShellPlayerSupport.hpp"
#include "game/shell/ui/ResourceContainer.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/store/OfferManager.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace {

using Type = QPResourcesUtils::ResourceType;

// Builds a real top bar with its optional parts switched on, lets the duel's setup run over it and
// checks what is still shown. The fixture fills in its bindings and only then starts the root, so
// the player, the screen stack and the other services are bound before the test instantiates the
// bar. The setup is a static call on the finished bar, which is why no duel or board is needed
// here.
struct DuelTopBar : ScreenTest::ScreenFixture {
  std::shared_ptr<PlayerModel> player = ShellTest::MakePlayer(5, ResourcePool{{"gold", 120}});
  std::shared_ptr<Lanternfold::AppEvents::FakeAppEvents> appEvents =
      std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();

  DuelTopBar() {
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            // Read from the fixture when the binding is resolved, not when it is registered. The
            // pointer shares the stack's owner instead of taking a second ownership of the same
            // object.
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
      c.Bind<PlayerModel>().ToInstance(player);
      c.Bind<Lanternfold::AppEvents::IAppEvents>().ToInstance(appEvents);
      c.Bind<OfferManager>().ToInstance(std::make_shared<OfferManager>());
    };
    StartRoot();
  }
  // A null component counts as not shown, so a check for hidden would also pass on a missing part.
  // The test therefore asserts that the points and the bonus button are shown before the setup
  // hides them.
  static bool Shown(const Engyn::Component* c) { return c && c->GetSceneObject().ActiveSelf(); }
};

TEST_F(DuelTopBar, ShowsTheSmallCoinsInPlaceOfTheTravelPointsAndTheBonusWordsButton) {
  auto canvas = Engyn::SceneObject::Create("Canvas");
  canvas->AddComponent<Engyn::RectTransform>()->SetSizeDelta({1080, 1920});
  canvas->AddComponent<Engyn::Canvas>();
  canvas->AddComponent<Engyn::GraphicRaycaster>();
  // All four flags are on, so a part found hidden later was hidden by the duel setup and not by
  // the template.
  auto tpl = Engyn::DataFiles::ReadTemplate(R"({"root": {"name": "Area", "components": [
      {"$type": "RectTransform", "sizeDelta": [1080, 160]},
      {"$type": "TopBarController", "_topBarTemplate": "res:TopBar", "_rectTransform": "",
       "_showBonusWordsButton": true, "_showBoardTravelPoints": true, "_showGold": true, "_showStore": true}]}})",
                                            "Area.tpl.json");
  auto controller = Engyn::Instantiate(tpl, &canvas->GetTransform())->GetComponent<TopBarController>();
  ASSERT_TRUE(controller);
  auto bar = controller->TopBarView();
  ASSERT_TRUE(bar);
  const ResourceContainer* points = bar->GetResourceContainer(Type::CURRENT_LEVEL_TRAVEL_POINTS);
  ASSERT_TRUE(points && Shown(points->Container.Get()));
  ASSERT_TRUE(Shown(bar->BonusWordsButton.Get()));

  MultiplayerViewController::SetUpTopBar(*bar);
  EXPECT_FALSE(Shown(points->Container.Get()));
  EXPECT_FALSE(Shown(bar->BonusWordsButton.Get()));
  EXPECT_TRUE(Shown(bar->Counters.SmallCoinsContainer().Container.Get()));
  EXPECT_FALSE(Shown(bar->Elements.StoreButton.Get()));
}

}  // namespace
