// Launching the running event: a level event's map pushed with its bundle and its queued popups,
// the end popup once the event is over (closing it leaves the event's map, never more), the
// update popup of an event for a newer app, and a tournament, which has no launcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/tests/LevelEventLaunchSupport.hpp"
#include "game/map/ui/MapScrollList.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"

namespace {

using namespace LevelEventTest;

TEST_F(LevelEventLaunch, TheRunningLevelEventOpensItsMapOverTheScreensWithItsBundleAndPopups) {
  // Level 4 is the last one completed, so the map's bundle must offer 4 + 1 = 5. The record has to
  // be set before the launch.
  Record()->SetLevel(4);
  launcher->LaunchEvent();
  Engyn::Ref<MapViewController> map = Top<MapViewController>();
  ASSERT_TRUE(map);
  EXPECT_EQ(stack->Count(), 2);
  ASSERT_TRUE(map->Bundle());
  // The kind of handlers tells the event's map from the usual one, as both are shown by the same
  // controller.
  EXPECT_NE(dynamic_cast<EventLevelModeHandlers*>(map->Bundle().get()), nullptr);
  EXPECT_EQ(map->Bundle()->Definition().LevelProvider().NextLevel(), 5) << "the record's level + 1";
  // The popup pool is read only once the map has appeared and its popups have had their chance to
  // be queued.
  ASSERT_TRUE(Settled(map));
  std::vector<int32_t> queued;
  for (const auto& entry : map->PopupPool().Entries()) queued.push_back(entry.first);
  // The end popup is recognised by its key 0 in the pool. It is queued from the beginning and
  // stays hidden while the event runs, as the next check shows.
  EXPECT_NE(std::find(queued.begin(), queued.end(), 0), queued.end()) << "the end popup";
  EXPECT_FALSE(Top<ConfirmationPopupController>()) << "not while the event runs";
  EXPECT_EQ(records->SavedEvents().size(), 1u) << "the record made at the first launch";
}

// The event's map has no coming-soon world: its top item, the event's only world, is open.
TEST_F(LevelEventLaunch, TheEventsOnlyWorldIsShownInItsColours) {
  Record()->SetLevel(4);
  launcher->LaunchEvent();
  Engyn::Ref<MapViewController> map = Top<MapViewController>();
  ASSERT_TRUE(map && Settled(map));
  // The background's texture is loaded over several frames; sixty give it time before the sprite
  // is inspected.
  host.StepFrames(60);
  ASSERT_TRUE(map->List() && map->List()->Background());
  EXPECT_FALSE(map->List()->IsLoadingTexture());
  const Engyn::Ref<Engyn::Sprite>& sprite = map->List()->Background()->GetSprite();
  ASSERT_TRUE(sprite && sprite->Texture());
  EXPECT_EQ(sprite->Texture()->Name(), "bg_forest");
  EXPECT_FALSE(map->List()->Background()->GetMaterial()) << "not drawn grey as a locked world";
}

TEST_F(LevelEventLaunch, AfterTheLastLevelTheTrophyPopupShowsOnceAndTheTrophyIsListed) {
  // The fixture event has ten levels, so a record at 10 means that everything is completed and the
  // reward is due as soon as the map opens, with no level played.
  Record()->SetLevel(10);
  launcher->LaunchEvent();
  Engyn::Ref<MapViewController> map = Top<MapViewController>();
  ASSERT_TRUE(map);
  ASSERT_TRUE(host.StepUntil([&] { return bool(Top<EventRewardTrophyPopupController>()); }, 300));
  EXPECT_EQ(records->Trophies(), std::vector<std::string>{"tournament_big_icon"});
  EXPECT_TRUE(Record()->Rewarded);
  // The popup is on top of the stack before its push has finished. Closing waits until no stack
  // action is under way.
  ASSERT_TRUE(host.StepUntil(
      [&] { return stack->CurrentAction() == Lanternfold::GUIControl::UIStackActionType::None; }, 300));
  Top<EventRewardTrophyPopupController>()->Close();
  ASSERT_TRUE(host.StepUntil([&] { return Top<MapViewController>() == map; }, 300));

  // The next visit shows nothing more.
  map->OnButtonBack();
  ASSERT_TRUE(host.StepUntil([&] { return stack->Count() == 1; }, 300));
  // The second launch makes a new map, hence the new reference. Thirty frames more after it has
  // settled leave time for a second popup, which must not come, and the trophy must not be added
  // again.
  launcher->LaunchEvent();
  map = Top<MapViewController>();
  ASSERT_TRUE(map && Settled(map));
  host.StepFrames(30);
  EXPECT_EQ(Top<MapViewController>(), map);
  EXPECT_EQ(records->Trophies().size(), 1u);
}

TEST_F(LevelEventLaunch, TheEventEndingOnItsMapShowsTheEndPopupWhoseCloseLeavesTheMap) {
  launcher->LaunchEvent();
  Engyn::Ref<MapViewController> map = Top<MapViewController>();
  ASSERT_TRUE(map && Settled(map));
  // The end timestamp itself already counts as over, so a single frame at exactly that second must
  // bring the popup.
  SetNow(game->EventsModel()->Events().front()->EndTimestamp);
  host.Step();
  Engyn::Ref<ConfirmationPopupController> popup = Top<ConfirmationPopupController>();
  ASSERT_TRUE(popup) << "within a frame";
  // Tapped once it has appeared.
  ASSERT_TRUE(host.StepUntil(
      [&] { return stack->CurrentAction() == Lanternfold::GUIControl::UIStackActionType::None; }, 300));
  EXPECT_TRUE(Shows(*popup, EndEventPopupInserter::kTitle));
  EXPECT_TRUE(Shows(*popup, EndEventPopupInserter::kDescription));
  // Confirming removes the popup and the event's map together: title, map and popup go from 3 to
  // 1. The title stays, and the prompt to close the app is not shown.
  popup->Confirm();
  host.StepFrames(60);
  EXPECT_EQ(stack->Count(), 1) << "back on the screen under the event's map";
  EXPECT_FALSE(stack->IsStacked(Engyn::TypeOf<MapViewController>()));
  EXPECT_EQ(closeApp->Shows, 0);
}

TEST_F(LevelEventLaunch, TheEndPopupsCloseRemovesScreensDownToOneMapAndNothingWithoutAMap) {
  // Keeps the templates referenced for the length of the test, as the views on the stack are
  // instantiated from them.
  std::vector<Engyn::Ref<Engyn::SceneObject>> templates;
  auto view = [&templates](const char* name) {
    auto object = templates.emplace_back(Engyn::SceneObject::CreateTemplate(name));
    object->AddComponent<Engyn::RectTransform>();
    return Engyn::Ref<UIViewController>(object->AddComponent<UIViewController>());
  };
  Engyn::Ref<UIViewController> other =
      UIStackControllerExtension::InstantiateAndPushView(*stack, view("Other"));
  host.StepFrames(5);
  // Called without a popup to keep. The title and the other screen are no maps, so both remain.
  EndEventPopupInserter::PopEventMap(*stack, nullptr);
  EXPECT_EQ(stack->Count(), 2) << "no map: nothing removed";
  EXPECT_EQ(closeApp->Shows, 0);

  // The stack is now title, other, map, board and popup, five in all. Everything from the map
  // upwards goes except the popup passed in, which leaves title, other and popup.
  launcher->LaunchEvent();
  ASSERT_TRUE(Top<MapViewController>());
  UIStackControllerExtension::InstantiateAndPushView(*stack, view("Board"));
  Engyn::Ref<UIViewController> popup =
      UIStackControllerExtension::InstantiateAndPushView(*stack, view("Popup"));
  host.StepFrames(5);
  ASSERT_EQ(stack->Count(), 5);
  EndEventPopupInserter::PopEventMap(*stack, popup.Get());
  // The removals are checked after two frames, not straight after the call.
  host.StepFrames(2);
  ASSERT_EQ(stack->Count(), 3) << "the board and the map removed, the popup kept";
  EXPECT_EQ(stack->Stack()[1]->Controller, other);
  EXPECT_EQ(stack->Top()->Controller, popup);
}

TEST_F(LevelEventLaunch, AnEventForANewerAppAsksForTheUpdateWhoseButtonOpensTheStore) {
  // Its window surrounds the present, so the event is running and only its version keeps the map
  // from opening.
  OnlyEvent(std::make_shared<EventForOtherVersion>("newer", kNow - 10, kNow + 3600));
  launcher->LaunchEvent();
  Engyn::Ref<ConfirmationPopupController> popup = Top<ConfirmationPopupController>();
  ASSERT_TRUE(popup);
  host.StepFrames(2);
  EXPECT_TRUE(Shows(*popup, "event_update_required_title"));
  EXPECT_TRUE(Shows(*popup, "event_update_required_desc"));
  popup->Confirm();
  // The popup's button goes through the native utilities, where the fake counts the call instead
  // of opening a store.
  EXPECT_EQ(nativeUtils->OpenUpgradeCalls, 1);
}

TEST_F(LevelEventLaunch, ARunningTournamentOrNoEventOpensNothing) {
  // The tournament is running, yet the launch pushes no screen and logs no error; the title alone
  // remains.
  OnlyEvent(std::make_shared<TournamentEventModel>(kNow - 10, kNow + 3600));
  launcher->LaunchEvent();
  host.StepFrames(2);
  EXPECT_EQ(stack->Count(), 1);
  EXPECT_TRUE(host.Log().Messages(Engyn::LogType::Error).empty()) << "a warning, no error";

  // Two hours on, the tournament's window of one hour is over, so this launch finds no running
  // event at all.
  SetNow(kNow + 7200);
  launcher->LaunchEvent();
  host.StepFrames(2);
  EXPECT_EQ(stack->Count(), 1);
}

}  // namespace
