#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "framework/social-framework/MessageParts.hpp"

namespace Lanternfold::Social {

// One mailbox message: its origin, its payload and the property strings the server and the
// client add and remove.
class Message {
 public:
  Message(std::string id, int32_t timestamp, std::shared_ptr<IMessageOrigin> origin,
          std::shared_ptr<IMessagePayload> payload)
      : Id(std::move(id)), Timestamp(timestamp), _origin(std::move(origin)), _payload(std::move(payload)) {}

  std::string Id;
  int32_t Timestamp = 0;

  // The origin or the payload when it is a T, else null.
  template <class T>
  std::shared_ptr<T> Origin() const {
    return std::dynamic_pointer_cast<T>(_origin);
  }
  template <class T>
  std::shared_ptr<T> Payload() const {
    return std::dynamic_pointer_cast<T>(_payload);
  }
  const std::shared_ptr<IMessageOrigin>& GetOrigin() const { return _origin; }
  const std::shared_ptr<IMessagePayload>& GetPayload() const { return _payload; }

  bool HasProperty(const std::string& property) const { return _properties.contains(property); }
  const std::set<std::string>& GetProperties() const { return _properties; }
  void AddProperty(const std::string& property) { _properties.insert(property); }
  void RemoveProperty(const std::string& property) { _properties.erase(property); }

  // "Ori: <origin id> - Payld: <payload id> - Prop: " and each property followed by ", ".
  std::string ToString() const;

 private:
  std::shared_ptr<IMessageOrigin> _origin;
  std::shared_ptr<IMessagePayload> _payload;
  std::set<std::string> _properties;
};

}  // namespace Lanternfold::Social
