/*
 * Sends help out line by line through an event shared by the whole process: a header, then either
 * one command with its options or the list of commands. The name to describe comes from the
 * wildcard option, which must be filled before Execute runs.
 */
#include "framework/devtools/ConsoleHelpCommand.hpp"

#include "framework/base/Format.hpp"
#include "framework/devtools/ConsoleApplication.hpp"
#include "framework/devtools/ConsoleException.hpp"

namespace Lanternfold::DevTools {

Engyn::Event<const std::string&>& ConsoleHelpCommand::EmitLogMessage() {
  static Engyn::Event<const std::string&> event;
  return event;
}

void ConsoleHelpCommand::Define() {
  WithDescription("show help about the console application");
  // The wildcard joins plain arguments with blanks, so "help db reset" looks up "db reset"; the
  // second name is the one Execute reads it by.
  WithOption("*|command", "the command to show help for");
}

void ConsoleHelpCommand::Execute() {
  const auto emit = [](const std::string& line) { EmitLogMessage().Raise(line); };
  emit(_application.Name());
  emit("----");
  if (!_application.Description().empty()) {
    emit(_application.Description());
    emit("");
  }
  if (!_application.HelpText().empty()) {
    emit(_application.HelpText());
    emit("");
  }
  const auto option = (*this)["command"];
  const auto value = option ? option->Value() : std::nullopt;
  // Help without arguments leaves an empty text here, which selects the full list.
  if (value && !value->empty()) {
    const auto cmd = _application.FindCommand(*value);  // the application's command: no service look-up
    // The header lines have already been emitted when this is thrown.
    if (!cmd) throw ConsoleException(NotFoundMessage);
    emit(Utils::Format("{0}: {1}", *value, cmd->Description()));
    emit("----");
    for (const auto& opt : cmd->Options()) emit(Utils::Format("{0}: {1}", opt->Config(), opt->Description()));
    return;
  }
  for (const auto& [name, cmd] : _application.Commands())
    emit(Utils::Format("{0}: {1}", name, cmd->Description()));
}

}  // namespace Lanternfold::DevTools
