/*
 * Builds what the collection's screen tests run on and offers helpers to act on it and look at the
 * result. Construction parses the tables and makes the managers and a canvas; Start then gives the
 * player a level and a rescue, and on its first call also starts the root with the bindings.
 * Buttons and screens are meant to be made after that, when the services can be resolved. Fakes
 * for the banner, the event tracker and the session stand in for the outside world, and a test can
 * change or read them through the fixture.
 */
#pragma once
// The collection's screens on a real stack: a game model with rescue tables, the player, the
// toasts, a banner the test drives, the tracking and picture bundles from a folder.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "game/ads-notifications/ui/BannerAdsManager.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/collection/AnimalManager.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/collection/ui/CollectionButtonController.hpp"
#include "game/collection/ui/RegionContainerController.hpp"
#include "game/collection/ui/RegionInfoPopupController.hpp"
#include "game/collection/ui/RegionListItemController.hpp"
#include "game/collection/ui/RegionListPopupController.hpp"
#include "game/collection/ui/RegionScrollList.hpp"
#include "game/map/LivesModel.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/ButtonClickListener.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/ToastMessageManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"
#include "platform/engyn/ui/UIShiny.hpp"

namespace CollectionScreensTest {

using Engyn::Ref;
using Lanternfold::GUIControl::UIStackController;
using namespace Lanternfold::Attributes;

inline AttrPtr<AttrDic> Json(const std::string& text) {
  return JsonAttrParser().ParseString(text)->AsDic();
}

// A banner the test shows and hides.
class FakeBanner : public BannerAdsManager {
 public:
  bool active = false;
  bool IsBannerActive() const override { return active; }
  std::vector<AdsSource> hidden;
  // Only records who asked. The banner still counts as active until the test calls Set(false), so
  // a test decides when the hiding takes effect.
  void HideBanner(AdsSource source) override { hidden.push_back(source); }
  void Set(bool showing) {
    // The state changes before the event is raised, so a listener that asks IsBannerActive() gets
    // the new answer.
    active = showing;
    OnBannerVisibilityChanged.Raise(showing);
  }
};

// A title screen for the stack: only its controller's presence matters to the button.
class BareScreen : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(BareScreen, (Lanternfold::GUIControl::UIViewController))
};

// The owl's region, forest, has no row in the default region table, so this animal belongs to a
// region that cannot be found. The regions "unsafe" and "missing" each get one animal.
inline constexpr const char* kTestAnimals = R"([{"id":"hare","rgid":"meadow"},{"id":"fox","rgid":"meadow"},
    {"id":"frog","rgid":"wetland"},{"id":"u1","rgid":"unsafe"},{"id":"m1","rgid":"missing"},{"id":"owl","rgid":"forest"}])";
// The wetland needs level 6 and the others level 1, so a level from 1 to 5 leaves exactly one
// region locked. The bundle name "../up" points outside the bundles folder.
inline constexpr const char* kTestRegions = R"([
    {"id":"meadow","rq_lvl":1,"bg_bundle":"meadow_bg"},{"id":"wetland","rq_lvl":6,"bg_bundle":"wetland_bg"},
    {"id":"unsafe","rq_lvl":1,"bg_bundle":"../up"},{"id":"missing","rq_lvl":1,"bg_bundle":"nowhere"}])";

struct CollectionScreens : ScreenTest::ScreenFixture {
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<AnimalManager> animals;
  std::shared_ptr<RegionManager> regions;
  std::shared_ptr<FakeBanner> banner = std::make_shared<FakeBanner>();
  std::shared_ptr<ToastMessageManager> toasts = std::make_shared<ToastMessageManager>();
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> tracker =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<TrackingManager> tracking;
  std::shared_ptr<Lanternfold::Connectivity::FakeSessionWatcher> session =
      std::make_shared<Lanternfold::Connectivity::FakeSessionWatcher>(
          Lanternfold::Connectivity::SessionMode::Online);
  // Kept from construction until Start, because the bundle manager it is meant for exists only
  // once the root has started.
  std::string _bundles;
  Ref<Engyn::SceneObject> canvas;
  std::shared_ptr<LanguageStoredData> record;
  // Set by the first Start, so that later calls change the player alone.
  bool started = false;

  // The regions' table and the folder their pictures come from.
  explicit CollectionScreens(std::string regionRows = kTestRegions,
                             std::string bundles = std::string(MG_TEST_DATA_DIR) + "/Bundles",
                             std::string animalRows = kTestAnimals)
      : _bundles(std::move(bundles)) {
    for (const char* sound : {"btn_main"}) audio->Library()->sounds.push_back({sound, {}, "sfx", false});
    // The rows are pasted into the JSON text as they are, so both arguments have to be complete
    // arrays with their brackets. Each table sits under its name twice, as the parser gets a
    // section and then the table within it.
    game->Parse(Json(R"({"regions":{"regions":)" + regionRows + R"(},
      "animals":{"animals":)" +
                     animalRows + R"(},
      "animal_milestones":{"animal_milestones":[{"lvl":1,"rq_lvl":5,"rq_piece":9}]}})"));
    // Only the third table has content; the rest are empty or null. With the list's unlock level
    // at 5 and the wetland's at 6, a player at level 5 has reached the first but not the second.
    game->Config()->Init(Json("{}"), MakeAttr<AttrDic>(), Json(R"({"region_list_unlock_level": 5})"),
                         MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {}, {}, nullptr,
                         nullptr, nullptr, nullptr, nullptr);
    // The animals come first because the region manager is built on them. Both share the game's
    // player, which Start fills in later.
    animals = std::make_shared<AnimalManager>(game->Player(), game->AnimalCollection());
    regions = std::make_shared<RegionManager>(game->Player(), game->RegionCollection(), animals);
    canvas = Engyn::SceneObject::Create("Canvas");
    canvas->AddComponent<Engyn::RectTransform>();
    canvas->AddComponent<Engyn::Canvas>();
  }

  // The player at `level`, its rescue progress read from `section`; the root started once.
  void Start(int32_t level, const std::string& section = "{}") {
    // Each call makes a new record and new player data, so a second Start replaces the player's
    // progress and does not add to the old.
    record = std::make_shared<LanguageStoredData>();
    record->Level = level;
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>(ResourcePool{{"gold", 100}});
    data.LivesModel = std::make_shared<LivesModel>();
    data.CampaignLanguage = "en";
    // The record is stored under "en", the same key as CampaignLanguage above; the two have to be
    // changed together.
    data.LanguagesProgressionData =
        std::make_shared<LanguagesProgressionData>(LanguagesProgressionData::Records{{"en", record}});
    data.TutorialPopupsHistory = std::make_shared<TutorialPopupsHistoryModel>();
    game->Player()->Init(std::move(data));
    game->Player()->SetHighestLevelNotCompleted(level);
    // The rescue is read from JSON with keys such as "anid", "rgid" and "res_ani"; the default
    // "{}" names no animal and no region.
    auto rescue = std::make_shared<SavingAnimalModel>(*Json(section), regions, animals);
    PlayerCollectionSection::Of(*game->Player()).SetSavingAnimal(rescue);
    // A repeated Start ends here with the new player data in place. Going on would add the
    // installers a second time and start the root again.
    if (started) {
      host.Log().Clear();
      return;
    }
    started = true;
    // Has to exist before StartRoot(), as the bindings below hand out this member.
    tracking = std::make_shared<TrackingManager>(game->Player(), tracker);
    extraInstallers.push_back(Engyn::ScriptableObject::Create<Lanternfold::Base::BaseInstaller>());
    extraInstallers.push_back(
        Engyn::ScriptableObject::Create<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>());
    // The lambda captures the fixture and reads its members when it runs, so anything it binds
    // must be set by then.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<Lanternfold::Connectivity::ISessionWatcher>().ToInstance(session);
      c.Bind<PlayerModel>().ToInstance(game->Player());
      c.Bind<GameModel>().ToInstance(game);
      c.Bind<RegionManager>().ToInstance(regions);
      c.Bind<AnimalManager>().ToInstance(animals);
      c.Bind<BannerAdsManager>().ToInstance(banner);
      c.Bind<ToastMessageManager>().ToInstance(toasts);
      c.Bind<TrackingManager>().ToInstance(tracking);
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        // Shares ownership with the stack's owner but points at the controller itself, so whoever
        // resolves it keeps the owner alive and does not delete the controller separately.
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
    tracking->Init();
    // The root made it: the test points it at the fixture bundles.
    Lanternfold::Dependency::Services::Resolve<Lanternfold::AssetBundlesClient::AssetBundleManager>()
        ->SetBundlesFolder(_bundles);
    // Clears what the start-up logged, so that LoggedError finds only messages that came after
    // Start.
    host.Log().Clear();
  }

  // The shipped button on the canvas, set up as the title's appearance does.
  Ref<CollectionButtonController> Button() {
    auto tpl = Engyn::Resources::Load<CollectionButtonController>("Collection/CollectionButton");
    EXPECT_TRUE(tpl);
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
    // above and an empty reference is returned. Callers have to expect one.
    if (!tpl) return {};
    auto button = Engyn::Instantiate(tpl, &canvas->GetTransform());
    // The button is placed on the canvas and not pushed on the stack, so its appearance is
    // triggered by hand.
    button->OnAppeared();
    return button;
  }
  Ref<Engyn::Transform> Child(const Ref<CollectionButtonController>& button, const char* name) {
    return button->GetTransform().Find(name);
  }
  // Gives an empty text when there is no label at all, which a caller cannot tell from a label
  // without text.
  std::string ToastText(Engyn::Transform& under) {
    auto text = under.GetSceneObject().GetComponentInChildren<Engyn::TextLabel>(true);
    return text ? text->Text() : "";
  }
  // A screen on the stack named `name`, the title's controller on it when asked.
  void PushScreen(const std::string& name, bool title) {
    auto object = Engyn::SceneObject::Create(name);
    object->AddComponent<Engyn::RectTransform>();
    // Held by the base type so that either kind of controller goes through the same push.
    Ref<Lanternfold::GUIControl::UIViewController> screen;
    if (title)
      screen = object->AddComponent<MainMenuController>();
    else
      screen = object->AddComponent<BareScreen>();
    stack->Push(screen, true);
    Settle();
  }
  // Returns an empty reference when the list is not on the stack, so a test can use it to check
  // both that the popup opened and that it did not.
  Ref<RegionListPopupController> RegionList() {
    Ref<RegionListPopupController> found;
    if (!UIStackControllerExtension::TryGetStackedController<RegionListPopupController>(*stack, found))
      return {};
    return found;
  }
  // Matches any part of a line and looks at errors alone; a warning with the same text does not
  // count.
  bool LoggedError(const std::string& text) {
    for (const auto& line : host.Log().Messages(Engyn::LogType::Error))
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  // Gives one entry for each matching event, all with the same name, so the size of the result is
  // the number of failures tracked. The tracker is not cleared by Start, so events from before a
  // repeated Start still count.
  std::vector<std::string> TrackedFailures() const {
    std::vector<std::string> out;
    for (const auto& e : tracker->Events)
      if (e.Name == "fail_image_dowload") out.push_back(e.Name);
    return out;
  }
};

}  // namespace CollectionScreensTest
