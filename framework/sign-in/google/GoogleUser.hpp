#pragma once
#include <cstdint>
#include <string>

#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::Google {

enum class AgeGroup : int32_t { Unknown = 0, Underage = 1, Adult = 2 };

// A Play Games account: the signed-in player or a friend. It carries no credential; the server
// authorisation code stays with the service.
class GoogleUser {
 public:
  std::string UserId;
  std::string Name;
  std::string PhotoUrl;
  AgeGroup Age = AgeGroup::Unknown;
  // Not filled by the service.
  Engyn::Ref<Engyn::Texture2D> Image;

  GoogleUser() = default;
  GoogleUser(std::string id, std::string displayName, std::string photoUrl, AgeGroup age)
      : UserId(std::move(id)), Name(std::move(displayName)), PhotoUrl(std::move(photoUrl)), Age(age) {}

  // Id, name and age group, for logs.
  std::string ToString() const;
};

}  // namespace Lanternfold::Google
