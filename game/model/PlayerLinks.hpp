#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/core/Object.hpp"

// The social accounts linked to the player: Facebook user ids, in the order they were linked.
class PlayerLinks : public Engyn::Object {
 public:
  bool IsFacebookLinked() const { return !_facebookLinkedAccounts.empty(); }
  // Nothing for an empty id or one already linked.
  void AddFacebookLink(std::string_view link);
  const std::vector<std::string>& GetFacebookLinksEnumerator() const { return _facebookLinkedAccounts; }

 private:
  // An insertion-ordered set: the stored text follows this order.
  std::vector<std::string> _facebookLinkedAccounts;
};
