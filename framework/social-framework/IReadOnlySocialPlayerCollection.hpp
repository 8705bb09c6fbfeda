/*
 * Lets callers look up, count and loop over players without a way to add or remove them, though
 * the players themselves are shared and not const, so they can still be changed.
 */
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "framework/social-framework/SocialPlayer.hpp"

namespace Lanternfold::Social {

class IReadOnlySocialPlayerCollection {
 public:
  using Iterator = std::vector<std::shared_ptr<SocialPlayer>>::const_iterator;
  virtual ~IReadOnlySocialPlayerCollection() = default;
  virtual bool Has(std::string_view uid) const = 0;
  virtual std::shared_ptr<SocialPlayer> Get(std::string_view uid) const = 0;
  virtual int32_t Count() const = 0;
  virtual Iterator begin() const = 0;
  virtual Iterator end() const = 0;
};

}  // namespace Lanternfold::Social
