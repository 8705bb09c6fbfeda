/*
 * Lets the leaderboards parser run behind the common custom-data interface; the returned model is
 * dropped, since the parser fills the shared one in place, and null data or a null parser does
 * nothing.
 */
#pragma once
#include <memory>
#include <utility>

#include "game/model/CustomDataParser.hpp"
#include "game/social/LeaderBoardsModelParser.hpp"

// The game loader's reader of the leaderboards, over the leaderboards parser.
class PlayerLeaderBoardCustomDataParser : public Engyn::Object, public CustomDataParser {
 public:
  explicit PlayerLeaderBoardCustomDataParser(std::shared_ptr<LeaderBoardsModelParser> parser)
      : _parser(std::move(parser)) {}
  void Parse(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& gameData) override {
    if (gameData && _parser) _parser->Parse(gameData);
  }

 private:
  std::shared_ptr<LeaderBoardsModelParser> _parser;
};
