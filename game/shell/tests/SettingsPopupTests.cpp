// The settings popup on its shipped template over a real screen stack: the sound switches reaching
// the audio manager, the battery and notification switches, the labels, the buttons, the ad-removal
// timer and the back key; and the sound helpers on their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/hardware/FakeNativeUtils.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/notifications/INotificationServices.hpp"
#include "framework/support/EmptyHelpshift.hpp"
#include "framework/support/IHelpshift.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/tests/ShellPlayerSupport.hpp"
#include "game/shell/ui/DoNotSellMyInfoButtonController.hpp"
#include "game/shell/ui/NoAdsTimerWidget.hpp"
#include "game/shell/ui/SettingOnOffButtonController.hpp"
#include "game/shell/ui/SettingsPopupController.hpp"
#include "game/shell/ui/SoundSettingsInitializer.hpp"
#include "game/shell/ui/SoundUtils.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using Engyn::Ref;
using Lanternfold::GUIControl::UIStackController;

// ShortVersion and Version differ on purpose: the version label combines them as v1.2(345), so
// mixing them up would show in the label test.
class FakeAppInfo : public Engyn::Object, public Lanternfold::Hardware::IAppInfo {
 public:
  std::string SeedId() override { return "seed"; }
  std::string Id() override { return "app"; }
  std::string StoreId() override { return "store"; }
  std::string Version() override { return "345"; }
  std::string ShortVersion() override { return "1.2"; }
  std::string Language() override { return "en"; }
  std::string Country() override { return "GB"; }
};

// The id is the part the popup displays, after the prefix "Player id: ".
class FakePlayerData : public Engyn::Object, public Lanternfold::Base::IPlayerData {
 public:
  std::string Id() const override { return "p-42"; }
  std::string Name() const override { return "Ash"; }
  int32_t Level() const override { return 5; }
  double LevelProgress() const override { return 0; }
};

// Allows stands for the system's permission and starts as blocked. A request is counted but does
// not change Allows, so a test decides separately what the system answers.
class FakeNotifications : public Engyn::Object, public Lanternfold::Notifications::INotificationServices {
 public:
  void RequestPermissions() override { ++Requests; }
  bool UserAllows() override { return Allows; }
  bool Allows = false;
  int Requests = 0;
};

// Derives from the empty implementation so that just the FAQ call needs a body; Shown counts how
// often the help was opened.
class FakeHelpdesk : public Lanternfold::Support::EmptyHelpshift {
 public:
  void ShowFAQ() override { ++Shown; }
  int Shown = 0;
};

// Holds the models and fakes that the popup receives through the container. Tests keep the same
// shared objects, so they can change a setting or the session before opening the popup and read
// back afterwards what a press did.
struct SettingsTest : ScreenTest::ScreenFixture {
  std::shared_ptr<PlayerSettings> settings = std::make_shared<PlayerSettings>();
  std::shared_ptr<PlayerModel> playerModel;
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<Lanternfold::Connectivity::FakeSessionWatcher> session =
      std::make_shared<Lanternfold::Connectivity::FakeSessionWatcher>();
  std::shared_ptr<FakeNotifications> notifications = std::make_shared<FakeNotifications>();
  std::shared_ptr<FakeHelpdesk> helpdesk = std::make_shared<FakeHelpdesk>();
  std::shared_ptr<Lanternfold::Hardware::FakeNativeUtils> native =
      std::make_shared<Lanternfold::Hardware::FakeNativeUtils>();
  // The current App is global state, so the one in place before the test is kept here and put back
  // by the destructor.
  std::shared_ptr<Engyn::App> previousApp;
  Ref<ScreenTest::FakeMap> map;

  // A new App per test keeps the frame rate and the opened addresses of one test from showing up
  // in the next. The player model is built around the same settings object that the tests read and
  // write.
  SettingsTest() {
    previousApp = Engyn::App::SetCurrent(std::make_shared<Engyn::App>());
    audio->Library()->sounds.push_back({"btn_main", {}, "ui", false});
    playerModel = ShellTest::MakePlayer(5, ResourcePool{{"gold", 100}}, settings);
    // The bindings are stored as a function here, and Start calls StartRoot later. The function
    // captures this, so it must not be used after the fixture is gone.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      // Resolved through a method, so the stack is looked up when somebody asks for it and not
      // while the bindings are made. The shared pointer shares ownership with the stack's owner
      // but points at the controller itself.
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
      c.Bind<PlayerModel>().ToInstance(playerModel);
      c.Bind<GameModel>().ToInstance(game);
      c.Bind<Lanternfold::Connectivity::ISessionWatcher>().ToInstance(session);
      c.Bind<Lanternfold::Notifications::INotificationServices>().ToInstance(notifications);
      c.Bind<Lanternfold::Support::IHelpshift>().ToInstance(helpdesk);
      c.Bind<Lanternfold::Hardware::INativeUtils>().ToInstance(native);
      c.Bind<Lanternfold::Hardware::IAppInfo>().ToInstance(std::make_shared<FakeAppInfo>());
      c.Bind<Lanternfold::Base::IPlayerData>().ToInstance(std::make_shared<FakePlayerData>());
    };
  }
  ~SettingsTest() override { Engyn::App::SetCurrent(previousApp); }

  // Starts the root and, unless told otherwise, pushes a map screen first. That map is the one
  // entry below the popup, which is why the tests expect a count of 1 once the popup has closed.
  void Start(bool withMap = true) {
    StartRoot();
    if (withMap) {
      auto o = Engyn::SceneObject::Create("Map");
      // The object stays inactive while its components are added, so the map does not become
      // active before its RectTransform and the rest are in place.
      o->SetActive(false);
      o->AddComponent<Engyn::RectTransform>();
      map = o->AddComponent<ScreenTest::FakeMap>();
      o->SetActive(true);
      stack->Push(Ref<Lanternfold::GUIControl::UIViewController>(map));
      Settle();
    }
  }
  // Pushes the popup from its own template, then settles the stack and runs two more frames, so
  // that a test sees the switches and labels after their start. Settings meant to affect that
  // start must be written before this call.
  Ref<SettingsPopupController> Open() {
    auto popup =
        UIStackControllerExtension::InstantiateAndPushView(*stack, SettingsPopupController::LoadTemplate());
    Settle();
    host.StepFrames(2);
    return popup;
  }
  // Gives an empty reference both when the path does not exist and when the object there lacks the
  // component. Callers assert the result before using it, except where a missing label would be a
  // broken template.
  template <class T>
  Ref<T> Find(const SettingsPopupController& popup, const std::string& path) {
    Ref<Engyn::Transform> t = popup.GetTransform().Find(path);
    return t ? t->GetComponent<T>() : Ref<T>();
  }
};

// Each row sets both switches, runs one operation and checks both again, so an operation that also
// touched the other switch would fail.
TEST(SoundUtils, SfxLeavesTheMusicAsItWasAndPauseReachesEverySound) {
  Engyn::HeadlessHost host;
  auto audio = Engyn::SceneObject::Create("Audio")->AddComponent<Engyn::AudioManager>();
  struct Case {
    const char* name;
    bool musicOn, sfxOn;
    // A plain function without arguments: the sound helpers find the audio manager themselves, so
    // one must exist in the scene before they are called.
    void (*op)();
    bool musicAfter, sfxAfter;
  };
  const Case cases[] = {
      {"sfx off with music on", true, true, &SoundUtils::TurnSfxOff, true, false},
      {"sfx on with music off", false, false, &SoundUtils::TurnSfxOn, false, true},
      {"sfx on with music on", true, false, &SoundUtils::TurnSfxOn, true, true},
      {"music off keeps sfx", true, true, &SoundUtils::TurnMusicOff, false, true},
      {"music on keeps sfx off", false, false, &SoundUtils::TurnMusicOn, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The audio manager is shared by the rows, so both switches are set afresh and nothing carries
    // over from the row before.
    audio->SetMusicOn(c.musicOn);
    audio->SetSfxOn(c.sfxOn);
    c.op();
    EXPECT_EQ(audio->MusicOn(), c.musicAfter);
    EXPECT_EQ(audio->SfxOn(), c.sfxAfter);
  }
  SoundUtils::PauseAudioSources();
  EXPECT_TRUE(audio->Paused());
  SoundUtils::UnpauseAudioSources();
  EXPECT_FALSE(audio->Paused());
}

// Runs without a map or popup, which shows that the initializer alone carries the saved values
// over to the audio manager.
TEST_F(SettingsTest, TheSavedSoundSettingsAreAppliedWhenTheSceneStarts) {
  Start(false);
  settings->MusicEnabled = false;
  settings->SfxEnabled = true;
  // Set against the saved value, so finding it on after the step can only come from the
  // initializer.
  audio->SetSfxOn(false);
  Engyn::SceneObject::Create("Sounds")->AddComponent<SoundSettingsInitializer>();
  host.Step();
  EXPECT_FALSE(audio->MusicOn());
  EXPECT_TRUE(audio->SfxOn());
}

// Music is saved as off before the popup opens, so the test can tell a switch that reads its
// setting from one that starts in a fixed state.
TEST_F(SettingsTest, TheSwitchesStartFromTheSettingsAndEachPressFlipsItsSettingAndItsEffect) {
  settings->MusicEnabled = false;
  Start();
  auto popup = Open();
  ASSERT_TRUE(popup);
  EXPECT_FALSE(audio->MusicOn()) << "the music switch applies the saved setting when it starts";
  EXPECT_EQ(Engyn::App::Current().TargetFrameRate(), 60) << "battery saving off at start";
  // Reads a row's state from its two pictures and also checks that exactly one of them is active,
  // so a switch showing both or neither fails here.
  auto shown = [&](const std::string& row) {
    auto on = popup->GetTransform().Find("Panel/" + row + "/Switch/On");
    auto off = popup->GetTransform().Find("Panel/" + row + "/Switch/Off");
    EXPECT_NE(on->GetSceneObject().ActiveSelf(), off->GetSceneObject().ActiveSelf()) << row;
    return on->GetSceneObject().ActiveSelf();
  };
  EXPECT_TRUE(shown("Sound"));
  EXPECT_FALSE(shown("Music"));
  EXPECT_FALSE(shown("SaveBattery"));

  // Pairs the saved setting with what it brings about, so a press that saved the value without
  // applying it would be noticed. Vibration has no separate effect to read here, so both functions
  // return the setting.
  struct Press {
    const char* row;
    std::function<bool()> setting;
    std::function<bool()> effect;
  };
  const Press presses[] = {
      {"Sound", [&] { return settings->SfxEnabled; }, [&] { return audio->SfxOn(); }},
      {"Music", [&] { return settings->MusicEnabled; }, [&] { return audio->MusicOn(); }},
      {"Vibration", [&] { return settings->VibrationEnabled; }, [&] { return settings->VibrationEnabled; }},
      {"SaveBattery", [&] { return settings->SaveBatteryEnabled; },
       [&] { return Engyn::App::Current().TargetFrameRate() == 30; }},
  };
  for (const auto& p : presses) {
    SCOPED_TRACE(p.row);
    // Two presses go there and back. Comparing with the value just before the press makes the
    // check independent of the starting state: Music goes from off to on to off, Sound from on to
    // off to on.
    for (int i = 0; i < 2; ++i) {
      const bool before = p.setting();
      // Taken before the tap so that the click sound is measured as a difference of one, whatever
      // was played earlier.
      const int mains = Played("btn_main");
      Tap(*popup, std::string("Panel/") + p.row);
      EXPECT_EQ(p.setting(), !before);
      EXPECT_EQ(p.effect(), !before);
      EXPECT_EQ(shown(p.row), !before);
      EXPECT_EQ(Played("btn_main"), mains + 1);
    }
  }
  // The double press left battery saving off and the frame rate at 60, so the 30 checked below
  // must come from the new popup as it starts.
  settings->SaveBatteryEnabled = true;
  auto again = Open();
  EXPECT_EQ(Engyn::App::Current().TargetFrameRate(), 30) << "a saved battery saving sets 30 at start";
}

// A permission request needs three things at once: a press, the switch going to on, and a system
// that blocks. Every row but the second lacks at least one of them.
TEST_F(SettingsTest, TheNotificationSwitchAsksOnlyOnAPressWhileTheSystemBlocks) {
  struct Case {
    const char* name;
    bool savedOn;
    bool systemAllows;
    int presses;
    int requests;
  };
  const Case cases[] = {
      {"start while blocked never asks", true, false, 0, 0},
      {"off to on while blocked asks", false, false, 1, 1},
      {"on to off asks nothing", true, false, 1, 0},
      {"off to on while allowed asks nothing", false, true, 1, 0},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written before Open because the switch takes its state from the setting at start. The
    // counter is cleared as well, since the fake is shared by all rows.
    settings->NotificationsEnabled = c.savedOn;
    notifications->Allows = c.systemAllows;
    notifications->Requests = 0;
    auto popup = Open();
    for (int i = 0; i < c.presses; ++i) Tap(*popup, "Panel/Notifications");
    EXPECT_EQ(notifications->Requests, c.requests);
    // An odd number of presses flips the saved value and an even number keeps it. In the first
    // row, true with no press stays true; in the second, false with one press becomes true.
    EXPECT_EQ(settings->NotificationsEnabled, c.savedOn != (c.presses % 2 == 1));
    // The popup is closed and given 30 frames to go, so the next row opens its own over the map
    // alone.
    popup->Close();
    host.StepFrames(30);
  }
}

// The session mode is set before each popup opens, so the test covers the colour chosen at
// opening, not a change while the popup is shown.
TEST_F(SettingsTest, TheLabelsShowIdAndVersionInTheHintColourOfTheSession) {
  Start();
  for (auto mode :
       {Lanternfold::Connectivity::SessionMode::Online, Lanternfold::Connectivity::SessionMode::Offline}) {
    session->SetSession(mode);
    auto popup = Open();
    ASSERT_TRUE(popup->VersionLabel());
    EXPECT_EQ(popup->VersionLabel()->Text(), "v1.2(345)");
    EXPECT_EQ(popup->UserIdLabel()->Text(), "Player id: p-42");
    const Engyn::Color expected = mode == Lanternfold::Connectivity::SessionMode::Online
                                      ? Engyn::Color{0.306f, 0.604f, 0.357f, 1.f}
                                      : Engyn::Color{0.149f, 0.149f, 0.184f, 1.f};
    EXPECT_EQ(popup->VersionLabel()->GetColor(), expected);
    EXPECT_EQ(popup->UserIdLabel()->Label()->GetColor(), expected);
    // The sound is counted around the tap because the loop closes a popup twice and the total
    // keeps growing.
    const int closes = Played("btn_close");
    Tap(*popup, "Panel/Close");
    host.StepFrames(30);
    EXPECT_EQ(Played("btn_close"), closes + 1) << "once: the template's button calls nothing itself";
    EXPECT_EQ(stack->Count(), 1);
  }
}

// Starts with no address in the config, where the tap on DoNotSell does nothing but play its
// sound, then fills in the address and opens a second popup.
TEST_F(SettingsTest, TheButtonsOpenTheHelpTheReviewAndTheConfiguredPageOnly) {
  Start();
  auto popup = Open();
  Tap(*popup, "Panel/Help");
  EXPECT_EQ(helpdesk->Shown, 1);
  Tap(*popup, "Panel/Rate");
  EXPECT_EQ(native->OpenReviewCalls, 1);
  Tap(*popup, "Panel/DoNotSell");
  EXPECT_TRUE(Engyn::App::Current().OpenedUrls().empty()) << "no address is shipped: nothing opens";
  // Three taps, three sounds: the button with nothing to open still answers the press.
  EXPECT_EQ(Played("btn_close"), 3);

  using namespace Lanternfold::Attributes;
  // Just the first dictionary matters here; it holds the key for the page address. The remaining
  // arguments are empty because Init takes them all together.
  game->Config()->Init(
      JsonAttrParser().ParseString(R"({"m4_dont_sell_my_info_url": "https://example.org/optout"})")->AsDic(),
      MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
      {}, {}, nullptr, nullptr, nullptr, nullptr, nullptr);
  auto configured = Open();
  Tap(*configured, "Panel/DoNotSell");
  // The list is compared as a whole, so the earlier tap must have added nothing and this one
  // exactly one entry.
  EXPECT_EQ(Engyn::App::Current().OpenedUrls(), std::vector<std::string>{"https://example.org/optout"});
  auto language = Find<Engyn::TextLabel>(*configured, "Panel/Language/Label");
  ASSERT_TRUE(language);
  EXPECT_EQ(language->Text(), "English");
}

TEST_F(SettingsTest, TheAdRemovalTimerShowsOnceTimeIsLeftAndHidesWithout) {
  Start();
  auto popup = Open();
  auto widget = Find<NoAdsTimerWidget>(*popup, "Panel/NoAdsTimer");
  ASSERT_TRUE(widget);
  // The popup made it appear: hidden while no time is left.
  EXPECT_FALSE(widget->GetSceneObject().ActiveSelf());
  // No frame is stepped between the change and the check, so the widget has to react to the
  // resource change itself. Polling once a frame would fail here.
  playerModel->Resources().Set("timed_no_ads", 3725);
  ASSERT_TRUE(widget->GetSceneObject().ActiveSelf());
  // The expected text is built with the same formatting function, so the test fixes which amount
  // is shown and not how a time is written.
  EXPECT_EQ(Find<Engyn::TextLabel>(*popup, "Panel/NoAdsTimer/Time")->Text(),
            DateUtils::GetLocalizedTime(3725, true));
  // Back to zero must hide the widget again, also without a step in between.
  playerModel->Resources().Set("timed_no_ads", 0);
  EXPECT_FALSE(widget->GetSceneObject().ActiveSelf());
}

// Back removes the popup and then the screen below it, unless that screen is the last entry. With
// map and popup the count goes from 2 to 1; with map, second and popup it goes from 3 to 1.
TEST_F(SettingsTest, BackPopsThePopupAndTheScreenBelowButNeverTheLastEntry) {
  Start();
  auto popup = Open();
  ASSERT_EQ(stack->Count(), 2);
  popup->OnBackPressed();
  EXPECT_EQ(stack->Count(), 1) << "over a lone screen only the popup goes";

  // A title screen under the map: the popup and the map go.
  auto o = Engyn::SceneObject::Create("Second");
  // Inactive while being put together, in the same order as the map in Start.
  o->SetActive(false);
  o->AddComponent<Engyn::RectTransform>();
  Ref<ScreenTest::FakeMap> second = o->AddComponent<ScreenTest::FakeMap>();
  o->SetActive(true);
  stack->Push(Ref<Lanternfold::GUIControl::UIViewController>(second));
  Settle();
  auto over = Open();
  ASSERT_EQ(stack->Count(), 3);
  over->OnBackPressed();
  EXPECT_EQ(stack->Count(), 1);
  // The count alone would also fit if the wrong screen had stayed, so the test checks that the
  // survivor is the first map, at the bottom of the stack.
  EXPECT_TRUE(stack->IsTop(*map));
}

}  // namespace
