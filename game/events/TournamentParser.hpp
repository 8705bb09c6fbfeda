#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/model/CustomDataParser.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Routine.hpp"

class GameModel;
class TournamentPreviewController;
namespace Lanternfold::Login {
class ILoginEndpoint;
class IUserService;
}  // namespace Lanternfold::Login
namespace Lanternfold::Network {
class IHttpClient;
}
namespace Lanternfold::Utils {
class ICoroutineRunner;
}

// One "tournaments" entry as the back end announces it.
struct TournamentEntry {
  std::string Id;
  int64_t Start = 0;
  int64_t End = 0;
  std::string Status;
  int64_t PreviewTime = 0;
  std::string UiConfig = "default";
  std::string RewardsConfig = "default";

  // The entry under "tournaments" of `data`; none when there is none, or (with one error logged)
  // when it is not a dictionary, has no "id" or holds a time that is not an integer.
  static std::optional<TournamentEntry> Read(const Lanternfold::Attributes::Attr* data);
};

// Reads the tournament the back end announces (the login's game data, every ranking answer),
// asks whether the player takes part while the back end still sorts players, and lets the
// tournament join the events calendar once it has started.
class TournamentParser : public Engyn::Object, public CustomDataParser {
 public:
  static constexpr const char* kRegisteredPath = "query/tournament.player_is_registered";
  static constexpr const char* kBalancingStatus = "balancing";

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<TournamentParser>& d);

  // Reads the "tournaments" entry of `data`; none changes nothing. A tournament already in the
  // calendar, or one that is being waited for, is not read again.
  void Parse(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;
  // The registration query, sent once the login has a session (a query before it is refused);
  // `onCheckFinish` gets the answer once (false for any failure).
  void CheckPlayerRegisteredInTournament(const std::string& tournamentId,
                                         std::function<void(bool)> onCheckFinish);
  // "registered" of a registration answer; false (logged) for a body that is not a JSON object.
  static bool ReadRegisteredAnswer(std::string_view body);
  // Waits for the start to add the tournament to the calendar, and announces it to the previews.
  void EnqueueTournament(const TournamentEntry& entry);
  // Waits, a frame at a time, until the start has passed; then adds the tournament when the
  // player has its record or is registered.
  Engyn::Routine AddEvent(TournamentEntry entry);

  // The tournaments read and not done with (a registration asked or a start waited for).
  const std::set<std::string>& InHand() const { return _inHand; }
  const Liveness& Life() const { return _life; }

 private:
  bool HasSession() const;
  void SendRegistrationQuery(const std::string& tournamentId, std::function<void(bool)> onCheckFinish);
  Engyn::Routine AskOnceLoggedIn(std::string tournamentId, std::function<void(bool)> onCheckFinish);
  bool HasPlayerRecord(const std::string& tournamentId) const;
  void AddToCalendar(const TournamentEntry& entry) const;

  std::shared_ptr<GameModel> _game;
  std::shared_ptr<Lanternfold::Network::IHttpClient> _httpClient;
  std::shared_ptr<Lanternfold::Login::ILoginEndpoint> _loginEndpoint;
  // None (tools, tests): the queries go at once.
  std::shared_ptr<Lanternfold::Login::IUserService> _userService;
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> _coroutineRunner;
  std::shared_ptr<TournamentPreviewController> _previewController;
  // One registration or one waiting routine per tournament at a time: every ranking answer
  // repeats the entry.
  std::set<std::string> _inHand;
  Liveness _life;  // last: ends the guards of the callbacks and routines first
};
