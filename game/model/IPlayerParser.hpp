#pragma once
#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Action.hpp"

// The player parser as features see it: the sections they keep in the player document.
class IPlayerParser {
 public:
  virtual ~IPlayerParser() = default;
  // Raised by every parse with the document, after the parser's own keys, before the model's Init.
  virtual Engyn::Event<const Lanternfold::Attributes::AttrDic&>& Parsing() = 0;
  // Raised at the end of every serialisation: subscribers add their own keys, in the order they
  // subscribed.
  virtual Engyn::Event<Lanternfold::Attributes::AttrDic&>& Serializing() = 0;
};
