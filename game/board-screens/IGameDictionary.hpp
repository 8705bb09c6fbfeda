#pragma once
#include <string>
#include <vector>

#include "game/board-screens/DictionaryWordData.hpp"
#include "platform/engyn/core/Action.hpp"

// Where the definitions of words come from. Each asked word is answered once, as a success
// (perhaps with an empty definition) or as a failure.
class IGameDictionary {
 public:
  virtual ~IGameDictionary() = default;
  virtual Engyn::Event<const DictionaryWordData&>& OnWordLoadSuccess() = 0;
  virtual Engyn::Event<const std::string&>& OnWordLoadFailure() = 0;
  // Asks for every word in one go; an empty list asks nothing.
  virtual void LoadDefinition(const std::vector<std::string>& words) = 0;
};
