#pragma once
#include <cstdint>
#include <string>

namespace Lanternfold::Social {

// What every alliance record carries.
class AllianceData {
 public:
  virtual ~AllianceData() = default;

  std::string Id;
  std::string Name;
  // The emblem number.
  int32_t Avatar = 0;
  // The minimum to join.
  int32_t Requirement = 0;
  int32_t AccessType = 0;
  int32_t ActivityIndicator = 0;
  bool IsNewAlliance = false;

 protected:
  AllianceData() = default;
};

// An alliance's summary: ranking entries, search results, the target of a join.
class AllianceBasicData : public AllianceData {
 public:
  int32_t Score = 0;
  // Member count.
  int32_t Members = 0;
  // Count of pending applicants.
  int32_t Candidates = 0;
};

}  // namespace Lanternfold::Social
