// The account linking: the rule that holds back every link but "fb", the manager that releases
// them once and shows or postpones a merge confirmation, the title queue's entry and the popup.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/dependency/Services.hpp"
#include "framework/login/FakeLink.hpp"
#include "game/installers/LinkingInstaller.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/shell/ui/PopupPool.hpp"
#include "game/social/AccountMergePresenter.hpp"
#include "game/social/GYDynamicLinkingRule.hpp"
#include "game/social/LinkingManager.hpp"
#include "game/social/tests/LinkingSupport.hpp"
#include "game/social/ui/AccountMergeData.hpp"
#include "game/social/ui/AccountMergePopupController.hpp"
#include "game/social/ui/LinkingPopupInserter.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/headless/Testkit.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"

namespace {

using Lanternfold::Login::LinkConfirmDecision;
using Lanternfold::Login::LinkConfirmType;
using LinkingTest::LinkingScreens;
using SocialTest::Json;

// The linking rule tells links apart by name, so a fake with a free choice of name is all these
// tests need.
class NamedLink : public Lanternfold::Login::FakeLink {
 public:
  explicit NamedLink(std::string name) : _name(std::move(name)) {}
  std::string Name() const override { return _name; }

 private:
  std::string _name;
};

// Records what the manager asks of the screens.
class RecordingPresenter : public Engyn::Object, public AccountMergePresenter {
 public:
  bool TitleReady() override { return Ready; }
  Engyn::Ref<Engyn::Component> ShowMergePopup(
      const std::shared_ptr<PlayerModel>&,
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data,
      Lanternfold::Login::ConfirmBackLinkDelegate callback) override {
    Shown.push_back(data);
    Callbacks.push_back(std::move(callback));
    // No popup is made, so the manager gets an empty reference. The callback is kept above, and
    // the test plays the player's answer through it.
    return {};
  }
  bool Ready = true;
  std::vector<Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>> Shown;
  std::vector<Lanternfold::Login::ConfirmBackLinkDelegate> Callbacks;
};

// The installer is created with the fixture but joins the root only through StartWith; tests that
// call Start alone run without it.
struct Linking : LinkingScreens {
  Engyn::Ref<LinkingInstaller> installer = Engyn::ScriptableObject::Create<LinkingInstaller>();

  // The shipped installer with the shipped popup; "google_play_enabled" as given.
  void StartWith(bool googlePlayEnabled) {
    // Written before Start, so the flag is in the globals by the time the installer's bindings are
    // made.
    SocialTest::SetGlobals(
        *game, std::string(R"("google_play_enabled": )") + (googlePlayEnabled ? "true" : "false"));
    installer->Settings.AccountPopup = AccountMergePopupController::LoadTemplate();
    extraInstallers.push_back(Engyn::Ref<Lanternfold::Dependency::Installer>(installer));
    Start();
  }
  // Looks the manager up among the running services, so it is useful only after Start, and empty
  // when nothing bound one.
  std::shared_ptr<LinkingManager> Manager() {
    return Lanternfold::Dependency::Services::Find<LinkingManager>();
  }
};

TEST_F(Linking, TheInstallerBindsTheManagerAndTheRuleTheLoginHandsToTheLinkingService) {
  StartWith(false);
  auto manager = Manager();
  ASSERT_TRUE(manager);
  EXPECT_FALSE(manager->Enabled());
  auto rule = Lanternfold::Dependency::Services::Find<GYDynamicLinkingRule>();
  ASSERT_TRUE(rule);
  auto rules = Lanternfold::Dependency::Services::FindList<Lanternfold::Login::ILinkingRule>();
  // Exactly one rule may be in the list, and it has to be the same object that the concrete type
  // finds, not a second instance. Otherwise the two lookups could end up with different rules.
  ASSERT_EQ(rules.size(), 1u);
  // The cast brings both pointers to the same base type before their addresses are compared.
  EXPECT_EQ(rules[0].get(), static_cast<Lanternfold::Login::ILinkingRule*>(rule.get()));
}

// What to expect for each setting: the number of LoginLinks calls after two attempts, and whether
// links other than fb are let through afterwards.
struct ReleaseCase {
  bool enabled;
  int loginLinks;
  bool othersAfter;
};
struct Release : Linking, ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(Release, OnlyTheFacebookLinkLogsInUntilTheManagerReleasesTheOthersOnce) {
  const ReleaseCase& c = GetParam();
  StartWith(c.enabled);
  auto manager = Manager();
  ASSERT_TRUE(manager);
  auto rule = Lanternfold::Dependency::Services::Find<GYDynamicLinkingRule>();
  ASSERT_TRUE(rule);
  NamedLink fb("fb"), gp("gp"), as("as");
  // Asked before any release, so this part holds for both settings: fb passes at once and the
  // other two have to wait.
  EXPECT_TRUE(rule->ValidateLink(fb));
  EXPECT_FALSE(rule->ValidateLink(gp));
  EXPECT_FALSE(rule->ValidateLink(as));
  manager->TryLinking();
  // The repeated call is the point: with linking enabled the service must still have been called
  // only once, and with it disabled not at all.
  manager->TryLinking();
  EXPECT_EQ(linking->LoginLinksCalls, c.loginLinks) << "released once per run";
  EXPECT_EQ(manager->CanLink(), c.othersAfter);
  EXPECT_TRUE(rule->ValidateLink(fb));
  EXPECT_EQ(rule->ValidateLink(gp), c.othersAfter);
  EXPECT_EQ(rule->ValidateLink(as), c.othersAfter);
}

INSTANTIATE_TEST_SUITE_P(GooglePlayEnabled, Release,
                         ::testing::Values(ReleaseCase{false, 0, false}, ReleaseCase{true, 1, true}));

TEST(LinkingManagerAlone, WithoutALinkingServiceNothingIsReleasedAndTheRuleRefusesWithoutAManager) {
  // The null is the presenter, and linking is enabled, so the flag is not what holds the release
  // back. This is a plain TEST without a started root, so no linking service can be found.
  LinkingManager manager(nullptr, true);
  manager.TryLinking();
  EXPECT_FALSE(manager.CanLink());
  NamedLink gp("gp");
  EXPECT_FALSE(GYDynamicLinkingRule().ValidateLink(gp)) << "no root, no manager";
}

TEST_F(Linking, AConfirmationShowsAtOnceOnlyOnAReadyTitleWithoutATutorialElseTheNewestWaits) {
  struct Case {
    bool titleReady;
    bool tutorialActive;
    bool shownNow;
  };
  Start();
  // The cases share one started world, so the presenter and manager are made anew in each pass and
  // the tutorial switch is set again.
  for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
    SCOPED_TRACE(testing::Message() << "title ready " << c.titleReady << ", tutorial " << c.tutorialActive);
    auto presenter = std::make_shared<RecordingPresenter>();
    presenter->Ready = c.titleReady;
    tutorials->Active = c.tutorialActive;
    LinkingManager manager(presenter, true);
    auto first = Json(R"({"user_info": {"level": 3}})");
    auto second = Json(R"({"user_info": {"level": 4}})");
    std::vector<LinkConfirmDecision> answers;
    manager.TryShowLink(nullptr, LinkConfirmType::LinkedToLinked, first,
                        [&](LinkConfirmDecision d) { answers.push_back(d); });
    manager.TryShowLink(nullptr, LinkConfirmType::LooseToLinked, second,
                        [&](LinkConfirmDecision d) { answers.push_back(d); });
    if (c.shownNow) {
      // On a ready title the two confirmations are both shown, one after the other, and neither is
      // kept.
      ASSERT_EQ(presenter->Shown.size(), 2u);
      EXPECT_FALSE(manager.HasPendingLinking());
      continue;
    }
    EXPECT_TRUE(presenter->Shown.empty());
    ASSERT_TRUE(manager.HasPendingLinking());
    // There is one place for a waiting confirmation, not a list: the data of level 4 pushes out
    // that of level 3.
    EXPECT_EQ(manager.Pending()->Data, second) << "the newest replaces the older";
    (void)manager.ShowPendingLink();
    // Showing the waiting one does not ask again whether the title is ready or a tutorial runs;
    // here one of the two still stands in the way. Whoever calls it has to choose the moment.
    ASSERT_EQ(presenter->Shown.size(), 1u);
    EXPECT_EQ(presenter->Shown[0], second);
    EXPECT_FALSE(manager.HasPendingLinking());
    // Both lambdas append to the same list, so a single entry means that the replaced confirmation
    // was never answered.
    presenter->Callbacks[0](LinkConfirmDecision::Keep);
    EXPECT_EQ(answers, std::vector<LinkConfirmDecision>{LinkConfirmDecision::Keep});
  }
}

TEST(LinkingManagerAlone, ShowingAPendingLinkWhenNoneWaitsLogsAndShowsNothing) {
  auto log = std::make_shared<Engyn::CollectingLogSink>();
  // Log output goes to the collecting sink for the rest of this scope, so the expected error can
  // be searched for.
  Engyn::Testing::ScopedLogSink scope{log};
  auto presenter = std::make_shared<RecordingPresenter>();
  LinkingManager manager(presenter, true);
  EXPECT_FALSE(manager.ShowPendingLink());
  EXPECT_TRUE(presenter->Shown.empty());
  EXPECT_TRUE(log->Contains(Engyn::LogType::Error, LinkingManager::kNoPendingLinkText));
}

// Counts its starts; always ready.
class ReadyInserter : public PopupInserter {
 public:
  int Starts = 0;

 protected:
  // Returns no view, so the pool has nothing on screen to wait for from this entry.
  Engyn::Ref<UIViewController> StartImpl() override {
    ++Starts;
    return {};
  }
};

TEST_F(Linking, ThePostponedConfirmationComesFirstInTheTitlesQueue) {
  auto presenter = std::make_shared<RecordingPresenter>();
  // Left like this for the whole test: it makes TryShowLink postpone, and the queue has to show
  // the confirmation regardless.
  presenter->Ready = false;
  auto manager = std::make_shared<LinkingManager>(presenter, true);
  // The test binds its own manager in place of the installer's, so that the recording presenter is
  // the one being asked.
  moreBindings = [manager](Lanternfold::Dependency::IBindingContainer& c) {
    c.Bind<LinkingManager>().ToInstance(manager);
  };
  Start();
  manager->TryShowLink(nullptr, LinkConfirmType::LinkedToLoose, Json("{}"), [](LinkConfirmDecision) {});
  ASSERT_TRUE(manager->HasPendingLinking());

  PopupPool pool;
  auto other = std::make_shared<ReadyInserter>();
  pool.Add(other, 5);
  // Added second but with 7 against 5, and still expected to start first.
  pool.Add(std::make_shared<LinkingPopupInserter>(manager), 7);
  pool.Update();
  EXPECT_EQ(presenter->Shown.size(), 1u);
  // One Update starts one entry, so the other inserter has to wait although it is ready as well.
  EXPECT_EQ(other->Starts, 0);
  // Nothing pending now: the entry waits and the next one starts.
  pool.Update();
  EXPECT_EQ(presenter->Shown.size(), 1u);
  EXPECT_EQ(other->Starts, 1);
}

struct MergePopup : Linking {
  std::vector<LinkConfirmDecision> answers;
  Engyn::Ref<AccountMergePopupController> popup;

  // Fills the player, starts the root and opens the popup over an ordinary screen. Everything
  // about the local account is set before the popup exists. A failed assertion returns from here
  // only, not from the test.
  void Show(const std::string& remote) {
    SocialTest::InitPlayer(*playerModel, {{"en", 12}, {"fr", 31}, {"de", 4}}, "Moss");
    using Type = QPResourcesUtils::ResourceType;
    QPResourcesUtils::SetResource(*playerModel, Type::GOLD, 1250);
    QPResourcesUtils::SetResource(*playerModel, Type::TRAVEL_POINTS, 340);
    QPResourcesUtils::SetResource(*playerModel, Type::MULTI_PLAYER_TROPHIES, 17);
    QPResourcesUtils::SetResource(*playerModel, Type::STAR, 96);
    StartWith(false);
    auto manager = Manager();
    ASSERT_TRUE(manager);
    PushMossScreen();
    Settle();
    // Checked separately from the popup, so that a failure names the missing piece instead of just
    // an empty result.
    ASSERT_TRUE(AccountMergePopupController::LoadTemplate()) << "template";
    ASSERT_TRUE(Lanternfold::Dependency::Services::Find<Lanternfold::GUIControl::UIStackController>())
        << "stack";
    // ShowLink opens the popup without asking for a ready title, which is why it works here, with
    // no title on the stack. It returns a general component, and the cast gives an empty reference
    // if that is another type.
    popup = Engyn::RefCast<AccountMergePopupController>(
        manager->ShowLink(Json(remote), [this](LinkConfirmDecision d) { answers.push_back(d); }));
    ASSERT_TRUE(popup);
    Settle();
  }
  static std::vector<std::string> Texts(const AccountMergeData& panel) {
    std::vector<std::string> texts;
    for (const auto* label :
         {&panel.Level(), &panel.Gold(), &panel.Flowers(), &panel.Trophies(), &panel.Stars()})
      texts.push_back(*label ? (*label)->Text() : "<none>");
    return texts;
  }
};

TEST_F(MergePopup, ShowsTheDevicesAccountBesideTheOtherAccountsUserInfo) {
  Show(
      R"({"user_id": 77, "user_info": {"level": 54, "gold": 20, "points": 1800, "trophies": 3, "stars": 400}})");
  ASSERT_TRUE(popup->LocalAccountData() && popup->RemoteAccountData());
  // The local level is the highest of 12, 31 and 4. Flowers show the travel points, 340, as they
  // show the points field on the remote side.
  EXPECT_EQ(Texts(*popup->LocalAccountData()), (std::vector<std::string>{"31", "1250", "340", "17", "96"}))
      << "the highest level over every language, then the wallet";
  EXPECT_EQ(Texts(*popup->RemoteAccountData()), (std::vector<std::string>{"54", "20", "1800", "3", "400"}));
  EXPECT_EQ(stack->Top()->Controller.Get(), popup.Get());
}

struct RemoteCase {
  const char* remote;
  std::vector<std::string> texts;
};
struct RemoteFields : MergePopup, ::testing::WithParamInterface<RemoteCase> {};

TEST_P(RemoteFields, MissingOrMalformedFieldsReadEmptyAndBothSidesStillShow) {
  Show(GetParam().remote);
  EXPECT_EQ(Texts(*popup->RemoteAccountData()), GetParam().texts);
  // Bad remote data must not spoil the local panel; its level is enough to tell that it was
  // filled.
  EXPECT_EQ(Texts(*popup->LocalAccountData())[0], "31");
}

// One empty text for each of the five labels. It stands before the suite below, which copies it
// while the file's globals are set up.
const std::vector<std::string> kEmpty(5, "");
// Each field is read on its own, so one bad value does not blank the others. A dictionary or a
// list reads as empty, but the plain text "many" is shown as it is, without a check for a number.
INSTANTIATE_TEST_SUITE_P(
    Remote, RemoteFields,
    ::testing::Values(RemoteCase{R"({"user_info": {"level": 9, "stars": 2}})", {"9", "", "", "", "2"}},
                      RemoteCase{R"({"user_id": 77})", kEmpty},
                      RemoteCase{R"({"user_info": [1, 2]})", kEmpty},
                      RemoteCase{R"({"user_info": {"level": {"en": 3}, "gold": [5], "points": "many"}})",
                                 {"", "", "many", "", ""}},
                      RemoteCase{"[]", kEmpty}));

// The number is compared along with the enumerator, so a renumbering of the decisions is noticed.
struct DecisionCase {
  const char* button;
  LinkConfirmDecision decision;
  int32_t value;
};
struct Decisions : MergePopup, ::testing::WithParamInterface<DecisionCase> {};

TEST_P(Decisions, EachButtonDecidesOnceAndTheBackKeyNeverCloses) {
  const DecisionCase& c = GetParam();
  Show(R"({"user_info": {"level": 2}})");
  stack->OnSpecialButtonClickedEvent();
  Settle();
  EXPECT_EQ(stack->Top()->Controller.Get(), popup.Get()) << "the back key is refused";
  EXPECT_TRUE(answers.empty());
  Tap(*popup, c.button);
  // A second decision right after the tap. In the Change case it even asks for the opposite, and
  // the first answer still has to stand alone.
  popup->KeepLocalData();
  ASSERT_EQ(answers, std::vector<LinkConfirmDecision>{c.decision}) << "answered once";
  EXPECT_EQ(static_cast<int32_t>(answers[0]), c.value);
  // The popup needs frames to leave. Once it has, the screen pushed below it is on top again.
  EXPECT_TRUE(host.StepUntil([&] { return stack->Top()->Controller.Get() != popup.Get(); }, 240));
  // The tap and the direct call both play the sound, although only the first one gives an answer.
  EXPECT_EQ(Played("btn_close"), 2) << "each press";
}

INSTANTIATE_TEST_SUITE_P(Buttons, Decisions,
                         ::testing::Values(DecisionCase{"Panel/Keep", LinkConfirmDecision::Keep, 1},
                                           DecisionCase{"Panel/Change", LinkConfirmDecision::Change, 2}));

TEST_F(MergePopup, WithoutATitleOnTheStackTheShippedManagerKeepsTheConfirmation) {
  Show(R"({"user_info": {}})");
  // Closes the popup opened by Show first, leaving the ordinary screen, which is not a title.
  popup->KeepLocalData();
  Settle();
  auto manager = Manager();
  // Unlike ShowLink, this call checks the title first. The real presenter finds none on the stack,
  // so the confirmation is kept for later.
  manager->TryShowLink(nullptr, LinkConfirmType::LinkedToLinked, Json(R"({"user_info": {"level": 8}})"),
                       [](LinkConfirmDecision) {});
  EXPECT_TRUE(manager->HasPendingLinking());
}

}  // namespace
