#pragma once
#include <string>

#include "framework/devtools/ConsoleCommand.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::DevTools {

class ConsoleApplication;

// "help|--help": lists the commands, or describes the one its arguments name. Lines go to
// EmitLogMessage; without a listener nothing is printed.
class ConsoleHelpCommand : public ConsoleCommand {
 public:
  static constexpr const char* RegisteredName = "help|--help";
  static constexpr const char* NotFoundMessage = "Could not find the command";

  // The application owns its help command.
  explicit ConsoleHelpCommand(ConsoleApplication& application) : _application(application) {}

  static Engyn::Event<const std::string&>& EmitLogMessage();

  void Define() override;
  void Execute() override;

 private:
  ConsoleApplication& _application;
};

}  // namespace Lanternfold::DevTools
