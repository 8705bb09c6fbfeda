#pragma once
#include "framework/attributes/Attr.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class PlayerModel;

// One account's side of the merge popup: its level, gold, points, trophies and stars.
class AccountMergeData : public Engyn::Behaviour {
  ENGYN_TYPE(AccountMergeData, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_level", _level);
    v("_gold", _gold);
    v("_flowers", _flowers);
    v("_trophies", _trophies);
    v("_stars", _stars);
  }

  // The highest level over every language and the wallet, in decimal; empty texts without a player.
  void SetDataFromPlayer(PlayerModel* player);
  // The other account's "user_info"; a missing key (or no "user_info") shows an empty text.
  void SetDataFromAttr(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data);

  const Engyn::Ref<Engyn::TextLabel>& Level() const { return _level; }
  const Engyn::Ref<Engyn::TextLabel>& Gold() const { return _gold; }
  const Engyn::Ref<Engyn::TextLabel>& Flowers() const { return _flowers; }
  const Engyn::Ref<Engyn::TextLabel>& Trophies() const { return _trophies; }
  const Engyn::Ref<Engyn::TextLabel>& Stars() const { return _stars; }

 private:
  Engyn::Ref<Engyn::TextLabel> _level;
  Engyn::Ref<Engyn::TextLabel> _gold;
  Engyn::Ref<Engyn::TextLabel> _flowers;
  Engyn::Ref<Engyn::TextLabel> _trophies;
  Engyn::Ref<Engyn::TextLabel> _stars;
};
