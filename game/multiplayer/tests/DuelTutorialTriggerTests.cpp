// The duel tutorial's condition: met at a screen change once the duels are unlocked and on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/gui/UIStackController.hpp"
#include "game/multiplayer/tests/DuelTestSupport.hpp"
#include "game/multiplayer/ui/IsMultiplayerTutorialComponent.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using Lanternfold::GUIControl::ScreensController;
using Lanternfold::GUIControl::UIStackActionType;
using Lanternfold::GUIControl::UIStackController;
using Lanternfold::GUIControl::UIViewController;

// Raises screen changes by hand and watches when the tutorial condition turns true. The trigger
// listens between Start and Reset: a change before Start is ignored, the first one after it
// decides, and after Reset further changes have no effect. Each case gets its own host and world,
// so no state carries over.
TEST(DuelTutorialTrigger, CompletesOnTheNextStackChangeOnlyAndNeverWhileOff) {
  struct Case {
    const char* name;
    bool active;
    int32_t level;
    bool completes;
  };
  // The minimum level is 10, so level 10 just qualifies and level 9 just misses. The switched-off
  // case uses level 30 to rule out the level as the cause.
  const Case cases[] = {{"unlocked and on", true, 10, true},
                        {"\"active\" false", false, 30, false},
                        {"below the level", true, 9, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engyn::HeadlessHost host;
    DuelTest::DuelWorld world(std::string(R"({"globals": [{"key": "min_player_level", "value": 10},
                                                          {"key": "active", "value": )") +
                                  (c.active ? "true" : "false") + "}]}",
                              c.level);
    auto stackRef = Engyn::SceneObject::Create("Screens")->AddComponent<ScreensController>();
    auto stack = std::shared_ptr<UIStackController>(stackRef.Owner(), stackRef.Get());
    auto view = Engyn::Build("View").Add<UIViewController>().Spawn()->GetComponent<UIViewController>();
    IsMultiplayerTutorialComponent trigger(world.game, world.player, stack);
    stack->ActionEvent.Raise(*view, UIStackActionType::Push, 1);
    EXPECT_FALSE(trigger.Completed()) << "not started";
    trigger.Start();
    EXPECT_FALSE(trigger.Completed()) << "nothing until a screen changes";
    stack->ActionEvent.Raise(*view, UIStackActionType::Pop, 0);
    EXPECT_EQ(trigger.Completed(), c.completes);
    trigger.Reset();
    EXPECT_EQ(trigger.Completed(), c.completes) << "a reset keeps the completion";
    // Reset keeps a completion, so it is cleared by hand here. Otherwise the check after the next
    // change could not tell an old completion from a new one.
    trigger.SetCompleted(false);
    stack->ActionEvent.Raise(*view, UIStackActionType::Push, 1);
    EXPECT_FALSE(trigger.Completed()) << "no longer watching after the reset";
  }
}

}  // namespace
