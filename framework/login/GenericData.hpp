#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Lanternfold::Login {

enum class UpgradeType : int32_t { Suggested = 0, Forced = 1, None = 2 };

struct UpgradeData {
  UpgradeType Type = UpgradeType::None;
  std::string Message;  // may be empty
  std::string Version;
};

struct MaintenanceData {
  std::string Title;  // each may be empty
  std::string Message;
  std::string Button;
};

// What the back end says besides the login itself ("generic_data" of the answer).
struct GenericData {
  std::string StoreUrl;
  std::optional<UpgradeData> Upgrade;
  std::optional<MaintenanceData> Maintenance;
};

// The answer of a game-data handler.
enum class GameDataParseResult : int32_t { Success = 0, ParseError = 1, GameConfigRollback = 2 };

}  // namespace Lanternfold::Login
