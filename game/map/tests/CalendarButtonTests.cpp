// The daily puzzle's button on its shipped template: its lock and alert marks, the locked press's
// toast and the spawner that puts it on the title.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/gui/UIStackController.hpp"
#include "game/map/tests/DailyTestSupport.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/modes/daily/ui/CalendarButtonController.hpp"
#include "game/modes/daily/ui/CalendarButtonSpawner.hpp"
#include "game/modes/daily/ui/CalendarController.hpp"
#include "game/shell/ui/ButtonClickListener.hpp"
#include "game/shell/ui/GameTypeButtonVisualsController.hpp"
#include "game/shell/ui/ToastMessageManager.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using namespace DailyTest;
using Lanternfold::GUIControl::UIStackController;

// Builds a player, a puzzle calendar and a canvas around the shipped button. A test sets the
// puzzles on `world`, calls Start, and only then makes the button, so that the button finds its
// services bound and the player's level in place.
struct CalendarButton : ScreenTest::ScreenFixture {
  DailyWorld world;
  std::shared_ptr<PlayerDailyPuzzleModel> daily;
  Engyn::Ref<Engyn::SceneObject> canvas;
  // Set by the first Start, so that later calls in the same test renew the player but leave the
  // bindings and the root alone.
  bool started = false;

  CalendarButton() {
    // The screen fixture's library gets both button sounds; the toast test counts how often
    // btn_main was played.
    for (const char* sound : {"btn_main", "btn_close"})
      audio->Library()->sounds.push_back({sound, {}, "sfx", false});
    canvas = Engyn::SceneObject::Create("Canvas");
    canvas->AddComponent<Engyn::RectTransform>();
    canvas->AddComponent<Engyn::Canvas>();
  }

  // The player at `level` with the records given; the unlock level 10.
  void Start(int32_t level, PlayerDailyPuzzleModel::FinishedMap records = {}) {
    using namespace Lanternfold::Attributes;
    // Every test measures its level against this 10: level 9 is still locked, level 10 is the
    // first unlocked one.
    world.Configure(R"({"daily_puzzle_unlock_level": 10, "can_repeat_daily_puzzle": true})");
    daily =
        std::make_shared<PlayerDailyPuzzleModel>(*Json("{}"), nullptr, std::move(records), world.collection);
    auto record = std::make_shared<LanguageStoredData>();
    record->Level = level;
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>(ResourcePool{{"gold", 100}});
    data.LivesModel = std::make_shared<LivesModel>();
    data.CampaignLanguage = "en";
    // The record is filed under the same language as CampaignLanguage, which ties the level given
    // to the campaign being played.
    data.LanguagesProgressionData =
        std::make_shared<LanguagesProgressionData>(LanguagesProgressionData::Records{{"en", record}});
    data.PlayerDailyPuzzleModel = daily;
    data.TutorialPopupsHistory = std::make_shared<TutorialPopupsHistoryModel>();
    // Put into the history up front, so each test starts with the calendar tutorial already
    // visited.
    data.TutorialPopupsHistory->VisitPopup("id_calendar_tutorial_popup");
    // Runs on every call, before the early return, so each case of a table test gets its own level
    // and records.
    world.player->Init(std::move(data));
    if (started) return;
    started = true;
    // Has to be set before StartRoot, which is the last step of the first Start.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      world.Bind(c);
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        // Points at the stack controller while sharing its owner's lifetime, so the container does
        // not become a second, separate owner.
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
  }
  // The shipped button on the canvas, set up as its screen appearing does.
  Engyn::Ref<CalendarButtonController> Button() {
    auto tpl = Engyn::Resources::Load<CalendarButtonController>("Map/CalendarButton");
    EXPECT_TRUE(tpl);
    // An ASSERT cannot be used in a function that returns a value, so a failed load gives an empty
    // reference and the caller does the asserting.
    if (!tpl) return {};
    auto button = Engyn::Instantiate(tpl, &canvas->GetTransform());
    button->OnAppeared();
    return button;
  }
  // A missing object counts as not shown, so a check for a hidden mark also passes when the
  // template has no such mark.
  static bool Shown(const Engyn::Ref<Engyn::SceneObject>& o) { return o && o->ActiveSelf(); }
  // A mark of the template: "Lock" or "Alert".
  static Engyn::Ref<Engyn::SceneObject> Mark(const Engyn::Ref<CalendarButtonController>& button,
                                             const char* name) {
    Engyn::Ref<Engyn::Transform> t = button->GetTransform().Find(name);
    // Null when the template has no child of that name.
    return t ? Engyn::Ref<Engyn::SceneObject>(&t->GetSceneObject()) : nullptr;
  }
};

TEST_F(CalendarButton, TheAlertShowsOnlyWhileTodaysPuzzleWaitsForAnUnlockedPlayer) {
  struct Case {
    const char* name;
    int32_t level;
    int lastPuzzleDay;  // the shipped days run from the 1st to this one; today is the 29th
    int todayStars;     // -1: today not finished
    bool alert, lock;
  };
  // One reason at a time turns the alert off: a finished record for today, a calendar ending on
  // the 28th, or a level of 9. The waiting case uses exactly level 10 to show that the unlock
  // level itself is enough.
  for (const Case& c : std::vector<Case>{{"waiting", 10, 31, -1, true, false},
                                         {"finished today", 12, 31, 2, false, false},
                                         {"no puzzle today", 12, 28, -1, false, false},
                                         {"locked", 9, 31, -1, false, true}}) {
    SCOPED_TRACE(c.name);
    // The world is shared by all the cases, so each one sets its own calendar before Start.
    world.SetPuzzles(2026, 12, 1, c.lastPuzzleDay);
    PlayerDailyPuzzleModel::FinishedMap records;
    // The key is today's date id, year, month and day without separators. With -1 stars the map
    // stays empty and today counts as not finished.
    if (c.todayStars >= 0)
      records["20261229"] =
          std::make_shared<FinishedDailyPuzzleModel>("20261229", c.todayStars, true, false, true);
    Start(c.level, std::move(records));
    auto button = Button();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->MustDisplayAlertIcon(), c.alert);
    EXPECT_EQ(Shown(Mark(button, "Alert")), c.alert);
    EXPECT_EQ(Shown(Mark(button, "Lock")), c.lock);
    ASSERT_TRUE(button->Visuals());
    EXPECT_EQ(button->Visuals()->Button()->IsInteractable(), !c.lock) << "a locked button cannot be pressed";
    EXPECT_EQ(button->IsGameTypeUnlocked(), !c.lock);
    // These three hold in every case: even a waiting puzzle shows only the plain alert mark, with
    // no number, notification or "new" icon.
    EXPECT_EQ(button->MustDisplayAlertNumber(), 0);
    EXPECT_FALSE(button->HasNotification());
    EXPECT_FALSE(button->MustDisplayNewIcon());
  }
}

TEST_F(CalendarButton, ALockedPressShowsOneToastWithTheUnlockLevelHoweverOftenPressed) {
  world.SetPuzzles(2026, 12, 1, 31);
  Start(3);
  auto button = Button();
  auto listener = button->GetSceneObject().GetComponent<ButtonClickListener>();
  ASSERT_TRUE(listener);
  const auto lock = Mark(button, "Lock");
  // Three full presses in a row, with no frame between them, must leave a single toast under the
  // lock and a single click sound.
  for (int i = 0; i < 3; ++i) {
    listener->OnButtonPressed();
    listener->OnButtonReleased();
  }
  EXPECT_EQ(lock->GetTransform().ChildCount(), 1);
  EXPECT_EQ(Played("btn_main"), 1);
  auto text = lock->GetComponentInChildren<Engyn::TextLabel>(true);
  ASSERT_TRUE(text);
  // The number comes from the configured unlock level, not from the player's level, which is 3
  // here.
  EXPECT_EQ(text->Text(), "Unlocks at level 10");
  EXPECT_FALSE(button->Visuals()->Button()->IsInteractable()) << "a locked button opens nothing";
  // Enough frames to outlast the toast, so the lock has no child left and the next press starts
  // afresh.
  host.StepFrames(150);
  EXPECT_EQ(lock->GetTransform().ChildCount(), 0) << "gone after two seconds";
  // A release without a press is enough to bring the toast back, which is why the unlocked test
  // below sends only a release.
  listener->OnButtonReleased();
  EXPECT_EQ(lock->GetTransform().ChildCount(), 1) << "and shown again on the next press";
}

TEST_F(CalendarButton, AnUnlockedReleaseShowsNoToast) {
  world.SetPuzzles(2026, 12, 1, 31);
  // The lowest unlocked level, where a wrong comparison with the unlock level would still show the
  // toast.
  Start(10);
  auto button = Button();
  button->GetSceneObject().GetComponent<ButtonClickListener>()->OnButtonReleased();
  // The toast would be a child of the lock mark, as in the locked test, so no child means no
  // toast.
  EXPECT_EQ(Mark(button, "Lock")->GetTransform().ChildCount(), 0);
}

TEST_F(CalendarButton, TheSpawnerPutsTheButtonInItsAreaWhenItsScreenStarts) {
  world.SetPuzzles(2026, 12, 1, 31);
  Start(10);
  // A small title screen whose DailyArea carries the spawner and is also named as its button area.
  // It is 240 by 260 and sits 760 below the anchor, values the button is measured against further
  // down.
  auto tpl = Engyn::DataFiles::ReadTemplate(R"({"root": {"name": "Title", "components": [
      {"$type": "RectTransform", "sizeDelta": [1080, 1920]}],
    "children": [{"name": "DailyArea", "components": [
      {"$type": "RectTransform", "sizeDelta": [240, 260], "anchoredPosition": [0, -760]},
      {"$type": "CalendarButtonSpawner", "_buttonArea": "DailyArea",
       "_calendarButtonPrefab": "res:Map/CalendarButton"}]}]}})",
                                            "Title.tpl.json");
  auto title = Engyn::Instantiate(tpl, &canvas->GetTransform());
  auto spawner = title->GetComponentInChildren<CalendarButtonSpawner>(true);
  ASSERT_TRUE(spawner);
  EXPECT_FALSE(spawner->Button()) << "made when the screen starts";
  // One step lets the new title start, and the spawner makes its button then.
  host.Step();
  ASSERT_TRUE(spawner->Button());
  EXPECT_EQ(spawner->Button()->GetTransform().Parent(), &spawner->GetTransform());
  auto buttonRect = spawner->Button()->GetSceneObject().GetComponent<Engyn::RectTransform>();
  // The button takes the size of its area and sits at its origin with scale 1. The offset of -760
  // belongs to the area and must not be applied to the button a second time.
  EXPECT_EQ(buttonRect->SizeDelta().x, 240.f);
  EXPECT_EQ(buttonRect->SizeDelta().y, 260.f);
  EXPECT_EQ(buttonRect->LocalPosition().x, 0.f);
  EXPECT_EQ(buttonRect->LocalPosition().y, 0.f);
  EXPECT_EQ(buttonRect->LocalScale().x, 1.f);
  // Set up by the spawner, as no screen's appearance reached it: its press and its looks.
  EXPECT_TRUE(spawner->Button()->Initialized());
  ASSERT_TRUE(spawner->Button()->Visuals());
  EXPECT_TRUE(Shown(Mark(spawner->Button(), "Alert"))) << "today's puzzle waits";
  // Another call hands back the existing button instead of placing a second one in the area.
  EXPECT_EQ(spawner->Spawn(), spawner->Button()) << "made once";
}

}  // namespace
