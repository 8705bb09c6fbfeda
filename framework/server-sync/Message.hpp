#pragma once
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/server-sync/Origin.hpp"

namespace Lanternfold::ServerSync {

// One message of the player's server-side inbox.
struct Message {
  static constexpr const char* MessageIdKey = "id";
  static constexpr const char* MessageTypeKey = "type";
  static constexpr const char* MessageOriginKey = "origin";
  static constexpr const char* MessageParamsKey = "params";
  static constexpr const char* MessageDestinationKey = "destination";

  std::string Id;
  std::string Type;
  ServerSync::Origin Origin;
  Attributes::AttrPtr<Attributes::AttrDic> Params;
  std::string Destination;

  Message() = default;
  // A message made here: a new id.
  Message(std::string type, Attributes::AttrPtr<Attributes::AttrDic> args, ServerSync::Origin origin,
          std::string destination);
  // Reads "id", "type", "origin" and "params"; "destination" is not read. Missing keys and
  // values of another kind read as empty.
  explicit Message(const Attributes::AttrPtr<Attributes::AttrDic>& data);

  // {"id", "type", "params", "origin", "destination"}.
  Attributes::AttrPtr<Attributes::AttrDic> ToAttr() const;
  std::string ToString() const;
};

}  // namespace Lanternfold::ServerSync
