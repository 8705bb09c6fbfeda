#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Error.hpp"
#include "framework/network/UserMapping.hpp"

namespace Lanternfold::Login {

class User;
class LocalUser;

enum class LinkState : int32_t { Connected = 0, Disconnected = 1 };

// A link's connection state changed.
using StateChangeDelegate = std::function<void(LinkState state)>;

// A sign-in link to an outside account (one per provider).
class ILink {
 public:
  virtual ~ILink() = default;
  // The provider's key, sent as "provider_type".
  virtual std::string Name() const = 0;
  virtual LinkState State() const = 0;
  // Called whenever the link connects or disconnects.
  virtual void AddStateChangeDelegate(StateChangeDelegate cbk) = 0;
  virtual void ClearStateChangeDelegate() = 0;
  // Signs in with the provider; `cbk` once, with no error on success.
  virtual void Login(Base::ErrorDelegate cbk) = 0;
  virtual void Logout() = 0;
  // Fills in what the provider knows of a user the back end returned.
  virtual void UpdateUser(User& user) = 0;
  // While connected, writes the provider identity (its mapping and the name) into the user.
  virtual void UpdateLocalUser(LocalUser& user) = 0;
  // The account's id and credentials for the back end; empty while there is no account.
  virtual Attributes::AttrPtr<Attributes::AttrDic> GetLinkData() = 0;
  // Appends one mapping per provider friend.
  virtual void GetFriendsData(std::vector<UserMapping>& mappings) = 0;
  // Loads the user's photo at that size; `cbk` once.
  virtual void UpdateUserPhoto(const std::shared_ptr<User>& user, uint32_t photoSize,
                               Base::ErrorDelegate cbk) = 0;
  virtual bool IsFriend(const User& user) = 0;
};

// A link may log in only when every rule accepts it.
class ILinkingRule {
 public:
  virtual ~ILinkingRule() = default;
  virtual bool ValidateLink(ILink& link) = 0;
};

}  // namespace Lanternfold::Login
