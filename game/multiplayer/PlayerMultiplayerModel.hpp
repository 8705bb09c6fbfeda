#pragma once
#include "game/model/RawPlayerSection.hpp"

// The duel state, section "multiplayer"; kept as read until duels are installed. Duels are locked.
class PlayerMultiplayerModel : public Engyn::Object {
 public:
  static constexpr const char* kKey = "multiplayer";

  explicit PlayerMultiplayerModel(const Lanternfold::Attributes::AttrDic& dataDic) : Section(dataDic, kKey) {}
  void Serialize(Lanternfold::Attributes::AttrDic& dataDic) const { Section.Serialize(dataDic, kKey); }
  bool IsMultiplayerUnlocked() const { return false; }

  RawPlayerSection Section;
};
