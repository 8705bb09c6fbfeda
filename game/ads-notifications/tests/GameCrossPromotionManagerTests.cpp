/*
 * Checks the game's side of cross promotion: when the button shows, which campaign is loaded and
 * how high the popup is. A container makes the framework's manager and the game's manager over
 * fakes, and campaigns are JSON texts handed in as generic data. Receive gives the framework's
 * manager a campaign, and the game's Init then decides about the button. A fake transport answers
 * the web requests, so tests can see what was fetched without a network.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/hardware/FakeNativeUtils.hpp"
#include "framework/login/EmptyLoginService.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "game/ads-notifications/GameCrossPromotionManager.hpp"
#include "game/ads-notifications/ui/GameCrossPromotionPopupController.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/net/FakeWebTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/testing/ScopedPrefs.hpp"

namespace {

using namespace Lanternfold;
using CrossPromotion::CrossPromotionManager;

struct GameXPromo : ::testing::Test {
  Engyn::HeadlessHost host;
  // The tests write a preference; a store of their own keeps it from leaking into other tests.
  Engyn::Testing::ScopedPrefs prefs{std::make_shared<Engyn::Prefs>()};
  std::shared_ptr<Engyn::FakeWebTransport> web = std::make_shared<Engyn::FakeWebTransport>();
  Engyn::ScopedWebTransport scopedWeb{web};
  std::shared_ptr<Utils::FrameCoroutineRunner> runner = std::make_shared<Utils::FrameCoroutineRunner>();
  std::shared_ptr<Connectivity::FakeSessionWatcher> session =
      std::make_shared<Connectivity::FakeSessionWatcher>();
  Dependency::DependencyContainer container;
  std::shared_ptr<CrossPromotionManager> manager;
  std::shared_ptr<GameCrossPromotionManager> game;
  Engyn::Ref<Engyn::SceneObject> button = Engyn::SceneObject::Create("CrossPromotionButton");
  // The process id keeps test processes running at the same time out of each other's folder.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("game-xpromo-" + std::to_string(::getpid()));

  void SetUp() override {
    container.Bind<Login::ILoginService>().ToInstance(std::make_shared<Login::EmptyLoginService>());
    container.Bind<Hardware::INativeUtils>().ToInstance(std::make_shared<Hardware::FakeNativeUtils>());
    container.Bind<Utils::ICoroutineRunner>().ToInstance(runner);
    container.Bind<ServerSync::IEventTracker>().ToInstance(std::make_shared<ServerSync::FakeEventTracker>());
    container.Bind<Connectivity::ISessionWatcher>().ToInstance(session);
    container.Bind<AppEvents::IAppEvents>().ToInstance(std::make_shared<AppEvents::FakeAppEvents>());
    container.Bind<CrossPromotionManager>().ToSingle<CrossPromotionManager>();
    container.Bind<GameCrossPromotionManager>().ToSingle<GameCrossPromotionManager>();
    // The test is the composition root: the manager comes as the game's container makes it.
    manager = container.Resolve<CrossPromotionManager>();
    // Set before any campaign is received, so that no assets go to another place.
    manager->SetAssetsPath(folder.string());
    game = container.Resolve<GameCrossPromotionManager>();
    // Every address gets a 404: no picture ever arrives, and the tests rely on the requests and
    // the campaign's data alone.
    web->On("http://", {404, {}, ""});
  }
  // The manager is disposed while its folder still exists. Removing a folder that was never made
  // is no error.
  void TearDown() override {
    manager->Dispose();
    std::filesystem::remove_all(folder);
  }
  static std::string Campaign(const std::string& id, int banners) {
    std::string list;
    for (int i = 0; i < banners; ++i)
      list += (i ? "," : "") + std::string(R"({"id": )") + std::to_string(i) +
              R"(, "background": "http://cdn/)" + id + std::to_string(i) + R"(.png"})";
    return R"({"xpromo": {"id": ")" + id + R"(", "icon_src": "http://cdn/)" + id +
           R"(.png", "aspect_ratio": 2, "popup_height_factor": 1, "banners": [)" + list + "]}}";
  }
  void Receive(const std::string& json) {
    manager->OnNewGenericData(Attributes::JsonAttrParser().ParseString(json));
  }
};

TEST_F(GameXPromo, ShowsTheButtonOnlyForACampaignWithBanners) {
  struct Case {
    const char* name;
    std::string json;  // empty: no generic data at all
    bool shown;
    bool started;
  };
  const std::vector<Case> cases = {
      {"no campaign", "", false, false},
      {"a campaign without banners", Campaign("none", 0), false, true},
      {"a campaign with two banners", Campaign("two", 2), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case begins without a campaign and with a fresh transport, so the requests counted
    // below belong to this case only.
    manager->Reset();
    web = std::make_shared<Engyn::FakeWebTransport>();
    Engyn::ScopedWebTransport scoped(web);
    web->On("http://", {404, {}, ""});
    if (!c.json.empty()) Receive(c.json);
    // Switched on first, so a hidden button is the work of Init and not left over from the case
    // before.
    button->SetActive(true);
    game->Init(button, XPromoTests{});
    EXPECT_EQ(button->ActiveSelf(), c.shown);
    // The campaign without banners makes requests although its button stays hidden: loading and
    // showing are decided separately.
    EXPECT_EQ(!web->Requests().empty(), c.started);
  }
}

TEST_F(GameXPromo, TheFakeBannerPreferenceLoadsTheTestCampaign) {
  XPromoTests tests;
  tests.XPromoAndroid = Engyn::TextAsset::Create("XPromoAndroid", Campaign("test", 3));
  // The test campaigns are given to the framework's manager, while Init below gets an empty set;
  // the campaign it loads comes from here.
  manager->SetTestCampaigns(tests);
  Receive(Campaign("login", 1));
  // Has to be set before Init, which is where the preference takes effect. The campaign received
  // above, with one banner, is then replaced by the test one with three.
  Engyn::Prefs::Current().SetInt(GameCrossPromotionManager::_kIsLoadFakeBanner, 1);
  game->Init(button, XPromoTests{});
  ASSERT_TRUE(manager->Data());
  EXPECT_EQ(manager->Data()->Id, "test");
  EXPECT_EQ(manager->Data()->BannerInfo.size(), 3u);
  EXPECT_TRUE(button->ActiveSelf());
  bool fetchedTest = false;
  // The first background of the campaign "test", which proves that its pictures were asked for and
  // not just its data read.
  for (const auto& r : web->Requests()) fetchedTest = fetchedTest || r.url == "http://cdn/test0.png";
  EXPECT_TRUE(fetchedTest);

  EXPECT_THROW(game->InitWithData(nullptr), Engyn::NullReferenceError);
  // The text is valid JSON but an array, where a campaign needs an object.
  EXPECT_THROW(game->InitWithData(Engyn::TextAsset::Create("bad", "[1]")), Engyn::SerializationError);
}

// Made directly and not by the container, so it has no framework manager. Opening and resetting
// must then pass without an exception, and Init must still hide the button.
TEST_F(GameXPromo, WithoutTheManagerTheButtonHidesAndNothingOpens) {
  GameCrossPromotionManager lone;
  button->SetActive(true);
  lone.Init(button, XPromoTests{});
  lone.OpenPopup();
  lone.Reset();
  EXPECT_FALSE(button->ActiveSelf());
}

TEST_F(GameXPromo, TheGamePopupIsAsHighAsUpToThreeBannersAndAFifth) {
  struct Case {
    int banners;
    float height;  // for 200-high cells
  };
  // For cells of 200 each banner takes 215, and 95 is added once: 1 gives 215, 2 gives 430. From 3
  // on the height stays at 3.2 times 215 = 688, so 3 and 7 banners give the same popup, with part
  // of a further banner's height to spare.
  for (const Case& c :
       std::vector<Case>{{1, 215.f + 95.f}, {2, 430.f + 95.f}, {3, 688.f + 95.f}, {7, 688.f + 95.f}}) {
    SCOPED_TRACE(c.banners);
    EXPECT_FLOAT_EQ(GameCrossPromotionPopupController::PopupHeight(200.f, c.banners), c.height);
    Receive(Campaign("h", c.banners));
    Engyn::Ref<Engyn::SceneObject> root = Engyn::SceneObject::Create("Popup");
    // Kept inactive throughout, so the popup gets its parts and its campaign without ever having
    // run as a live screen.
    root->SetActive(false);
    root->AddComponent<Engyn::RectTransform>()->SetSizeDelta({960.f, 640.f});
    auto popup = root->AddComponent<GameCrossPromotionPopupController>();
    auto main =
        Engyn::SceneObject::Create("Main", root->GetTransform())->AddComponent<Engyn::RectTransform>();
    // The starting height of 300 equals none of the expected ones, so a match below shows that
    // Init has set it.
    main->SetSizeDelta({800.f, 300.f});
    auto area =
        Engyn::SceneObject::Create("Cells", main->GetTransform())->AddComponent<Engyn::RectTransform>();
    area->SetSizeDelta({400.f, 100.f});
    CrossPromotion::CrossPromoPopupController::Template parts;
    parts.MainContainer = main;
    parts.CellContainer = area;
    // The parts have to be there before Init, which sizes them.
    popup->SetTemplate(parts);
    popup->Init(manager, [] {});
    // Cells 400 wide at the campaign's ratio of 2 are 200 high; the width stays.
    EXPECT_FLOAT_EQ(popup->CellHeight(), 200.f);
    EXPECT_FLOAT_EQ(main->GetRect().height, c.height);
    EXPECT_FLOAT_EQ(main->GetRect().width, 800.f);
    Engyn::Destroy(root);
  }
}

}  // namespace
