#pragma once
#include <cstdint>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Error.hpp"

namespace Lanternfold::ServerSync {

// One event waiting in the tracker's own list.
struct Event {
  static constexpr int32_t NoNum = -1;
  static constexpr const char* AttrKeyType = "type";
  static constexpr const char* AttrKeyTimestamp = "ts";
  static constexpr const char* AttrKeyData = "data";
  static constexpr const char* AttrKeyNum = "num";

  std::string Name;
  // Seconds on the server clock.
  int64_t Timestamp = 0;
  Attributes::AttrPtr<Attributes::AttrDic> Data;
  // Numbered when it is first taken into an authorised batch.
  int32_t Num = NoNum;
  // -1: resent until an answer without a recoverable error settles it; 0: settled by its first
  // answer.
  int32_t Retries = -1;
  Base::ErrorDelegate ResponseDelegate;

  // The wire form: "type", "ts", "data" and, once numbered, "num".
  Attributes::AttrPtr<Attributes::AttrDic> ToAttr() const;
};

}  // namespace Lanternfold::ServerSync
