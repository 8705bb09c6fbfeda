// The texts of a real run: scene 0 of content/ booted on SDL's off-screen host until the game was
// loaded, every shipped binding resolved once, and the close-app confirmation opened with the back
// key, read from its labels, drawn and tapped away.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <SDL.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/Boot.hpp"
#include "app/TerminalStartup.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UserAgreementPopup.hpp"
#include "framework/gui/UserAgreementViewController.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/SceneFiles.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/ScopedPrefs.hpp"
#include "platform/engyn/testing/TempFolder.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using namespace Engyn;
namespace fs = std::filesystem;
namespace GUI = Lanternfold::GUIControl;
namespace Dep = Lanternfold::Dependency;

// Built from the source directory given at compile time, so the tests find the content whatever
// folder they are started in.
const fs::path kContent = fs::path(MG_SOURCE_DIR) / "content";

// The device's language for one run, through the environment the app info reads.
class ScopedDeviceLocale {
 public:
  // Must be made before the GameRun it is meant for, since the language is picked up while the
  // game starts. Declared first, it also outlives the run and restores the variable afterwards.
  explicit ScopedDeviceLocale(const char* locale) {
    // Copied into a string before the setenv below, because the pointer getenv returns may no
    // longer be valid once the variable is changed.
    if (const char* old = std::getenv("LC_ALL")) _old = old;
    setenv("LC_ALL", locale, 1);
  }
  ~ScopedDeviceLocale() {
    if (_old)
      setenv("LC_ALL", _old->c_str(), 1);
    else
      unsetenv("LC_ALL");
  }

 private:
  // Empty when LC_ALL was not set at all, which differs from set to an empty text: the first is
  // undone with unsetenv, the second by writing the empty text back.
  std::optional<std::string> _old;
};

// One start of the game from `content` on the off-screen window, up to "The game was loaded.".
class GameRun {
 public:
  // Boots and steps the game, but does not fail when loading does not finish. A test has to assert
  // Loaded() itself before it touches the screens.
  GameRun(int width, int height, const fs::path& content)
      : _appPtr(App::Headless(_data.Path(), content)),
        _app(_appPtr),
        _prefs(Prefs::Open(_data.Path())),
        _height(height) {
    Lanternfold::IO::PathsManager::ResetForTests();
    // SDL reads this variable when its video part starts, so it has to be set before the boot
    // creates the SDL host.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Paired with the GetCapturedStdout call at the end of this constructor. Until then the boot's
    // printed lines are swallowed, and so would be a test's failure messages.
    testing::internal::CaptureStdout();
    Mossglyphs::BootOptions boot;
    boot.app = _appPtr;
    boot.terminal = {true, std::nullopt, false};
    boot.headless = HeadlessOptions{.screen = {width, height}};
    // The hook captures the constructor's arguments by reference, which holds because Boot runs
    // within this constructor. It must have filled _sdl before the first Frame() below, which uses
    // it unchecked.
    boot.beforeFirstScene = [&](Engine& engine) {
      SdlHostOptions options;
      options.offscreen = true;
      options.width = width;
      options.height = height;
      _sdl = std::make_unique<SdlHost>(engine, App::Current(), options);
    };
    _game = Mossglyphs::Boot(std::move(boot));
    // Stops at the first frame that reports the game as loaded, and gives up after 600 so that a
    // failed start ends the test instead of hanging it.
    for (int frame = 0; frame < 600 && !Loaded(); ++frame) Frame();
    Frames(2);                               // the campaign line
    testing::internal::GetCapturedStdout();  // failures below must be seen
  }
  // Takes the run down in order: the terminal while the game still exists, then the SDL host,
  // which was built on the game's engine, then the game. The paths are reset last, once neither
  // can use them, so the next run in this process starts afresh.
  ~GameRun() {
    Mossglyphs::Terminal::Finish();
    _sdl.reset();
    _game.reset();
    Lanternfold::IO::PathsManager::ResetForTests();
  }

  static bool Loaded() { return Mossglyphs::Terminal::Result().loaded; }
  // One whole frame, with the engine's step between the SDL host's begin and end. Input pushed
  // before the call is there for this frame.
  void Frame() {
    _sdl->BeginFrame();
    _game->Host().Step();
    _sdl->EndFrame(false);
    Mossglyphs::Terminal::AfterFrame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Takes the event by value and SDL copies it into its queue, so callers can change and push the
  // same event again.
  static void Push(SDL_Event e) { SDL_PushEvent(&e); }
  // Press and release go into separate frames, so the game sees the key held for one frame instead
  // of both changes at once.
  void Key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    Push(e);
    Frame();
    e.type = SDL_KEYUP;
    Push(e);
    Frame();
  }
  // A tap at a point of the screen (from the bottom left, as the engine counts).
  void Tap(Vector2 at) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(at.x);
    // SDL counts y from the top, the engine from the bottom. On a screen 960 high, a point at y
    // 100 becomes 860.
    e.button.y = _height - static_cast<int>(at.y);
    Push(e);
    Frame();
    e.type = SDL_MOUSEBUTTONUP;
    Push(e);
    Frame();
  }
  SdlHost& Sdl() { return *_sdl; }
  HeadlessHost& Host() { return _game->Host(); }

 private:
  // Members are built in this order, whatever the constructor's list says: the folder first, since
  // the app and the prefs open it, then the app that _app makes current. They go in reverse, so
  // the folder is removed after its users.
  Engyn::Testing::TempFolder _data{"mg_locale_startup"};
  std::shared_ptr<App> _appPtr;
  Engyn::Testing::ScopedApp _app;
  Engyn::Testing::ScopedPrefs _prefs;
  int _height;
  std::unique_ptr<Mossglyphs::BootedGame> _game;
  std::unique_ptr<SdlHost> _sdl;
};

// What every binding of the shipped installers fails with when resolved, one line per key.
std::vector<std::string> UnresolvableBindings() {
  std::vector<std::string> failures;
  auto& container = Dep::Services::Container();
  for (const Dep::BindingKey& key : container.BindingKeys()) {
    // The try sits inside the loop, so one binding that throws does not hide the ones after it.
    try {
      // The callback ignores the object it is handed, as only an exception counts as a failure
      // here.
      container.ResolveListCoroutine(key, [](const Dep::ObjectPtr&) { return true; });
    } catch (const std::exception& e) {
      failures.push_back(key.ToString() + ": " + ExceptionText(e));
    }
  }
  return failures;
}

// An upright box: min is the bottom left corner, max the top right.
struct Rect2 {
  Vector2 min, max;
};

// Corners 0 and 2 lie opposite each other, so they give the box of a rect that is not rotated. The
// tests use the result as screen pixels, both against the screen's size and as a place to tap.
Rect2 WorldRect(const RectTransform& rt) {
  std::array<Vector3, 4> c = rt.GetWorldCorners();
  return {{c[0].x, c[0].y}, {c[2].x, c[2].y}};
}

// When the popup did not open, popup is null and the texts stay empty. The reference is also how a
// test sees the popup go: it turns null once the popup is destroyed.
struct ShownPopup {
  Ref<ConfirmationPopupController> popup;
  std::string title, description, yes, no;
};

// The back key, then the popup on the screens' stack once it has appeared.
ShownPopup OpenWithTheBackKey(GameRun& run) {
  run.Key(SDLK_ESCAPE);
  run.Frames(30);  // it appears in a quarter of a second
  ShownPopup shown;
  auto screens = Dep::Services::Resolve<GUI::UIStackController>();
  // Leaves early with no texts read; the caller finds out from the null popup.
  if (!screens || !UIStackControllerExtension::TryGetStackedController(*screens, shown.popup)) return shown;
  // A missing label yields a marker such as "<no label at Panel/Title>" rather than a crash, so
  // the later comparison fails and names the path.
  auto text = [&](const char* path) {
    Ref<Transform> t = shown.popup->GetTransform().Find(path);
    Ref<TextLabel> label = t ? t->GetComponent<TextLabel>() : nullptr;
    return label ? label->Text() : std::string("<no label at ") + path + ">";
  };
  shown.title = text("Panel/Title");
  shown.description = text("Panel/Description");
  shown.yes = text("Panel/TwoButtons/Confirm/Label");
  shown.no = text("Panel/TwoButtons/Second/Label");
  return shown;
}

// A failed ASSERT leaves only this function, not the test that called it. A caller that goes on to
// use the popup has to check it again.
void ExpectTheEnglishTexts(const ShownPopup& shown) {
  ASSERT_TRUE(shown.popup) << "the back key opens the close-app confirmation";
  EXPECT_EQ(shown.title, "Leave the game?");
  EXPECT_EQ(shown.description, "Do you want to close Mossglyphs?");
  EXPECT_EQ(shown.yes, "Yes");
  EXPECT_EQ(shown.no, "No");
}

// Every line each label of the popup drew lies inside the panel.
void ExpectTheLinesInsideThePanel(Transform& popup, int minLines) {
  Ref<Transform> panel = popup.Find("Panel");
  ASSERT_TRUE(panel);
  // The panel must have a RectTransform, as the component is used without a check.
  const Rect2 box = WorldRect(*panel->GetComponent<RectTransform>());
  EXPECT_GE(box.min.x, 0.f) << "the panel is on the screen";
  EXPECT_GE(box.min.y, 0.f);
  EXPECT_LE(box.max.x, static_cast<float>(Screen::width()));
  EXPECT_LE(box.max.y, static_cast<float>(Screen::height()));
  int lines = 0;
  // The shown labels (the layout not in use is hidden).
  for (const auto& label : panel->GetSceneObject().GetComponentsInChildren<TextLabel>()) {
    // A label holds draw data only once a frame has drawn it, so frames must have run since the
    // popup came up.
    auto drawn = label->TextData();
    ASSERT_TRUE(drawn) << label->GetSceneObject().Name() << " was drawn";
    for (const TextDrawLine& line : drawn->lines) {
      SCOPED_TRACE(label->GetSceneObject().Name() + ": " + line.text);
      ++lines;
      // Line boxes are in the label's own space. Two opposite corners are moved to world space,
      // where the panel's box is.
      const Vector3 a = label->GetTransform().TransformPoint({line.box.xMin(), line.box.yMin(), 0.f});
      const Vector3 b = label->GetTransform().TransformPoint({line.box.xMax(), line.box.yMax(), 0.f});
      // Min and max keep the check right if the transform swaps the corners. Half a unit of slack
      // absorbs rounding: with the panel's left edge at 40, a line starting at 39.5 passes and one
      // at 39.4 fails.
      EXPECT_GE(std::min(a.x, b.x), box.min.x - 0.5f);
      EXPECT_LE(std::max(a.x, b.x), box.max.x + 0.5f);
      EXPECT_GE(std::min(a.y, b.y), box.min.y - 0.5f);
      EXPECT_LE(std::max(a.y, b.y), box.max.y + 0.5f);
    }
  }
  // Without a minimum, a panel with no labels would pass, since the loops above would check
  // nothing.
  EXPECT_GE(lines, minLines);
}

// Four is one line for each of title, description, yes and no; a text that wraps only adds to it.
// The popup must not be null.
void ExpectTheLinesInsideThePanel(const ShownPopup& shown) {
  ExpectTheLinesInsideThePanel(shown.popup->GetTransform(), 4);
}

// Writes into "frames" under the working directory and replaces a picture of the same name from an
// earlier run.
void WriteShot(GameRun& run, const std::string& name) {
  fs::create_directories("frames");
  Ref<Texture2D> shot = run.Sdl().Capture();
  ASSERT_TRUE(shot);
  std::vector<uint8_t> png = shot->EncodeToPNG();
  std::ofstream(fs::path("frames") / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// Despite its name, allowedErrors is an exact count: with 1, a log without errors fails too.
// Exceptions and asserts fail at any count.
void ExpectNoErrorLines(HeadlessHost& host, int allowedErrors = 0) {
  int errors = 0;
  for (const auto& entry : host.Log().Entries()) {
    EXPECT_NE(entry.type, LogType::Exception) << entry.message;
    EXPECT_NE(entry.type, LogType::Assert) << entry.message;
    if (entry.type == LogType::Error) {
      ++errors;
      // Only errors beyond the allowed number are printed one by one; the final comparison also
      // catches too few.
      if (errors > allowedErrors) ADD_FAILURE() << entry.message;
    }
  }
  EXPECT_EQ(errors, allowedErrors);
}

TEST(LocaleStartup, EveryShippedBindingResolvesAfterTheGameWasLoaded) {
  ScopedDeviceLocale locale("en_US.UTF-8");
  GameRun run(540, 960, kContent);
  ASSERT_TRUE(GameRun::Loaded()) << Mossglyphs::Terminal::Result().failure.value_or("");
  const std::vector<std::string> failures = UnresolvableBindings();
  for (const auto& failure : failures) ADD_FAILURE() << failure;
  // Guards the loop above, which would pass without checking anything if the container had few or
  // no bindings.
  EXPECT_GT(Dep::Services::Container().BindingKeys().size(), 50u);
  auto manager = Dep::Services::Resolve<Lanternfold::Locale::ILocalizationManager>();
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->CurrentLanguage(), "en");
  // Gives the objects just resolved two frames to run, so that errors they log there are seen by
  // the check below.
  run.Frames(2);
  ExpectNoErrorLines(run.Host());
}

// The unit words come from the shipped installer's keys and the English table: without them every
// countdown showed bare numbers ("3 5").
TEST(LocaleStartup, CountdownsShowTheShippedUnitWords) {
  using Lanternfold::Utils::TimeUtils;
  ScopedDeviceLocale locale("en_US.UTF-8");
  GameRun run(540, 960, kContent);
  ASSERT_TRUE(GameRun::Loaded()) << Mossglyphs::Terminal::Result().failure.value_or("");
  // Static, because the cases below hold only spans onto these arrays.
  static constexpr std::array<TimeUtils::TimeType, 2> kDaysAndHours = {TimeUtils::TimeType::DAY,
                                                                       TimeUtils::TimeType::HOUR};
  static constexpr std::array<TimeUtils::TimeType, 2> kMinutesAndSeconds = {TimeUtils::TimeType::MIN,
                                                                            TimeUtils::TimeType::SEC};
  // The amounts split into the asked units: 3 * 24 + 5 is 77 hours, so 3 days and 5 hours are
  // left; 247 seconds are 4 minutes and 7. The 26-hour case also covers the singular "day".
  const struct {
    Lanternfold::Utils::TimeSpan left;
    std::span<const TimeUtils::TimeType> types;
    const char* shown;
  } cases[] = {
      {Lanternfold::Utils::TimeSpan::FromHours(3 * 24 + 5), kDaysAndHours, "3 days 5 h"},
      {Lanternfold::Utils::TimeSpan::FromHours(24 + 2), kDaysAndHours, "1 day 2 h"},
      {Lanternfold::Utils::TimeSpan::FromSeconds(4 * 60 + 7), kMinutesAndSeconds, "4 min 7 s"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeUtils::GetLocalizedTimeWithTypes(c.left, c.types, 0, TimeUtils::RoundingMode::FLOOR, true),
              c.shown);
  }
}

// A phone of 540 x 960 and a tall one of 1080 x 2340.
class CloseAppOnScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(CloseAppOnScreen, TheBackKeyShowsItsTextsInsideThePanelAndNoClosesIt) {
  ScopedDeviceLocale locale("en_US.UTF-8");
  const auto [w, h] = GetParam();
  GameRun run(w, h, kContent);
  ASSERT_TRUE(GameRun::Loaded()) << Mossglyphs::Terminal::Result().failure.value_or("");
  run.Frames(3);
  ASSERT_EQ(SceneManager::GetActiveScene().Name(), "MainScene");
  ShownPopup shown = OpenWithTheBackKey(run);
  ExpectTheEnglishTexts(shown);
  // Repeated here because the same assert inside the helper does not stop this test, and the lines
  // below use the popup.
  ASSERT_TRUE(shown.popup);
  ExpectTheLinesInsideThePanel(shown);
  // Taken before the tap, while the popup is still up.
  WriteShot(run, "close-app-" + std::to_string(w) + "x" + std::to_string(h) + ".png");

  Ref<Transform> no = shown.popup->GetTransform().Find("Panel/TwoButtons/Second");
  ASSERT_TRUE(no);
  const Rect2 button = WorldRect(*no->GetComponent<RectTransform>());
  // The middle of the button: corners at (100, 200) and (300, 260) give a tap at (200, 230).
  run.Tap((button.min + button.max) * 0.5f);
  run.Frames(30);
  EXPECT_FALSE(shown.popup) << "no closes the popup";
  // The popup closes for either answer, so this tells "no" from "yes": the app must not have been
  // asked to quit.
  EXPECT_FALSE(App::Current().QuitRequested());
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "MainScene");
  ExpectNoErrorLines(run.Host());
}

INSTANTIATE_TEST_SUITE_P(LocaleStartup, CloseAppOnScreen,
                         testing::Values(std::pair{540, 960}, std::pair{1080, 2340}), [](const auto& info) {
                           // Gives names such as 540x960. Test names may hold only letters, digits
                           // and underscores, and must differ from each other.
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// The legal agreement's popup over the title, the slider at a quarter: its texts inside the
// panel, a review frame at each size (agreement.png on the phone of 540 x 960).
class AgreementOnScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(AgreementOnScreen, TheAgeAndTheTextsShowInsideThePanel) {
  ScopedDeviceLocale locale("en_US.UTF-8");
  const auto [w, h] = GetParam();
  GameRun run(w, h, kContent);
  ASSERT_TRUE(GameRun::Loaded()) << Mossglyphs::Terminal::Result().failure.value_or("");
  auto popup = std::make_shared<Lanternfold::Login::UserAgreementPopup>();
  // The popup is made by hand here, so its template has to be set before Show builds the view from
  // it.
  popup->ViewPrefab = Resources::Load<SceneObject>("UserAgreementPopup");
  ASSERT_TRUE(popup->ViewPrefab);
  popup->Show(false);
  run.Frames(2);
  Ref<Lanternfold::Login::UserAgreementViewController> view =
      popup->View() ? popup->View()->GetComponent<Lanternfold::Login::UserAgreementViewController>()
                    : nullptr;
  ASSERT_TRUE(view);
  // A quarter of the slider stands for 25 years, as the label below confirms. Moving it is also
  // what the test does before it expects the accept button to be usable.
  view->AgeSlider()->SetValue(0.25f);
  run.Frames(12);  // the accept button's tint fades in
  EXPECT_EQ(view->YearsOldLabel()->Text(), "25 Years Old");
  EXPECT_TRUE(view->AcceptButton()->Interactable());
  EXPECT_FALSE(view->CloseButton()->Interactable());
  ExpectTheLinesInsideThePanel(view->GetTransform(), 8);
  WriteShot(run,
            w == 540 ? "agreement.png" : "agreement-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
  // Removed and given a frame before the log is read, so that errors from taking the view down
  // count as well.
  view->Remove();
  run.Frames(1);
  ExpectNoErrorLines(run.Host());
}

INSTANTIATE_TEST_SUITE_P(LocaleStartup, AgreementOnScreen,
                         testing::Values(std::pair{540, 960}, std::pair{1080, 2340}), [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// Every shipped template with localised labels, made once the table is loaded: no label shows a
// key instead of its text.
TEST(LocaleStartup, EveryShippedTemplateWithLocalisedLabelsShowsTexts) {
  ScopedDeviceLocale locale("en_US.UTF-8");
  GameRun run(540, 960, kContent);
  ASSERT_TRUE(GameRun::Loaded()) << Mossglyphs::Terminal::Result().failure.value_or("");
  int templates = 0, labels = 0;
  for (const ResourceEntry& e : Resources::Entries()) {
    if (e.kind != AssetKind::Template) continue;
    Ref<SceneObject> source = Resources::Load<SceneObject>(e.path);
    // Passing true includes hidden children, so a template whose localised labels all start hidden
    // is still made and counted.
    if (!source || source->GetComponentsInChildren<Lanternfold::Locale::LocalizedTextMesh>(true).empty())
      continue;
    SCOPED_TRACE(e.path);
    ++templates;
    Ref<SceneObject> copy;
    ASSERT_NO_THROW(copy = Instantiate(source));
    // Lets the copy's components start and put their texts in before the labels are read.
    run.Frames(2);
    for (const auto& text : copy->GetComponentsInChildren<Lanternfold::Locale::LocalizedTextMesh>(true)) {
      // Hidden labels, and those without a key of their own, are passed over as there is no text
      // to expect from them.
      if (!text->GetSceneObject().ActiveInHierarchy() || text->StoredKey().empty()) continue;
      ++labels;
      EXPECT_NE(text->Text(), text->StoredKey()) << text->GetSceneObject().Name() << " shows its key";
      EXPECT_FALSE(text->Text().empty()) << text->GetSceneObject().Name();
    }
    // Each copy goes, with a frame to do so, before the next template is made, so they do not pile
    // up on the scene.
    Destroy(copy.Get());
    run.Frames(1);
  }
  // Lower limits that fail the test if the filters above ever skip nearly everything.
  EXPECT_GE(templates, 5);
  EXPECT_GE(labels, 5);
}

// The content folder with the shipped localisation replaced by `tables` (language to text).
fs::path ContentWith(const fs::path& at, const std::vector<std::pair<std::string, std::string>>& tables) {
  // A real folder, not a link, so the tables written below land here and the shipped ones stay
  // untouched.
  fs::create_directories(at / "StreamingAssets" / "localization");
  for (const auto& entry : fs::directory_iterator(kContent))
    if (entry.path().filename() != "StreamingAssets")
      fs::create_directory_symlink(entry.path(), at / entry.path().filename());
  // A pair {"es", text} becomes es.json. A language not listed has no table in this content, even
  // if one is shipped.
  for (const auto& [lang, text] : tables)
    std::ofstream(at / "StreamingAssets" / "localization" / (lang + ".json"), std::ios::binary) << text;
  return at;
}

TEST(LocaleStartup, ADeviceLanguageWithoutATableOrWithADamagedOneShowsEnglish) {
  std::ifstream in(kContent / "StreamingAssets" / "localization" / "en.json", std::ios::binary);
  // The extra parentheses around the first iterator keep this from being read as a function
  // declaration.
  const std::string english((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct Case {
    const char* locale;
    std::string spanish;  // "": no Spanish table
    int errors;
  };
  // The Spanish table breaks off after a complete first entry. Since the popup's title must still
  // be English, a damaged table may not be used in part. Only this case expects an error; a
  // language with no table is no error.
  const std::vector<Case> cases = {
      {"de_DE.UTF-8", "", 0},  // supported, no table shipped
      {"nl_NL.UTF-8", "", 0},  // not supported
      {"es_ES.UTF-8", R"([{"exit_game_popup_title": "¿Salir del juego?"}, {"exit_game_popup_yes": )", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    // Removed however the case ends; its links to the shipped folders go, not what they name.
    Engyn::Testing::TempFolder folder("mg_locale_content");
    std::vector<std::pair<std::string, std::string>> tables = {{"en", english}};
    if (!c.spanish.empty()) tables.emplace_back("es", c.spanish);
    // The run below sits in its own block, so the game has ended before the folder it reads from
    // is removed.
    const fs::path content = ContentWith(folder.Path(), tables);
    {
      ScopedDeviceLocale locale(c.locale);
      GameRun run(540, 960, content);
      ASSERT_TRUE(GameRun::Loaded()) << Mossglyphs::Terminal::Result().failure.value_or("");
      run.Frames(3);
      ShownPopup shown = OpenWithTheBackKey(run);
      ExpectTheEnglishTexts(shown);
      ExpectNoErrorLines(run.Host(), c.errors);
      if (c.errors > 0) {
        // The count alone would accept some other error, so one message must also name the Spanish
        // table.
        bool named = false;
        for (const auto& entry : run.Host().Log().Entries())
          named |= entry.message.find("The shipped texts of es could not be read") != std::string::npos;
        EXPECT_TRUE(named) << "the error says which table";
      }
    }
  }
}

}  // namespace
