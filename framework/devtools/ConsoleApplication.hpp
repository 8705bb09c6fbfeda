#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/devtools/ConsoleCommand.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::DevTools {

class ConsoleHelpCommand;

// A command-line application of named commands. A registered name holds alternatives separated by
// "|", each of one or more blank-separated words; Run finds the command its first arguments name,
// gives it the rest and executes it. "help|--help" is registered first.
class ConsoleApplication {
 public:
  using Entry = std::pair<std::string, ConsoleCommandPtr>;

  explicit ConsoleApplication(std::string name);
  ~ConsoleApplication();
  ConsoleApplication(const ConsoleApplication&) = delete;
  ConsoleApplication& operator=(const ConsoleApplication&) = delete;

  const std::string& Name() const { return _name; }
  // Empty for none.
  const std::string& Description() const { return _description; }
  void SetDescription(std::string text) { _description = std::move(text); }
  const std::string& HelpText() const { return _helpText; }
  void SetHelpText(std::string text) { _helpText = std::move(text); }

  // Called with the command just before it executes.
  Engyn::Event<ConsoleCommand&> BeforeCommandExecute;

  // Registers the command (a plain one when none is given) under the name, in place of one of the
  // same name; gives it the application-wide options, then calls its Define.
  ConsoleCommandPtr AddCommand(const std::string& name, ConsoleCommandPtr cmd = nullptr);
  // Adds the option to every command, those registered later too; the object is shared.
  void AddOption(const ConsoleCommandOptionPtr& option);
  // The command registered under exactly that name; none without.
  ConsoleCommandPtr operator[](std::string_view name) const;
  // The command that the blank-separated words of the text name best; none without.
  ConsoleCommandPtr FindCommand(std::string_view name) const;
  const std::vector<Entry>& Commands() const { return _cmds; }
  const ConsoleCommandPtr& CurrentCommand() const { return _currentCommand; }

  // No arguments runs the help. Raises ConsoleException "Could not find any valid command".
  void Run(std::vector<std::string> args);
  // Makes the help current and executes it, unless it is already current.
  void ShowHelp();

  static constexpr const char* NoCommandMessage = "Could not find any valid command";

 private:
  // The words of `args` the best command uses (0: none).
  size_t FindCommand(const std::vector<std::string>& args, ConsoleCommandPtr& cmd) const;
  void Execute(const ConsoleCommandPtr& cmd, const std::vector<std::string>& args);

  std::string _name;
  std::string _description;
  std::string _helpText;
  std::vector<Entry> _cmds;
  std::vector<ConsoleCommandOptionPtr> _options;
  std::shared_ptr<ConsoleHelpCommand> _helpCmd;
  ConsoleCommandPtr _currentCommand;
};

}  // namespace Lanternfold::DevTools
