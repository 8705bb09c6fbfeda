// The top bar made from its shipped template by a screen's controller: what each screen's flags
// show, the rescue scale, the counted event switch, the counters, the back routing over screens
// that are neither board, calendar nor map, the buttons' popups and the game-loaded handler's life.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/multiplayer/ui/MultiplayerScoreController.hpp"
#include "game/multiplayer/ui/MultiplayerTutorialPopupController.hpp"
#include "game/shell/tests/ShellPlayerSupport.hpp"
#include "game/shell/ui/ConfirmQuitLevelPopupController.hpp"
#include "game/shell/ui/SettingsPopupController.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/OfferManager.hpp"
#include "game/tutorials/ui/TournamentTutorialPopupController.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using Engyn::Ref;
using Lanternfold::GUIControl::UIStackController;
using Type = QPResourcesUtils::ResourceType;

// Tests drive a live bar and read back the scene, the popup stack and the played sounds. The
// fixture puts a player, an offer source and an event source into the root container, then MakeBar
// instantiates a controller whose view exists as soon as the call returns. Test and bar share
// those three objects, so changing the wallet or raising an event reaches the bar without calling
// it. Work that belongs to frames, such as fades, clips, popup transitions and destruction, needs
// explicit steps of the host before it is checked.
class RunningOffer : public OfferManager {
 public:
  using OfferManager::HasRunningOffer;
  // Overriding one signature hides the base's other overloads of the same name; the
  // using-declaration above keeps them callable on this type.
  bool HasRunningOffer() const override { return Running; }
  // Read on each query, so a test can flip it while a bar is alive. The flip alone redraws
  // nothing: the sale flag catches up at the next game-loaded event or press of the store button.
  bool Running = false;
};

struct TopBarTest : ScreenTest::ScreenFixture {
  std::shared_ptr<RunningOffer> offers = std::make_shared<RunningOffer>();
  // The 120 gold here is the text the counter test expects before it changes the wallet.
  std::shared_ptr<PlayerModel> playerModel = ShellTest::MakePlayer(5, ResourcePool{{"gold", 120}});
  std::shared_ptr<Lanternfold::AppEvents::FakeAppEvents> appEvents =
      std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  Ref<Engyn::SceneObject> canvas;

  // The bindings are assigned before StartRoot because the container is set up from them; the
  // shared members they capture are already initialised, as member initialisers run before this
  // body.
  TopBarTest() {
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      // Resolved on demand rather than bound as an instance, so the stack is looked up when
      // somebody asks for it. The two-argument shared_ptr shares ownership with the stack's owner
      // while pointing at the controller itself.
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
      c.Bind<PlayerModel>().ToInstance(playerModel);
      c.Bind<Lanternfold::AppEvents::IAppEvents>().ToInstance(appEvents);
      c.Bind<OfferManager>().ToInstance(offers);
    };
    StartRoot();
    canvas = Engyn::SceneObject::Create("Canvas");
    // The width of 1080 is what a stretched area resolves to later on, and it matches the fixed
    // width of the areas made by MakeBar.
    canvas->AddComponent<Engyn::RectTransform>()->SetSizeDelta({1080, 1920});
    canvas->AddComponent<Engyn::Canvas>();
    canvas->AddComponent<Engyn::GraphicRaycaster>();
  }

  // A screen's bar area holding a controller with the given fields, made from the template.
  Ref<TopBarController> MakeBar(const std::string& fields = "") {
    // The fields are spliced in as raw JSON members, and the comma is added only when there are
    // some, since an empty argument would otherwise leave a trailing one. With "_showTrophies":
    // true the component ends in "_rectTransform": "", "_showTrophies": true. References are paths
    // from the template's root, so the empty path means the area itself.
    auto tpl = Engyn::DataFiles::ReadTemplate(R"({"root": {"name": "Area", "components": [
        {"$type": "RectTransform", "sizeDelta": [1080, 160]},
        {"$type": "TopBarController", "_topBarTemplate": "res:TopBar", "_rectTransform": ""
        )" + (fields.empty() ? "" : ", " + fields) +
                                                  "}]}}",
                                              "Area.tpl.json");
    auto area = Engyn::Instantiate(tpl, &canvas->GetTransform());
    return area->GetComponent<TopBarController>();
  }
  // Looks at the object's own active flag only, so a hidden parent does not count. An unassigned
  // element reads as not shown.
  static bool Shown(const Engyn::Component* c) { return c && c->GetSceneObject().ActiveSelf(); }
  // A false result covers three cases alike: no such counter, a counter without a container, and
  // an inactive container. It says nothing about transparency, so a counter faded to alpha 0 still
  // counts as shown.
  static bool CounterShown(const TopBarView& bar, Type type) {
    const ResourceContainer* c = bar.GetResourceContainer(type);
    return c && c->Container && c->Container->GetSceneObject().ActiveSelf();
  }
};

// The second case sets the language flag and still expects the same result as the defaults, which
// is how the button is shown to ignore its flag.
TEST_F(TopBarTest, EachScreensFlagsShowTheirElementsAndTheLanguageButtonNever) {
  struct Case {
    const char* name;
    std::string fields;
    std::vector<bool> buttons;   // back, settings, settings-bis, bonus words, dictionary, store, language
    std::vector<bool> counters;  // gold, travel points, board travel points, stars, lives, trophies
    bool butterfly;
  };
  const Case cases[] = {
      {"defaults",
       "",
       {true, true, false, true, true, true, false},
       {true, true, true, false, false, false},
       true},
      {"languages asked for",
       R"("_showLanguages": true)",
       {true, true, false, true, true, true, false},
       {true, true, true, false, false, false},
       true},
      {"an event map",
       R"("_showSettingsButton": false, "_showSettingsBisButton": true, "_showBonusWordsButton": false,
          "_showButterflyContainer": false, "_showDictionaryButton": false, "_showBoardTravelPoints": false,
          "_showStars": true, "_showLives": true, "_showTrophies": true, "_showStore": false, "_showGold": false,
          "_showBackButton": false, "_showTravelPoints": false)",
       {false, false, true, false, false, false, false},
       {false, false, false, true, true, true},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto controller = MakeBar(c.fields);
    ASSERT_TRUE(controller);
    auto bar = controller->TopBarView();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->GetTransform().Parent(), &controller->GetTransform());
    // Gathered in the order of the table's columns and compared as a whole, so a failure prints
    // all the flags of a case together. A new element needs the same position here and in each
    // row.
    const std::vector<bool> buttons{Shown(bar->BackButton.Get()),
                                    Shown(bar->SettingsButton.Get()),
                                    Shown(bar->SettingsButtonBis.Get()),
                                    Shown(bar->BonusWordsButton.Get()),
                                    Shown(bar->DictionaryButton.Get()),
                                    Shown(bar->Elements.StoreButton.Get()),
                                    Shown(bar->Elements.LanguageButton.Get())};
    EXPECT_EQ(buttons, c.buttons);
    const std::vector<bool> counters{CounterShown(*bar, Type::GOLD),
                                     CounterShown(*bar, Type::TRAVEL_POINTS),
                                     CounterShown(*bar, Type::CURRENT_LEVEL_TRAVEL_POINTS),
                                     CounterShown(*bar, Type::STAR),
                                     CounterShown(*bar, Type::LIVE),
                                     CounterShown(*bar, Type::MULTI_PLAYER_TROPHIES)};
    EXPECT_EQ(counters, c.counters);
    EXPECT_EQ(bar->ButterflyPointsContainer()->ActiveSelf(), c.butterfly);
    // Holds in the event map case too, where the back button is hidden: being enabled and being
    // visible are separate states.
    EXPECT_TRUE(bar->BackButtonEnabled);
    EXPECT_FALSE(bar->Counters.SmallCoinsContainer().Container->GetSceneObject().ActiveSelf());
    // The next case builds its bar under the same canvas, so this one is destroyed and given a
    // frame to go first.
    Engyn::Destroy(&controller->GetSceneObject());
    host.Step();
  }
}

TEST_F(TopBarTest, ARescueScreenScalesTheBarUpTo245AndNarrowsItsRectangle) {
  // 1080 / 2160 * 2436 is 1218, which gives 2.1; a value of 1800 runs into the upper limit of
  // 2.45.
  EXPECT_NEAR(TopBarView::RescueScale(1080.f / 2160.f * 2436.f), 2.100f, 0.001f);
  EXPECT_FLOAT_EQ(TopBarView::RescueScale(1800.f), 2.45f);
  Engyn::Screen::SetResolution(1080, 2160);
  auto controller = MakeBar(R"("_fromFernhaven": true)");
  // The resolution is global state, so it is put back right after the bar is made and before any
  // check. The bar has taken its scale by then and keeps it.
  Engyn::Screen::SetResolution(Engyn::Screen::DefaultWidth, Engyn::Screen::DefaultHeight);
  auto bar = controller->TopBarView();
  const float scale = bar->GetTransform().LocalScale().x;
  EXPECT_NEAR(scale, 2.100f, 0.001f);
  EXPECT_FLOAT_EQ(bar->GetTransform().LocalScale().z, 1.f);
  auto* rect = dynamic_cast<Engyn::RectTransform*>(&bar->GetTransform());
  // The width is divided by the scale so that the scaled bar still spans the area: 1080 / 2.1 is
  // about 514.3, and 514.3 * 2.1 is 1080 again.
  EXPECT_NEAR(rect->SizeDelta().x, 1080.f / scale, 0.01f);
  EXPECT_FLOAT_EQ(rect->SizeDelta().y, 160.f) << "the height is kept";
}

TEST_F(TopBarTest, AnAreaStretchedOverTheScreenGetsABarAsWideAsItOncePlaced) {
  // Made apart from the canvas, as a screen is before its push: no width yet.
  auto tpl = Engyn::DataFiles::ReadTemplate(R"({"root": {"name": "Screen", "components": [
      {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
    "children": [{"name": "Area", "components": [
      {"$type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 140]},
      {"$type": "TopBarController", "_topBarTemplate": "res:TopBar", "_rectTransform": "Area"}]}]}})",
                                            "Screen.tpl.json");
  auto screen = Engyn::Instantiate(tpl);
  auto controller = screen->GetComponentInChildren<TopBarController>();
  // Passing false keeps the local values, so the stretched anchors now resolve against the canvas.
  // Both screen and area have a width delta of 0 and become 1080 wide. A bar that had copied the
  // area's width when it was made would stay at 0.
  screen->GetTransform().SetParent(&canvas->GetTransform(), false);
  auto& bar = dynamic_cast<Engyn::RectTransform&>(controller->TopBarView()->GetTransform());
  EXPECT_FLOAT_EQ(bar.GetRect().width, 1080.f);
  // The area's vertical anchors coincide at the top edge, so its height is the plain size delta of
  // 140 and does not depend on the screen.
  EXPECT_FLOAT_EQ(bar.GetRect().height, 140.f);
}

TEST_F(TopBarTest, TheEventCounterSwitchIsCountedAndAFirstHideLeavesMinusOne) {
  auto bar = MakeBar()->TopBarView();
  host.StepFrames(2);
  auto eventShown = [&] { return CounterShown(*bar, Type::CURRENT_LEVEL_EVENT_POINTS); };
  // The count may go below zero and is not clamped. Only the steps from 0 to 1 and from 1 to 0
  // switch the display, so this hide to -1 and the show back to 0 leave it alone.
  bar->Counters.HideEventContainer();
  EXPECT_EQ(bar->Counters.ShowEventCount(), -1);
  EXPECT_FALSE(eventShown()) << "and nothing changes";
  bar->Counters.ShowEventContainer();
  EXPECT_EQ(bar->Counters.ShowEventCount(), 0);
  EXPECT_FALSE(eventShown()) << "that show only brought the count back";
  // Two shows take the count from 0 to 2, with the switch happening at the first. The two hides
  // below go to 1, which changes nothing, and then to 0, which brings the level label back.
  bar->Counters.ShowEventContainer();
  bar->Counters.ShowEventContainer();
  EXPECT_TRUE(eventShown());
  EXPECT_FALSE(bar->LevelLabel()->GetSceneObject().ActiveSelf());
  // The click handler moves with the display: one listener on the visible counter's button, none
  // on the other. The later count of exactly one on the travel points button also shows that
  // switching back does not stack handlers.
  EXPECT_EQ(bar->Elements.EventsPointsButton->OnClick().ListenerCount(), 1u);
  EXPECT_EQ(bar->Elements.TravelPointsButton->OnClick().ListenerCount(), 0u);
  bar->Counters.HideEventContainer();
  EXPECT_EQ(bar->Counters.ShowEventCount(), 1);
  EXPECT_FALSE(bar->LevelLabel()->GetSceneObject().ActiveSelf()) << "one caller still wants it";
  bar->Counters.HideEventContainer();
  EXPECT_TRUE(bar->LevelLabel()->GetSceneObject().ActiveSelf());
  EXPECT_EQ(bar->Elements.TravelPointsButton->OnClick().ListenerCount(), 1u);
  // The active flags and listeners change at once, but the colours fade, so the alphas are read
  // only after the fade has had 60 frames to finish.
  host.StepFrames(60);
  const ResourceContainer* board = bar->GetResourceContainer(Type::CURRENT_LEVEL_TRAVEL_POINTS);
  const ResourceContainer* event = bar->GetResourceContainer(Type::CURRENT_LEVEL_EVENT_POINTS);
  EXPECT_FLOAT_EQ(board->Amount->GetColor().a, 1.f);
  EXPECT_FLOAT_EQ(event->Amount->GetColor().a, 0.f);
  // The plates behind the counters keep the template's shade (0.25), never an opaque black.
  EXPECT_FLOAT_EQ(board->Background->GetColor().a, 0.25f);
  EXPECT_FLOAT_EQ(event->Background->GetColor().a, 0.f);
  bar->Counters.ShowEventContainer();
  host.StepFrames(60);
  EXPECT_FLOAT_EQ(event->Background->GetColor().a, 0.25f);
  EXPECT_FLOAT_EQ(event->Amount->GetColor().a, 1.f);
  EXPECT_FLOAT_EQ(board->Background->GetColor().a, 0.f);
  bar->Counters.HideEventContainer();
  host.StepFrames(60);
  // After the first switch both containers remain active and only their alpha differs, so this
  // helper can no longer tell which one is in view.
  EXPECT_TRUE(eventShown()) << "both stay active";
  bar->Counters.ShowEventContainer();
  bar->Counters.ShowEventContainer();
  // Reset drops a count of 2 straight to 0 and restores the level label in one call, however many
  // shows are outstanding.
  bar->Counters.ResetEventContainer();
  EXPECT_EQ(bar->Counters.ShowEventCount(), 0);
  EXPECT_TRUE(bar->LevelLabel()->GetSceneObject().ActiveSelf());
}

TEST_F(TopBarTest, CountersFollowTheWalletInPlainDigitsAfterTheirExtraKey) {
  auto bar = MakeBar()->TopBarView();
  host.StepFrames(2);
  const ResourceContainer* gold = bar->GetResourceContainer(Type::GOLD);
  EXPECT_EQ(gold->Amount->Text(), "120");
  // No frame is stepped between the wallet change and the check: the text is updated within the
  // change itself.
  playerModel->Resources().Set("gold", 1234567);
  EXPECT_EQ(gold->Amount->Text(), "1234567") << "never grouped or abbreviated";
  // The bar hands out const containers, so the cast is needed to alter a counter's settings in
  // place. Stars are hidden under the default flags, yet their text still follows the wallet.
  auto& stars = const_cast<ResourceContainer&>(*bar->GetResourceContainer(Type::STAR));
  // The key is looked up as a localised text and put before the amount with a space: "Music" and
  // 12 give "Music 12". The wallet change that follows makes the counter redraw with it.
  stars.ExtraKey = "settings_music";
  playerModel->Resources().Set("star", 12);
  EXPECT_EQ(stars.Amount->Text(), "Music 12");
  stars.UpdateAutomatically = false;
  playerModel->Resources().Set("star", 13);
  EXPECT_EQ(stars.Amount->Text(), "Music 12") << "a counter that does not follow keeps its text";

  // The small coin counter replaces the store button and the large gold counter, and follows the
  // same "gold" entry of the wallet.
  bar->Counters.DisplaySmallCoinsContainer();
  EXPECT_TRUE(bar->Counters.SmallCoinsContainer().Container->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(bar->Elements.StoreButton->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(CounterShown(*bar, Type::GOLD));
  playerModel->Resources().Set("gold", 77);
  EXPECT_EQ(bar->Counters.SmallCoinsContainer().Amount->Text(), "77");
}

TEST_F(TopBarTest, ACounterLentToAnotherParentComesBackWhereItWas) {
  auto bar = MakeBar()->TopBarView();
  host.StepFrames(2);
  const ResourceContainer* gold = bar->GetResourceContainer(Type::GOLD);
  // Parent, local position and sibling index are noted before lending, because a counter returned
  // to the right parent at another index would change the order among its siblings.
  Engyn::Transform* home = gold->Container->Parent();
  const Engyn::Vector3 local = gold->Container->LocalPosition();
  const int index = gold->Container->GetSiblingIndex();
  auto popup = Engyn::SceneObject::Create("Popup");
  popup->AddComponent<Engyn::RectTransform>();
  bar->Counters.SwapParentForContainer(&popup->GetTransform(), Type::GOLD);
  EXPECT_EQ(gold->Container->Parent(), &popup->GetTransform());
  EXPECT_EQ(gold->Container->LocalPosition(), local) << "its local placement kept";
  // A second counter is lent while gold is still away, so the remembered home has to be kept per
  // kind; restoring gold must not be confused by the later loan.
  bar->Counters.SwapParentForContainer(&popup->GetTransform(), Type::CURRENT_LEVEL_EVENT_POINTS);
  bar->Counters.RestoreContainerParent(Type::GOLD);
  EXPECT_EQ(gold->Container->Parent(), home);
  EXPECT_EQ(gold->Container->GetSiblingIndex(), index);
  bar->Counters.SwapParentForContainer(&popup->GetTransform(), Type::GOLD);
  // Takes back whatever is still out: gold from the line above and the event counter lent earlier.
  bar->RestoreAllContainersParent();
  EXPECT_EQ(gold->Container->Parent(), home);
  EXPECT_FALSE(bar->GetResourceContainer(Type::NO_ADS)) << "a kind the bar lacks";
  // Lending a kind the bar lacks has no result to check; the test passes as long as the call does
  // nothing harmful with the missing container.
  bar->Counters.SwapParentForContainer(&popup->GetTransform(), Type::NO_ADS);
}

TEST_F(TopBarTest, BackPopsAnotherPopupWithItsSoundAndDoesNothingWhileDisabled) {
  auto bar = MakeBar()->TopBarView();
  host.StepFrames(2);
  auto popup =
      UIStackControllerExtension::InstantiateAndPushView(*stack, SettingsPopupController::LoadTemplate());
  Settle();
  ASSERT_EQ(stack->Count(), 1);
  // The flag stops the press before both effects, so neither the stack nor the sound count may
  // move. It is set back to true because the same bar is pressed again.
  bar->BackButtonEnabled = false;
  bar->OnBackPressed();
  EXPECT_EQ(stack->Count(), 1);
  EXPECT_EQ(Played("btn_close"), 0);
  bar->BackButtonEnabled = true;
  // The popup covers the bar: its button is pressed as the back key would.
  bar->BackButton->OnClick().Invoke();
  EXPECT_EQ(stack->Count(), 0) << "removed at once";
  EXPECT_EQ(Played("btn_close"), 1);
}

TEST_F(TopBarTest, SettingsOpensTheSettingsPopupAndTheStoreButtonHidesTheSaleFlag) {
  // The button plays its sound by name, so the library gets an entry for it before the tap.
  audio->Library()->sounds.push_back({"btn_settings", {}, "ui", false});
  auto bar = MakeBar()->TopBarView();
  host.StepFrames(2);
  Tap(*bar, "Settings");
  Settle();
  EXPECT_TRUE(stack->IsTop<SettingsPopupController>());
  EXPECT_EQ(Played("btn_settings"), 1);

  EXPECT_FALSE(playerModel->Store.StoreSown);
  appEvents->TriggerGameWasLoaded();
  EXPECT_FALSE(bar->Elements.SaleFlag->GetSceneObject().ActiveSelf()) << "no offer runs and none is left";
  // Changing the offer is not enough by itself; the game-loaded event is what makes the bar ask
  // again.
  offers->Running = true;
  appEvents->TriggerGameWasLoaded();
  EXPECT_TRUE(bar->Elements.SaleFlag->GetSceneObject().ActiveSelf()) << "the game's load refreshes the flag";
  offers->Running = false;
  // No event is raised after the offer stops, so it is this press that takes the flag down. It
  // also records the visit in the player's store data.
  bar->OnBuyButtonPressed();
  EXPECT_TRUE(playerModel->Store.StoreSown);
  EXPECT_FALSE(bar->Elements.SaleFlag->GetSceneObject().ActiveSelf());
}

TEST_F(TopBarTest, DestroyedBarsLeaveTheGameLoadedListAsItWas) {
  // Measured as a difference, so handlers registered by others do not matter. Fifty bars add
  // exactly fifty entries, one for each bar.
  const size_t before = appEvents->GameWasLoaded().Count();
  std::vector<Ref<TopBarController>> bars;
  for (int i = 0; i < 50; ++i) bars.push_back(MakeBar());
  EXPECT_EQ(appEvents->GameWasLoaded().Count(), before + 50);
  for (auto& bar : bars) Engyn::Destroy(&bar->GetSceneObject());
  host.Step();
  EXPECT_EQ(appEvents->GameWasLoaded().Count(), before);
  // Raised once more after the bars are gone: a handler left behind would now run on a destroyed
  // bar.
  appEvents->TriggerGameWasLoaded();
}

TEST_F(TopBarTest, AnElementTheTemplateLacksIsSkippedWithOneWarning) {
  auto tpl = Engyn::DataFiles::ReadTemplate(R"({"root": {"name": "Bare", "components": [
      {"$type": "RectTransform"}, {"$type": "TopBarView"}]}})",
                                            "Bare.tpl.json");
  auto bar = Engyn::Instantiate(tpl, &canvas->GetTransform())->GetComponent<TopBarView>();
  struct Sink : Engyn::ILogSink {
    // Counts warnings alone, so other kinds of log entry do not disturb the total.
    void Write(const Engyn::LogEntry& entry) override {
      if (entry.type == Engyn::LogType::Warning) ++warnings;
    }
    int warnings = 0;
  };
  auto sink = std::make_shared<Sink>();
  // Installed only after the template has been instantiated, so the count covers Init and the
  // counter switch. The previous sink is put back before the check.
  auto previous = Engyn::Debug::SetSink(sink);
  // There is no controller in this template, so the test calls Init itself.
  bar->Init(&canvas->GetTransform(), {1080, 160}, TopBarView::ShowFlags{}, false);
  // Show and hide take the count from 0 to 1 and back, which runs both directions of the switch
  // with no elements assigned. The single warning has to cover all of these calls.
  bar->Counters.ShowEventContainer();
  bar->Counters.HideEventContainer();
  Engyn::Debug::SetSink(previous);
  EXPECT_EQ(sink->warnings, 1);
}

TEST_F(TopBarTest, TheClipsTakenOnTheFirstFramePlayAndTheWaitingCallbacksFireOnceTheirClipHasPlayed) {
  // Trophies and settings with a clip of their own, the calendar button without one.
  auto tpl = Engyn::DataFiles::ReadTemplate(R"({"root": {"name": "Bar", "components": [
      {"$type": "RectTransform"},
      {"$type": "TopBarView", "_multiplayerTrophiesButton": "Trophies", "_calendarStarsButton": "Calendar",
       "SettingsButton": "Settings", "_multiplayerScoreControllers": ["Mine", "Theirs"]}],
    "children": [
      {"name": "Trophies", "components": [{"$type": "RectTransform"}, {"$type": "Image"}, {"$type": "Button"},
        {"$type": "LegacyAnimation", "clip": "res:Shell/StarLightPop"}]},
      {"name": "Calendar", "components": [{"$type": "RectTransform"}, {"$type": "Image"}, {"$type": "Button"}]},
      {"name": "Settings", "components": [{"$type": "RectTransform"}, {"$type": "Image"}, {"$type": "Button"},
        {"$type": "LegacyAnimation", "clip": "res:Shell/StarLightPop", "playAutomatically": false}]},
      {"name": "Mine", "components": [{"$type": "RectTransform"}, {"$type": "TextLabel"},
        {"$type": "MultiplayerScoreController", "_scoreLabel": "Mine"}]},
      {"name": "Theirs", "components": [{"$type": "RectTransform"}, {"$type": "TextLabel"},
        {"$type": "MultiplayerScoreController", "_scoreLabel": "Theirs"}]}]}})",
                                            "Bar.tpl.json");
  auto bar = Engyn::Instantiate(tpl, &canvas->GetTransform())->GetComponent<TopBarView>();
  int trophies = 0, calendar = 0;
  // Set before any frame has run, since the first frame already does the check that can fire them.
  bar->Clips.SetOnTrophiesAnimationFinishedAction([&] { ++trophies; });
  bar->Clips.SetOnCalendarAnimationFinishAction([&] { ++calendar; });
  host.Step(1.0 / 60);  // the first frame
  EXPECT_EQ(calendar, 1) << "no clip playing: at the first check";
  EXPECT_EQ(trophies, 0) << "its clip plays";
  // Twenty frames at 1/60 are a third of a second, enough for the clip to end. The same stretch is
  // run again below to show that the callback is not repeated.
  host.StepFrames(20, 1.0 / 60);
  EXPECT_EQ(trophies, 1);
  EXPECT_EQ(calendar, 1);
  host.StepFrames(20, 1.0 / 60);
  EXPECT_EQ(trophies, 1) << "once";

  // This clip is marked not to play by itself, so it is still idle after the frames above and
  // starts only with OnAppear.
  auto settings = bar->SettingsButton->GetComponent<Engyn::LegacyAnimation>();
  EXPECT_FALSE(settings->IsPlaying());
  bar->OnAppear();
  EXPECT_TRUE(settings->IsPlaying());
  // Lets the appearing clip run out first; otherwise the check after OnDisappear could see the old
  // playback instead of a new one.
  host.StepFrames(20, 1.0 / 60);
  bar->SettingsButton->GetSceneObject().SetActive(false);
  bar->OnDisappear();
  EXPECT_FALSE(settings->IsPlaying()) << "an inactive element's clip is left";
  bar->SettingsButton->GetSceneObject().SetActive(true);
  bar->OnDisappear();
  EXPECT_TRUE(settings->IsPlaying());

  // The duel score widgets, in the template's order.
  std::vector<int64_t> order;
  // Starts at 7 so the labels cannot match by showing a default of zero. The first widget visited
  // gets 7 and the second 8, which ties each label to its place in the template's list.
  int64_t next = 7;
  bar->ForeachMultiplayerScoreController([&](MultiplayerScoreController& score) {
    score.SetScore(next);
    order.push_back(next++);
  });
  EXPECT_EQ(order, (std::vector<int64_t>{7, 8}));
  EXPECT_EQ(bar->GetTransform().Find("Mine")->GetSceneObject().GetComponent<Engyn::TextLabel>()->Text(), "7");
  EXPECT_EQ(bar->GetTransform().Find("Theirs")->GetSceneObject().GetComponent<Engyn::TextLabel>()->Text(),
            "8");
}

TEST_F(TopBarTest, TheTrophiesButtonOpensTheDuelTutorialAndTheEventOneClosesWithoutAnEvent) {
  audio->Library()->sounds.push_back({"btn_main", {}, "ui", false});
  // Trophies are hidden under the default flags, so the screen has to ask for them.
  auto bar = MakeBar(R"("_showTrophies": true)")->TopBarView();
  host.StepFrames(2);
  bar->Elements.MultiplayerTrophiesButton->OnClick().Invoke();
  Settle();
  EXPECT_TRUE(stack->IsTop<MultiplayerTutorialPopupController>());
  EXPECT_EQ(Played("btn_main"), 1);
  stack->Top()->Controller->Close();
  // Closing takes some frames to leave the stack. The assertion after it stops the test there,
  // because the event part below needs an empty stack to start from.
  host.StepFrames(40);
  ASSERT_EQ(stack->Count(), 0);
  EXPECT_EQ(Played("btn_close"), 1);

  bar->Opens.OnEventPressed();
  host.StepFrames(60);
  EXPECT_EQ(stack->Count(), 0) << "no event runs: it closed itself";
  // An empty stack alone would also fit a press that did nothing; the second button sound shows
  // that the press went through.
  EXPECT_EQ(Played("btn_main"), 2);
}

}  // namespace
