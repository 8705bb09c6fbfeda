/*
 * Turns a command line into one of three runs over the content inputs and returns the process exit
 * code. RunContentGen rejoins split option values, lets the console parser pick the command, and
 * hands the Options checked by Read to Import, Generate or Check. Generate gathers its output in
 * one map of relative path to bytes, writes that to a temporary folder, has it checked there, and
 * then writes the same map to the target. Usage mistakes travel as exceptions up to RunContentGen
 * and end in code 2, while a failed check or another standard exception ends in 1.
 */
#include "app/contentgen/ContentGen.hpp"
#include "app/contentgen/TriviaLayout.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/devtools/ConsoleApplication.hpp"
#include "framework/devtools/ConsoleException.hpp"
#include "framework/devtools/ConsoleHelpCommand.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/utils/CryptographyUtils.hpp"
#include "game/level-editor/ContentChecker.hpp"
#include "game/level-editor/ContentImporter.hpp"
#include "game/level-editor/ContentRamp.hpp"
#include "game/level-editor/LevelContentGenerator.hpp"
#include "game/level-editor/WordFreqDictionary.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/ui/GameLocalizationKeys.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::IO::FileUtils;
using Lanternfold::Utils::CryptographyUtils;

namespace {

// Has to end in a newline: the help text is made by cutting the last character, while the error
// paths print the text as it stands.
constexpr const char* kUsage =
    "Usage: contentgen import --scowl DIR --full LIST [--src DIR]\n"
    "       contentgen generate [--src DIR] [--out DIR] [--levels N] [--days N] [--duels N]\n"
    "       contentgen check [DIR] [--src DIR]\n";

// Limits keeps what its own type sets unless a count option is given. Generate reads a negative
// limit as the ramp's full count.
struct Options {
  std::string Mode;
  std::string Src = "content-src";
  std::string Out = "content";
  std::string Scowl, Full;
  LevelContentGenerator::Limits Limits;
  // Kept apart from Src because check derives Src from the checked folder only when none was
  // named; comparing Src with its default could not tell the default from the same folder typed
  // out.
  bool SrcGiven = false;
};

// A command line the usage does not allow: the usage is shown and the exit code is 2.
struct UsageError {
  std::string message;
};

// Accepts 0 to 1000000 and leaves value untouched on refusal. stol stops at the first character it
// cannot use, so the used length is compared with the whole: "12x" reads as 12 with 2 of 3
// characters used and is refused.
bool ParseInt(const std::string& text, int32_t& value) {
  try {
    size_t used = 0;
    const long v = std::stol(text, &used);
    if (used != text.size() || v < 0 || v > 1000000) return false;
    value = static_cast<int32_t>(v);
    return true;
  } catch (...) {
    // stol throws on text without digits and on numbers too big for a long; both count as a
    // refusal.
    return false;
  }
}

// The value options of all three modes together. One that is missing here would stay split from
// its value when written as "--name VALUE".
constexpr const char* kValueOptions[] = {"src", "out", "scowl", "full", "levels", "days", "duels"};

bool IsValueOption(std::string_view name) {
  return std::find(std::begin(kValueOptions), std::end(kValueOptions), name) != std::end(kValueOptions);
}

// The usage writes "--src DIR"; the parser reads "--src=DIR".
std::vector<std::string> JoinValues(const std::vector<std::string>& args) {
  std::vector<std::string> joined;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Joins only an argument that starts with "--", has no "=" yet, names a listed option and has
    // a successor: {"--levels", "5", "--src=x"} becomes {"--levels=5", "--src=x"}. The successor
    // is taken as it is, even if it starts with dashes.
    if (a.rfind("--", 0) == 0 && a.find('=') == std::string::npos && IsValueOption(a.substr(2)) &&
        i + 1 < args.size()) {
      // The increment steps past the value, so the loop does not meet it again as an argument of
      // its own.
      joined.push_back(a + "=" + args[++i]);
    } else {
      joined.push_back(a);
    }
  }
  return joined;
}

// The option values of a command's run, checked as the usage says.
Options Read(const std::string& mode, Lanternfold::DevTools::ConsoleCommand& cmd, std::ostream& err) {
  Options o;
  o.Mode = mode;
  size_t plain = 0;
  // The first pass only validates: it counts plain arguments and refuses option names the command
  // does not know, before a value is read.
  for (const std::string& a : cmd.Arguments()) {
    if (a.empty() || a[0] != '-') {
      ++plain;
      continue;
    }
    // Drops the leading dashes and then the "=value" part, so "--levels=5" gives "levels". An
    // argument made of dashes alone has no other character to find; starting at its size yields an
    // empty name, where substr with npos would throw.
    std::string name =
        a.substr(a.find_first_not_of('-') == std::string::npos ? a.size() : a.find_first_not_of('-'));
    name = name.substr(0, name.find('='));
    // The check command registers its folder as "0|dir", so a lookup of "0" succeeds there and
    // "--0" has to be refused by hand.
    if (!cmd[name] || name == "0") throw UsageError{};
  }
  if (plain > (mode == "check" ? 1u : 0u)) throw UsageError{};
  // Copies a given value into target and tells whether there was one. A missing option keeps the
  // default; a value that is present but empty is a usage error.
  auto text = [&](const char* name, std::string& target) {
    const auto option = cmd[name];
    const auto value = option ? option->Value() : std::nullopt;
    if (!value) return false;
    if (value->empty()) throw UsageError{};
    target = *value;
    return true;
  };
  o.SrcGiven = text("src", o.Src);
  text("out", o.Out);
  if (mode == "import") {
    text("scowl", o.Scowl);
    text("full", o.Full);
    // Both start out empty, so an empty one here means the option was not given.
    if (o.Scowl.empty() || o.Full.empty()) throw UsageError{};
  }
  // Import and check do not register these names, so the lookup itself is tested before its value
  // is read.
  for (const char* name : {"levels", "days", "duels"}) {
    const auto option = cmd[name];
    const auto value = option ? option->Value() : std::nullopt;
    if (!value) continue;
    int32_t n = 0;
    if (!ParseInt(*value, n)) {
      err << "contentgen: --" << name << " needs a count\n";
      throw UsageError{};
    }
    (std::string_view(name) == "levels" ? o.Limits.Levels
     : std::string_view(name) == "days" ? o.Limits.Days
                                        : o.Limits.Duels) = n;
  }
  if (mode == "check") {
    // Has to come before Src is derived from Out: "game/content" leads to "game/content-src", and
    // the default "content", which has no parent, to "content-src".
    if (const auto dir = cmd["0"]->Value()) o.Out = *dir;
    // The inputs lie beside the checked folder unless named.
    if (!o.SrcGiven) o.Src = (std::filesystem::path(o.Out).parent_path() / "content-src").string();
  }
  return o;
}

// The normalising step works on the text alone, folding "." and "name/.." parts; it does not
// resolve links, and the path need not exist.
std::string Absolute(const std::string& path) {
  return std::filesystem::absolute(path).lexically_normal().string();
}

// The dictionary is told its language as an index into the configuration table, so the code has to
// be looked up first.
void LoadDictionary(WordFreqDictionary& dictionary, const std::string& src, const std::string& language) {
  dictionary.SetWorkingDirectory(Absolute(src));
  const auto& table = WordFreqDictionary::LanguagesConfig();
  int32_t id = 0;
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].Code == language) id = static_cast<int32_t>(i);
  // The index starts at 0, so an unknown language would silently select the first entry; comparing
  // the codes once more turns that into an error.
  if (table[size_t(id)].Code != language) throw Engyn::ArgumentError("contentgen: no language " + language);
  dictionary.OnLanguageChanged(id);
}

// Used for the shipped JSON. AddTab hashes exactly this text, so a change of format changes the
// hashes too.
std::string Compact(const AttrPtr<Attr>& tree) {
  return JsonAttrSerializer().SerializeString(tree);
}

// Every shipped file, relative to the content folder, with its bytes.
using Files = std::map<std::string, std::string>;

// Both entries are made together because the hash covers the exact bytes stored beside it. The
// paths come from LevelManager, so the layout is not spelled out a second time here.
void AddTab(Files& files, const std::string& language, const std::string& tab, const std::string& json) {
  files[LevelManager::GetBundleDataPath(language, tab, true, "Resources")] = json;
  files[LevelManager::GetBundleHashPath(language, tab, true, "Resources")] =
      CryptographyUtils::Fnv1a64Hex(json);
}

// Adds or overwrites the files of the map and removes nothing, so other files already under root
// stay there.
void WriteFiles(const std::string& root, const Files& files) {
  for (const auto& [relative, bytes] : files) {
    const std::string path = root + "/" + relative;
    FileUtils::CreateDirectory(std::filesystem::path(path).parent_path().string());
    FileUtils::WriteAllText(path, bytes);
  }
}

int Import(const Options& o, std::ostream& out) {
  // The public blocklist and the project's own additions lie beside the dictionary files.
  const std::string folder = o.Src + "/Dictionaries";
  ContentImporter::ListPaths lists;
  lists.PublicBlocklist = folder + "/en_offensive_public.txt";
  lists.OwnBlocklist = folder + "/en_offensive_own.txt";
  lists.KeptForms = folder + "/en_kept_forms.txt";
  lists.OffBoard = {folder + "/en_off_board.txt", folder + "/en_clipped_forms.txt"};
  const auto counts = ContentImporter::Import(o.Scowl, o.Full, lists, folder);
  out << "import: " << counts.Words << " words, " << counts.BonusWords << " bonus words (" << counts.OffBoard
      << " kept off boards), " << counts.Blocked << " blocked words, " << counts.Abbreviations
      << " abbreviations, " << counts.RomanNumerals << " Roman numerals\n";
  // Zero is the one code returned here; a failure has to arrive as an exception, which
  // RunContentGen turns into its exit code.
  return 0;
}

int Generate(const Options& o, std::ostream& out, std::ostream& err) {
  const auto started = std::chrono::steady_clock::now();
  const ContentRamp ramp = ContentRamp::Load(o.Src + "/ramp.json");
  const std::string language = ramp.Language;

  // Everything is made in a staging folder and checked there; the content folder is written only
  // when the check passes.
  std::string staging = (std::filesystem::temp_directory_path() / "contentgen_XXXXXX").string();
  // mkdtemp replaces the six X in place, so staging names the real folder only from here on and
  // the cleanup object has to be made after it.
  if (!::mkdtemp(staging.data())) throw Engyn::IOError("contentgen: cannot make a staging folder");
  // Removes the staging folder on return and on exception alike. The error_code form keeps a
  // failed removal from throwing out of the destructor.
  struct Cleanup {
    std::string path;
    ~Cleanup() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  } cleanup{staging};

  WordFreqDictionary dictionary;
  // "{0}" stands for the language. The loop over these two paths further down fills it in: "en"
  // gives "Bundles/wordvalues_en_bytes/wordvalues_en.bytes".
  const std::string wordValues = "Bundles/wordvalues_{0}_bytes/wordvalues_{0}.bytes";
  const std::string offensive = "Bundles/offensive_{0}_bytes/offensive_{0}.bytes";
  dictionary.SetExportPaths(staging + "/" + wordValues, staging + "/" + offensive);
  // This list is not added to the file map, so it is not shipped and goes away with the staging
  // folder.
  dictionary.SetAllWordsPath(staging + "/{0}_allWords.txt");
  LoadDictionary(dictionary, o.Src, language);
  // The export paths point into these two folders, so they are made before the export runs.
  FileUtils::CreateDirectory(staging + "/Bundles/wordvalues_" + language + "_bytes");
  FileUtils::CreateDirectory(staging + "/Bundles/offensive_" + language + "_bytes");
  dictionary.ExportDictionary();

  // Loaded once for both sides: the generator gets the NotMaster words, the checker the whole set.
  const ContentChecker::BoardRules boardRules = ContentChecker::LoadBoardRules(o.Src, language);
  LevelContentGenerator generator(dictionary, ramp);
  generator.SetNotMasterWords(boardRules.NotMaster);
  generator.SetProgress([&out](const std::string& part, int32_t boards, double seconds) {
    // Keeps the division below from running with zero boards.
    if (boards <= 0) return;
    // Scaling, cutting and dividing again leaves one decimal: 12.37 s shows as 12.3, and over 50
    // boards as 247 ms a board.
    out << "generate: " << part << ": " << static_cast<int64_t>(seconds * 10) / 10.0 << " s, "
        << static_cast<int64_t>(seconds * 1000 / boards) << " ms a board\n";
    out.flush();
  });
  const auto result = generator.Generate(o.Limits);

  Files files;
  AddTab(files, language, "levels", Compact(result.Levels));
  AddTab(files, language, "daily_puzzles", Compact(result.Daily));
  AddTab(files, language, "multiplayer", Compact(result.Duels));
  AttrPtr<Attr> game = JsonAttrParser().ParseString(FileUtils::ReadAllText(o.Src + "/game.json"));
  if (FileUtils::ExistsFile(o.Src + "/trivia.json") && game && game->IsDic())
    if (AttrPtr<Attr> config = game->AsDic()->Get("config"); config && config->IsDic())
      LayOutTriviaQuestions(o.Src + "/trivia.json", *config->AsDic());
  // Serialized after the trivia step, which changes the parsed tree in place; the other way round
  // the laid out questions would be lost.
  files["Resources/game.json"] = Compact(game);
  // Stays 0 when a level of config, globals, globals is absent or no row has the key. The inner
  // "globals" is the list of rows, and the first match wins.
  int64_t version = 0;
  if (game && game->IsDic()) {
    AttrPtr<Attr> config = game->AsDic()->Get("config");
    AttrPtr<Attr> globals = config && config->IsDic() ? config->AsDic()->Get("globals") : nullptr;
    AttrPtr<Attr> rows = globals && globals->IsDic() ? globals->AsDic()->Get("globals") : nullptr;
    if (rows && rows->IsList())
      for (const auto& row : *rows->AsList())
        if (row && row->IsDic() && row->AsDic()->GetValue("key")->ToString() == "config_version") {
          version = row->AsDic()->GetValue("value")->ToLong();
          break;
        }
  }
  auto versionDoc = MakeAttr<AttrDic>();
  versionDoc->SetValue("config_version", version);
  files["Resources/config_version.json"] = Compact(versionDoc);
  // The dictionary exported these two straight into staging. Reading them back puts them into the
  // map, so that the target gets them as well.
  for (const std::string& path : {wordValues, offensive}) {
    std::string relative = path;
    for (size_t p; (p = relative.find("{0}")) != std::string::npos;) relative.replace(p, 3, language);
    const auto bytes = FileUtils::ReadAllBytes(staging + "/" + relative);
    files[relative] = std::string(bytes.begin(), bytes.end());
  }
  // The checker works on a folder, so the map goes to staging first. Writing the same map to the
  // target later makes the checked and the shipped bytes identical.
  WriteFiles(staging, files);

  ContentChecker checker(dictionary);
  checker.SetRamp(&ramp);
  checker.SetBoardRules(boardRules);
  ContentChecker::Expected expected;
  // A negative limit expects the ramp's full count and a larger one is capped: with 300 levels in
  // the ramp, a limit of 500 expects 300 and a limit of 20 expects 20.
  expected.Levels = o.Limits.Levels < 0 ? ramp.LevelCount() : std::min(o.Limits.Levels, ramp.LevelCount());
  expected.Days = o.Limits.Days < 0 ? ramp.DailyCount : std::min(o.Limits.Days, ramp.DailyCount);
  expected.Duels = o.Limits.Duels < 0 ? ramp.DuelCount : std::min(o.Limits.Duels, ramp.DuelCount);
  // Takes the full count whatever the limit is, unlike Levels above.
  expected.ConfigLevels = ramp.LevelCount();
  // Templates and texts are not generated: they are checked where they are shipped, when the
  // target folder ships them.
  expected.TextsFolder = o.Out;
  expected.CheckTexts =
      std::filesystem::exists(o.Out + "/StreamingAssets/localization/" + language + ".json");
  expected.CheckMap = expected.CheckTexts;
  const auto report = checker.CheckFolder(staging, language, expected);
  out << report.Text();
  if (!report.Ok()) {
    err << "contentgen: the check failed; nothing was written\n";
    return 1;
  }
  WriteFiles(o.Out, files);

  // The manifest goes beside the inputs, not into the content, and Check passes that same folder
  // to CheckManifest. Being written last, it describes content that has passed the check.
  auto manifest = MakeAttr<AttrDic>();
  manifest->SetValue("seed", ramp.Seed);
  auto inputs = MakeAttr<AttrDic>();
  // The lists the check reads beside the dictionary are optional; a missing one is not recorded.
  for (const std::string& input : ContentChecker::ManifestInputs(language))
    if (FileUtils::ExistsFile(o.Src + "/" + input))
      inputs->SetValue(input, CryptographyUtils::Fnv1a64Hex(FileUtils::ReadAllText(o.Src + "/" + input)));
  manifest->Set("inputs", inputs);
  auto counts = MakeAttr<AttrDic>();
  counts->SetValue("levels", report.Levels);
  counts->SetValue("daily_puzzles", report.Days);
  counts->SetValue("duel_boards", report.Duels);
  counts->SetValue("words", static_cast<int32_t>(dictionary.WordsList().size()));
  // The bonus words may be null, which counts as 0.
  counts->SetValue("bonus_values",
                   static_cast<int32_t>(dictionary.BonusWords() ? dictionary.BonusWords()->Count() : 0));
  counts->SetValue("offensive_values", static_cast<int32_t>(dictionary.OffensiveWords().Count()));
  manifest->Set("counts", counts);
  JsonAttrSerializer pretty;
  pretty.SetPrettyPrint(true);
  FileUtils::WriteAllText(o.Src + "/manifest.json", pretty.SerializeString(manifest) + "\n");

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  out << "generate: wrote " << files.size() << " files into " << o.Out << " in "
      << static_cast<int64_t>(seconds * 10) / 10.0 << " s\n";
  return 0;
}

// Loads ramp and dictionary anew from the inputs and expects the ramp's full counts, as this mode
// has no limits.
int Check(const Options& o, std::ostream& out) {
  const ContentRamp ramp = ContentRamp::Load(o.Src + "/ramp.json");
  WordFreqDictionary dictionary;
  LoadDictionary(dictionary, o.Src, ramp.Language);
  ContentChecker checker(dictionary);
  checker.SetRamp(&ramp);
  checker.SetBoardRules(ContentChecker::LoadBoardRules(o.Src, ramp.Language));
  ContentChecker::Expected expected;
  expected.Levels = ramp.LevelCount();
  expected.Days = ramp.DailyCount;
  expected.Duels = ramp.DuelCount;
  auto report = checker.CheckFolder(o.Out, ramp.Language, expected);
  // Runs before the text and the verdict are read, so that whatever it adds to the report shows in
  // both.
  ContentChecker::CheckManifest(o.Src, report);
  out << report.Text();
  return report.Ok() ? 0 : 1;
}

}  // namespace

int RunContentGen(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  using Lanternfold::DevTools::ConsoleApplication;
  using Lanternfold::DevTools::ConsoleCommand;
  using Lanternfold::DevTools::ConsoleHelpCommand;
  // A missing mode is a usage error here, not the help.
  if (args.empty()) {
    err << kUsage;
    return 2;
  }
  ConsoleApplication app("contentgen");
  app.SetHelpText(std::string(kUsage, std::string_view(kUsage).size() - 1));  // without its last newline
  // The delegates leave their result here. It stays 0 when none of them runs.
  int code = 0;
  auto add = [&](const std::string& mode, const std::string& description, std::vector<std::string> options,
                 std::function<int(const Options&)> run) {
    auto cmd = app.AddCommand(mode);
    cmd->WithDescription(description);
    for (const auto& option : options) cmd->WithOption(option);
    // mode and run are copied because they end with this call of add, while the delegate runs
    // later, inside app.Run; code and err live long enough to be held by reference.
    cmd->WithDelegate([&code, &err, mode, run](ConsoleCommand& c) { code = run(Read(mode, c, err)); });
  };
  add("import", "two word lists to the dictionary files", {"scowl", "full", "src"},
      [&](const Options& o) { return Import(o, out); });
  add("generate", "the dictionary files and the ramp to the shipped content",
      {"src", "out", "levels", "days", "duels"}, [&](const Options& o) { return Generate(o, out, err); });
  add("check", "the shipped content to a report", {"0|dir", "src"},
      [&](const Options& o) { return Check(o, out); });
  // Made before app.Run, so that help lines emitted during the run reach out.
  auto listening = ConsoleHelpCommand::EmitLogMessage().Subscribe(
      Engyn::Action<const std::string&>([&out](const std::string& line) { out << line << "\n"; }));
  try {
    // The checks look up the keys the game's code shows in its catalogue.
    GameLocalizationKeys::Register();
    app.Run(JoinValues(args));
    return code;
  } catch (const UsageError&) {
    // UsageError has no std::exception base, so the handlers below would not catch it.
    err << kUsage;
    return 2;
  } catch (const Lanternfold::DevTools::ConsoleException& e) {
    err << "contentgen: " << e.what() << "\n" << kUsage;
    return 2;
  } catch (const std::exception& e) {
    // A failure of the run itself: the message alone, without the usage, and code 1 instead of 2.
    err << "contentgen: " << e.what() << "\n";
    return 1;
  }
}
