/*
 * Turns the command line into one LocalConfigUpdater::UpdateConfig call and its outcome into an
 * exit code. JoinValues first puts every option into one form, the `update` command is supplied
 * when the line starts with an option, and a ConsoleApplication runs the result. The command's
 * delegate fills the settings, refuses missing ones and starts the update; the handlers around
 * app.Run sort what is thrown into usage errors and failures.
 */
#include "app/tools/config-updater/ConfigUpdaterCommand.hpp"

#include <algorithm>

#include "app/tools/config-updater/LocalConfigUpdater.hpp"
#include "framework/devtools/ConsoleApplication.hpp"
#include "framework/devtools/ConsoleException.hpp"
#include "framework/devtools/ConsoleHelpCommand.hpp"

namespace {

constexpr const char* kUsage =
    "Usage: config-updater [update] --base URL [--levels-base URL] [--project CODE] --out DIR\n"
    "Downloads the configuration of this version and the level content into DIR/Resources.\n";
// JoinValues knows only these names, so an option added with WithOption must be listed here too,
// or its "--name value" form stays two arguments.
constexpr const char* kValueOptions[] = {"base", "levels-base", "project", "out"};

// Not derived from std::exception, so it needs a handler of its own: the one that returns 1 would
// not catch it.
struct UsageError {};

// "--base URL" as the parser reads it, "--base=URL".
std::vector<std::string> JoinValues(const std::vector<std::string>& args) {
  std::vector<std::string> joined;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Only a listed name without '=' takes the next argument; "--base=URL" and "--help" pass
    // through unchanged.
    const bool takesValue =
        a.rfind("--", 0) == 0 && a.find('=') == std::string::npos &&
        std::find(std::begin(kValueOptions), std::end(kValueOptions), a.substr(2)) != std::end(kValueOptions);
    // The ++i consumes the value, so the loop does not read it again as an argument. A last
    // "--out" with nothing after it stays bare.
    if (takesValue && i + 1 < args.size())
      joined.push_back(a + "=" + args[++i]);
    else
      joined.push_back(a);
  }
  return joined;
}

}  // namespace

int RunConfigUpdater(const std::vector<std::string>& args, const std::string& appVersion, std::ostream& out,
                     std::ostream& err) {
  using namespace Lanternfold::DevTools;
  ConsoleApplication app("config-updater");
  app.SetHelpText(std::string(kUsage, std::string_view(kUsage).size() - 1));  // without its last newline
  int code = 0;
  auto update = app.AddCommand("update");
  update->WithDescription("downloads the configuration and the level content into the resource folder")
      .WithOption("base", "the configuration back end's address")
      .WithOption("levels-base", "the development back end's address (the configuration's by default)")
      .WithOption("project", "the game's project code")
      .WithOption("out", "the folder that holds Resources/");
  update->WithDelegate([&](ConsoleCommand& cmd) {
    auto text = [&](const char* name) {
      const auto value = cmd[name]->Value();
      return value.value_or("");
    };
    QPBuildUtils::LocalConfigUpdater::Settings settings;
    settings.BaseUrl = text("base");
    settings.LevelsBaseUrl = text("levels-base");
    settings.Project = text("project");
    settings.DataPath = text("out");
    settings.AppVersion = appVersion;
    // An empty levels address is allowed, as the updater then uses the base one. The check comes
    // before any folder is made or download begun.
    if (settings.BaseUrl.empty() || settings.DataPath.empty() || settings.Project.empty()) throw UsageError{};
    settings.OnFile = [&out](const std::string& path) { out << path << "\n"; };
    QPBuildUtils::LocalConfigUpdater::UpdateConfig(settings);
    code = 0;
  });
  // The project code is a setting of the build environment; this game's by default.
  update->operator[]("project")->WithDefaultValue("gy");
  auto listening = ConsoleHelpCommand::EmitLogMessage().Subscribe(
      Engyn::Action<const std::string&>([&out](const std::string& line) { out << line << "\n"; }));
  // For example {"--base", "B", "--out", "D"} becomes {"--base=B", "--out=D"}, and then gets
  // "update" in front.
  std::vector<std::string> line = JoinValues(args);
  // The update is the tool's one job: its options alone name it.
  if (!line.empty() && !line[0].empty() && line[0][0] == '-' && line[0] != "--help")
    line.insert(line.begin(), "update");
  if (line.empty()) {
    err << kUsage;
    return 2;
  }
  try {
    app.Run(line);
    return code;
  } catch (const UsageError&) {
    err << kUsage;
    return 2;
  } catch (const ConsoleException& e) {
    err << "config-updater: " << e.what() << "\n" << kUsage;
    return 2;
  } catch (const std::exception& e) {
    // Failures of the update itself, such as a refused download, print their message without the
    // usage text.
    err << "config-updater: " << e.what() << "\n";
    return 1;
  }
}
