/*
 * Fetches the ranking answer over HTTP and hands it, deserialized, to one pending callback. Load
 * may first deliver the stored answer, then sends the request; the reply goes to OnResponse, which
 * either reports a failure or stores the parsed object and calls back. A reply counts only while
 * the loader lives and _stops still has the value captured at sending. Failures go to Report, not
 * to the callback.
 */
#include "game/events/ui/EventsRankingDataLoader.hpp"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/IHttpConnection.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "game/events/EventsRankingRequest.hpp"
#include "game/events/PlayerEventRankingSection.hpp"
#include "game/events/TournamentParser.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/NiceErrorPopupController.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Error;
using Lanternfold::Base::Log;
using Lanternfold::Network::HttpResponse;

// Any of the five may stay null, so the code tests the pointers it dereferences; _tournaments is
// only passed on as a raw pointer.
void EventsRankingDataLoader::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<EventsRankingDataLoader>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&EventsRankingDataLoader::_httpClient, OptionalDependency());
  d.Field(&EventsRankingDataLoader::_sessionWatcher, OptionalDependency());
  d.Field(&EventsRankingDataLoader::_loginEndpoint, OptionalDependency());
  d.Field(&EventsRankingDataLoader::_game, OptionalDependency());
  d.Field(&EventsRankingDataLoader::_tournaments, OptionalDependency());
}

namespace {
void OpenConnectionErrorPopup(const Error& error) {
  if (auto popup = NiceErrorPopupController::SpawnPopup()) popup->Init(error, [] {});
}
}  // namespace

EventsRankingDataLoader::EventsRankingDataLoader() : _errorPopup(&OpenConnectionErrorPopup) {
  Lanternfold::Dependency::Services::Inject(*this);
}

EventsRankingDataLoader::EventsRankingDataLoader(Lanternfold::Dependency::IResolutionContainer& container)
    : _errorPopup(&OpenConnectionErrorPopup) {
  Lanternfold::Dependency::ServiceDependency::Process(container, *this);
}

// Guards are revoked before the connection is let go, so an answer arriving during Release finds
// no loader and is dropped.
EventsRankingDataLoader::~EventsRankingDataLoader() {
  _life.Revoke();
  if (_connection) _connection->Release();
}

void EventsRankingDataLoader::Load(Callback successCallback) {
  // Offline the callback can run twice: here, before Load returns, with the stored answer, and
  // again when a reply arrives. This must precede the move below, which takes the callback out of
  // the parameter.
  if (_sessionWatcher && _sessionWatcher->Session() == Lanternfold::Connectivity::SessionMode::Offline &&
      successCallback) {
    if (auto stored = EventsRankingData::Deserialize(StoredAnswer(), _tournaments.get()))
      successCallback(*stored);
  }
  _successCallback = std::move(successCallback);
  if (!_httpClient || !_loginEndpoint) {
    Report(Error(static_cast<int32_t>(HttpResponse::StatusCodeType::NotAvailableError), "no back end"));
    return;
  }
  EventsRankingRequest request(*_loginEndpoint);
  Guarded<EventsRankingDataLoader> self(this, _life.Guard());
  const uint64_t stops = _stops;
  // The answer may come before Send returns: its connection is then no longer in flight.
  auto answered = std::make_shared<bool>(false);
  auto connection = _httpClient->Send(request.Request(),
                                      [self, stops, answered](const std::shared_ptr<HttpResponse>& response) {
                                        *answered = true;
                                        EventsRankingDataLoader* loader = self.Get();
                                        if (!loader || loader->_stops != stops) return;
                                        loader->OnResponse(response);
                                      });
  // If Send already ran the lambda, OnResponse has cleared _connection; assigning here would put
  // the finished connection back and Loading() would stay true.
  if (!*answered) _connection = std::move(connection);
}

void EventsRankingDataLoader::Stop() {
  // Raised before Cancel, so a reply that Cancel itself sets off is ignored: it was sent at 0 and
  // is compared with 1.
  ++_stops;
  _successCallback = nullptr;
  if (auto connection = std::exchange(_connection, nullptr)) connection->Cancel();
}

void EventsRankingDataLoader::OnResponse(const std::shared_ptr<HttpResponse>& response) {
  _connection = nullptr;
  if (!response) {
    Report(Error(static_cast<int32_t>(HttpResponse::StatusCodeType::BadResponseError), "no answer"));
    return;
  }
  if (response->HasError() || !Error::IsNullOrEmpty(&response->GetError())) {
    Error error = response->GetError();
    // A failed response may carry no error of its own; its status then stands in, so a 503 reads
    // "HTTP 503".
    if (!error.HasError())
      error = Error(response->StatusCode(), "HTTP " + std::to_string(response->StatusCode()));
    Report(error);
    return;
  }
  AttrPtr<AttrDic> answer;
  // A parse exception and a root that is not an object, such as an array, both leave answer null
  // and share the report below.
  try {
    const auto& body = response->Body();
    const std::string_view text =
        body ? std::string_view(reinterpret_cast<const char*>(body->data()), body->size())
             : std::string_view();
    AttrPtr<Attr> root = JsonAttrParser().ParseString(text);
    if (root && root->IsDic()) answer = root->AsDic();
  } catch (const std::exception&) {
  }
  // An unreadable answer leaves the stored one as it was.
  if (!answer) {
    Report(Error(static_cast<int32_t>(HttpResponse::StatusCodeType::BadResponseError),
                 "the answer is not a JSON object"));
    return;
  }
  if (_game && _game->Player())
    if (auto* section = _game->Player()->Section<PlayerEventRankingSection>())
      section->SetStoredEventRanking(answer);
  std::optional<EventsRankingData> data = EventsRankingData::Deserialize(answer, _tournaments.get());
  // The callback leaves the member before it runs, so a Load started inside it can set a new one
  // that is not cleared afterwards. An answer that does not deserialize has still been stored.
  if (Callback callback = std::exchange(_successCallback, nullptr); callback && data) callback(*data);
}

void EventsRankingDataLoader::Report(const Error& error) {
  if (_showingErrorPopup) return;
  _showingErrorPopup = true;
  if (_errorPopup) _errorPopup(error);
  Log::e("Events Ranking Response Error [" + Engyn::LoggedText(error.ToString()) + "]");
}

AttrPtr<AttrDic> EventsRankingDataLoader::StoredAnswer() const {
  if (_game && _game->Player())
    if (auto* section = _game->Player()->Section<PlayerEventRankingSection>())
      return section->StoredEventRanking();
  // With no player or section the result is an empty dictionary, not null.
  return MakeAttr<AttrDic>();
}
