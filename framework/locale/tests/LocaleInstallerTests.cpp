/*
 * Runs the localisation as an app does: installers fill the service container, resolving the
 * manager loads a language, and labels in a headless scene show the texts. Install must come
 * before the first resolve or label start, and host.Step() is what starts labels. From then on a
 * language change reaches them through the manager's Loaded event, unless the device language is
 * always used. Tests that skip Install check what labels show without a manager.
 */
#include <gtest/gtest.h>

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/locale/LocaleInstaller.hpp"
#include "framework/locale/LocalizedTextBase.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "framework/locale/tests/LocaleFixture.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"

namespace LocaleTest {
namespace {

using Dependency::Services;
using Locale::ILocalizationManager;
using Locale::LocaleInstaller;

// Binds the fakes the localisation needs, as the other installers of the app would.
class FakesInstaller : public Dependency::Installer {
  ENGYN_TYPE(FakesInstaller, (Dependency::Installer))
 public:
  // Not owned; must be set before the installer is handed to Services, as InstallBindings reads
  // through it.
  LocaleFixture* Fixture = nullptr;
  void InstallBindings(Dependency::IBindingContainer& c) override {
    // The storage is bound under the name "persistent", the rest without one. All are the
    // fixture's own objects, so a test can script or inspect what the container hands out.
    c.Bind<Attributes::IAttrStorage>("persistent").ToInstance(Fixture->storage);
    c.Bind<Hardware::IAppInfo>().ToInstance(Fixture->appInfo);
    c.Bind<Network::IBackendEnvironment>().ToInstance(Fixture->env);
    c.Bind<AppEvents::IAppEvents>().ToInstance(Fixture->appEvents);
    c.Bind<Network::IHttpClient>().ToInstance(Fixture->http);
  }
};

// A label that keeps its text.
class TestLabel : public Locale::LocalizedTextBase {
  ENGYN_TYPE(TestLabel, (Locale::LocalizedTextBase))
 public:
  // Tells a label that was never written from one given an empty text.
  std::string Shown = "<unset>";
  std::string Text() const override { return Shown; }
  void SetText(std::string text) override { Shown = std::move(text); }
};

class LocaleInstallerTest : public LocaleFixture {
 protected:
  void SetUp() override {
    LocaleFixture::SetUp();
    // After JSON decoding the path text reads C:\Users\joe \n next, where \U and \j are malformed
    // escapes and \n is a real one.
    Ship("en", R"([{"hello":"Hello {0}"},{"who":"friend"},{"path":"C:\\Users\\joe \\n next"}])");
    Ship("es", R"([{"hello":"Hola {0}"},{"who":"amigo"}])");
    // No such folder is made, so nothing from a resources folder reaches these tests.
    Engyn::Resources::SetRoot(root / "no-resources");
  }
  // Installs the fakes and a locale installer with `configure` applied to its settings.
  void Install(const std::function<void(LocaleInstaller::SettingsData&)>& configure = {}) {
    auto fakes = Engyn::ScriptableObject::Create<FakesInstaller>();
    fakes->Fixture = this;
    auto locale = Engyn::ScriptableObject::Create<LocaleInstaller>();
    locale->Settings.Localization.ServerUrl = "https://translations.test";
    if (configure) configure(locale->Settings);
    Services::Instance()->Install(Engyn::Ref<Dependency::Installer>(fakes));
    Services::Instance()->Install(Engyn::Ref<Dependency::Installer>(locale));
  }
  // Sets the key while the object is being built, so it is there when the label starts. Parameters
  // are keys as well: "who" fills {0} with the text of who.
  Engyn::Ref<TestLabel> Label(const std::string& key, std::vector<std::string> parameters = {}) {
    auto object = Engyn::SceneBuilder("Label")
                      .Add<TestLabel>([key, parameters](TestLabel& l) { l.SetStoredKey(key, parameters); })
                      .Spawn();
    return object->GetComponent<TestLabel>();
  }
  Engyn::HeadlessHost host;
};

TEST_F(LocaleInstallerTest, BindingsFollowTheSettings) {
  Install([](LocaleInstaller::SettingsData& s) {
    s.UseAlwaysDeviceLanguage = false;
    s.Localization.ProjectId = "proj";
    s.Localization.Timeout = 7;
    s.Localization.EnvironmentsData = {{Network::EnvironmentType::Production, "live", "k"}};
    // Takes the key of a shipped text, so DayLocalized must become "friend".
    s.TimeTextIdentifiers.DayIdentifier = "who";
  });
  EXPECT_FALSE(Services::Resolve<bool>(LocaleInstaller::UseAlwaysDeviceLanguageTag));
  auto manager = Services::Resolve<ILocalizationManager>();
  ASSERT_NE(manager, nullptr);
  // The first resolve chose and loaded the language.
  EXPECT_EQ(manager->CurrentLanguage(), "en");
  // One Localization object is shared, so code that resolves it directly sees the texts the
  // manager loads.
  EXPECT_EQ(manager->GetLocalization(), Services::Resolve<Locale::Localization>());
  EXPECT_EQ(manager->GetLocalization()->Get("who"), "friend");
  EXPECT_EQ(Utils::TimeUtils::DayLocalized, "friend");
  EXPECT_FALSE(manager->UseAlwaysDeviceLanguage());
  auto installedDownloader = Services::Resolve<Locale::LocalizationDownloader>();
  EXPECT_EQ(installedDownloader->Location.GetUrl("en", Network::EnvironmentType::Production).value_or(""),
            "https://translations.test/deploy/proj/ios/live/proj_ios_en_live_k.json");
  EXPECT_FLOAT_EQ(installedDownloader->Timeout, 7);
  bool disposable = false;
  // The list may hold other services, so one entry that is the manager is enough.
  for (const auto& d : Services::ResolveList<Engyn::IDisposable>())
    disposable |= dynamic_cast<ILocalizationManager*>(d.get()) != nullptr;
  EXPECT_TRUE(disposable);
  // A fresh settings object always uses the device language.
  EXPECT_TRUE(LocaleInstaller::SettingsData().UseAlwaysDeviceLanguage);
}

TEST_F(LocaleInstallerTest, LabelsShowTheirKeysTextAndFollowLanguageChanges) {
  Install([](LocaleInstaller::SettingsData& s) { s.UseAlwaysDeviceLanguage = false; });
  auto greeting = Label("hello", {"who"});
  auto escaped = Label("path");
  auto missing = Label("tid_missing");
  EXPECT_EQ(greeting->Shown, "<unset>");  // nothing before the label starts
  host.Step();
  EXPECT_EQ(greeting->Shown, "Hello friend");
  EXPECT_EQ(escaped->Shown, "C:\\Users\\joe \n next");  // a malformed escape does not throw
  EXPECT_EQ(missing->Shown, "tid_missing");
  Services::Resolve<ILocalizationManager>()->SetCurrentLanguage("es");
  EXPECT_EQ(greeting->Shown, "Hola amigo");
  // A value is put into the given format and not looked up: 1500 in "+{0}" gives "+1500", without
  // a group separator.
  greeting->SetTextValue(1500, "+{0}");
  EXPECT_EQ(greeting->Shown, "+1500");
  greeting->SetTextKey("who");
  EXPECT_EQ(greeting->Shown, "amigo");
  // A destroyed label leaves the Loaded event.
  Engyn::Destroy(&greeting->GetSceneObject());
  // Lets the destruction take place before the language changes; a handler left on Loaded would
  // then run on a label that is gone.
  host.Step();
  EXPECT_NO_THROW(Services::Resolve<ILocalizationManager>()->SetCurrentLanguage("en"));
}

// A screen sets its label's key as it is made, before the label starts and before the frame that
// shows it: the text is the translation, never the key.
TEST_F(LocaleInstallerTest, AKeySetBeforeTheLabelStartsShowsItsTranslation) {
  Install([](LocaleInstaller::SettingsData& s) { s.UseAlwaysDeviceLanguage = false; });
  auto label = Label("hello", {"who"});
  label->SetTextKey("who");
  EXPECT_EQ(label->Shown, "friend");
  auto key = std::make_shared<Locale::LocalizeTextKey>("hello");
  // With false the parameter is plain text and not a key, so 7 stays 7 in both languages.
  key->AddParam(Locale::LocalizeTextKey("7", false));
  label->SetLocalizedTextKey(key);
  EXPECT_EQ(label->Shown, "Hello 7");
  // The start must keep the key set by code; the stored one would bring back "Hello friend".
  host.Step();
  EXPECT_EQ(label->Shown, "Hello 7");
  Services::Resolve<ILocalizationManager>()->SetCurrentLanguage("es");
  EXPECT_EQ(label->Shown, "Hola 7");
}

// A key the loaded table lacks is shown as it stands and warned about once, with the label and
// the template it came from.
TEST_F(LocaleInstallerTest, AMissingKeyIsWarnedAboutOncePerKey) {
  Install([](LocaleInstaller::SettingsData& s) { s.UseAlwaysDeviceLanguage = false; });
  // The warning names the root without its "(Clone)" ending.
  auto popup = Engyn::SceneBuilder("Popup(Clone)").Spawn();
  auto inner = Engyn::SceneBuilder("Title")
                   .Add<TestLabel>([](TestLabel& l) { l.SetStoredKey("tid_not_shipped"); })
                   .Spawn();
  inner->GetTransform().SetParent(&popup->GetTransform());
  // A second label with the same key must add no second warning, and neither must the language
  // change below.
  auto again = Label("tid_not_shipped");
  auto present = Label("who");
  host.Step();
  EXPECT_EQ(inner->GetComponent<TestLabel>()->Shown, "tid_not_shipped");
  Services::Resolve<ILocalizationManager>()->SetCurrentLanguage("es");
  int warnings = 0;
  for (const auto& line : logs->Lines) warnings += line.find("tid_not_shipped") != std::string::npos ? 1 : 0;
  if constexpr (ORLATH_LOG_KEEPS_LEVEL <= 3) {  // warnings are compiled in
    EXPECT_EQ(warnings, 1);
    // The text says en although es is current by now, since the warning dates from the first Step.
    EXPECT_TRUE(
        logs->Contains("The localisation key tid_not_shipped of Title in Popup is not in the texts of en"));
  } else {
    EXPECT_EQ(warnings, 0);
  }
  EXPECT_FALSE(logs->Contains("The localisation key who"));
}

TEST_F(LocaleInstallerTest, WithTheDeviceLanguageLabelsKeepTheTextTheyStartedWith) {
  Install();  // UseAlwaysDeviceLanguage by default
  auto greeting = Label("who");
  host.Step();
  EXPECT_EQ(greeting->Shown, "friend");
  // The es table has "amigo" for this key, so a label that followed the change would show it.
  Services::Resolve<ILocalizationManager>()->SetCurrentLanguage("es");
  EXPECT_EQ(greeting->Shown, "friend");
}

TEST_F(LocaleInstallerTest, WithoutAManagerLabelsAndKeysShowTheKey) {
  auto label = Label("who");
  // Unlike with a manager, this key does not last past the start, which goes back to the stored
  // one.
  label->SetTextKey("tid_early");
  EXPECT_EQ(label->Shown, "tid_early");  // before the start, the raw key
  host.Step();
  EXPECT_EQ(label->Shown, "who");  // no manager: the stored key, raw
  Locale::LocalizeTextKey key("tid_x");
  EXPECT_EQ(key.Localize(), "tid_x");
}

TEST_F(LocaleInstallerTest, ATextMeshFindsTheLabelOfAnInactiveChildAndFollowsTheLanguage) {
  Install([](LocaleInstaller::SettingsData& s) { s.UseAlwaysDeviceLanguage = false; });
  Engyn::Ref<Engyn::SceneObject> root = Engyn::SceneObject::Create("Mesh");
  root->SetActive(false);  // the key is set before Awake, as a template does
  Engyn::Ref<Engyn::SceneObject> child = Engyn::SceneObject::Create("Text", root->GetTransform());
  // The child stays inactive after the root is switched on, so the search has to take in inactive
  // children.
  child->SetActive(false);
  Engyn::Ref<Engyn::TextLabel> label = child->AddComponent<Engyn::TextLabel>();
  Engyn::Ref<Locale::LocalizedTextMesh> mesh = root->AddComponent<Locale::LocalizedTextMesh>();
  mesh->SetStoredKey("who");
  root->SetActive(true);
  host.Step();
  EXPECT_EQ(mesh->Label(), label);
  EXPECT_EQ(label->Text(), "friend");
  // Kept once found, even when another label comes first later.
  root->AddComponent<Engyn::TextLabel>();
  Services::Resolve<ILocalizationManager>()->SetCurrentLanguage("es");
  // The new label sits on the mesh's own object, where a fresh search would meet it before the
  // child's.
  EXPECT_EQ(mesh->Label(), label);
  EXPECT_EQ(mesh->Text(), "amigo");
}

TEST_F(LocaleInstallerTest, ATextMeshWithoutAManagerShowsTheRawKey) {
  Engyn::Ref<Engyn::SceneObject> root = Engyn::SceneObject::Create("Mesh");
  // Holds the start back until label and key are in place.
  root->SetActive(false);
  Engyn::Ref<Engyn::TextLabel> label = root->AddComponent<Engyn::TextLabel>();
  Engyn::Ref<Locale::LocalizedTextMesh> mesh = root->AddComponent<Locale::LocalizedTextMesh>();
  mesh->SetStoredKey("tid_raw");
  root->SetActive(true);
  host.Step();
  EXPECT_EQ(label->Text(), "tid_raw");
}

}  // namespace
}  // namespace LocaleTest
