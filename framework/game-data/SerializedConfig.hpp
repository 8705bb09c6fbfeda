#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Lanternfold::GameData {

class BaseConfig;

// One configuration as it is saved on the device and sent by the server:
//   {"__bsid": uuid, "Identifier": id, "DateModified": ticks, "HumanReadableDateModified":
//    "dd-MM-yy HH:mm:ss", "Data": "<the configuration's own fields as JSON>"}
struct SerializedConfig {
  static constexpr std::string_view HumanReadableDateFormat = "dd-MM-yy HH:mm:ss";

  template <class V>
  void Fields(V& v) {
    v("__bsid", Bsid);
    v("Identifier", Identifier);
    v("DateModified", DateModified);
    v("HumanReadableDateModified", HumanReadableDateModified);
    v("Data", Data);
  }

  // The configuration's Uuid, stored as "__bsid" (a name C++ keeps for itself).
  std::string Bsid;
  std::string Identifier;
  // UTC ticks (100 ns since 0001-01-01).
  int64_t DateModified = 0;
  std::string HumanReadableDateModified;
  std::string Data;

  SerializedConfig() = default;
  // `data` is stored without its engine object references (RemoveEngynReferences).
  SerializedConfig(std::string uuid, std::string identifier, int64_t dateModified, std::string_view data);

  // Dated later than the configuration.
  bool IsNewerThan(const BaseConfig& config) const;
  // `a` when it is dated later than `b`, else `b` (so `b` wins a tie).
  static const SerializedConfig& GetNewer(const SerializedConfig& a, const SerializedConfig& b);

  // Removes every member whose value is an engine object reference, which the engine's JSON
  // utility writes as {"instanceID": n}, and every member whose value is a non-empty array of
  // such objects, keeping the JSON well formed: a member between two others goes with one of its
  // commas, the last one with the comma before it, the first one with the comma after it, and
  // indented text loses the member's lines. One pass for members, then one for arrays; each is
  // linear in the text.
  static std::string RemoveEngynReferences(std::string_view data);

  // "dd-MM-yy HH:mm:ss" of the ticks; empty for ticks outside the calendar's range.
  static std::string FormatDate(int64_t ticks);
};

}  // namespace Lanternfold::GameData
