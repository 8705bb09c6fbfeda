/*
 * Assembles a running feature for tests. Table splices goals, presentation and timestamps into the
 * configuration JSON, while WrennaScreen fixes the clock, binds fakes for the session, events and
 * trackers beside the real installer, and starts the root from its constructor. A test first calls
 * Configure, which feeds the table in, resolves the managers, fires the load event and ticks the
 * schedule. Points and Claims then drive the manager directly, and Open brings the popup up
 * through the feature's own instantiator. The helpers read services back from the started root, so
 * test and popup work on one manager and one player model.
 */
#pragma once
// The cat-feeding event installed over a real screen stack, the shipped templates and the shipped
// pictures: the popup, its widgets and the cat as a player meets them.
#include <memory>
#include <string>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "game/features/WrennaFeature.hpp"
#include "game/features/WrennaFeatureActiveEventModel.hpp"
#include "game/features/WrennaMilestoneManager.hpp"
#include "game/features/tests/FeatureUiTestSupport.hpp"
#include "game/features/ui/WrennaPopupController.hpp"
#include "game/installers/WrennaFeatureInstaller.hpp"
#include "game/map/IFeatureIconComponent.hpp"
#include "game/model/IPlayerResources.hpp"
#include "game/model/PlayerInitData.hpp"
#include "game/model/PlayerModel.hpp"

namespace WrennaPopupTest {

// The fixture's clock starts here and Table adds its offsets to the same value, so Table(-100,
// 1000) is 100 s into its run with 1000 s left.
inline constexpr int64_t kNow = 1767600000;

// The pictures and skeletons of the shipped row, the teen with its own sounds.
inline constexpr const char* kPresentation = R"("tid_event_title": "wrenna_event_title",
  "currency_icon_128": "wrenna_event_icon_fish_128", "currency_icon_64": "wrenna_event_icon_fish_64",
  "food_containers": ["wrenna_event_food_container_3", "wrenna_event_food_container_2", "wrenna_event_food_container_1"],
  "progress_decos": ["wrenna_event_stage_1", "shop_icon_gold03", "wrenna_event_stage_2", "shop_icon_gold12", "wrenna_event_stage_3"],
  "checkmark": "wrenna_event_checkmark", "milestone_progress_fill": "wrenna_event_milestone_progress_bar_fill",
  "progress_bar_bg": "wrenna_event_progress_bar_bg", "rug_deco": "wrenna_event_rug", "background": "wrenna_event_bg",
  "progress_bar_ovals": ["wrenna_progress_oval_1", "wrenna_progress_oval_1", "wrenna_progress_oval_1",
                         "wrenna_progress_oval_1", "wrenna_progress_oval_1"],
  "animation_kid": {"json": "Wrenna/CatKid_SkeletonData", "atlas": "Wrenna/CatKid_Atlas", "textures": ["Wrenna/CatKid_Atlas"]},
  "animation_default": {"json": "Wrenna/CatKid_SkeletonData", "atlas": "Wrenna/CatKid_Atlas", "textures": ["Wrenna/CatKid_Atlas"]},
  "animation_teen": {"json": "Wrenna/CatTeen_SkeletonData", "atlas": "Wrenna/CatTeen_Atlas", "textures": ["Wrenna/CatTeen_Atlas"]},
  "animation_adult": {"json": "Wrenna/CatAdult_SkeletonData", "atlas": "Wrenna/CatAdult_Atlas", "textures": ["Wrenna/CatAdult_Atlas"]},
  "sounds_kid": ["cat_a", "cat_b", "cat_happy"], "sounds_teen": ["cat_a", "cat_b", "cat_happy"],
  "sounds_adult": ["cat_a", "cat_b", "cat_happy"], "animation_scale": [0.8, 0.9, 1.0],
  "tutorial_title_tid": "wrenna_event_tutorial_title",
  "tutorial_titles_tid": ["wrenna_event_tutorial_subtitle_1", "wrenna_event_tutorial_subtitle_2", "wrenna_event_tutorial_subtitle_3"],
  "tutorial_desc_tid": ["wrenna_event_tutorial_desc_1", "wrenna_event_tutorial_desc_2", "wrenna_event_tutorial_desc_3"])";

// Bare array elements; Table supplies the brackets. Goals are running totals in rising order: the
// second milestone needs 25 points in all, 15 more than the first.
inline constexpr const char* kGoals =
    R"({"goal": 10, "reward": {"gold": 20}}, {"goal": 25, "reward": {"gold": 40}},
       {"goal": 45, "reward": {"gold": 60}}, {"goal": 60, "reward": {"gold": 100}})";

// One occurrence in server time from `start` to `end` (seconds from now), with a preview.
inline std::string Table(int64_t start, int64_t end, int64_t preview = 0, const std::string& goals = kGoals,
                         const std::string& presentation = kPresentation, int replays = 2) {
  // Both text arguments are pasted in as they are. The presentation must hold at least one
  // complete member and no comma at either end, because a comma is written on each side of it; an
  // empty one would give invalid JSON. A caller may append further members of the schedule row to
  // it, such as a time_mode.
  return R"({"globals": {"enabled": true, "minimum_level": 3, "minimum_version": "0", "replay_max_amount": )" +
         std::to_string(replays) +
         R"(, "food_board_percentage": 0.1, "food_board_min_amount": 2}, "milestones": [)" + goals +
         R"(], "schedule": [{"preview_time_seconds": )" + std::to_string(preview) + ", " + presentation +
         R"(, "settings": {"timestamps": {"start_timestamp": )" + std::to_string(kNow + start) +
         R"(, "end_timestamp": )" + std::to_string(kNow + end) + "}}}]}";
}

struct WrennaScreen : ScreenTest::ScreenFixture {
  FeatureTest::ScopedClock clock{kNow};
  std::shared_ptr<Lanternfold::AppEvents::FakeAppEvents> events =
      std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  std::shared_ptr<FeatureTest::SpyPlayerData> playerData = std::make_shared<FeatureTest::SpyPlayerData>();
  std::shared_ptr<PlayerModel> playerModel = std::make_shared<PlayerModel>();
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> tracker =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  // Online at first. The container is given this very instance, so a test can go offline later by
  // calling SetSession here.
  std::shared_ptr<Lanternfold::Connectivity::FakeSessionWatcher> session =
      std::make_shared<Lanternfold::Connectivity::FakeSessionWatcher>(
          Lanternfold::Connectivity::SessionMode::Online);
  std::shared_ptr<FeatureUiTest::RecordingTracker> economy =
      std::make_shared<FeatureUiTest::RecordingTracker>();
  std::shared_ptr<WrennaFeatureInstaller> installer = std::make_shared<WrennaFeatureInstaller>();

  // The sound library, the player and both extra hooks are filled in before StartRoot, and
  // services are looked up only after it.
  WrennaScreen() {
    auto library = Engyn::ScriptableObject::Create<Engyn::AudioLibrary>();
    for (const char* sound : {"btn_close", "btn_main", "cat_a", "cat_b", "cat_happy"})
      library->sounds.push_back({sound, {}, "ui", false});
    audio->SetLibrary(library);
    PlayerInitData data;
    data.CampaignLanguage = "en";
    playerModel->Init(std::move(data));
    // Level 5 clears the table's minimum_level of 3. The model and the player data hold the level
    // separately, so both are set.
    playerModel->SetHighestLevelNotCompleted(5);
    playerData->HighestLevel = 5;
    extraInstallers.push_back(Engyn::ScriptableObject::Create<Lanternfold::Base::BaseInstaller>());
    extraInstallers.push_back(
        Engyn::ScriptableObject::Create<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>());
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      using namespace Lanternfold;
      // The method reads the stack when it is called, not while binding. The two-argument
      // shared_ptr shares ownership with Owner() and points at Get(), so no second, independent
      // owner of the controller arises.
      c.Bind<GUIControl::UIStackController>().ToMethod([this](Dependency::IResolutionContainer&) {
        return std::shared_ptr<GUIControl::UIStackController>(stack.Owner(), stack.Get());
      });
      c.Bind<AppEvents::IAppEvents>().ToInstance(events);
      c.Bind<Base::IPlayerData>().ToInstance(playerData);
      c.Bind<Hardware::IAppInfo>().ToInstance(std::make_shared<FeatureTest::FakeAppInfo>());
      c.Bind<PlayerModel>().ToInstance(playerModel);
      // The interface resolves to the PlayerModel bound above, so gold paid through
      // IPlayerResources shows up in Gold().
      c.Bind<IPlayerResources>().ToLookup<PlayerModel>();
      c.Bind<IEconomyTracker>().ToInstance(economy);
      c.Bind<ServerSync::IEventTracker>().ToInstance(tracker);
      c.Bind<Connectivity::ISessionWatcher>().ToInstance(session);
      installer->InstallBindings(c);
    };
    StartRoot();
    // The manager is resolved from the started root, so this cannot move above StartRoot. The
    // bundles are read from the source tree.
    Get<Lanternfold::AssetBundlesClient::AssetBundleManager>()->SetBundlesFolder(std::string(MG_SOURCE_DIR) +
                                                                                 "/content/Bundles");
    // Drops what the start logged, so Errors() reports only what happens from here on.
    host.Log().Clear();
  }

  template <class T>
  std::shared_ptr<T> Get() {
    return Lanternfold::Dependency::Services::Find<T>();  // the test reads the root it started
  }
  WrennaMilestoneManager& Manager() { return *Get<WrennaMilestoneManager>(); }
  FeatureScheduleManager<WrennaFeature>& Schedule() { return *Get<FeatureScheduleManager<WrennaFeature>>(); }

  // The table handed to the feature, the game loaded and the schedule's first tick.
  void Configure(const std::string& table) {
    // The table goes in before the managers are first resolved below. A test may call Configure
    // again to begin another run.
    Get<WrennaFeature>()->InitWithConfig(*FeatureTest::Table(table));
    // Made before the load, as the game's start makes them, so they hook its moments.
    Schedule();
    Manager();
    Get<IFeatureIconComponent>();
    events->TriggerGameWasLoaded();
    Schedule().Update();
  }
  void Points(int n) {
    for (int i = 0; i < n; ++i) Manager().RewardPoint();
  }
  // Claims on the manager itself, without the popup's button or happy clip. Each call takes the
  // next goal: with 26 points, two calls claim 10 and 25.
  void Claims(int n) {
    for (int i = 0; i < n; ++i) Manager().TryClaimNextMilestone();
  }
  Engyn::Ref<WrennaPopupController> Open() {
    // The cast gives tests the concrete controller and its View(); they assert on the result
    // before using it.
    auto popup = Engyn::RefCast<WrennaPopupController>(
        Get<IFeaturePopupInstantiator<WrennaFeature>>()->OpenMainPopup("map_icon"));
    Settle();
    return popup;
  }
  // The key a localised text shows, with its parameters after a "|".
  static std::string KeyOf(const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& text) {
    // A missing label or key gives an empty string, so a comparison fails where a dereference
    // would crash.
    if (!text || !text->GetLocalizedTextKey()) return "";
    std::string out = text->GetLocalizedTextKey()->Key();
    for (const auto& p : text->GetLocalizedTextKey()->Params()) out += "|" + p.Key();
    return out;
  }
  // Long enough for the popup's time refresh (every 0.5 s of unscaled time).
  void TickTime() { host.StepFrames(40); }
  int64_t Gold() { return playerModel->Resources().Get("gold"); }
  std::vector<std::string> Errors() { return host.Log().Messages(Engyn::LogType::Error); }
};

}  // namespace WrennaPopupTest
