/*
 * Checks the support desk from its option maps up to its bindings, with fakes in place of the
 * client, device, language and push services. Most wrapper tests build a SupportFixture, call
 * Enable, clear the recorded calls and then compare the whole list, so an extra, absent or
 * reordered call fails. The installer tests feed in login data directly or run real bindings in a
 * container under a chosen platform. The last tests cover the empty desk's shared customer and the
 * customer's private copy of its metadata.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/alert/FakeAlertView.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/hardware/FakeDeviceInfo.hpp"
#include "framework/locale/CultureInfo.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/login/LocalUser.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/push/FakePushNotificationsServices.hpp"
#include "framework/support/DesktopSupportSdk.hpp"
#include "framework/support/EmptyHelpshift.hpp"
#include "framework/support/EngynHelpshift.hpp"
#include "framework/support/HelpshiftInstaller.hpp"
#include "framework/support/RecordingSupportSdk.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Support;

// Only the selected language is read.
class LanguageOnly : public Engyn::Object, public Locale::ILocalizationManager {
 public:
  // Shows up in the expected calls as "setSDKLanguage:es-ES".
  std::string Selected = "es-ES";
  bool UseAlwaysDeviceLanguage() const override { return false; }
  const std::unordered_map<std::string, std::string>& ConfiguredFallbackLanguages() const override {
    return _fallbacks;
  }
  const std::vector<std::string>& SupportedLanguages() const override { return _languages; }
  const std::string& CurrentLanguage() const override { return Selected; }
  void SetCurrentLanguage(std::string_view) override {}
  const std::string& SelectedLanguage() const override { return Selected; }
  const Locale::CultureInfo& CurrentCultureInfo() const override { return _culture; }
  const Locale::CultureInfo& SelectedCultureInfo() const override { return _culture; }
  const std::shared_ptr<Locale::Localization>& GetLocalization() const override { return _localization; }
  const LocaleMap& Locales() const override { return _locales; }
  Engyn::Event<>& Loaded() override { return _loaded; }
  // Shares one event with Loaded, since no test here raises either.
  Engyn::Event<>& LoadFailed() override { return _loaded; }
  const LanguageFlags& LanguagesInBundle() override { return _flags; }
  const LanguageFlags& LanguagesInCache() override { return _flags; }
  const std::string& GetFallback(std::string_view) const override { return Selected; }
  void DownloadSupportedLanguages(std::function<void()>) override {}
  void Dispose() override {}

 private:
  std::unordered_map<std::string, std::string> _fallbacks;
  std::vector<std::string> _languages;
  Locale::CultureInfo _culture;
  std::shared_ptr<Locale::Localization> _localization;
  LocaleMap _locales;
  Engyn::Event<> _loaded;
  LanguageFlags _flags;
};

// A wrapper wired by hand through its setters, without a container. Enable is left to each test,
// so a test can first set a customer or make the install fail. The fakes stay reachable as members
// for checking afterwards.
struct SupportFixture {
  std::shared_ptr<RecordingSupportSdk> sdk = std::make_shared<RecordingSupportSdk>();
  std::shared_ptr<Hardware::FakeDeviceInfo> device = std::make_shared<Hardware::FakeDeviceInfo>();
  std::shared_ptr<LanguageOnly> language = std::make_shared<LanguageOnly>();
  std::shared_ptr<PushNotifications::FakePushNotificationsServices> push =
      std::make_shared<PushNotifications::FakePushNotificationsServices>();
  std::shared_ptr<EngynHelpshift> helpshift;

  // The settings are taken by value and their credentials overwritten, so a test varies only the
  // options it cares about and the expected install line stays the same.
  explicit SupportFixture(InstallData install = {}, APIData api = {}, bool withPush = true) {
    device->AdId = "ad-1";
    install.ApiKey = "0123456789abcdef0123456789abcdef";
    install.DomainName = "help.example.test";
    install.AndroidAppId = "app_1";
    // The lambda holds the fixture's address and reads sdk when Enable runs. A copied or moved
    // fixture would leave it pointing at the old object, so fixtures are used where they are
    // built.
    helpshift = std::make_shared<EngynHelpshift>(install, api, [this] { return sdk; });
    helpshift->SetDeviceInfo(device);
    helpshift->SetLocalization(language);
    if (withPush) helpshift->SetPushServices(push);
  }
};

TEST(EngynHelpshift, TheOptionMapsExactTexts) {
  struct Row {
    ContactMode mode;
    const char* text;
  };
  // The last row casts 9, which is no enumerator, to show that an unknown mode falls back to
  // "always".
  for (const Row& row :
       {Row{ContactMode::CONTACT_US_ALWAYS, "always"}, Row{ContactMode::CONTACT_US_NEVER, "never"},
        Row{ContactMode::CONTACT_US_AFTER_VIEWING_FAQS, "after_viewing_faqs"},
        Row{ContactMode::CONTACT_US_AFTER_MARKING_ANSWER_UNHELPFUL, "after_marking_answer_unhelpful"},
        Row{static_cast<ContactMode>(9), "always"}}) {
    APIData api;
    api.EnableContactUs = row.mode;
    // A new fixture for each row, because the option maps are built in the wrapper's constructor.
    SupportFixture f({}, api);
    EXPECT_EQ(f.helpshift->ApiOptions()->GetValue("enableContactUs")->ToString(), row.text);
  }
  InstallData install;
  install.DisableEntryExitAnimations = true;
  install.EnableInboxPolling = false;
  install.EnableLogging = true;
  APIData api;
  api.PresentFullScreenOniPad = true;
  api.GotoConversation = true;
  api.RequireEmail = true;
  api.EnableTypingIndicator = true;
  SupportFixture f(install, api);
  // Comparing the full text pins the key names, their order and the yes/no spelling at once.
  EXPECT_EQ(f.helpshift->InstallOptions()->ToString(),
            "{disableEntryExitAnimations = yes, enableInboxPolling = no, enableLogging = yes}");
  // Nine entries for the ten fields of APIData. The order is not that of the struct, and
  // GotoConversation goes out under a longer key, gotoConversationAfterContactUs.
  EXPECT_EQ(f.helpshift->ApiOptions()->ToString(),
            "{enableContactUs = always, enableFullPrivacy = no, showConversationInfoScreen = no, "
            "showConversationResolutionQuestion = no, enableTypingIndicator = yes, "
            "gotoConversationAfterContactUs = yes, requireEmail = yes, hideNameAndEmail = no, "
            "showSearchOnNewConversation = no}")
      << "the iPad option is not passed";
  // The defaults: inbox polling on, the rest off.
  SupportFixture defaults;
  EXPECT_EQ(defaults.helpshift->InstallOptions()->ToString(),
            "{disableEntryExitAnimations = no, enableInboxPolling = yes, enableLogging = no}");
}

TEST(EngynHelpshift, EnableInstallsLogsInRegistersTheTokenAndSetsTheLanguage) {
  SupportFixture f;
  // Given before Enable, so it can only be stored; the login in the list below shows that it was
  // kept.
  f.helpshift->SetUserData(HelpshiftCustomer("42", {"vip"}));
  EXPECT_TRUE(f.sdk->Calls.empty()) << "nothing before the set-up";
  EXPECT_FALSE(f.helpshift->IsEnabled());
  f.helpshift->Enable();
  EXPECT_TRUE(f.helpshift->IsEnabled());
  // The login comes before the install, and the language last.
  EXPECT_EQ(f.sdk->Calls, (std::vector<std::string>{
                              "login:42", "install:0123456789abcdef0123456789abcdef,help.example.test,app_1",
                              "setSDKLanguage:es-ES"}));
  // The push fake counts its own calls, so the list above can't show where this one falls. The
  // order is borne out by the failed-install test, where the count stays 0.
  EXPECT_EQ(f.push->RegisterCalls, 1) << "the token asked for after the install";
  // The customer's tags and the device's advertising id are merged into one metadata map: "vip"
  // from SetUserData, "ad-1" from the fixture's device.
  EXPECT_EQ(f.helpshift->ApiOptions()->Get("hs-custom-metadata")->ToString(),
            "{hs-tags = [vip], ifda = ad-1}");
  f.sdk->Calls.clear();
  f.helpshift->Enable();
  EXPECT_TRUE(f.sdk->Calls.empty()) << "set up once";

  // The token was asked for at set-up and arrives later.
  SupportFixture late;
  late.helpshift->Enable();
  // Drops the set-up calls, so what remains was caused by the push answer alone.
  late.sdk->Calls.clear();
  late.push->Answer("tok-2");
  EXPECT_EQ(late.sdk->Calls, (std::vector<std::string>{"registerDelegates", "registerDeviceToken:tok-2"}));
  SupportFixture none;
  none.helpshift->Enable();
  none.sdk->Calls.clear();
  // The delegates are registered even when the answer holds no token; only the token call is
  // skipped.
  none.push->Answer(std::nullopt);
  EXPECT_EQ(none.sdk->Calls, (std::vector<std::string>{"registerDelegates"})) << "no token registered";
}

TEST(EngynHelpshift, ShowCallsUpdateTheLanguageAndLoginFirst) {
  SupportFixture f;
  f.helpshift->Enable();
  // On an enabled wrapper this logs in at once, hence the clear that follows. The single empty tag
  // is the kind of customer a login without an importance tag produces.
  f.helpshift->SetUserData(HelpshiftCustomer("7", {""}));
  f.sdk->Calls.clear();
  // The call without arguments goes through the overload with an empty section id and ends in
  // showFAQs, while "s12" ends in showSingleFAQ.
  f.helpshift->ShowFAQ();
  f.helpshift->ShowFAQ("s12");
  f.helpshift->ShowConversation();
  f.helpshift->OpenFromPush(Attributes::JsonAttrParser().ParseString(R"({"origin": "helpshift"})")->AsDic());
  // Ten calls: three shows of three calls each, then the push data by itself, with no language or
  // login before it.
  EXPECT_EQ(f.sdk->Calls,
            (std::vector<std::string>{"setSDKLanguage:es-ES", "login:7", "showFAQs", "setSDKLanguage:es-ES",
                                      "login:7", "showSingleFAQ:s12", "setSDKLanguage:es-ES", "login:7",
                                      "showConversation", "handlePushNotification:{origin = helpshift}"}));
  // A search rather than a full comparison, since the metadata sits among the other API options. A
  // list holding one empty tag prints as [].
  EXPECT_NE(f.sdk->ShowOptions.find("hs-custom-metadata = {hs-tags = [], ifda = ad-1}"), std::string::npos)
      << f.sdk->ShowOptions;
  // Adding flows changes the option map, and the next show call delivers them.
  f.helpshift->AddFlows(Attributes::JsonAttrParser().ParseString(R"([{"type": "faq"}])")->AsList());
  f.helpshift->ShowConversation();
  EXPECT_NE(f.sdk->ShowOptions.find("customContactUsFlows = [{type = faq}]"), std::string::npos)
      << f.sdk->ShowOptions;
}

TEST(EngynHelpshift, AnInstallExceptionTurnsTheWrapperOffForTheRun) {
  SupportFixture f;
  // Has to be set before Enable, which is when install runs.
  f.sdk->ThrowOnInstall = true;
  f.helpshift->Enable();
  EXPECT_FALSE(f.helpshift->IsEnabled());
  EXPECT_EQ(f.push->RegisterCalls, 0) << "no token asked for";
  // The recorder notes the install line before it throws, so the list is not empty at this point.
  f.sdk->Calls.clear();
  f.helpshift->ShowFAQ();
  f.helpshift->ShowConversation();
  f.helpshift->SetUserData(HelpshiftCustomer("1", {}));
  // The count reads 0 and, as the empty list below shows, no refresh is requested.
  EXPECT_EQ(f.helpshift->PendingNotificationsCount(), 0);
  EXPECT_TRUE(f.sdk->Calls.empty());
  // A client that gives no instance is a failed set-up too.
  SupportFixture missing;
  // No device, language or push service is set here, so Enable has to give up on the null client
  // without them.
  auto off = std::make_shared<EngynHelpshift>(InstallData{}, APIData{}, [] { return nullptr; });
  off->Enable();
  EXPECT_FALSE(off->IsEnabled());
}

TEST(EngynHelpshift, TheUnreadCountLagsOneRefreshAndBadTextReadsZero) {
  SupportFixture f;
  f.helpshift->Enable();
  // The first read has no earlier answer to return. The fake doesn't answer by itself; the test
  // does so with AnswerUnreadCount.
  EXPECT_EQ(f.helpshift->PendingNotificationsCount(), 0);
  f.sdk->AnswerUnreadCount("3");
  EXPECT_EQ(f.helpshift->PendingNotificationsCount(), 3);
  // The whole text must be a number that fits: "3x" has a tail, " 3" a leading space, and
  // 99999999999 is above the int32_t maximum of 2147483647. The first row starts from a count of
  // 3, so it also shows that bad text replaces the old count instead of leaving it.
  for (const char* bad : {"x", "", "3x", " 3", "99999999999"}) {
    SCOPED_TRACE(bad);
    f.sdk->AnswerUnreadCount(bad);
    EXPECT_EQ(f.helpshift->PendingNotificationsCount(), 0);
  }
  f.sdk->Calls.clear();
  f.helpshift->PendingNotificationsCount();
  // The 1 means the count was requested with remote set to true.
  EXPECT_EQ(f.sdk->Calls, (std::vector<std::string>{"requestUnreadMessagesCount:1"}));
}

TEST(HelpshiftInstaller, EachLoginGivesACustomerWithItsImportanceTag) {
  struct Row {
    const char* name;
    const char* genericData;
    bool anonymousAds;
    const char* metadata;
  };
  // Missing importance and a null document both end as one empty tag, printed as []. Only the
  // anonymous row loses the ifda entry, and it keeps its tag.
  for (const Row& row :
       {Row{"tagged", R"({"user_importance": "whale"})", false, "{hs-tags = [whale], ifda = ad-1}"},
        Row{"no tag", R"({"store": "x"})", false, "{hs-tags = [], ifda = ad-1}"},
        Row{"no data", "null", false, "{hs-tags = [], ifda = ad-1}"},
        Row{"anonymous ads", R"({"user_importance": "a"})", true, "{hs-tags = [a]}"}}) {
    SCOPED_TRACE(row.name);
    SupportFixture f;
    f.helpshift->Enable();
    // Leaves just the calls made by the login below: a single login, with no language update, as
    // nothing is shown.
    f.sdk->Calls.clear();
    // The numeric id 9001 becomes the customer id "9001".
    Login::FakeUserService users(9001);
    if (row.anonymousAds) {
      users.Local = std::make_shared<Login::LocalUser>();
      users.Local->IsVideoAdsAnonymous = true;
    }
    HelpshiftInstaller::OnNewGenericData(*f.helpshift, users,
                                         Attributes::JsonAttrParser().ParseString(row.genericData));
    EXPECT_EQ(f.helpshift->UserData().UserId, "9001");
    EXPECT_EQ(f.sdk->Calls, (std::vector<std::string>{"login:9001"}));
    EXPECT_EQ(f.helpshift->ApiOptions()->Get("hs-custom-metadata")->ToString(), row.metadata);
  }
}

TEST(HelpshiftInstaller, BindsTheEmptyDeskUnlessTheClientIsThereOrTheDesktopPopupIsAsked) {
  struct Row {
    Engyn::RuntimePlatform platform;
    bool useEmpty;
    bool desktopPopup;
    bool expectWrapper;
  };
  // Row by row: Linux alone gets the empty desk, the popup flag turns that into the wrapper, and
  // UseEmpty overrides the popup. Android gets the wrapper without any flag, and UseEmpty
  // overrides that too.
  for (const Row& row : {Row{Engyn::RuntimePlatform::LinuxPlayer, false, false, false},
                         Row{Engyn::RuntimePlatform::LinuxPlayer, false, true, true},
                         Row{Engyn::RuntimePlatform::LinuxPlayer, true, true, false},
                         Row{Engyn::RuntimePlatform::Android, false, false, true},
                         Row{Engyn::RuntimePlatform::Android, true, false, false}}) {
    auto app = std::make_shared<Engyn::App>();
    app->SetPlatform(row.platform);
    // InstallBindings asks the current app for its platform, so the row's app has to be in place
    // first and stay so for the rest of the loop body.
    Engyn::Testing::ScopedApp scoped(app);
    auto installer = Engyn::ScriptableObject::Create<HelpshiftInstaller>();
    installer->Settings.UseEmpty = row.useEmpty;
    installer->Settings.DesktopDevelopmentPopup = row.desktopPopup;
    Dependency::DependencyContainer container;
    // Runs before the alert, device and language services are bound. That works because the
    // wrapper's factory resolves nothing until Initialize asks for IHelpshift.
    installer->InstallBindings(container);
    auto alert = std::make_shared<Alert::FakeAlertView>();
    container.Bind<Alert::IAlertView>().ToInstance(alert);
    container.Bind<Hardware::IDeviceInfo>().ToInstance(std::make_shared<Hardware::FakeDeviceInfo>());
    container.Bind<Locale::ILocalizationManager>().ToInstance(std::make_shared<LanguageOnly>());
    installer->Initialize(container);
    auto helpshift = container.Resolve<IHelpshift>();
    ASSERT_NE(helpshift, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<EngynHelpshift>(helpshift) != nullptr, row.expectWrapper);
    // Both lookups must give the same object. The cast to the shared base comes first because the
    // addresses of a base and its derived object may differ.
    EXPECT_EQ(container.Resolve<GameLoading::ICustomerSupportService>().get(),
              static_cast<GameLoading::ICustomerSupportService*>(helpshift.get()));
    // The Android wrapper is checked by type alone, since no platform factory is set in these
    // tests to give it a client.
    if (row.platform == Engyn::RuntimePlatform::LinuxPlayer && row.expectWrapper) {
      EXPECT_TRUE(helpshift->IsEnabled());
      helpshift->ShowFAQ();
      helpshift->ShowConversation();
      // Each show call raises its own popup. The assertion stops the test here if the count is
      // wrong, before the list is indexed.
      ASSERT_EQ(alert->Shown().size(), 2u);
      EXPECT_EQ(alert->Shown()[0]->Message, DesktopSupportSdk::OfflineMessage);
      EXPECT_EQ(alert->Shown()[0]->Buttons, (std::vector<std::string>{"OK"}));
      alert->Shown()[0]->Press(0);
    }
  }
}

TEST(EmptyHelpshift, DoesNothingAndSharesOneCustomer) {
  EmptyHelpshift a, b;
  EXPECT_EQ(a.UserData().UserId, "0");
  EXPECT_FALSE(a.IsEnabled());
  EXPECT_EQ(a.PendingNotificationsCount(), 0);
  a.ShowFAQ();
  // Set through one object and read through the other, which shows the customer belongs to the
  // class and not to an instance.
  a.SetUserData(HelpshiftCustomer("5", {"t"}));
  EXPECT_EQ(b.UserData().UserId, "5") << "one customer for all";
  // The shared customer outlives both objects, so its id is put back to the starting "0" for
  // whatever test runs next in the process.
  b.SetUserData(HelpshiftCustomer("0", {}));
}

TEST(HelpshiftCustomer, KeepsItsOwnCopyOfTheMetadata) {
  auto metadata = Attributes::JsonAttrParser().ParseString(R"({"k": 1})")->AsDic();
  HelpshiftCustomer customer("1", {}, metadata);
  // Changing the source after construction tells a copy from a shared pointer: with sharing, the
  // customer would print {k = 2}.
  metadata->SetValue("k", 2);
  EXPECT_EQ(customer.CustomMetaData->ToString(), "{k = 1}");
}

}  // namespace
