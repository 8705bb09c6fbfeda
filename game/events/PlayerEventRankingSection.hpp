#pragma once
#include <memory>

#include "framework/attributes/AttrDic.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/model/IPlayerSection.hpp"
#include "platform/engyn/core/Object.hpp"

// The last ranking answer of a tournament, saved as it came under "event_ranking"; an empty
// dictionary when the save has none.
class GameModel;

class PlayerEventRankingSection : public Engyn::Object, public IPlayerSection {
 public:
  static constexpr const char* kKey = "event_ranking";

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<PlayerEventRankingSection>& d);
  // Held weakly: the game model owns the player that holds this section.
  std::shared_ptr<GameModel> Game() const { return _game.lock(); }
  void SetGame(std::shared_ptr<GameModel> game) { _game = game; }

  std::string_view Key() const override { return kKey; }
  int32_t SaveOrder() const override;
  void Read(const Lanternfold::Attributes::AttrDic& document) override;
  void Write(Lanternfold::Attributes::AttrDic& document) const override;

  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& StoredEventRanking() const {
    return _storedEventRanking;
  }
  // None reads as an empty dictionary; the player is marked changed.
  void SetStoredEventRanking(Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> ranking);

 private:
  std::weak_ptr<GameModel> _game;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> _storedEventRanking =
      Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
};
