/*
 * Holds a command's options and hands a run's arguments out to them. SetOptionValues walks the
 * arguments once from left to right; SetOptionValue finds the option for each, and the option
 * itself combines repeated values. The With methods return the command so that calls can be
 * chained.
 */
#include "framework/devtools/ConsoleCommand.hpp"

#include <optional>

namespace Lanternfold::DevTools {

void ConsoleCommand::Execute() {
  if (_delegate) _delegate(*this);
}

ConsoleCommandOptionPtr ConsoleCommand::operator[](std::string_view name) const {
  for (const auto& option : _options)
    if (option->HasName(name)) return option;
  return nullptr;
}

ConsoleCommand& ConsoleCommand::WithDescription(std::string description) {
  _description = std::move(description);
  return *this;
}

ConsoleCommand& ConsoleCommand::WithDelegate(Delegate action) {
  _delegate = std::move(action);
  return *this;
}

ConsoleCommand& ConsoleCommand::WithOption(ConsoleCommandOptionPtr option) {
  if (option) _options.push_back(std::move(option));
  return *this;
}

ConsoleCommand& ConsoleCommand::WithOption(std::string config, std::string description) {
  return WithOption(std::make_shared<ConsoleCommandOption>(std::move(config), std::move(description)));
}

ConsoleCommand& ConsoleCommand::WithOptions(const std::vector<ConsoleCommandOptionPtr>& options) {
  for (const auto& option : options) WithOption(option);
  return *this;
}

bool ConsoleCommand::SetOptionValue(std::string_view name, const std::string& value) {
  if (auto option = (*this)[name]) {
    option->SetValue(value);
    return true;
  }
  // Only a bare flag can be read as a repeated name; text given with a value must match a name
  // exactly.
  if (!value.empty() || name.empty()) return false;
  for (const auto& option : _options) {
    for (const auto& optionName : option->Names()) {
      // The empty check must come first, since the remainder would otherwise divide by zero. For
      // "abab" and the name "ab", 4 % 2 is 0 and both pieces match, so the value is "2".
      if (optionName.empty() || name.size() % optionName.size() != 0) continue;
      bool repeated = true;
      for (size_t i = 0; i < name.size() && repeated; i += optionName.size())
        repeated = name.substr(i, optionName.size()) == optionName;
      if (repeated) {
        option->SetValue(std::to_string(name.size() / optionName.size()));
        return false;
      }
    }
  }
  return false;
}

void ConsoleCommand::SetOptionValues(const std::vector<std::string>& args) {
  _arguments = args;
  bool wildcard = static_cast<bool>((*this)[WildcardString]);
  std::string wildcardText;
  std::optional<std::string> pending;
  int32_t position = 0;
  for (const std::string& arg : args) {
    if (!arg.empty() && arg[0] == OptionStartChar) {
      // A new option ends the wait, so only an argument directly after an unknown name is dropped.
      pending.reset();
      // Leading dashes are not counted, so "-name" and "--name" are the same; an argument of
      // dashes alone gives an empty name.
      const size_t first = arg.find_first_not_of(OptionStartChar);
      std::string name = first == std::string::npos ? std::string() : arg.substr(first);
      const size_t last = name.find_last_not_of(OptionStartChar);
      name.resize(last == std::string::npos ? 0 : last + 1);
      // Splits at the first "=", so "--a=b=c" gives a the value "b=c". An unknown name in this
      // form brings its own value and does not swallow the next argument.
      if (const size_t op = name.find(OptionValueOperator); op != std::string::npos) {
        SetOptionValue(std::string_view(name).substr(0, op), name.substr(op + 1));
      } else if (!SetOptionValue(name, "")) {
        pending = name;
      }
      continue;
    }
    if (pending) {
      // The value of an option this command does not have: dropped with it.
      pending.reset();
      continue;
    }
    if (wildcard) {
      // Tests the position, not the text, so an empty first argument still gets its separator.
      if (position > 0) wildcardText += ArgSeparator;
      wildcardText += arg;
    } else {
      // Positions count plain arguments only: in "x -f y" with a known option f, x goes to option
      // "0" and y to option "1".
      SetOptionValue(std::to_string(position), arg);
    }
    ++position;
  }
  // Runs even when there were no plain arguments; the option then receives an empty text.
  if (wildcard) SetOptionValue(WildcardString, wildcardText);
}

}  // namespace Lanternfold::DevTools
