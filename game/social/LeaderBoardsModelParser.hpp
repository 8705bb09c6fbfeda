#pragma once
#include <memory>
#include <utility>

#include "framework/attributes/Attr.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "game/social/LeaderBoardsModel.hpp"

// Fills the leaderboards model from the login's game data: "leaderboards"/"weekly" (pending
// rewards, then "end_ts"), "user" (pending rewards), then the top-level "end_ts".
class LeaderBoardsModelParser : public Engyn::Object {
 public:
  explicit LeaderBoardsModelParser(std::shared_ptr<LeaderBoardsModel> model) : _model(std::move(model)) {}
  virtual ~LeaderBoardsModelParser() = default;
  // The model; none only returns it.
  virtual std::shared_ptr<LeaderBoardsModel> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& gameData);
  const std::shared_ptr<LeaderBoardsModel>& Model() const { return _model; }

 private:
  void ReadPendingRewards(const Lanternfold::Attributes::AttrDic& dic);
  void ReadEndTime(const Lanternfold::Attributes::AttrDic& dic);

  std::shared_ptr<LeaderBoardsModel> _model;
};
