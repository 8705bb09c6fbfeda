#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/social/RankingType.hpp"
#include "game/social/RankingUserData.hpp"
#include "platform/engyn/core/Object.hpp"

class GameModel;
class IRankingTrackingManager;
namespace Lanternfold::Connectivity {
class ISessionWatcher;
}
namespace Lanternfold::Login {
class ILoginEndpoint;
}
namespace Lanternfold::Network {
class IHttpClient;
class HttpResponse;
}  // namespace Lanternfold::Network

// Loads a ranking from the back end for one rankings popup. Every failure (offline, transport,
// HTTP or an error answer) shows one error popup at a time and is tracked; success is not called.
class RankingsDataLoader : public Engyn::Object {
 public:
  using SuccessCallback = std::function<void(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>&, const RankingData&)>;

  static constexpr const char* ErrorTitleTid = "rankings_error_title";
  static constexpr const char* ErrorMessageTid = "rankings_error_message";
  static constexpr const char* ErrorOkTid = "rankings_error_ok";

  // The services come from the services root.
  RankingsDataLoader();
  ~RankingsDataLoader() override;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<RankingsDataLoader>& d);

  void Load(RankingType type, SuccessCallback successCallback);
  bool ShowingErrorPopup() const { return _showingErrorPopup; }
  int32_t RankingLimit() const { return _rankingLimit; }

 private:
  void OnResponse(RankingType type, const std::shared_ptr<Lanternfold::Network::HttpResponse>& response,
                  const SuccessCallback& successCallback);
  void OnConnectionError(RankingType type, const Lanternfold::Network::HttpResponse& response);

  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> _sessionWatcher;
  std::shared_ptr<Lanternfold::Network::IHttpClient> _httpClient;
  std::shared_ptr<Lanternfold::Login::ILoginEndpoint> _loginEndpoint;
  std::shared_ptr<IRankingTrackingManager> _tracking;
  int32_t _rankingLimit = 0;
  bool _showingErrorPopup = false;
  Liveness _life;
};
