/*
 * Keeps commands in registration order, matches the leading arguments of a run against their names
 * and executes the best match with what is left. Run and ShowHelp both end in Execute, which makes
 * the command current and fills its options before it acts. Application-wide options are the same
 * objects in every command, so a value set through one command is seen through the others.
 */
#include "framework/devtools/ConsoleApplication.hpp"

#include "framework/devtools/ConsoleException.hpp"
#include "framework/devtools/ConsoleHelpCommand.hpp"

namespace Lanternfold::DevTools {

namespace {

std::vector<std::string> Words(std::string_view text, char separator) {
  std::vector<std::string> words;
  size_t start = 0;
  // The extra pass at text.size() closes the last word, so "a||b" gives "a", "" and "b", and an
  // empty text gives one empty word.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      words.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return words;
}

// Blank-separated words; runs of blanks give no empty words.
std::vector<std::string> BlankWords(std::string_view text) {
  std::vector<std::string> words;
  for (auto& word : Words(text, ' '))
    if (!word.empty()) words.push_back(std::move(word));
  return words;
}

}  // namespace

ConsoleApplication::ConsoleApplication(std::string name) : _name(std::move(name)) {
  _helpCmd = std::make_shared<ConsoleHelpCommand>(*this);
  AddCommand(ConsoleHelpCommand::RegisteredName, _helpCmd);
}

ConsoleApplication::~ConsoleApplication() = default;

ConsoleCommandPtr ConsoleApplication::AddCommand(const std::string& name, ConsoleCommandPtr cmd) {
  if (!cmd) cmd = std::make_shared<ConsoleCommand>();
  // Application-wide options go in before Define adds the command's own, so on a shared name the
  // look-up, which takes the first match, finds the application's.
  cmd->WithOptions(_options);
  cmd->Define();
  for (auto& entry : _cmds) {
    if (entry.first == name) {
      // Replacing in place keeps the entry's position, and with it the listing order and the
      // precedence on ties.
      entry.second = cmd;
      return cmd;
    }
  }
  _cmds.emplace_back(name, cmd);
  return cmd;
}

void ConsoleApplication::AddOption(const ConsoleCommandOptionPtr& option) {
  if (!option) return;
  for (auto& entry : _cmds) entry.second->WithOption(option);
  _options.push_back(option);
}

ConsoleCommandPtr ConsoleApplication::operator[](std::string_view name) const {
  for (const auto& entry : _cmds)
    if (entry.first == name) return entry.second;
  return nullptr;
}

ConsoleCommandPtr ConsoleApplication::FindCommand(std::string_view name) const {
  ConsoleCommandPtr cmd;
  FindCommand(BlankWords(name), cmd);  // among this application's commands: no service look-up
  return cmd;
}

size_t ConsoleApplication::FindCommand(const std::vector<std::string>& args, ConsoleCommandPtr& cmd) const {
  cmd = nullptr;
  if (args.empty()) return 0;
  // The joined form of a multi-word name ("db-reset") first.
  for (const auto& [name, command] : _cmds) {
    for (const auto& alternative : Words(name, '|')) {
      // One-word names are left to the word-by-word search below; a joined match uses up a single
      // argument.
      if (alternative.find(' ') == std::string::npos) continue;
      std::string joined = alternative;
      for (char& c : joined)
        if (c == ' ') c = '-';
      if (args[0] == joined) {
        cmd = command;
        return 1;
      }
    }
  }
  size_t best = 0;
  for (const auto& [name, command] : _cmds) {
    for (const auto& alternative : Words(name, '|')) {
      const auto words = BlankWords(alternative);
      size_t count = 0;
      while (count < words.size() && count < args.size() && words[count] == args[count]) ++count;
      // The strict comparison lets the earliest registered command win a tie and leaves cmd null
      // when no first word matches. For "db reset x", the name "db" scores 1 and "db reset" scores
      // 2, so the latter wins and "x" remains as its argument.
      if (count > best) {
        best = count;
        cmd = command;
      }
    }
  }
  return best;
}

void ConsoleApplication::Run(std::vector<std::string> args) {
  _currentCommand = nullptr;
  ConsoleCommandPtr cmd;
  if (args.empty()) {
    cmd = _helpCmd;
  } else {
    const size_t used = FindCommand(args, cmd);  // among this application's commands: no service look-up
    args.erase(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(used));
  }
  if (!cmd) throw ConsoleException(NoCommandMessage);
  Execute(cmd, args);
}

void ConsoleApplication::ShowHelp() {
  if (_currentCommand == _helpCmd) return;
  Execute(_helpCmd, {});
}

void ConsoleApplication::Execute(const ConsoleCommandPtr& cmd, const std::vector<std::string>& args) {
  // The command becomes current first, so ShowHelp called from inside it can tell whether help is
  // already running. Options are filled before the event, so its listeners see this run's values.
  _currentCommand = cmd;
  cmd->SetOptionValues(args);
  BeforeCommandExecute.Raise(*cmd);
  cmd->Execute();
}

}  // namespace Lanternfold::DevTools
