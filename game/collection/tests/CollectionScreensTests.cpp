// The collection's title button and region list on a real stack, with fixture picture bundles.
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
#include "game/ads-notifications/BannerAdsManager.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/collection/AnimalManager.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/collection/ui/CollectionButtonController.hpp"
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
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using Engyn::Ref;
using Lanternfold::GUIControl::UIStackController;
using namespace Lanternfold::Attributes;

AttrPtr<AttrDic> Json(const std::string& text) {
  return JsonAttrParser().ParseString(text)->AsDic();
}

// A banner the test shows and hides.
class FakeBanner : public BannerAdsManager {
 public:
  bool active = false;
  bool IsBannerActive() const override { return active; }
  void Set(bool showing) {
    active = showing;
    OnBannerVisibilityChanged.Raise(showing);
  }
};

// A title screen for the stack: only its controller's presence matters to the button.
class BareScreen : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(BareScreen, (Lanternfold::GUIControl::UIViewController))
};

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
  Ref<Engyn::SceneObject> canvas;
  std::shared_ptr<LanguageStoredData> record;
  bool started = false;

  CollectionScreens() {
    for (const char* sound : {"btn_main"}) audio->Library()->sounds.push_back({sound, {}, "sfx", false});
    game->Parse(Json(R"({"regions":{"regions":[
        {"id":"meadow","rq_lvl":1,"bg_bundle":"meadow_bg"},{"id":"wetland","rq_lvl":6,"bg_bundle":"wetland_bg"},
        {"id":"unsafe","rq_lvl":1,"bg_bundle":"../up"},{"id":"missing","rq_lvl":1,"bg_bundle":"nowhere"}]},
      "animals":{"animals":[{"id":"hare","rgid":"meadow"},{"id":"fox","rgid":"meadow"},{"id":"frog","rgid":"wetland"},
        {"id":"u1","rgid":"unsafe"},{"id":"m1","rgid":"missing"}]},
      "animal_milestones":{"animal_milestones":[{"lvl":1,"rq_lvl":5,"rq_piece":9}]}})"));
    game->Config()->Init(Json("{}"), MakeAttr<AttrDic>(), Json(R"({"region_list_unlock_level": 5})"),
                         MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {}, {}, nullptr,
                         nullptr, nullptr, nullptr, nullptr);
    animals = std::make_shared<AnimalManager>(game->Player(), game->AnimalCollection());
    regions = std::make_shared<RegionManager>(game->Player(), game->RegionCollection(), animals);
    canvas = Engyn::SceneObject::Create("Canvas");
    canvas->AddComponent<Engyn::RectTransform>();
    canvas->AddComponent<Engyn::Canvas>();
  }

  // The player at `level`, its rescue progress read from `section`; the root started once.
  void Start(int32_t level, const std::string& section = "{}") {
    record = std::make_shared<LanguageStoredData>();
    record->Level = level;
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>(ResourcePool{{"gold", 100}});
    data.LivesModel = std::make_shared<LivesModel>();
    data.CampaignLanguage = "en";
    data.LanguagesProgressionData =
        std::make_shared<LanguagesProgressionData>(LanguagesProgressionData::Records{{"en", record}});
    data.TutorialPopupsHistory = std::make_shared<TutorialPopupsHistoryModel>();
    data.ShouldShowRegionListToastMsg = true;
    game->Player()->Init(std::move(data));
    game->Player()->SetHighestLevelNotCompleted(level);
    auto rescue = std::make_shared<SavingAnimalModel>(*Json(section), regions, animals);
    game->Player()->Collection.SetSavingAnimal(rescue);
    if (started) {
      host.Log().Clear();
      return;
    }
    started = true;
    tracking = std::make_shared<TrackingManager>(game->Player(), tracker);
    extraInstallers.push_back(Engyn::ScriptableObject::Create<Lanternfold::Base::BaseInstaller>());
    extraInstallers.push_back(
        Engyn::ScriptableObject::Create<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>());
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
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
    tracking->Init();
    Lanternfold::Dependency::Services::Resolve<Lanternfold::AssetBundlesClient::AssetBundleManager>()
        ->SetBundlesFolder(std::string(MG_TEST_DATA_DIR) + "/Bundles");
    host.Log().Clear();
  }

  // The shipped button on the canvas, set up as the title's appearance does.
  Ref<CollectionButtonController> Button() {
    auto tpl = Engyn::Resources::Load<CollectionButtonController>("Collection/CollectionButton");
    EXPECT_TRUE(tpl);
    if (!tpl) return {};
    auto button = Engyn::Instantiate(tpl, &canvas->GetTransform());
    button->OnAppeared();
    return button;
  }
  Ref<Engyn::Transform> Child(const Ref<CollectionButtonController>& button, const char* name) {
    return button->GetTransform().Find(name);
  }
  std::string ToastText(Engyn::Transform& under) {
    auto text = under.GetSceneObject().GetComponentInChildren<Engyn::TextLabel>(true);
    return text ? text->Text() : "";
  }
  // A screen on the stack named `name`, the title's controller on it when asked.
  void PushScreen(const std::string& name, bool title) {
    auto object = Engyn::SceneObject::Create(name);
    object->AddComponent<Engyn::RectTransform>();
    Ref<Lanternfold::GUIControl::UIViewController> screen;
    if (title)
      screen = object->AddComponent<MainMenuController>();
    else
      screen = object->AddComponent<BareScreen>();
    stack->Push(screen, true);
    Settle();
  }
  Ref<RegionListPopupController> RegionList() {
    Ref<RegionListPopupController> found;
    if (!UIStackControllerExtension::TryGetStackedController<RegionListPopupController>(*stack, found))
      return {};
    return found;
  }
  bool LoggedError(const std::string& text) {
    for (const auto& line : host.Log().Messages(Engyn::LogType::Error))
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> TrackedFailures() const {
    std::vector<std::string> out;
    for (const auto& e : tracker->Events)
      if (e.Name == "fail_image_dowload") out.push_back(e.Name);
    return out;
  }
};

TEST_F(CollectionScreens, ALockedTapShowsTheUnlockLevelOnceWhileItsToastShows) {
  Start(3);
  auto button = Button();
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->IsGameTypeUnlocked());
  auto listener = button->GetSceneObject().GetComponent<ButtonClickListener>();
  ASSERT_TRUE(listener);
  auto lock = Child(button, "Lock");
  ASSERT_TRUE(lock);
  for (int i = 0; i < 3; ++i) listener->OnButtonReleased();
  EXPECT_EQ(lock->ChildCount(), 1);
  EXPECT_EQ(Played("btn_main"), 1);
  EXPECT_EQ(ToastText(*lock), "Unlocks at level 5");
  host.StepFrames(150);
  EXPECT_EQ(lock->ChildCount(), 0) << "gone after two seconds";
  listener->OnButtonReleased();
  EXPECT_EQ(lock->ChildCount(), 1) << "and shown again on the next tap";
}

TEST_F(CollectionScreens, TheFirstTimeToastComesTwoSecondsAfterAppearingOncePerPlayer) {
  {
    Start(3);
    auto button = Button();
    host.StepFrames(150);
    EXPECT_EQ(Child(button, "Icon")->ChildCount(), 0) << "locked: no toast";
    EXPECT_TRUE(game->Player()->Collection.ShouldShowRegionListToastMsg) << "and the flag stays";
    Engyn::Destroy(&button->GetSceneObject());
  }
  game->Player()->SetHighestLevelNotCompleted(5);
  record->Level = 5;
  auto button = Button();
  ASSERT_TRUE(button->IsGameTypeUnlocked());
  auto icon = Child(button, "Icon");
  host.StepFrames(30);
  EXPECT_EQ(icon->ChildCount(), 0) << "not before two seconds";
  host.StepFrames(120);
  ASSERT_EQ(icon->ChildCount(), 1);
  EXPECT_EQ(ToastText(*icon), "Rescue animals in every region!");
  EXPECT_FALSE(game->Player()->Collection.ShouldShowRegionListToastMsg);
  host.StepFrames(600);
  EXPECT_EQ(icon->ChildCount(), 1) << "it does not close by itself";
  Engyn::Destroy(&toasts->CurrentToast()->GetSceneObject());
  host.Step();
  button->OnAppeared();
  host.StepFrames(200);
  EXPECT_EQ(icon->ChildCount(), 0) << "once per player";
}

TEST_F(CollectionScreens, APressOpensTheRegionListOnlyOverTheTitle) {
  Start(7, R"({"anid":"hare","rgid":"meadow"})");
  auto button = Button();
  PushScreen("Map", false);
  PushScreen("Board", false);
  button->OnClick();
  EXPECT_FALSE(RegionList());
  EXPECT_TRUE(
      LoggedError("CollectionButton expected to be in MainMenuController. But the current stack is: "
                  "Map->Board->"));
  stack->Pop();
  stack->Pop();
  Settle();
  PushScreen("Title", true);
  button->OnClick();
  Settle();
  auto list = RegionList();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->BackgroundName(), "meadow_bg") << "the region being rescued";
  int lists = 0;
  for (const auto& node : stack->Stack())
    if (node && node->Controller &&
        node->Controller->GetSceneObject().GetComponent<RegionListPopupController>())
      ++lists;
  EXPECT_EQ(lists, 1) << "one press, one list";
}

TEST_F(CollectionScreens, TheRegionListsBackgroundFallsBackAndTracksOnlyWhenTheDefaultFails) {
  struct Case {
    const char* name;
    std::string section;
    std::string chosen, shown;
    bool homescreenThere, tracked;
  };
  // The failing default first: a picture once loaded stays with the bundles.
  const std::vector<Case> cases = {
      {"default missing too", R"({"rgid":"missing"})", "nowhere", "", false, true},
      {"current region", R"({"anid":"frog","rgid":"wetland"})", "wetland_bg", "wetland_bg", true, false},
      {"last region", R"({"rgid":"meadow"})", "meadow_bg", "meadow_bg", true, false},
      {"no region", "{}", "world_004_stage_01", "homescreen", true, false},
      {"missing picture", R"({"anid":"m1","rgid":"missing"})", "nowhere", "homescreen", true, false},
      {"unsafe name", R"({"anid":"u1","rgid":"unsafe"})", "../up", "homescreen", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tracker->Events.clear();
    Start(7, c.section);
    Lanternfold::Dependency::Services::Resolve<Lanternfold::AssetBundlesClient::AssetBundleManager>()
        ->SetBundlesFolder(std::string(MG_TEST_DATA_DIR) + (c.homescreenThere ? "/Bundles" : "/NoBundles"));
    auto tpl = Engyn::Resources::Load<RegionListPopupController>("Collection/RegionListPopup");
    ASSERT_TRUE(tpl);
    auto list = UIStackControllerExtension::InstantiateAndPushView<RegionListPopupController>(*stack, tpl);
    list->Init();
    Settle();
    host.StepFrames(60);
    EXPECT_EQ(list->BackgroundName(), c.chosen);
    const auto& sprite =
        list->GetTransform().Find("Background")->GetSceneObject().GetComponent<Engyn::Image>()->GetSprite();
    EXPECT_EQ(sprite && sprite->Texture() ? sprite->Texture()->Name() : "", c.shown);
    EXPECT_EQ(TrackedFailures().size(), c.tracked ? 1u : 0u);
    stack->Pop();
    Settle();
  }
}

TEST_F(CollectionScreens, TheListMakesRoomForTheBannerWhileItShows) {
  Start(7);
  banner->active = true;
  auto tpl = Engyn::Resources::Load<RegionListPopupController>("Collection/RegionListPopup");
  auto list = UIStackControllerExtension::InstantiateAndPushView<RegionListPopupController>(*stack, tpl);
  list->Init();
  Settle();
  auto wrapper = list->GetTransform().Find("ScrollMask/ScrollWrapper");
  auto* rect = dynamic_cast<Engyn::RectTransform*>(wrapper.Get());
  ASSERT_TRUE(rect);
  EXPECT_FLOAT_EQ(rect->OffsetMin().y, 230.f) << "shown when opened";
  banner->Set(false);
  EXPECT_FLOAT_EQ(rect->OffsetMin().y, 0.f);
  banner->Set(true);
  EXPECT_FLOAT_EQ(rect->OffsetMin().y, 230.f);
  list->GetSceneObject().SetActive(false);
  banner->Set(false);
  EXPECT_FLOAT_EQ(rect->OffsetMin().y, 230.f) << "a disabled list no longer listens";
}

TEST_F(CollectionScreens, TheRegionCardsShowTheirOrderProgressAndALockedToastOnce) {
  Start(3, R"({"anid":"hare","rgid":"meadow","res_ani":["fox"]})");
  auto tpl = Engyn::Resources::Load<RegionListPopupController>("Collection/RegionListPopup");
  ASSERT_TRUE(tpl);
  auto list = UIStackControllerExtension::InstantiateAndPushView<RegionListPopupController>(*stack, tpl);
  list->Init();
  Settle();
  host.StepFrames(5);
  auto scroll = list->GetSceneObject().GetComponentInChildren<RegionScrollList>(true);
  ASSERT_TRUE(scroll);
  std::vector<std::string> order;
  for (const auto& card : scroll->Params().Data)
    order.push_back(card.Data->RegionId + ":" + std::to_string(static_cast<int>(card.Progress)));
  EXPECT_EQ(order, (std::vector<std::string>{"meadow:3", "unsafe:2", "missing:2", "wetland:1"}));

  std::vector<Ref<RegionListItemController>> cards;
  for (const auto& card : list->GetSceneObject().GetComponentsInChildren<RegionListItemController>(false))
    if (card && card->Region()) cards.push_back(card);
  ASSERT_EQ(cards.size(), 4u) << "every card fits the first screen";
  const auto text = [](const Ref<RegionListItemController>& card, const char* child) {
    auto t = card->GetTransform().Find(child);
    auto label = t ? t->GetSceneObject().GetComponent<Engyn::TextLabel>() : nullptr;
    return label ? label->Text() : std::string("?");
  };
  Ref<RegionListItemController> meadow, wetland;
  for (const auto& card : cards) {
    if (card->Region()->RegionId == "meadow") meadow = card;
    if (card->Region()->RegionId == "wetland") wetland = card;
  }
  ASSERT_TRUE(meadow && wetland);
  EXPECT_EQ(text(meadow, "Card/Progress"), "1/2 rescued");
  auto* bar = dynamic_cast<Engyn::RectTransform*>(meadow->GetTransform().Find("Card/BarContainer/Bar").Get());
  ASSERT_TRUE(bar);
  EXPECT_FLOAT_EQ(bar->GetRect().width, 200.f) << "half of the 400 container";
  auto* wetBar = dynamic_cast<Engyn::RectTransform*>(wetland->GetTransform().Find("Card/BarContainer/Bar").Get());
  EXPECT_FLOAT_EQ(wetBar->GetRect().width, 0.f) << "nothing rescued: no bar";
  EXPECT_TRUE(meadow->GetTransform().Find("Card/InProgress")->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(wetland->GetTransform().Find("Card/InProgress")->GetSceneObject().ActiveSelf());

  const int before = wetland->GetTransform().ChildCount();
  for (int i = 0; i < 3; ++i) wetland->OnClickRegion();
  EXPECT_EQ(wetland->GetTransform().ChildCount(), before + 1) << "one toast however often pressed";
  ASSERT_TRUE(toasts->CurrentToast());
  EXPECT_EQ(toasts->CurrentToast()->GetTransform().Parent(), &wetland->GetTransform());
  EXPECT_EQ(ToastText(toasts->CurrentToast()->GetTransform()), "Keep playing to unlock this region");
  host.StepFrames(200);
  EXPECT_EQ(wetland->GetTransform().ChildCount(), before) << "gone after two seconds";
  wetland->OnClickRegion();
  EXPECT_EQ(wetland->GetTransform().ChildCount(), before + 1) << "shown again";
}

}  // namespace
