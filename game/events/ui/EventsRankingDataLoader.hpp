#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/Error.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/events/EventsRankingData.hpp"
#include "game/events/IEventsRankingLoader.hpp"
#include "platform/engyn/core/Object.hpp"

class GameModel;
class TournamentParser;
namespace Lanternfold::Connectivity {
class ISessionWatcher;
}
namespace Lanternfold::Login {
class ILoginEndpoint;
}
namespace Lanternfold::Network {
class HttpResponse;
class IHttpClient;
class IHttpConnection;
}  // namespace Lanternfold::Network

// Loads the tournament ranking: offline the stored answer at once, and in every case the back
// end's, which replaces the stored one. One pending callback: a new Load replaces an unanswered
// one. Only the first failure of a loader is shown (the connection-error popup) and logged.
class EventsRankingDataLoader : public Engyn::Object, public IEventsRankingLoader {
 public:
  using Callback = IEventsRankingLoader::Callback;
  using ErrorPopup = std::function<void(const Lanternfold::Base::Error&)>;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<EventsRankingDataLoader>& d);

  // Its services from the running system's container.
  EventsRankingDataLoader();
  // Its services from `container` (tests, tools).
  explicit EventsRankingDataLoader(Lanternfold::Dependency::IResolutionContainer& container);
  ~EventsRankingDataLoader() override;

  // `successCallback` may be none.
  void Load(Callback successCallback) override;
  // Forgets the pending callback and cancels the request in flight; no answer is handled after it.
  void Stop() override;

  // How the first failure is shown; the connection-error popup by default.
  void SetErrorPopup(ErrorPopup popup) { _errorPopup = std::move(popup); }
  bool Loading() const { return static_cast<bool>(_connection); }
  const Liveness& Life() const { return _life; }

 private:
  void OnResponse(const std::shared_ptr<Lanternfold::Network::HttpResponse>& response);
  void Report(const Lanternfold::Base::Error& error);
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> StoredAnswer() const;

  std::shared_ptr<Lanternfold::Network::IHttpClient> _httpClient;
  std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> _sessionWatcher;
  std::shared_ptr<Lanternfold::Network::IHttpConnection> _connection;
  bool _showingErrorPopup = false;
  Callback _successCallback;
  std::shared_ptr<Lanternfold::Login::ILoginEndpoint> _loginEndpoint;
  std::shared_ptr<GameModel> _game;
  std::shared_ptr<TournamentParser> _tournaments;
  ErrorPopup _errorPopup;
  // Stop() ends the answers already on their way.
  uint64_t _stops = 0;
  Liveness _life;  // last: ends the answers' guards first
};
