#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/AvatarModel.hpp"

// The configured avatars by id, in configuration order.
class AvatarsModelCollection : public Engyn::Object {
 public:
  using Entries = std::vector<std::pair<std::string, std::shared_ptr<AvatarModel>>>;

  // Reads "avatars_v3"."avatars"; an id given twice throws.
  explicit AvatarsModelCollection(const Lanternfold::Attributes::AttrDic& configuration);

  const Entries& AvatarsCollection() const { return _avatars; }
  // The first avatar for an id not configured; none only for an empty collection.
  std::shared_ptr<AvatarModel> GetAvatarById(std::string_view avatarId) const;

 private:
  Entries _avatars;
};
