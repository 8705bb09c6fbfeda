#pragma once
// The banner's rules over a real screen stack: a scripted game ads manager that records the
// banner's requests, the configuration's banners table, a player of a given level and ad
// protection, and the screens the rules tell apart (the title, a board of a given game type, the
// rescue collection's region list, and screens of no banner).
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/ads-notifications/tests/RewardedWorld.hpp"
#include "game/ads-notifications/ui/BannerAdsManager.hpp"
#include "game/board/tests/BoardFixtures.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/collection/ui/RegionListPopupController.hpp"
#include "game/map/tests/ModeHandlerFakes.hpp"
#include "game/shell/ui/MainMenuController.hpp"

namespace BannerTest {

using Engyn::Ref;
using Lanternfold::GUIControl::UIViewController;
using BoardGameType = BoardModel::GameType;

// Records "show" and "hide" of the banner; the test raises its states.
class BannerAds : public RewardedTest::ScriptedGameAds {
 public:
  void ShowBanner(AdsSource source) override {
    Banner.push_back("show " + Lanternfold::Utils::EnumUtils<AdsSource>::GetName(source));
  }
  void HideBanner(AdsSource source) override {
    Banner.push_back("hide " + Lanternfold::Utils::EnumUtils<AdsSource>::GetName(source));
  }
  void BannerState(AdState from, AdState to) { OnBannerStateUpdate().Raise(from, to); }
  std::vector<std::string> Banner;
};

// A screen no banner stands under (full screen) or that hides it (a popup).
class PlainScreen : public UIViewController {
  ENGYN_TYPE(PlainScreen, (UIViewController))
};

// The shipped table beside the switches of the game types.
constexpr const char* kBanners = R"({"banner_enabled": true, "banner_min_level": 20,
    "banner_enabled_saga_map": true, "banner_enabled_daily_puzzle": true,
    "banner_enabled_multiplayer": false, "banner_enabled_trivia": false})";

struct BannerWorld : ScreenTest::ScreenFixture {
  ModelTest::ScopedLogCapture logs;
  RewardedTest::LoadedGame loaded;
  std::shared_ptr<BannerAds> ads = std::make_shared<BannerAds>();
  std::shared_ptr<BannerAdsManager> banners;
  std::vector<bool> visibility;
  Engyn::Subscription visibilitySubscription;
  // The boards made for the board screens, kept while their screens live.
  std::vector<std::shared_ptr<BaseBoardController>> boards;
  std::vector<std::shared_ptr<GameModeScreen>> bundles;

  BannerWorld() {
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<IGameVideoAdsManager>().ToInstance(std::static_pointer_cast<IGameVideoAdsManager>(ads));
      c.Bind<PlayerModel>().ToInstance(loaded.player);
      c.Bind<GameModel>().ToInstance(loaded.game);
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
      c.Bind<BannerAdsManager>().ToSingle<BannerAdsManager>();
    };
  }
  ~BannerWorld() override { visibilitySubscription.Reset(); }

  void Start(const std::string& table = kBanners, int32_t level = 20, bool noAds = false) {
    using Lanternfold::Attributes::AttrDic;
    using Lanternfold::Attributes::MakeAttr;
    loaded.game->Config()->Init(MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
                                RewardedTest::Json(table), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {}, {},
                                nullptr, nullptr, nullptr, nullptr, nullptr);
    loaded.Level(level, noAds);
    StartRoot();
    banners = Lanternfold::Dependency::Services::Resolve<BannerAdsManager>();
    visibilitySubscription =
        banners->OnBannerVisibilityChanged.Subscribe([this](bool shown) { visibility.push_back(shown); });
  }

  Ref<UIViewController> Title(bool fullScreen = true) {
    auto object = Engyn::SceneObject::Create("Title");
    object->AddComponent<Engyn::RectTransform>();
    Ref<MainMenuController> title = object->AddComponent<MainMenuController>();
    title->IsFullScreen = fullScreen;
    return Ref<UIViewController>(title);
  }
  Ref<UIViewController> Plain(bool fullScreen) {
    auto object = Engyn::SceneObject::Create(fullScreen ? "Screen" : "Popup");
    object->AddComponent<Engyn::RectTransform>();
    Ref<PlainScreen> screen = object->AddComponent<PlainScreen>();
    screen->IsFullScreen = fullScreen;
    return Ref<UIViewController>(screen);
  }
  Ref<UIViewController> RegionList() {
    auto object = Engyn::SceneObject::Create("RegionList");
    object->AddComponent<Engyn::RectTransform>();
    Ref<RegionListPopupController> popup = object->AddComponent<RegionListPopupController>();
    popup->IsFullScreen = false;
    return Ref<UIViewController>(popup);
  }
  // A board screen of the game type; it plays nothing (its start is off).
  Ref<BoardSceneController> Board(BoardGameType type, std::shared_ptr<GameModeManager> mode = nullptr) {
    auto object = Engyn::SceneObject::Create("Board");
    object->AddComponent<Engyn::RectTransform>();
    Ref<BoardSceneController> screen = object->AddComponent<BoardSceneController>();
    screen->SetEnabled(false);
    auto bundle = ModeFakes::MakeFakeBundle(false);
    bundle->SetBoardFactory(
        [this, type, mode](std::shared_ptr<HintManager> hints, BoardSceneController& s, bool) {
          auto board = std::make_shared<BoardFixtures::TestBoard>(&s, std::move(hints));
          board->Model().SetCurrentGameType(type);
          if (mode) board->Model().SetGameModeManager(mode);
          boards.push_back(board);
          return std::static_pointer_cast<BaseBoardController>(board);
        });
    bundles.push_back(bundle);
    screen->Init(1, {}, bundle, false);
    return screen;
  }

  void Push(const Ref<UIViewController>& view) {
    stack->PushImmediate(view, true);
    Settle();
  }
  void Pop() {
    stack->PopImmediate();
    Settle();
  }
  void Clear() {
    while (stack->Count() > 0) stack->PopImmediate();
    Settle();
  }
  int Shows() const {
    int n = 0;
    for (const auto& call : ads->Banner) n += call.rfind("show", 0) == 0;
    return n;
  }
};

}  // namespace BannerTest
