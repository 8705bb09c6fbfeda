#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/base/Liveness.hpp"
#include "game/multiplayer/FriendlyMatchConnectionManager.hpp"
#include "platform/engyn/scene/Yield.hpp"

class PlayerModel;
namespace Lanternfold::Login {
class IUserService;
}
namespace Lanternfold::Utils {
class ICoroutineRunner;
}

// The friendly requests' back end simulated on the device, for trying the screens without one:
// a request is a bot match that the "opponent" accepts 3 seconds (game time) later; a cancel or a
// decline comes back 3 seconds later; any notification reads as the opponent being busy.
class FakeFriendlyMatchConnectionManager final : public FriendlyMatchConnectionManager {
 public:
  static constexpr float kAnswerSeconds = 3.f;

  FakeFriendlyMatchConnectionManager(std::shared_ptr<PlayerModel> player,
                                     std::shared_ptr<Lanternfold::Login::IUserService> users,
                                     std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> runner);
  ~FakeFriendlyMatchConnectionManager() override;

  std::shared_ptr<MatchInfo> SendMatchRequest(const SocialData& opponent) override;
  void CancelMatchRequest(const std::string& requestId) override;
  void AcceptMatchRequest(const std::string&) override {}
  void DeclineMatchRequest(const std::string& requestId) override;
  void BusyMatchRequest(const std::string&) override {}
  void OnEventReceived(
      int32_t type, const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& dic) override;

 private:
  void Later(Event event, std::shared_ptr<MatchInfo> match);
  Engyn::Routine RaiseLater(Event event, std::shared_ptr<MatchInfo> match);

  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<Lanternfold::Login::IUserService> _users;
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> _runner;
  int64_t _incrementalId = 0;
  Liveness _life;  // last: ends the routines' guards first
};
