#pragma once
#include <string>

#include "framework/attributes/AttrDic.hpp"

namespace Lanternfold::ServerSync {

// The sender of a message.
struct Origin {
  static constexpr const char* TypeKey = "type";
  static constexpr const char* IdKey = "id";
  static constexpr const char* NameKey = "name";
  static constexpr const char* IconKey = "icon";

  std::string type;
  std::string id;
  std::string name;
  std::string icon;

  Origin() = default;
  // Type and id stay empty.
  Origin(std::string name, std::string icon) : name(std::move(name)), icon(std::move(icon)) {}
  // Missing keys and values of another kind read as empty texts.
  explicit Origin(const Attributes::AttrPtr<Attributes::AttrDic>& data);

  // {"name", "icon"}: what the back end takes of a sender.
  Attributes::AttrPtr<Attributes::AttrDic> ToAttr() const;
  std::string ToString() const;
};

}  // namespace Lanternfold::ServerSync
