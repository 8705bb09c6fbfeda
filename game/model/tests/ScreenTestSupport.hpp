/*
 * Gives screen tests a running GUI whose neighbours are fakes that record their calls.
 * ScreenFixture builds the scene objects in its constructor but leaves the services root
 * unstarted; a derived fixture or test first sets extraBindings, extraInstallers or other
 * replacements and then calls StartRoot. Screens are pushed on the stack member, driven with Tap,
 * Settle and TimeUntil, and judged by their own state and by what the fakes recorded.
 */
#pragma once
// What the screen tests start from: a headless engine with the shipped templates and pictures,
// a services root holding fakes of the neighbouring services, an event system for taps, the
// layers controller and factory of the GUI, a screen stack and an audio manager that records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/OrlathAssemblies.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/GuiTypes.hpp"
#include "framework/gui/UILayersController.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewControllerFactory.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocaleInstaller.hpp"
#include "framework/locale/LocalizationFileReader.hpp"
#include "game/installers/GameTypes.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/ILanguageContentLoader.hpp"
#include "game/model/IPlayerCampaignLanguage.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/social/IGameSocialUserManager.hpp"
#include "platform/engyn/anim/AnimTypes.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/audio/AudioBackend.hpp"
#include "platform/engyn/audio/AudioManager.hpp"
#include "platform/engyn/audio/AudioTypes.hpp"
#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/Testkit.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace ScreenTest {

using Engyn::Ref;

// The shipped English table; the current language and each load are the test's.
class FakeLocalization : public Engyn::Object, public Lanternfold::Locale::ILocalizationManager {
 public:
  // Fills the table that its member initialiser has already created. The path starts at the source
  // directory, so the texts are those of the real content.
  FakeLocalization() {
    Lanternfold::Locale::LocalizationFileReader::ReadFile(
        std::string(MG_SOURCE_DIR) + "/content/StreamingAssets/localization/en.json", *_table);
  }
  bool UseAlwaysDeviceLanguage() const override { return false; }
  const std::unordered_map<std::string, std::string>& ConfiguredFallbackLanguages() const override {
    return _fallbacks;
  }
  const std::vector<std::string>& SupportedLanguages() const override { return _supported; }
  const std::string& CurrentLanguage() const override { return _current; }
  // Notes the call and raises Loaded before returning, so listeners run inside this call. The
  // table stays English whatever language is set; only the reported name changes.
  void SetCurrentLanguage(std::string_view language) override {
    _current = std::string(language);
    SetCalls.push_back(_current);
    _loaded.Raise();
  }
  const std::string& SelectedLanguage() const override { return _current; }
  const Lanternfold::Locale::CultureInfo& CurrentCultureInfo() const override { return _culture; }
  const Lanternfold::Locale::CultureInfo& SelectedCultureInfo() const override { return _culture; }
  const std::shared_ptr<Lanternfold::Locale::Localization>& GetLocalization() const override {
    return _table;
  }
  const LocaleMap& Locales() const override { return _locales; }
  Engyn::Event<>& Loaded() override { return _loaded; }
  Engyn::Event<>& LoadFailed() override { return _failed; }
  const LanguageFlags& LanguagesInBundle() override { return _flags; }
  const LanguageFlags& LanguagesInCache() override { return _flags; }
  // Whatever language is asked about, the answer is the current one.
  const std::string& GetFallback(std::string_view) const override { return _current; }
  // Nothing is downloaded, so the callback runs before the call returns.
  void DownloadSupportedLanguages(std::function<void()> finish) override {
    if (finish) finish();
  }
  void Dispose() override {}

  // Changes the language without noting a call or raising Loaded, which lets a test choose its
  // starting point without disturbing what it counts.
  void SetCurrent(std::string language) { _current = std::move(language); }
  std::vector<std::string> SetCalls;

 private:
  std::string _current = "en";
  std::unordered_map<std::string, std::string> _fallbacks;
  std::vector<std::string> _supported{"en"};
  Lanternfold::Locale::CultureInfo _culture;
  std::shared_ptr<Lanternfold::Locale::Localization> _table =
      std::make_shared<Lanternfold::Locale::Localization>();
  LocaleMap _locales;
  LanguageFlags _flags;
  Engyn::Event<> _loaded;
  Engyn::Event<> _failed;
};

// Keeps the campaign language in memory. Its fields are public so that a test can set the start
// state and read the outcome.
class FakePlayer : public Engyn::Object, public IPlayerCampaignLanguage {
 public:
  const std::string& CampaignLanguage() const override { return Language; }
  // Each call counts and marks the saved level as dropped, even when the language is the one
  // already set, so a needless call shows up in SetCalls.
  void SetCampaignLanguage(std::string language) override {
    Language = language;
    SavedLevelDropped = true;
    ++SetCalls;
  }
  ::LanguagesProgressionData& GetLanguagesProgressionData() override { return Progress; }

  std::string Language = "en";
  ::LanguagesProgressionData Progress{::LanguagesProgressionData::Records{}};
  bool SavedLevelDropped = false;
  int SetCalls = 0;
};

// Finishes a load only when told to; counts cancels (a cancel completes the load).
class FakeLoader : public Engyn::Object, public ILanguageContentLoader {
 public:
  void LoadLanguage(std::string language, std::string languageId, std::function<void()> onFinish) override {
    // Recorded as "language/languageId", with the engine's time beside it at the same index in
    // LoadTimes.
    Loads.push_back(language + "/" + languageId);
    LoadTimes.push_back(Engyn::Time::time());
    // Stored before the finish below, which would otherwise have nothing to call. A second load
    // started before the first has finished replaces its callback, and the first one is then never
    // called.
    _onFinish = std::move(onFinish);
    if (FinishAtOnce) Finish();
  }
  void CancelLoad() override {
    ++Cancels;
    Finish();
  }
  void Finish() {
    // Empties the slot before calling, so the callback may start another load without its own
    // callback being lost, and a second Finish does nothing.
    if (auto f = std::exchange(_onFinish, nullptr)) f();
  }
  // Loads complete inside LoadLanguage by default. Set to false to keep a load pending until
  // Finish or CancelLoad.
  bool FinishAtOnce = true;
  std::vector<std::string> Loads;
  std::vector<float> LoadTimes;
  int Cancels = 0;

 private:
  std::function<void()> _onFinish;
};

// Records the campaign languages it was told about, in order, repeats included.
class FakeSocial : public Engyn::Object, public IGameSocialUserManager {
 public:
  void CampaignLanguageChanged(const std::string& language) override { Changes.push_back(language); }
  std::vector<std::string> Changes;
};

// Stands where a map screen is expected and only counts reloads, so no map data is needed.
class FakeMap : public MapViewController {
  ENGYN_TYPE(FakeMap, (MapViewController))
 public:
  void ReloadData() override { ++Reloads; }
  int Reloads = 0;
};

// Takes the place of the stack's close-app prompt and counts how often it is asked to show.
class FakeCloseAppView : public Engyn::Object,
                         public Lanternfold::GUIControl::UIStackController::ICloseAppView {
 public:
  void Show() override { ++Shows; }
  int Shows = 0;
};

// Registers the component types that the shipped templates need, plus FakeMap. The static
// initialiser runs once in the process, however many fixtures are made, so no type is registered
// twice.
inline void RegisterScreenTypes() {
  static Engyn::TypeRegistry registry;
  static bool done = [] {
    RegisterTemplateTypes(registry);
    Engyn::RegisterComponent<FakeMap>(registry, 0, "tests");
    return true;
  }();
  (void)done;
}

// A languages table of (id, ui, campaign) rows, in order; each name key is "tid_language_" + id.
inline std::shared_ptr<LanguageModelCollection> Languages(
    const std::vector<std::tuple<std::string, bool, bool>>& rows) {
  // Builds the table as JSON so that it goes through the real parser. A row ("en", true, true)
  // gets the tid "tid_language_en" and the config "en_config". Ids are pasted in unescaped, so
  // they must not contain quotes or backslashes.
  std::string json = R"({"languages": {"languages": [)";
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& [id, ui, campaign] = rows[i];
    // The comma goes before each row but the first, so an empty list of rows still gives valid
    // JSON.
    if (i) json += ",";
    json += R"({"id": ")" + id + R"(", "enabled_ui": )" + (ui ? "true" : "false") +
            R"(, "enabled_campaign": )" + (campaign ? "true" : "false") + R"(, "tid": "tid_language_)" + id +
            R"(", "config": ")" + id + R"(_config"})";
  }
  json += "]}}";
  return std::make_shared<LanguageModelCollection>(
      *Lanternfold::Attributes::JsonAttrParser().ParseString(json)->AsDic());
}

// The base of the screen tests. Members are destroyed in reverse order, so the layers, stack and
// audio references go first, then the engine, and the fakes last.
struct ScreenFixture : ::testing::Test {
  // Before the engine: its teardown may still reach them.
  std::shared_ptr<FakeCloseAppView> closeApp = std::make_shared<FakeCloseAppView>();
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
  std::shared_ptr<FakeLoader> loader = std::make_shared<FakeLoader>();
  std::shared_ptr<FakeSocial> social = std::make_shared<FakeSocial>();
  // English alone by default. A test that needs other languages assigns this before StartRoot,
  // which binds whatever it holds at that time.
  std::shared_ptr<LanguageModelCollection> languages = Languages({{"en", true, true}});
  std::shared_ptr<Lanternfold::GUIControl::UIViewControllerFactory> factory =
      std::make_shared<Lanternfold::GUIControl::UIViewControllerFactory>();
  // Called after the fakes are bound, so it can add services that a particular screen needs. May
  // be left empty.
  std::function<void(Lanternfold::Dependency::IBindingContainer&)> extraBindings;
  std::vector<Ref<Lanternfold::Dependency::Installer>> extraInstallers;
  Engyn::HeadlessHost host;
  Ref<Lanternfold::GUIControl::UILayersController> layers;
  Ref<Lanternfold::GUIControl::ScreensController> stack;
  Ref<Engyn::AudioManager> audio;

  ScreenFixture() {
    // Comes first because the types have to be known before a template is instantiated or a
    // FakeMap is added.
    RegisterScreenTypes();
    // Resource paths are relative to this folder, as in "ResourceIcons/coin_icon".
    Engyn::Resources::SetRoot(std::string(MG_SOURCE_DIR) + "/content/Resources");
    // Both components are needed for Tap: the input module reads the simulated pointer and the
    // event system hands it to the object underneath.
    auto es = Engyn::SceneObject::Create("EventSystem");
    es->AddComponent<Engyn::EventSystem>();
    es->AddComponent<Engyn::StandaloneInputModule>();
    layers = Engyn::SceneObject::Create("GUI")->AddComponent<Lanternfold::GUIControl::UILayersController>();
    // The providers are static and outlast the fixture. Each lambda therefore holds its own
    // reference and not a pointer to the fixture, and the next fixture replaces both.
    Lanternfold::GUIControl::UIViewController::LayersControllerProvider() = [l = layers] { return l; };
    Lanternfold::GUIControl::UIViewController::ViewControllerFactoryProvider() = [f = factory] { return f; };
    stack = Engyn::SceneObject::Create("Screens")->AddComponent<Lanternfold::GUIControl::ScreensController>();
    stack->SetFactory(factory);
    stack->SetCloseAppView(closeApp);
    audio = Engyn::SceneObject::Create("Audio")->AddComponent<Engyn::AudioManager>();
    auto library = Engyn::ScriptableObject::Create<Engyn::AudioLibrary>();
    // The library lists a single sound, btn_close.
    library->sounds.push_back({"btn_close", {}, "ui", false});
    audio->SetLibrary(library);
  }

  // The services root with the fakes and `extraBindings`; one frame starts it.
  void StartRoot() {
    auto installer = Engyn::ScriptableObject::Create<ModelTest::TestInstaller>();
    // The lambda reads the fixture's members when it runs, not when the fixture is constructed, so
    // fakes replaced before StartRoot are the ones bound.
    installer->Bindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<Lanternfold::Locale::ILocalizationManager>().ToInstance(localization);
      c.Bind<IPlayerCampaignLanguage>().ToInstance(player);
      c.Bind<ILanguageContentLoader>().ToInstance(loader);
      c.Bind<IGameSocialUserManager>().ToInstance(social);
      c.Bind<LanguageModelCollection>().ToInstance(languages);
      if (extraBindings) extraBindings(c);
    };
    Lanternfold::Dependency::Services::Instance()->Install(
        Ref<Lanternfold::Dependency::Installer>(installer));
    // Installed after the main installer and before the frame below, so their services are in
    // place when the root starts.
    for (const auto& extra : extraInstallers) Lanternfold::Dependency::Services::Instance()->Install(extra);
    host.Step();
  }

  // Taps the centre of the object at `relative` under the component's object (rows made from
  // one template share a name, so no global path tells them apart).
  void Tap(const Engyn::Component& under, const std::string& relative) {
    // An empty relative path taps the component's own object.
    Engyn::Transform* t = &under.GetSceneObject().GetTransform();
    if (!relative.empty()) {
      Ref<Engyn::Transform> found = t->Find(relative);
      // A failed assertion here leaves only Tap. The calling test goes on, with the failure
      // recorded.
      ASSERT_TRUE(found) << relative;
      t = found.Get();
    }
    // Only a RectTransform has an area on screen to aim at; an object with a plain Transform fails
    // the check below.
    auto* rect = dynamic_cast<Engyn::RectTransform*>(t);
    ASSERT_TRUE(rect) << relative;
    host.Input().TapAt(Engyn::testkit::ScreenPointOf(*rect));
    // The tap is handled as frames run, so callers can check its effect right after Tap returns.
    host.StepFrames(2);
  }

  // The fixture's stack as the container's screen stack (the screen tests' popups push on it).
  void BindStack(Lanternfold::Dependency::IBindingContainer& c) {
    c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
        [this](Lanternfold::Dependency::IResolutionContainer&) {
          // Shares ownership with the scene's own reference and points at the same controller as
          // its base type, so the container neither creates nor separately owns a stack.
          return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
        });
  }
  // A stand-in map screen pushed under what a frame shows, all of it the map's moss.
  Ref<Engyn::SceneObject> PushMossScreen() {
    auto screen = Engyn::SceneObject::Create("Screen");
    // Kept inactive while it is put together and switched on only when all its components are
    // present, so the map does not come to life on a half-built screen.
    screen->SetActive(false);
    screen->AddComponent<Engyn::RectTransform>();
    screen->AddComponent<Engyn::Canvas>();
    auto backdrop = Engyn::SceneObject::Create("Backdrop");
    backdrop->GetTransform().SetParent(&screen->GetTransform(), false);
    auto rect = backdrop->AddComponent<Engyn::RectTransform>();
    // Anchors at the two corners with no extra size stretch the backdrop over the whole screen,
    // whatever its size.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    backdrop->AddComponent<Engyn::Image>()->SetColor(Engyn::Color(0.173f, 0.271f, 0.212f, 1.f));
    Ref<FakeMap> map = screen->AddComponent<FakeMap>();
    screen->SetActive(true);
    // Only starts the push. A test that needs the screen fully shown has to call Settle
    // afterwards.
    stack->Push(Ref<Lanternfold::GUIControl::UIViewController>(map));
    return screen;
  }

  // Counts the play calls for one clip name since the current backend began recording; other
  // operations on the same clip are left out.
  int Played(const std::string& sound) const {
    int n = 0;
    for (const auto& call : Engyn::CurrentAudioBackend().Calls())
      if (call.op == "play" && call.clip == sound) ++n;
    return n;
  }
  // Steps until the stack has no push or pop under way. False means it was still busy after the
  // given frames, 120 being about two seconds at 60 frames a second.
  bool Settle(int frames = 120) {
    return host.StepUntil(
        [&] {
          return stack->CurrentAction() == Lanternfold::GUIControl::UIStackController::ActionType::None;
        },
        frames);
  }
  // Steps until `done` holds; the scaled time it took.
  float TimeUntil(const std::function<bool()>& done, int maxFrames = 2000) {
    // If the frames run out first, the time passed so far is returned with no sign of failure, so
    // callers should compare the result with an expected time.
    const float start = Engyn::Time::time();
    host.StepUntil(done, maxFrames);
    return Engyn::Time::time() - start;
  }
};

}  // namespace ScreenTest
