#pragma once
#include <memory>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/PlayerLinks.hpp"

// The player section "links_info": the linked ids joined by ",".
class PlayerLinksParser {
 public:
  static constexpr const char* _kFacebookLinks = "fb";
  static constexpr char _kAccountConcat = ',';

  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Serialize(
      const PlayerLinks& playerLinks) const;
  // Empty pieces and repeats are dropped.
  std::shared_ptr<PlayerLinks> Deserialize(const Lanternfold::Attributes::AttrDic& data) const;
};
