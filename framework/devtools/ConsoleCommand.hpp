#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/devtools/ConsoleCommandOption.hpp"

namespace Lanternfold::DevTools {

// A command of a console application: its options, and the arguments of the run that follow its
// words. Subclasses declare their options in Define and act in Execute; a plain command runs its
// delegate.
class ConsoleCommand {
 public:
  static constexpr const char* WildcardString = "*";
  static constexpr char OptionStartChar = '-';
  static constexpr const char* OptionValueOperator = "=";
  static constexpr const char* ArgSeparator = " ";

  using Delegate = std::function<void(ConsoleCommand& command)>;

  virtual ~ConsoleCommand() = default;

  // Called once, when the command is registered.
  virtual void Define() {}
  virtual void Execute();

  const std::string& Description() const { return _description; }
  const std::vector<std::string>& Arguments() const { return _arguments; }
  const std::vector<ConsoleCommandOptionPtr>& Options() const { return _options; }
  // The first option with that name; none without.
  ConsoleCommandOptionPtr operator[](std::string_view name) const;

  ConsoleCommand& WithDescription(std::string description);
  ConsoleCommand& WithDelegate(Delegate action);
  ConsoleCommand& WithOption(ConsoleCommandOptionPtr option);
  ConsoleCommand& WithOption(std::string config, std::string description = {});
  ConsoleCommand& WithOptions(const std::vector<ConsoleCommandOptionPtr>& options);

  // Gives the run's arguments to the options: "-name" sets a flag, "--name=value" a value, and
  // plain arguments go to the wildcard or to the option of their position. Unknown names are
  // ignored, and so is the plain argument that follows one.
  void SetOptionValues(const std::vector<std::string>& args);

 private:
  // True when an option has the name; otherwise an empty value may set an option whose name the
  // text repeats ("vvv" gives v the value 3).
  bool SetOptionValue(std::string_view name, const std::string& value);

  Delegate _delegate;
  std::string _description;
  std::vector<std::string> _arguments;
  std::vector<ConsoleCommandOptionPtr> _options;
};

using ConsoleCommandPtr = std::shared_ptr<ConsoleCommand>;

}  // namespace Lanternfold::DevTools
