/*
 * Builds a player, a goal model and fakes around one pinned clock, so a popup test can open a
 * shipped template and read back what it shows. Start wires it all in a fixed order: clock, goal
 * table, player, tracking and goal, then the bindings and the root. Open then pushes a popup on
 * the stack, while Shown, Text and BarX look nodes up by path below its root. The tests raise the
 * video's outcome themselves and read the tracked events back as JSON text. The bonus reward is a
 * static string shared by the whole process, read when a table is built.
 */
#pragma once
// The daily goal's popups over a real stack and the shipped templates: a player with a wallet and a
// running level goal of 5 steps, goals on and unlocked, a video on offer, an online session and the
// tracking over a recording tracker. The clock is the host's, in a zone of UTC.
#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/utils/DateTime.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/progression/DailyGoalCollectionDataModel.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/progression/PlayerDailyGoalSection.hpp"
#include "game/progression/ui/DailyGoalPopupController.hpp"
#include "game/progression/ui/DailyGoalProgressPopupController.hpp"
#include "game/progression/ui/DailyGoalTexts.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

namespace DailyGoalPopupsTest {

using Lanternfold::Utils::TimeSpan;
// Counted in seconds since 1970. Hours are added to it, so kJan1 + 32 * 3600 is 08:00 on 2
// January.
inline constexpr int64_t kJan1 = 1'767'225'600;  // 2026-01-01 00:00

// Goals on and unlocked over a table of one level goal requiring 5, starting at 08:00.
class Goals : public DailyGoalManager {
 public:
  explicit Goals(const std::string& extraGlobals) { Set(extraGlobals); }
  // Builds a whole new table each time; a pointer handed out earlier keeps the former one. The
  // extra rows are spliced in right behind the "enabled" row, so a non-empty text must begin with
  // a comma.
  void Set(const std::string& extraGlobals) {
    _table = std::make_shared<DailyGoalCollectionDataModel>(
        *Lanternfold::Attributes::JsonAttrParser()
             .ParseString(
                 R"({"global": [{"key": "unlock_level", "value": 0}, {"key": "start_time", "value": "08:00"},
                 {"key": "enabled", "value": true})" +
                 extraGlobals + R"(], "daily_goal_v2": [{"id": 1, "type": "complete_level", "require": 5,
                 "duration": 24, "enabled": true, "rewards": [{"gold": 30, "weight": 1}],
                 "bonus_rewards": [)" +
                 Bonus + R"(]}]})")
             ->AsDic(),
        "");
  }
  // Read only inside Set, so a test must change it before Start or Set. It outlives the test that
  // changed it, which is why such tests put this default back at their end.
  static inline std::string Bonus = R"({"gold": 30, "weight": 1})";
  std::shared_ptr<DailyGoalCollectionDataModel> DailyGoalData() const override { return _table; }
  // Fixed answers, whatever the table's "enabled" and "unlock_level" rows or the player's level
  // say.
  bool Enabled() const override { return true; }
  bool IsUnlocked() const override { return true; }

 private:
  std::shared_ptr<DailyGoalCollectionDataModel> _table;
};

// A video for the daily goal is on offer; plays are recorded, their outcome raised by the test.
class Videos : public RewardedAdsManager {
 public:
  bool ShouldShowRewardedFeature(AdsSource) override { return true; }
  AdState RewardedAdState(AdsSource) override { return State; }
  // Raises neither OnRewardGiven nor OnRewardFail, so a tapped video stays pending until the test
  // raises one.
  void PlayRewardedVideo(AdsSource source) override { Played.push_back(source); }
  AdState State = AdState::AVAILABLE;
  std::vector<AdsSource> Played;
};

struct DailyGoalPopups : ScreenTest::ScreenFixture {
  // With no offset, local 08:00 and kJan1 + 8 * 3600 are the same moment on any machine.
  Lanternfold::Utils::ScopedLocalOffset zone{0};
  std::shared_ptr<PlayerModel> playerModel = std::make_shared<PlayerModel>();
  std::shared_ptr<Goals> goals;
  std::shared_ptr<Videos> videos = std::make_shared<Videos>();
  std::shared_ptr<Lanternfold::Connectivity::FakeSessionWatcher> session =
      std::make_shared<Lanternfold::Connectivity::FakeSessionWatcher>();
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> tracker =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<TrackingManager> tracking;
  std::shared_ptr<DailyGoalProgressModel> goal;

  // Now 10:00 on the first day; the goal ran from 08:00 with `progress` steps.
  void Start(int progress, const std::string& globals = R"(, {"key": "toast_fade_time", "value": 2},
      {"key": "toast_fade_time_when_complete", "value": 3}, {"key": "enable_double_reward", "value": true})") {
    // Set first, so that the models built below find 10:00 if they read the clock.
    At(10);
    goals = std::make_shared<Goals>(globals);
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>();
    data.LanguagesProgressionData = std::make_shared<LanguagesProgressionData>();
    data.LanguagesProgressionData->GetLanguageStoredData("en")->Level = 12;
    playerModel->Init(std::move(data));
    tracking = std::make_shared<TrackingManager>(playerModel, tracker);
    tracking->Init();
    // The window is 08:00 to 08:00 the next day, matching the table's duration of 24 hours; at
    // 10:00 it has 22 hours left.
    const std::string saved = R"({"id": 1, "progress": )" + std::to_string(progress) + R"(, "start_time": )" +
                              std::to_string(kJan1 + 8 * 3600) + R"(, "end_time": )" +
                              std::to_string(kJan1 + 32 * 3600) + "}";
    // The parsed dictionary is a temporary that lives until the end of this statement, long enough
    // for the constructor. The player goes in as a plain pointer, kept alive by the fixture's own
    // member.
    goal = std::make_shared<DailyGoalProgressModel>(
        Lanternfold::Attributes::JsonAttrParser().ParseString(saved)->AsDic().get(), goals,
        playerModel.get());
    // The player and the fixture share one goal, so a step made through `goal` is a step of the
    // player's.
    PlayerDailyGoalSection::Of(*playerModel).SetDailyGoalProgress(goal);
    // Has to be assigned before StartRoot. The casts bind the fakes under their base types, which
    // is how the popups ask for them.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(playerModel);
      c.Bind<DailyGoalManager>().ToInstance(std::static_pointer_cast<DailyGoalManager>(goals));
      c.Bind<RewardedAdsManager>().ToInstance(std::static_pointer_cast<RewardedAdsManager>(videos));
      c.Bind<Lanternfold::Connectivity::ISessionWatcher>().ToInstance(session);
      c.Bind<TrackingManager>().ToInstance(tracking);
    };
    StartRoot();
  }
  // Takes hours from the start of the first day, so it can also set the clock back, and an hour
  // above 23 falls on a later day: At(32) is 08:00 on the second.
  void At(int hour, int minute = 0) {
    host.Clock().SetUtcTicks(Engyn::Clock::UnixEpochTicks +
                             (kJan1 + hour * 3600 + minute * 60) * Engyn::Clock::TicksPerSecond);
  }
  static Engyn::Ref<Engyn::SceneObject> Template(const char* name) {
    return Engyn::Resources::Load<Engyn::SceneObject>(std::string("DailyGoal/") + name);
  }
  // The state is the caller's choice and is not worked out from the goal's progress. The three
  // frames let the popup run its first updates before a test looks at it.
  Engyn::Ref<DailyGoalPopupController> Open(ProgressState state, std::function<void()> onClose = nullptr) {
    auto popup = DailyGoalPopupController::Push(*stack, Template("DailyGoalPopup"), goal, std::move(onClose),
                                                state, false);
    host.StepFrames(3);
    return popup;
  }
  // The step that completes the goal: the base reward is given, the pools drawn.
  void Complete() {
    // The 5 is the table's "require"; from 4 steps this adds 1. It expects a goal still below its
    // target.
    goal->IncreaseDailyGoalProgress(DailyGoalType::COMPLETE_LEVEL, 5 - goal->CurrentPlayerProgress());
  }
  // A path that doesn't exist gives false just as a hidden node does.
  static bool Shown(const Engyn::Component& root, const std::string& path) {
    auto found = root.GetSceneObject().GetTransform().Find(path);
    return found && found->GetSceneObject().ActiveInHierarchy();
  }
  static std::string Text(const Engyn::Component& root, const std::string& path) {
    auto found = root.GetSceneObject().GetTransform().Find(path);
    auto label = found ? found->GetSceneObject().GetComponent<Engyn::TextLabel>() : nullptr;
    return label ? label->Text() : "<none>";
  }
  // The fallback lies far from any real position, so a missing bar cannot pass a near comparison.
  static float BarX(const Engyn::Component& root, const std::string& path) {
    auto found = root.GetSceneObject().GetTransform().Find(path);
    auto rect = found ? found->GetSceneObject().GetComponent<Engyn::RectTransform>() : nullptr;
    return rect ? rect->AnchoredPosition().x : 1e9f;
  }
  // Covers everything tracked since the fixture was made, in the order it was recorded.
  std::vector<std::string> Events(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& e : tracker->Events)
      if (e.Name == name)
        out.push_back(Lanternfold::Attributes::JsonAttrSerializer().SerializeString(e.Data));
    return out;
  }
  // A destroyed popup has left the stack.
  template <class T>
  bool OnStack(const Engyn::Ref<T>& popup) const {
    if (!popup) return false;
    // Compares addresses, so a second popup of the same type on the stack doesn't count as this
    // one.
    for (const auto& node : stack->Stack())
      if (node->Controller.Get() == popup.Get()) return true;
    return false;
  }
};

}  // namespace DailyGoalPopupsTest
