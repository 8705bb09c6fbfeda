// The level editor: the editor screen alone on the desktop host, in a 1600 x 900 window (or
// off-screen, or headless), over the dictionaries of content-src/. What it writes goes to --out.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/devtools/ConsoleApplication.hpp"
#include "framework/devtools/ConsoleException.hpp"
#include "framework/gui/GuiTypes.hpp"
#include "framework/gui/UILayersController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/level-editor/DifficultyHelper.hpp"
#include "game/level-editor/ui/LevelEditorController.hpp"
#include "game/level-editor/ui/LevelEditorImportExportController.hpp"
#include "game/level-editor/ui/LevelEditorUiTypes.hpp"
#include "platform/engyn/anim/AnimTypes.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/AtomicFile.hpp"
#include "platform/engyn/app/FramePacer.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/headless/AppLink.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/SdlHostOptions.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace {

namespace fs = std::filesystem;

// Goes to stderr after a refused command line and to stdout for --help. Parse and ParseBatch match
// the option names on their own, so a change there has to be repeated here.
constexpr const char* kUsage =
    "Usage: level-editor [--headless | --offscreen [--shot FILE]] [--screen WxH] [--frames N]\n"
    "                    [--until-loaded] [--dictionaries DIR] [--out DIR] [--seed N]\n"
    "                    [--config-url URL] [--console-url URL] [--help]\n"
    "       level-editor --batch update|update-fast|redo --from A --to B [--seed N] --store URL\n"
    "                    [--dictionaries DIR] [--out DIR]\n"
    "Runs the level editor in a window (headless when no display answers) until stopped.\n"
    "  --headless          no window\n"
    "  --offscreen         draw without a display, at a fixed 1/60 s a frame\n"
    "  --shot FILE         with --offscreen: write the last frame to FILE as PNG\n"
    "  --screen WxH        the window's size in pixels (default 1600x900)\n"
    "  --frames N          stop after N frames\n"
    "  --until-loaded      stop once the editor is shown (exit 0)\n"
    "  --dictionaries DIR  the folder that holds Dictionaries/ (default the source's content-src)\n"
    "  --out DIR           where exports are written (default a folder under the system's temp)\n"
    "  --seed N            fix the editor's random draws\n"
    "  --config-url URL    the configuration store the levels come from and go to (none by default)\n"
    "  --console-url URL   the developer console whose page gives the token line\n"
    "  --batch MODE        without a window: generate levels [A, B) into the dictionary's table\n"
    "                      (update, update-fast) or redo their invalid boards (redo), then save;\n"
    "                      the store's token comes from the environment's MG_CONFIG_TOKEN\n"
    "  --store URL         the configuration store of --batch (as --config-url)\n"
    "  --help              show this text\n";

// The type a signal handler may portably write. The frame loop tests it before each frame, so a
// signal ends the loop in the normal way and the code after it and the destructors still run.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
  g_stop = 1;
}

struct Options {
  Engyn::SdlHostOptions host;
  bool headless = false;
  // Negative means no limit; the command line accepts only 0 or more.
  long long frames = -1;
  bool untilLoaded = false;
  // The default is fixed at build time through the MG_SOURCE_DIR macro.
  fs::path dictionaries = fs::path(MG_SOURCE_DIR) / "content-src";
  fs::path out = fs::temp_directory_path() / "mossglyphs-level-editor";
  // When empty, main seeds the engine's generator from the clock, and a batch passes the empty
  // value on.
  std::optional<int32_t> seed;
  // The batch form fills this from --store, so both forms feed the same setting.
  std::string configUrl;
  std::string consoleUrl;
  bool help = false;
  // Empty in the window form; main tests it to know whether a pass has to be driven.
  std::string batch;
  // Kept as text because Batch::Start puts them unchanged into the editor's input fields and
  // parses them only to test the range.
  std::string from, to;
};

// Succeeds only when the whole text is a number that fits T: "", "12a" and "+5" are refused, and
// blanks are not skipped. A refused "12a" has already written 12 into value, so callers must not
// use value after a failure.
template <class T>
bool Number(std::string_view text, T& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

bool Parse(int argc, char** argv, Options& out) {
  // Set before the loop, so that a size given on the command line replaces them.
  out.host.width = 1600;
  out.host.height = 900;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    std::string hostError;
    // The host's options get the first look at each argument. The continue moves on to the next
    // argument, while the break leaves only the switch and goes on to the editor's own options.
    switch (out.host.Take(argc, argv, i, hostError)) {
      case Engyn::SdlHostOptions::Parsed::Taken:
        continue;
      case Engyn::SdlHostOptions::Parsed::Refused:
        std::fprintf(stderr, "level-editor: %s\n", hostError.c_str());
        return false;
      case Engyn::SdlHostOptions::Parsed::NotMine:
        break;
    }
    // An empty next argument counts as no value. The index is tested first because argv[argc] is a
    // null pointer.
    const bool hasValue = i + 1 < argc && *argv[i + 1];
    if (arg == "--help" || arg == "-h") {
      out.help = true;
    } else if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--until-loaded") {
      out.untilLoaded = true;
    } else if (arg == "--frames") {
      // hasValue stands first, so the index moves on only when there is something to read.
      if (!hasValue || !Number(argv[++i], out.frames) || out.frames < 0) {
        std::fputs("level-editor: --frames takes a whole number of 0 or more\n", stderr);
        return false;
      }
    } else if (arg == "--seed") {
      int32_t seed = 0;
      if (!hasValue || !Number(argv[++i], seed)) {
        std::fputs("level-editor: --seed takes a whole number\n", stderr);
        return false;
      }
      out.seed = seed;
    } else if (arg == "--config-url" || arg == "--console-url") {
      // The index still points at the option here, so the message can name it; it advances only in
      // the assignment below.
      if (!hasValue) {
        std::fprintf(stderr, "level-editor: %s needs an address\n", argv[i]);
        return false;
      }
      (arg == "--config-url" ? out.configUrl : out.consoleUrl) = argv[++i];
    } else if (arg == "--dictionaries" || arg == "--out") {
      if (!hasValue) {
        std::fprintf(stderr, "level-editor: %s needs a folder\n", argv[i]);
        return false;
      }
      (arg == "--out" ? out.out : out.dictionaries) = argv[++i];
    } else {
      std::fprintf(stderr, "level-editor: unknown argument \"%s\"\n", argv[i]);
      return false;
    }
  }
  // Runs after the loop because these conflicts depend on several arguments, which may come in
  // either order.
  std::string error = out.host.Check();
  if (error.empty() && out.headless && out.host.offscreen)
    error = "--headless and --offscreen exclude each other";
  if (!error.empty()) {
    std::fprintf(stderr, "level-editor: %s\n", error.c_str());
    return false;
  }
  return true;
}

// The batch form, read by the console parser: "--batch MODE" names the command, and its options
// take "--name value" or "--name=value". Only its own options are allowed.
bool ParseBatch(int argc, char** argv, Options& out) {
  using namespace Lanternfold::DevTools;
  // Serves twice: it decides which arguments are joined with their value, and it is the list of
  // options registered for each command.
  static constexpr const char* kValueOptions[] = {"from", "to", "seed", "store", "dictionaries", "out"};
  std::vector<std::string> line;
  std::string mode;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool takesValue = arg.rfind("--", 0) == 0 && arg.find('=') == std::string::npos &&
                            std::find(std::begin(kValueOptions), std::end(kValueOptions), arg.substr(2)) !=
                                std::end(kValueOptions);
    // Only the first --batch names the mode. A second one stays in the line as an ordinary
    // argument and is looked up among the registered options.
    if (arg == "--batch" && i + 1 < argc && mode.empty()) {
      mode = argv[++i];
    } else if (takesValue && i + 1 < argc) {
      line.push_back(arg + "=" + argv[++i]);
    } else {
      line.push_back(arg);
    }
  }
  if (mode.empty()) {
    std::fputs("level-editor: --batch needs a value\n", stderr);
    return false;
  }
  // The command name goes first wherever --batch stood: "--from 1 --batch redo --to 5" becomes
  // "redo --from=1 --to=5".
  line.insert(line.begin(), mode);
  ConsoleApplication app("level-editor");
  std::string error;
  for (const char* name : {"update", "update-fast", "redo"}) {
    auto cmd = app.AddCommand(name);
    for (const char* option : kValueOptions) cmd->WithOption(option);
    // name is copied, since the loop variable is gone when the command runs. The delegate returns
    // nothing, so a refusal is left in error and read after app.Run.
    cmd->WithDelegate([&out, &error, name](ConsoleCommand& c) {
      for (const std::string& arg : c.Arguments()) {
        const size_t start = arg.find_first_not_of('-');
        // A start of 0 is an argument without dashes and npos one of dashes only; both are kept
        // whole. Otherwise the length is counted from start: "--from=3" has start 2 and "=" at 6,
        // giving the 4 characters "from". Without "=" the length is larger than the rest, and
        // substr takes all of it.
        const std::string optionName =
            start == 0 || start == std::string::npos ? arg : arg.substr(start, arg.find('=') - start);
        if (start == 0 || !c[optionName]) {
          error = "unknown argument \"" + arg + "\"";
          return;
        }
      }
      auto value = [&](const char* option) { return c[option]->Value().value_or(""); };
      out.batch = name;
      // A missing --from or --to becomes an empty text here and is refused later by the range test
      // in Batch::Start.
      out.from = value("from");
      out.to = value("to");
      out.configUrl = value("store");
      // Tested first, so that a missing option keeps its default instead of turning into an empty
      // path.
      if (c["dictionaries"]->Value()) out.dictionaries = value("dictionaries");
      if (c["out"]->Value()) out.out = value("out");
      if (const auto seed = c["seed"]->Value()) {
        int32_t number = 0;
        if (!Number(*seed, number)) {
          error = "--seed takes a whole number";
          return;
        }
        out.seed = number;
      }
      if (out.configUrl.empty()) error = "--batch needs --store";
    });
  }
  try {
    app.Run(line);
  } catch (const ConsoleException&) {
    // Replaces the parser's own message with one that names the three modes.
    error = "--batch takes update, update-fast or redo";
  }
  if (!error.empty()) {
    std::fprintf(stderr, "level-editor: %s\n", error.c_str());
    return false;
  }
  // A batch opens no window. Without a host, main also steps the engine by a fixed 1/60 s and does
  // not sleep between frames.
  out.headless = true;
  return true;
}

// The exports must never land in the shipped content.
bool InsideContent(const fs::path& out, const fs::path& content) {
  // The paths are compared part by part. If that uses up all of content, out is that folder or
  // lies below it: /a/content/x is inside /a/content, /a/content2 is not, though a plain text
  // prefix would match. weakly_canonical resolves links and also takes a path whose last parts do
  // not exist yet.
  std::error_code ec;
  const fs::path a = fs::weakly_canonical(out, ec), b = fs::weakly_canonical(content, ec);
  auto [end, _] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
  return end == b.end();
}

void RegisterTypes() {
  // Static, so the registry lives on after this function returns.
  static Engyn::TypeRegistry registry;
  Engyn::RegisterUiTypes(registry);
  Engyn::RegisterAnimTypes(registry);
  Engyn::RegisterEventsTypes(registry);
  Engyn::RegisterControlsTypes(registry);
  Lanternfold::GUIControl::RegisterGuiTypes(registry);
  RegisterLevelEditorUiTypes(registry);
}

// The batch run: the editor's own passes, driven frame by frame. Done when the pass has finished
// or the download failed; the exit code then says which.
class Batch {
 public:
  // Both arguments are held by reference and have to outlive the batch.
  Batch(const Options& options, LevelEditorImportExportController& ie) : _options(options), _ie(ie) {}

  // Once the editor is shown.
  void Start() {
    // Listener, token, seed and input fields are all set before the branch at the end, which
    // starts the pass.
    _ie.Generation.logListener = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    // Without the variable the writer's token is left as it is.
    if (const char* token = std::getenv("MG_CONFIG_TOKEN")) _ie.Writer().SetToken(token);
    _ie.Generation.seed = _options.seed;
    _ie._inputFromLevel->SetText(_options.from);
    _ie._inputToLevel->SetText(_options.to);
    // The range is half open: 5 to 6 is one level, 5 to 5 is none and is refused. The refusal is
    // only stored here; the next call of Done returns it. The two numbers serve this test alone.
    int32_t from = 0, to = 0;
    if (!Number(_options.from, from) || !Number(_options.to, to) || from >= to) {
      std::fprintf(stderr, "level-editor: nothing to do from '%s' to '%s'\n", _options.from.c_str(),
                   _options.to.c_str());
      _exit = 2;
      return;
    }
    // Either pass begins in the callback of the download check, not in this call, so Start returns
    // while work may still be pending and Done has to be asked frame by frame.
    if (_options.batch == "redo") {
      _ie.CheckIfLevelsAreDownloaded([this] { _ie.StartCoroutine(_ie.RedoLevelsAndSave()); });
    } else {
      // Whatever is neither redo nor update gets the fast rules; ParseBatch lets only the three
      // mode names through.
      _ie.Passes().Rules = _options.batch == "update" ? LevelGenerationPasses::kUpdateLanguage
                                                      : LevelGenerationPasses::kUpdateLanguageFast;
      // The loaded table is the reference; the generation downloads the table it writes.
      _ie.CheckIfLevelsAreDownloaded([this] { _ie.DoUpdateLanguage(); });
    }
  }
  // The exit code once done.
  std::optional<int> Done() {
    if (_exit) return _exit;
    const auto& writer = _ie.Writer();
    // A failed download is recognised by three signs together: nothing is downloading, no section
    // data is there and a message is set. A message alone does not stop the run.
    if (!writer.Downloading() && !writer.SectionData && !writer.ErrorMessage().empty()) {
      std::fprintf(stderr, "level-editor: download failed: %s\n", writer.ErrorMessage().c_str());
      return 1;
    }
    // Nothing to report yet: main asks again after the next frame.
    if (!_ie.Generation.finished) return std::nullopt;
    if (_ie.Generation.report)
      std::printf("level-editor: report %s\n", _ie.Generation.report->string().c_str());
    // finished only tells that the pass has ended; saved decides between success and failure.
    return _ie.Generation.saved ? 0 : 1;
  }

 private:
  const Options& _options;
  LevelEditorImportExportController& _ie;
  // Set by Start when it refuses the range; otherwise it stays empty and Done judges by the writer
  // and the generation.
  std::optional<int> _exit;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  // The word may stand anywhere on the line, so all arguments are searched before a parser is
  // chosen. Only the exact text counts.
  const bool batchForm =
      std::any_of(argv + 1, argv + argc, [](const char* a) { return std::string_view(a) == "--batch"; });
  if (!(batchForm ? ParseBatch(argc, argv, options) : Parse(argc, argv, options))) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  try {
    using namespace Engyn;
    auto app = App::Headless(options.out / "data");
    App::SetCurrent(app);
    // The content folder is known only through the app, so the test of --out has to wait until the
    // app is made.
    const fs::path content = app->Paths().dataPath;
    if (InsideContent(options.out, content)) {
      std::fprintf(stderr, "level-editor: --out must not be inside the shipped content (%s)\n",
                   content.string().c_str());
      return 2;
    }
    fs::create_directories(options.out);
    Engine engine;
    AppLink link(engine, *app);
    RegisterTypes();
    // Without a seed the low 31 bits of the clock's tick count are used, so the value fits an
    // int32_t and is not negative.
    Random::InitState(options.seed.value_or(
        static_cast<int32_t>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff)));
    Resources::SetRoot(content / Resources::FolderName);

    // Null in a headless run, so the loop tests it before each use. Declared after the engine it
    // is given, it is destroyed before it.
    std::unique_ptr<SdlHost> host;
    if (options.host.offscreen) {
      host = std::make_unique<SdlHost>(engine, *app, options.host);
    } else if (!options.headless) {
      try {
        host = std::make_unique<SdlHost>(engine, *app, options.host, true);
      } catch (const SdlHost::NoDisplay& e) {
        // Only a missing display is forgiven: host stays null and the run goes on headless.
        // Another error leaves through the handler at the end.
        std::fprintf(stderr, "level-editor: no display (%s); running headless\n", e.what());
      }
    }

    auto events = SceneObject::Create("EventSystem");
    events->AddComponent<EventSystem>();
    events->AddComponent<StandaloneInputModule>();
    auto layers = SceneObject::Create("GUI")->AddComponent<Lanternfold::GUIControl::UILayersController>();
    Lanternfold::GUIControl::UIViewController::LayersControllerProvider() = [layers] { return layers; };
    // The branch chosen survives in the output folder; the addresses are this run's.
    std::error_code folderError;
    fs::create_directories(options.out, folderError);
    Engyn::Prefs::SetCurrent(Engyn::Prefs::Open(options.out));
    Engyn::Prefs::Current().SetUnsavedString(LevelEditorImportExportController::kUrlSetting,
                                             options.configUrl);
    Engyn::Prefs::Current().SetUnsavedString(LevelEditorImportExportController::kConsoleSetting,
                                             options.consoleUrl);
    // The resource root has to be set by now, as the template is loaded by its resource path.
    auto screen = Instantiate(Resources::Load<SceneObject>("LevelEditor/LevelEditor"));
    if (!screen) throw InvalidOperationError("The editor's template LevelEditor/LevelEditor is missing.");
    // The screen instance made just above: its controller is on its root.
    Ref<LevelEditorController> editor = screen->GetComponent<LevelEditorController>();
    // A reference into the editor's model. The paths below are set between the creation of the
    // screen and the first engine step, so the first frame already works with them.
    auto& dictionary = editor->Model.Dictionary;
    dictionary.SetWorkingDirectory(options.dictionaries.string());
    // The generator's difficulty patterns sit beside the dictionaries.
    DifficultyHelper::SetWorkingDirectory(options.dictionaries.string());
    // "{0}" is left in these paths as the place of the language. They all lie under the output
    // folder, which was tested above against the shipped content.
    dictionary.SetExportPaths((options.out / "{0}_word_values.bytes").string(),
                              (options.out / "{0}_offensive_values.bytes").string());
    dictionary.SetAllWordsPath((options.out / "{0}_allWords.txt").string());
    if (editor->Parts._importExportController)
      editor->Parts._importExportController->SetOutputFolder(options.out);

    // Stays empty until the editor is shown, then is built in place: the callbacks given out by
    // Start keep the object's address, so it must not be moved.
    std::optional<Batch> batch;
    Engyn::FramePacer pacer;
    double last = Clock::MonotonicSeconds();
    // The conditions are tested before a frame starts, so a limit of 0 runs none.
    for (long long frame = 0;
         !g_stop && !app->QuitRequested() && (options.frames < 0 || frame < options.frames); ++frame) {
      const double now = Clock::MonotonicSeconds();
      if (host) host->BeginFrame();
      // Off-screen and headless runs advance by the same 1/60 s whatever the machine's speed; with
      // a window the step is the time measured since the frame before.
      engine.Step(options.host.offscreen || !host ? 1.0 / 60.0 : now - last);
      last = now;
      if (host) host->EndFrame(!options.host.offscreen);
      // The editor and its controller are tested anew in each frame, as both references can be
      // null.
      if (!options.batch.empty() && editor && editor->Parts._importExportController &&
          editor->State() == Lanternfold::GUIControl::UIViewController::ViewState::Shown) {
        if (!batch) {
          batch.emplace(options, *editor->Parts._importExportController);
          batch->Start();
        }
        // Asked in the very frame that called Start, so a refused range ends the run at once.
        if (auto code = batch->Done()) return *code;
      }
      if (options.untilLoaded && editor &&
          editor->State() == Lanternfold::GUIControl::UIViewController::ViewState::Shown) {
        std::printf("level-editor: shown, exports to %s\n", options.out.string().c_str());
        return 0;
      }
      // Runs without a window on a display do not wait for real time; their frames follow one
      // another as fast as they are computed.
      if (options.host.offscreen || !host) continue;
      std::this_thread::sleep_for(
          std::chrono::duration<double>(pacer.WaitAfterFrame(now, app->TargetFrameRate())));
    }
    // Reached only when a signal, a quit request or the frame limit ended the loop, since success
    // returns from inside it.
    if (options.untilLoaded) {
      std::fputs("level-editor: the editor was not shown\n", stderr);
      return 1;
    }
    // Taken after the loop, so it shows the last frame. A null texture and a failed encoding both
    // leave the data empty; the encoder's message is used when there is one.
    if (host && !options.host.shotPath.empty()) {
      std::string error;
      Ref<Texture2D> shot = host->Capture();
      std::vector<uint8_t> png = shot ? shot->EncodeToPNG(error) : std::vector<uint8_t>{};
      if (png.empty()) throw IOError(error.empty() ? "the frame could not be read" : error);
      // The view is given an explicit size because PNG data contains zero bytes, at which a plain
      // C string would end.
      AtomicFile::Write(
          options.host.shotPath, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
          fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    }
  } catch (const std::exception& e) {
    // Standard exceptions from the set-up, the frames and the capture end here with code 1; code 2
    // is kept for refused arguments.
    std::fprintf(stderr, "level-editor: %s\n", e.what());
    return 1;
  }
  return 0;
}
