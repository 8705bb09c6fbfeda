#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/Attr.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/IStreamReader.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "framework/utils/TimeSpan.hpp"

namespace Lanternfold::Login {

#define ORLATH_UPGRADE_TYPES(X) \
  X(Suggested, 0)               \
  X(Forced, 1)                  \
  X(None, 2)

ORLATH_DESCRIBED_ENUM(UpgradeType, int32_t, ORLATH_UPGRADE_TYPES)

// The back end's answer is outside input: each text is cut to this many bytes (with a log line),
// and no more endpoints than this are kept.
struct GenericDataLimits {
  static constexpr size_t MaxTextBytes = 4096;
  static constexpr size_t MaxWebSocketUrls = 64;
};

struct UpgradeData {
  static constexpr const char* AttrKeyUpgradeMessage = "message";
  static constexpr const char* AttrKeyUpgradeVersion = "version";

  UpgradeType Type = UpgradeType::None;
  std::string Message;  // may be empty
  std::string Version;

  // Only a dictionary (an object) is read; anything else leaves the texts empty.
  static UpgradeData Read(UpgradeType type, const Attributes::AttrPtr<Attributes::Attr>& data);
  static UpgradeData Read(UpgradeType type, Attributes::IStreamReader& reader);
  std::string ToString() const;
};

struct MaintenanceData {
  static constexpr const char* AttrKeyMaintenanceTitle = "title";
  static constexpr const char* AttrKeyMaintenanceMessage = "message";
  static constexpr const char* AttrKeyMaintenanceButton = "button";

  std::string Title;  // each may be empty
  std::string Message;
  std::string Button;

  static MaintenanceData Read(const Attributes::AttrPtr<Attributes::Attr>& data);
  static MaintenanceData Read(Attributes::IStreamReader& reader);
  std::string ToString() const;
};

// The realtime endpoints, in the order given.
struct SocialFrameworkData {
  static constexpr const char* AttrKeyWebSocketUrl = "websocket_endpoints";

  // None when the value was not a dictionary (or, read from a stream, had no endpoint key).
  std::optional<std::vector<std::string>> WebSocketUrls;

  static SocialFrameworkData Read(const Attributes::AttrPtr<Attributes::Attr>& data);
  static SocialFrameworkData Read(Attributes::IStreamReader& reader);
  std::string ToString() const;
};

// What the back end says besides the login itself ("generic_data" of the answer).
struct GenericData {
  static constexpr const char* AttrKeyTimestamp = "ts";
  static constexpr const char* AttrKeyStoreUrl = "store";
  static constexpr const char* AttrKeyUpgradeForced = "forced_upgrade";
  static constexpr const char* AttrKeyUpgradeSuggested = "suggested_upgrade";
  static constexpr const char* AttrKeyUserImportance = "user_importance";
  static constexpr const char* AttrKeyCheat = "cheat";
  static constexpr const char* AttrKeyMaintenanceData = "maintenance_data";
  static constexpr const char* AttrKeySocialFrameworkData = "social";
  static constexpr const char* AttrKeyActiveMatch = "active_match";
  static constexpr const char* AttrKeyAssetsURL = "assets_url";

  // The server's clock minus the device's UTC clock when "ts" was read.
  Utils::TimeSpan DeltaTime;
  std::string StoreUrl;
  std::optional<UpgradeData> Upgrade;
  std::string UserImportance;
  bool Cheat = false;
  std::optional<MaintenanceData> Maintenance;
  std::optional<SocialFrameworkData> Social;
  // Read only from a tree.
  Attributes::AttrPtr<Attributes::AttrDic> MatchData;
  std::string AssetsURL;

  // From the stream positioned on the value's first token, leaving it on its last. The later
  // upgrade key wins; "active_match" is skipped; a value that is not an object is skipped whole.
  void Load(Attributes::IStreamReader& reader);
  // From a tree taken as a dictionary; the forced upgrade wins. Absent keys keep their fields.
  void Load(const Attributes::AttrPtr<Attributes::Attr>& data);

  std::string ToString() const;
};

// The answer of a game-data handler.
enum class GameDataParseResult : int32_t { Success = 0, ParseError = 1, GameConfigRollback = 2 };

}  // namespace Lanternfold::Login
