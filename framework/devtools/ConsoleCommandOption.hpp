#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lanternfold::DevTools {

// One option of a console command: names separated by "|" ("*" takes the plain arguments, a
// decimal number the plain argument of that position). A value given again is combined with the
// one held, never replaced: values outlive a run.
class ConsoleCommandOption {
 public:
  static constexpr char NameSeparatorChar = '|';
  static constexpr char ValueSeparatorChar = ',';
  static constexpr std::string_view TwoString = "2";
  static constexpr const char* FalseString = "false";

  explicit ConsoleCommandOption(std::string config, std::string description = {});

  const std::string& Config() const { return _config; }
  const std::vector<std::string>& Names() const { return _names; }
  // The last of the names.
  const std::string& Name() const { return _names.back(); }
  bool HasName(std::string_view name) const;
  const std::string& Description() const { return _description; }
  ConsoleCommandOption& WithDescription(std::string description);
  const std::optional<std::string>& DefaultValue() const { return _defaultValue; }
  ConsoleCommandOption& WithDefaultValue(std::optional<std::string> value);

  // The value given, else the default.
  std::optional<std::string> Value() const { return _value ? _value : _defaultValue; }
  // A flag again on a flag gives "2"; on an integer an empty value adds 1 and an integer is added;
  // otherwise the two are joined with ",".
  void SetValue(const std::string& value);
  // 0 without a value, the number for an integer text, else 1.
  int64_t IntValue() const;
  // false without a value, else true unless the text is "false" in any case.
  bool BoolValue() const;
  // The text split at ","; none without a value.
  std::optional<std::vector<std::string>> ListValue() const;

  static std::optional<int64_t> ParseInteger(std::string_view text);

 private:
  std::string _config;
  std::vector<std::string> _names;
  std::string _description;
  std::optional<std::string> _defaultValue;
  std::optional<std::string> _value;
};

using ConsoleCommandOptionPtr = std::shared_ptr<ConsoleCommandOption>;

}  // namespace Lanternfold::DevTools
