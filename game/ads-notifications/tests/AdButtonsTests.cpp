/*
 * Plays rewarded videos through the board's button and the store's popup, and checks when each one
 * shows, what it pays and whether another video is requested. Begin has to come first, since it
 * sets the economy and the bindings and starts the world. A test then moves the fake ads through
 * AVAILABLE, a tap, Reward and IDLE, and reads the outcome from the player's gold, the recorded ad
 * calls and the popup stack. StoreVideo adds the popup on top of the same world.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "game/ads-notifications/tests/BannerWorld.hpp"
#include "game/ads-notifications/tests/RewardedWorld.hpp"
#include "game/ads-notifications/ui/PullAdsPopupButtonController.hpp"
#include "game/ads-notifications/ui/ShopAdsPopupController.hpp"
#include "game/model/EconomyManager.hpp"
#include "game/modes/campaign/ClassicGameModeManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"

using namespace RewardedTest;
using Engyn::Ref;

namespace {

// Sets one serialized reference field of a component, as its template would.
template <class R>
struct FieldSetter {
  std::string_view name;
  R value;
  // Called by the component's Fields with a name and a member; further arguments are accepted and
  // ignored.
  template <class T, class... Rest>
  void operator()(std::string_view field, T& member, Rest&&...) {
    // The type test is made at compile time because the assignment need not compile for members of
    // other types. The match is exact: a wrong name or a merely convertible type leaves the field
    // unset without an error.
    if constexpr (std::is_same_v<T, R>)
      if (field == name) member = value;
  }
};
template <class C, class R>
void SetField(C& component, std::string_view name, R value) {
  // R is deduced from the argument, so callers pass a variable of exactly the member's type, such
  // as the Ref<Engyn::Button> in Button below.
  FieldSetter<R> setter{name, std::move(value)};
  component.Fields(setter);
}

// A campaign mode that forbids the board's video.
class NoVideoMode : public ClassicGameModeManager {
 public:
  using ClassicGameModeManager::ClassicGameModeManager;
  bool IsVideoAdsPowerUpAllowed() const override { return false; }
};

// Videos of the board and the store: at most two a day from level 5, the reward 25 gold.
constexpr const char* kTwoADay = R"({"rewarded_videos_enabled": true,
    "rewarded_videos_board_button_enabled": true, "rewarded_videos_board_button_min_level": 5,
    "rewarded_videos_board_and_store_max_per_day": 2, "rewarded_videos_store_popup_enabled": true})";

struct Videos : RewardedWorld {
  std::shared_ptr<EconomyManager> economyManager;
  // Boards and bundles are also held here, so they live as long as the fixture whatever the screen
  // does with its own references.
  std::vector<std::shared_ptr<BaseBoardController>> boards;
  std::vector<std::shared_ptr<GameModeScreen>> bundles;

  // Passing "{}" as the economy leaves out the video reward; the default pays 25 gold a video.
  void Begin(int32_t level, const std::string& economyTable = R"({"videoads_pull_reward": {"gold": 25}})") {
    economy = economyTable;
    moreBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<IEconomyManager>().ToSingle<EconomyManager>();
      c.Bind<ConfigModel>().ToInstance(loaded.game->Config());
      // Resolved through a method, so the stack is read at resolution and not when the binding is
      // made. The pointer shares the owner's reference count while pointing at the controller, so
      // no second owner would delete it.
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
    };
    Start(kTwoADay, level);
  }
  int64_t Gold() const { return loaded.player->Resources().Get("gold"); }
  bool RewardPopupShown() const {
    return static_cast<bool>(
        UIStackControllerExtension::GetStackedComponent<RewardInstantPopupController>(*stack));
  }

  // The board's button, on a board screen of the mode when one is given.
  Ref<PullAdsPopupButtonController> Button(std::shared_ptr<GameModeManager> mode = nullptr) {
    auto root = Engyn::SceneObject::Create("VideoButton");
    root->AddComponent<Engyn::RectTransform>();
    auto video = Engyn::SceneObject::Create("Video");
    video->AddComponent<Engyn::RectTransform>()->SetParent(&root->GetTransform(), false);
    Ref<Engyn::Button> button = video->AddComponent<Engyn::Button>();
    Ref<PullAdsPopupButtonController> controller = root->AddComponent<PullAdsPopupButtonController>();
    SetField(*controller, "_button", button);
    if (mode) {
      auto screenObject = Engyn::SceneObject::Create("Board");
      screenObject->AddComponent<Engyn::RectTransform>();
      Ref<BoardSceneController> screen = screenObject->AddComponent<BoardSceneController>();
      // Disabled before a frame is stepped; the button needs only the screen's Init and the board
      // it makes.
      screen->SetEnabled(false);
      auto bundle = ModeFakes::MakeFakeBundle(false);
      bundle->SetBoardFactory(
          [this, mode](std::shared_ptr<HintManager> hints, BoardSceneController& s, bool) {
            auto board = std::make_shared<BoardFixtures::TestBoard>(&s, std::move(hints));
            // The mode is set inside the factory, so the board already carries it when the screen
            // receives it.
            board->Model().SetGameModeManager(mode);
            boards.push_back(board);
            return std::static_pointer_cast<BaseBoardController>(board);
          });
      bundles.push_back(bundle);
      screen->Init(1, {}, bundle, false);
      SetField(*controller, "_boardSceneController", screen);
    }
    // Stepped only after the fields are set, so that the controller's first frame finds its button
    // and, with a mode given, its screen.
    host.Step();
    return controller;
  }
  // Judged on the child object that carries the button, not on the root that holds the controller.
  static bool Shown(const Ref<PullAdsPopupButtonController>& controller) {
    return controller->VideoButton()->GetSceneObject().ActiveSelf();
  }
  void Tap(const Ref<PullAdsPopupButtonController>& controller) { controller->ShowAd(); }
};

}  // namespace

// Level 3 is below the configured 5, so a ready video alone must not show the button.
TEST_F(Videos, TheBoardButtonWaitsForItsLevelAndShowsWhileAVideoIsReady) {
  Begin(3);
  auto button = Button();
  EXPECT_FALSE(button->Initialised());
  EXPECT_FALSE(Shown(button));
  ads->BecomeRewarded(AdState::AVAILABLE);
  EXPECT_FALSE(Shown(button)) << "below its level";
  // The video is taken away before the level rises, so what follows shows the level change alone
  // starting a load, with the button still hidden until a video is ready.
  ads->BecomeRewarded(AdState::IDLE);
  loaded.player->SetHighestLevelNotCompleted(5);
  EXPECT_TRUE(button->Initialised()) << "tried again at the level change";
  EXPECT_EQ(ads->Calls.back(), "load BoardButton");
  EXPECT_FALSE(Shown(button));
  ads->BecomeRewarded(AdState::AVAILABLE);
  EXPECT_TRUE(Shown(button));

  Tap(button);
  EXPECT_EQ(Played("btn_close"), 1);
  // The reward arrives while the video is still open and IDLE ends it; the gold is checked after
  // both.
  ads->Reward();
  ads->BecomeRewarded(AdState::IDLE);
  EXPECT_EQ(Gold(), 25);
  // The gold is there at once, but the reward popup is looked for only after two frames.
  host.StepFrames(2);
  EXPECT_TRUE(RewardPopupShown());
  EXPECT_EQ(ads->Calls.back(), "load BoardButton") << "the next video";
  EXPECT_FALSE(Shown(button));
}

// Two videos at 25 gold make 50 and use up the maximum of 2, so a third ready video must leave the
// button hidden.
TEST_F(Videos, TheBoardButtonHidesAtTheDaysMaximum) {
  Begin(10);
  auto button = Button();
  for (int i = 0; i < 2; ++i) {
    ads->BecomeRewarded(AdState::AVAILABLE);
    ASSERT_TRUE(Shown(button));
    Tap(button);
    ads->Reward();
    ads->BecomeRewarded(AdState::IDLE);
  }
  EXPECT_EQ(Gold(), 50);
  ads->BecomeRewarded(AdState::AVAILABLE);  // a video loaded for another feature
  EXPECT_FALSE(Shown(button)) << "the board and the store have used the day's videos";
}

// Level 10 is well above the minimum of 5, which leaves the mode as the reason for the button
// staying hidden.
TEST_F(Videos, AModeThatForbidsVideosKeepsTheButtonHidden) {
  Begin(10);
  BoardModel model;
  auto button = Button(std::make_shared<NoVideoMode>(model));
  EXPECT_FALSE(button->Initialised());
  ads->BecomeRewarded(AdState::AVAILABLE);
  EXPECT_FALSE(Shown(button));
  loaded.player->SetHighestLevelNotCompleted(11);
  EXPECT_FALSE(button->Initialised()) << "a level change tries again, and the mode still forbids it";
  EXPECT_FALSE(Shown(button));
  EXPECT_EQ(ads->Plays(), 0);
}

TEST_F(Videos, WithoutAVideoRewardTheButtonGrantsNothing) {
  Begin(10, "{}");
  auto button = Button();
  ads->BecomeRewarded(AdState::AVAILABLE);
  // Taken after the video is ready and before the tap, so only requests caused by watching would
  // raise the count.
  const int32_t loads = manager->LoadRequests;
  Tap(button);
  ads->Reward();
  ads->BecomeRewarded(AdState::IDLE);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(manager->LoadRequests, loads) << "no next video asked for";
  host.StepFrames(2);
  EXPECT_FALSE(RewardPopupShown());
}

namespace {

struct StoreVideo : Videos {
  Ref<ShopAdsPopupController> popup;

  StoreVideo() {
    auto library = Engyn::ScriptableObject::Create<Engyn::AudioLibrary>();
    // The popup's last-video test counts btn_main by this name.
    for (const char* name : {"btn_close", "btn_main"}) library->sounds.push_back({name, {}, "ui", false});
    audio->SetLibrary(library);
  }

  // A video is made ready before the popup is pushed, so the popup opens with one to offer.
  // Returns void because ASSERT_TRUE can only be used in a void function.
  void Open() {
    ads->BecomeRewarded(AdState::AVAILABLE);
    popup = UIStackControllerExtension::InstantiateAndPushView<ShopAdsPopupController>(
        *stack, Engyn::Resources::Load<ShopAdsPopupController>("ShopAdsPopup"),
        [](ShopAdsPopupController& p) { p.InitWithSource(AdsSource::StorePopup); });
    ASSERT_TRUE(popup);
    Settle();
    host.StepFrames(2);
  }
  // One whole video, from ready to ended. The 30 frames afterwards give the popup time to leave
  // the stack if this was the day's last.
  void WatchHere() {
    ads->BecomeRewarded(AdState::AVAILABLE);
    popup->PlayVideoAd();
    ads->Reward();
    ads->BecomeRewarded(AdState::IDLE);
    host.StepFrames(30);
  }
  bool PopupOnStack() const {
    return static_cast<bool>(UIStackControllerExtension::GetStackedComponent<ShopAdsPopupController>(*stack));
  }
};

}  // namespace

// With a maximum of 2, the first video leaves one, so the popup stays and loads again; the second
// reaches the maximum and closes it.
TEST_F(StoreVideo, ThePopupClosesAfterTheDaysLastVideo) {
  Begin(10);
  Open();
  ASSERT_TRUE(popup->VideoAdButton() && popup->GoldWidget());
  EXPECT_TRUE(popup->VideoAdButton()->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(popup->GoldWidget()->GetSceneObject().ActiveSelf());
  EXPECT_EQ(popup->GoldWidget()->AmountLabel()->Text(), "25");
  WatchHere();
  EXPECT_EQ(Gold(), 25);
  EXPECT_TRUE(PopupOnStack()) << "one more video today";
  EXPECT_EQ(ads->Calls.back(), "load StorePopup");
  WatchHere();
  EXPECT_EQ(Gold(), 50);
  EXPECT_FALSE(PopupOnStack()) << "the day's last video used";
  // Counted over both videos: one sound in total, not one per video.
  EXPECT_EQ(Played("btn_main"), 1);
}

// Unlike the board's button, which asks for nothing more when no reward is configured, the popup
// stays open and requests another video.
TEST_F(StoreVideo, WithoutAVideoRewardTheGoldIsHiddenAndAVideoCountsAsFailed) {
  Begin(10, "{}");
  Open();
  EXPECT_FALSE(popup->GoldWidget()->GetSceneObject().ActiveSelf());
  // Read after Open, so requests made while opening do not count.
  const int32_t loads = manager->LoadRequests;
  WatchHere();
  EXPECT_EQ(Gold(), 0);
  EXPECT_TRUE(PopupOnStack());
  EXPECT_GT(manager->LoadRequests, loads) << "the next video asked for";
}
