#pragma once
#include <optional>

#include "framework/base/Error.hpp"
#include "framework/login/ErrorType.hpp"
#include "framework/login/GenericData.hpp"

namespace Lanternfold::Login {

// The login error a game-data handler's answer stands for: none for Success.
class GameDataParseErrors {
 public:
  static constexpr const char* ParseErrorText = "Could not load Game Data";
  static constexpr const char* RollbackText = "GameConfig rollback detected";
  static constexpr const char* UnknownText = "Unknown GameData error";

  // Success changes nothing; GameConfigRollback gives LoginRequired, ParseError and any other
  // value GameDataParse, each with its text.
  static void HandleGameDataParseError(GameDataParseResult result, ErrorType& type,
                                       std::optional<Base::Error>& err) {
    switch (result) {
      case GameDataParseResult::Success:
        return;
      case GameDataParseResult::GameConfigRollback:
        type = ErrorType::LoginRequired;
        err = Base::Error(RollbackText);
        return;
      case GameDataParseResult::ParseError:
        type = ErrorType::GameDataParse;
        err = Base::Error(ParseErrorText);
        return;
    }
    type = ErrorType::GameDataParse;
    err = Base::Error(UnknownText);
  }
};

}  // namespace Lanternfold::Login
