#pragma once
#include <memory>

#include "framework/attributes/Attr.hpp"

class GameModel;

// Parses the game data of the login into the game's models.
class IGameLoader {
 public:
  virtual ~IGameLoader() = default;
  // The login's game-data document, or none in an offline start; the game model, or none when the
  // game cannot start from what there is.
  virtual std::shared_ptr<GameModel> Load(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) = 0;
};
