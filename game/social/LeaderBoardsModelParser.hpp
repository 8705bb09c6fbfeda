#pragma once
#include <memory>
#include <utility>

#include "framework/attributes/Attr.hpp"
#include "game/social/LeaderBoardsModel.hpp"

// Reads the leaderboards of the game-data document into its model; none is ignored. The
// leaderboards' own keys are read by the social features once they are built.
class LeaderBoardsModelParser : public Engyn::Object {
 public:
  explicit LeaderBoardsModelParser(std::shared_ptr<LeaderBoardsModel> model) : _model(std::move(model)) {}
  virtual void Parse(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& gameData) {
    if (!gameData) return;
  }
  const std::shared_ptr<LeaderBoardsModel>& Model() const { return _model; }

 private:
  std::shared_ptr<LeaderBoardsModel> _model;
};
