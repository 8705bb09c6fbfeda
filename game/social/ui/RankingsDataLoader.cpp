/*
 * Requests a ranking and turns the answer into either a success callback or an error popup. Load
 * tracks the opening, then sends the request, or goes straight to OnConnectionError when offline.
 * OnResponse sorts out failed answers, parses the body and hands both the raw dictionary and the
 * parsed ranking to the caller. Callbacks that can arrive late hold a guard from _life, which the
 * destructor revokes.
 */
#include "game/social/ui/RankingsDataLoader.hpp"

#include <exception>
#include <span>

#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/social/RankingDataParser.hpp"
#include "game/social/RankingRequest.hpp"
#include "game/social/RankingTrackingManager.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Dependency::Services;
using Lanternfold::Network::HttpResponse;

void RankingsDataLoader::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<RankingsDataLoader>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&RankingsDataLoader::_gameModel, OptionalDependency());
  d.Field(&RankingsDataLoader::_sessionWatcher, OptionalDependency());
  d.Field(&RankingsDataLoader::_httpClient, OptionalDependency());
  d.Field(&RankingsDataLoader::_loginEndpoint, OptionalDependency());
  d.Field(&RankingsDataLoader::_tracking, OptionalDependency());
}

RankingsDataLoader::RankingsDataLoader() {
  Services::Inject(*this);
  // Without a game model or its config the limit stays 0.
  if (_gameModel && _gameModel->Config())
    _rankingLimit = _gameModel->Config()->GetGlobal("ranking_limit")->AsValue()->ToInt();
}

RankingsDataLoader::~RankingsDataLoader() {
  _life.Revoke();
}

void RankingsDataLoader::Load(RankingType type, SuccessCallback successCallback) {
  if (_tracking) _tracking->TrackRankingOpen(type);
  // A missing session watcher does not count as offline, but a missing client or login endpoint
  // does, since no request could be built or sent without them.
  const bool offline =
      (_sessionWatcher && _sessionWatcher->Session() == Lanternfold::Connectivity::SessionMode::Offline) ||
      !_httpClient || !_loginEndpoint;
  if (offline) {
    OnConnectionError(type, HttpResponse(0));
    return;
  }
  RankingRequest request(type, _rankingLimit, *_loginEndpoint);
  LifeGuard guard = _life.Guard();
  _httpClient->Send(request.Request(), [this, guard, type, callback = std::move(successCallback)](
                                           const std::shared_ptr<HttpResponse>& response) {
    // The answer may arrive after the loader is destroyed; the guard is tested before any member
    // is touched.
    if (guard) OnResponse(type, response, callback);
  });
}

void RankingsDataLoader::OnResponse(RankingType type, const std::shared_ptr<HttpResponse>& response,
                                    const SuccessCallback& successCallback) {
  if (!response) return OnConnectionError(type, HttpResponse(0));
  // Both the HTTP result and the error carried by the answer are checked, as either one alone
  // marks a failure.
  if (response->HasError() || response->GetError().HasError()) return OnConnectionError(type, *response);
  AttrPtr<Attr> root;
  if (const auto& body = response->Body()) {
    try {
      root = JsonAttrParser().Parse(std::span<const uint8_t>(body->data(), body->size()));
    } catch (const std::exception&) {
      root = nullptr;
    }
  }
  // A missing or unparsable body, or a root that is not a dictionary, becomes an empty dictionary,
  // so the parser and the callback never get null.
  const AttrPtr<AttrDic> answer = root && root->IsDic() ? root->AsDic() : MakeAttr<AttrDic>();
  const RankingData ranking = RankingDataParser::Deserialize(*answer);
  if (_tracking) _tracking->TrackRankingLoadSuccess(type, ranking.PlayerPosition);
  if (successCallback) successCallback(answer, ranking);
}

void RankingsDataLoader::OnConnectionError(RankingType type, const HttpResponse& response) {
  // While the popup is up, a further failure returns here, before a second popup and before the
  // tracking call.
  if (_showingErrorPopup) return;
  _showingErrorPopup = true;
  LifeGuard guard = _life.Guard();
  // Both ways of closing the popup reset the flag, and the popup may outlive the loader, hence the
  // guard.
  auto clear = [this, guard] {
    if (guard) _showingErrorPopup = false;
  };
  if (Engyn::Ref<ConfirmationPopupController> popup = ConfirmationPopupController::SpawnPopup()) {
    popup->SetTitleAndDescription(ErrorTitleTid, ErrorMessageTid);
    popup->SetConfirmationCallback(clear, ErrorOkTid);
    popup->SetCancelCallback(clear);
  } else {
    // With no popup there is no button to reset the flag, and leaving it set would silence later
    // errors.
    _showingErrorPopup = false;
  }
  if (_tracking) _tracking->TrackRankingLoadError(type, response.ErrorCode());
}
