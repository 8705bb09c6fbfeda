#pragma once
#include "framework/attributes/AttrDic.hpp"
#include "game/model/CustomDataParser.hpp"

// Takes the tournaments ("tournaments") of the game-data document; none changes nothing. Kept
// here until the tournaments are built.
class TournamentParser : public Engyn::Object, public CustomDataParser {
 public:
  void Parse(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& gameData) override {
    if (!gameData || !gameData->IsDic()) return;
    Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> tournaments;
    if (gameData->AsDic()->TryGet("tournaments", tournaments)) _tournaments = tournaments;
  }
  // The last tournaments read; none before.
  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& Tournaments() const {
    return _tournaments;
  }

 private:
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> _tournaments;
};
