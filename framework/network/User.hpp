#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/network/UserMapping.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Login {

// A player: the back end's id, linked outside accounts, display names and photos by provider.
class User : public Engyn::Object {
 public:
  // Texts by provider name, in the order they were added.
  using ProviderTexts = std::vector<std::pair<std::string, std::string>>;

  // Id 0: a player known only through an outside account.
  User();
  User(uint64_t userId, std::optional<std::vector<UserMapping>> links,
       Attributes::AttrPtr<Attributes::AttrDic> info);
  // Same id and temp id; Names shared with `other`, the rest copied (Info deeply).
  User(const User& other);
  User& operator=(const User&) = delete;

  uint64_t Id = 0;
  std::shared_ptr<ProviderTexts> Names;
  ProviderTexts PhotoPaths;
  std::vector<UserMapping> Links;
  Attributes::AttrPtr<Attributes::AttrDic> Info;
  // A random id of this object; friends and cached users are looked up by it.
  std::string TempId;

  // The first non-empty name (photo path), or none.
  std::optional<std::string> Name() const;
  std::optional<std::string> GetName(const std::string& provider) const;
  void AddName(const std::string& name, const std::string& provider);
  std::optional<std::string> PhotoPath() const;
  std::optional<std::string> GetPhotoPath(const std::string& provider) const;
  void AddPhotoPath(const std::string& path, const std::string& provider);
  // The engine texture of PhotoPath; none while photos are not loaded.
  std::shared_ptr<Engyn::Object> PhotoTexture() const { return _photoTexture; }

  std::optional<std::string> GetExternalId(const std::string& provider) const;
  std::vector<std::string> GetExternalIds(const std::string& provider) const;
  // Any id of that provider when `externalId` is none.
  bool HasLink(const std::string& provider, const std::optional<std::string>& externalId) const;
  // False when the link exists already.
  bool AddLink(const std::string& externalId, const std::string& provider);

  bool AppInstalled() const { return Id != 0; }
  UserMapping AppRequestRecipient() const;

  // The same non-zero id, or `right` has a link of `left` (so two users of id 0 may be equal).
  static bool Equal(const User* left, const User* right);
  bool operator==(const User& other) const { return Equal(this, &other); }
  int32_t GetHashCode() const { return static_cast<int32_t>(static_cast<uint32_t>(Id)); }
  // Takes `other`'s identity and data unless both are equal already; true when it changed.
  bool Combine(const User& other);

  std::string ToString() const override;

 private:
  std::shared_ptr<Engyn::Object> _photoTexture;
};

}  // namespace Lanternfold::Login
