/*
 * Builds achievement tables and saved records as JSON text and runs the list screen on them. A
 * test passes HintEntry and Saved strings to Start, which feeds the records and the model and, the
 * first time, brings up the root. Open then pushes the screen, and Shape and RowOf read what it
 * shows. Start has to come before Open, and may be called again to load another table.
 */
#pragma once
// The achievements' screens over a real stack and the shipped templates: the real achievements
// model over a fixture table, a player with a wallet, statistics and saved records, the tracking
// over a fake tracker.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/gui/UIStackController.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/progression/AchievementModel.hpp"
#include "game/progression/AchievementsModel.hpp"
#include "game/progression/AchievementsTrackingManager.hpp"
#include "game/progression/PlayerAchievementsModel.hpp"
#include "game/progression/tests/AchievementsTestSupport.hpp"
#include "game/progression/ui/AchievementsListCellController.hpp"
#include "game/progression/ui/AchievementsListController.hpp"
#include "game/progression/ui/AchievementsListScreenController.hpp"
#include "game/progression/ui/AchievementsVisualState.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/InviteHistoryModel.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"
#include "platform/engyn/audio/AudioManager.hpp"

namespace AchievementsScreenTest {

using Lanternfold::GUIControl::UIStackController;

// One enabled entry of the hint type (its goals count the hints used), titled and described with
// the shipped texts, each goal paying `gold`.
inline std::string HintEntry(const std::string& id, const std::string& increments, int order = 0,
                             int gold = 5) {
  // The increments are parsed only to count them, since each goal needs its own reward: "[5, 5]"
  // with gold 5 gives [{"gold":5},{"gold":5}].
  const auto values = AchievementsTest::Json(increments)->AsList();
  std::string rewards = "[";
  for (int32_t i = 0; i < values->Count(); ++i)
    rewards += std::string(i ? "," : "") + R"({"gold":)" + std::to_string(gold) + "}";
  rewards += "]";
  return R"({"id":")" + id + R"(","type":"use_hint_powerup","display_order":)" + std::to_string(order) +
         R"(,"enabled":true,"goals":)" + increments + R"(,"rewards":)" + rewards +
         R"(,"tid_title":"tid_achievement_use_hint","tid_decription":"tid_achievement_use_hint_description",)"
         R"("icon":"achievement_)" +
         id + R"("})";
}

// A saved record: the first `completed` goals completed, the first `claimed` of them claimed.
inline std::string Saved(const std::string& id, int goals, int completed, int claimed) {
  // Goal ids are the indexes as text. Saved("p1", 2, 1, 0) gives goal "0" completed but unclaimed
  // and goal "1" neither. Keep claimed at or below completed, as nothing here checks it.
  std::string out = R"({"achievement_id":")" + id + R"(","goals":[)";
  for (int i = 0; i < goals; ++i)
    out += std::string(i ? "," : "") + R"({"goal_id":")" + std::to_string(i) + R"(","completed":)" +
           (i < completed ? "true" : "false") + R"(,"claimed":)" + (i < claimed ? "true" : "false") + "}";
  return out + "]}";
}

// Members are initialised in the order they are declared, and the model and the tracking take
// earlier members in their constructors. Moving one of those below its user would pass on a
// pointer that is not yet set.
struct Fixture : ScreenTest::ScreenFixture {
  std::shared_ptr<PlayerModel> playerModel = std::make_shared<PlayerModel>();
  std::shared_ptr<InviteHistoryModel> invites = std::make_shared<InviteHistoryModel>();
  std::shared_ptr<PlayerAchievementsModel> records = std::make_shared<PlayerAchievementsModel>();
  std::shared_ptr<TutorialPopupsHistoryModel> history = std::make_shared<TutorialPopupsHistoryModel>();
  std::shared_ptr<Lanternfold::ScriptEvents::ScriptEventProcessor> processor =
      std::make_shared<Lanternfold::ScriptEvents::ScriptEventProcessor>();
  std::shared_ptr<AchievementsTest::FakeSocial> socialConnection =
      std::make_shared<AchievementsTest::FakeSocial>();
  std::shared_ptr<AchievementsTest::FakeAppInfo> appInfo = std::make_shared<AchievementsTest::FakeAppInfo>();
  std::shared_ptr<AchievementsTest::FakeTutorials> tutorials =
      std::make_shared<AchievementsTest::FakeTutorials>();
  std::shared_ptr<Lanternfold::AppEvents::FakeAppEvents> appEvents =
      std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> tracker =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<::AchievementsModel> model =
      std::make_shared<::AchievementsModel>(processor, socialConnection, appInfo, tutorials);
  std::shared_ptr<AchievementsTrackingManager> tracking =
      std::make_shared<AchievementsTrackingManager>(model, appEvents, playerModel, tracker);
  // Set by the first Start, so that the bindings and the root are made only once.
  bool started = false;

  // A player at `level`, gold 0; the tutorial popup seen unless asked.
  explicit Fixture(int32_t level = 7, bool tutorialSeen = true) {
    // Adds two of the sounds whose plays the tests count.
    for (const char* sound : {"btn_main", "sfx_coin_collected_01"})
      audio->Library()->sounds.push_back({sound, {}, "sfx", false});
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>();
    data.PlayerStatistics = std::make_shared<PlayerStatistics>(playerModel.get());
    data.LanguagesProgressionData = std::make_shared<LanguagesProgressionData>();
    data.LanguagesProgressionData->GetLanguageStoredData("en")->Level = level;
    data.InviteHistory = invites;
    data.TutorialPopupsHistory = history;
    // The popup is marked as seen by default, so that opening the screen does not put the tutorial
    // on top of it.
    if (tutorialSeen) history->VisitPopup("id_achievements_tutorial_popup");
    playerModel->Init(std::move(data));
    playerModel->Sections.Register(records);
    model->SetAppEvents(appEvents);
    // Toasts from the model are swallowed here.
    model->SetToastSink([](std::shared_ptr<GameNotificationMessage>) {});
    // Comes after the model was given these events, so the model is already connected when the
    // load is announced.
    appEvents->TriggerGameWasLoaded();
  }
  ~Fixture() override { model->Dispose(); }

  // The table's achievements over the saved records (a list of Saved entries), then the root.
  void Start(const std::string& table, const std::string& saved = "") {
    // The records are read before the model is initialised over them, so Init finds the saved
    // goals of this call.
    records->Read(*AchievementsTest::Json(R"({"achievements":{"achievements":[)" + saved + "]}}")->AsDic());
    model->Init(playerModel, AchievementsTest::Config(table));
    // A later Start only changes the records and the model; the running root and its bindings
    // already refer to those same objects.
    if (started) return;
    started = true;
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(playerModel);
      c.Bind<IAchievementsModel>().ToInstance(std::static_pointer_cast<IAchievementsModel>(model));
      c.Bind<IAchievementsFeatureStatus>().ToInstance(
          std::static_pointer_cast<IAchievementsFeatureStatus>(model));
      c.Bind<IAchievementsTrackingManager>().ToInstance(
          std::static_pointer_cast<IAchievementsTrackingManager>(tracking));
      // Reads the stack when the binding is resolved, not when it is made. The pointer handed out
      // shares the owner's lifetime but points at the controller.
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
  }

  // The shipped screen pushed as its openers push it, settled.
  Engyn::Ref<AchievementsListScreenController> Open() {
    // The screen gets its model in the callback, as part of being pushed.
    auto screen = UIStackControllerExtension::InstantiateAndPushView<AchievementsListScreenController>(
        *stack, AchievementsListScreenController::LoadPrefab(),
        [this](AchievementsListScreenController& s) { s.Init(model); }, true);
    Settle();
    host.StepFrames(2);
    return screen;
  }
  void CloseAll() {
    while (stack->Top()) stack->PopImmediate();
    // Lets two frames pass after the last pop, before the test goes on.
    host.StepFrames(2);
  }

  // The rows: "P" pending claim, "I" in progress, "C" completed, "-" a separator.
  static std::string Shape(const AchievementsListController& list) {
    // One letter per row in list order, so a claimable, an open and a finished achievement with
    // their separators read "P-I-C".
    std::string out;
    for (const auto& row : list.Rows()) {
      if (!row.Achievement) {
        out += "-";
        continue;
      }
      switch (GetAchievementVisualState(*row.Achievement)) {
        case AchievementsVisualState::PendingClaim:
          out += "P";
          break;
        case AchievementsVisualState::InProgress:
          out += "I";
          break;
        case AchievementsVisualState::Completed:
          out += "C";
          break;
      }
    }
    return out;
  }
  // The bound row of the achievement, none when it has no holder.
  static Engyn::Ref<AchievementsListCellController> RowOf(const AchievementsListController& list,
                                                          const std::string& id) {
    // Only visible holders are searched. Empty holders, empty cells and separators, which carry no
    // achievement, are skipped before the id is read.
    for (auto* holder : list.VisibleHolders())
      if (holder && holder->Cell() && holder->Cell()->Data().Achievement &&
          holder->Cell()->Data().Achievement->Id() == id)
        return holder->Cell();
    return {};
  }
  // The count goes to a setter, so pass the new total and not an increment. Modified is raised by
  // hand here to tell the listeners.
  void UseHints(int64_t count) {
    playerModel->GetPlayerStatistics()->SetUseHintPowerUp(count);
    playerModel->GetPlayerStatistics()->Modified.Raise();
  }
  int Tracked(const std::string& name) const {
    int n = 0;
    // The comparison adds one for each event of that name.
    for (const auto& e : tracker->Events) n += e.Name == name;
    return n;
  }
  // The cast also matches classes derived from T, and nodes without a controller are passed over.
  template <class T>
  int CountOnStack() const {
    int n = 0;
    for (const auto& node : stack->Stack())
      if (node && node->Controller && dynamic_cast<T*>(node->Controller.Get())) ++n;
    return n;
  }
};

}  // namespace AchievementsScreenTest
