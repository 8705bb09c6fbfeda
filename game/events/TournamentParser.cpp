/*
 * Turns an announced tournament into a calendar event once its start has passed and the player is
 * known to take part. Parse drops ids already in the calendar or in _inHand, asks the back end
 * first while the status is kBalancingStatus, and passes the others to EnqueueTournament. That
 * starts the AddEvent routine, which checks for a player record or asks the back end before adding
 * the event. An id enters _inHand before its query or routine starts and leaves it on a refusal or
 * when AddEvent finishes. Both routines are started under _life.
 */
#include "game/events/TournamentParser.hpp"

#include <exception>
#include <utility>

#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Log.hpp"
#include "framework/network/HttpRequest.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/network/IUserService.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/events/TournamentPreviewController.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;
using Lanternfold::Network::HttpRequest;
using Lanternfold::Network::HttpResponse;

namespace {

// An integer of the entry (an int or a long); a text or a fraction is not a time.
bool ReadInteger(const AttrDic& entry, const char* key, int64_t& out) {
  // The output is written only on success: 1700 is taken, while "1700" and 1700.5 give false and
  // leave it as it was.
  AttrPtr<Attr> node;
  if (!entry.TryGet(key, node) || !node || !node->IsValue()) return false;
  const AttrPtr<AttrValue> value = node->AsValue();
  switch (value->AttrValueType()) {
    case AttrValueType::INT:
    case AttrValueType::LONG:
      out = value->ToLong();
      return true;
    default:
      return false;
  }
}

bool IsAnswer(int32_t status) {
  return status == 200 || status == 201 || status == 204;
}

}  // namespace

// A parse exception and a root that is not a dictionary both fall through to the one log line, so
// a bad body reaches the caller as a plain false.
bool TournamentParser::ReadRegisteredAnswer(std::string_view body) {
  try {
    AttrPtr<Attr> root = JsonAttrParser().ParseString(body);
    if (root && root->IsDic()) return root->AsDic()->GetValue("registered")->ToBool();
  } catch (const std::exception&) {
  }
  Log::e("Tournament registration answer is not a JSON object: " + Engyn::LoggedText(body));
  return false;
}

std::optional<TournamentEntry> TournamentEntry::Read(const Attr* data) {
  if (!data || !data->IsDic()) return std::nullopt;
  AttrPtr<Attr> node;
  // An absent entry is normal and stays silent; the malformed ones below are logged.
  if (!data->AsDic()->TryGet("tournaments", node)) return std::nullopt;
  if (!node || !node->IsDic()) {
    Log::e("The tournaments entry is not a dictionary; it is skipped");
    return std::nullopt;
  }
  const AttrDic& dic = *node->AsDic();
  TournamentEntry entry;
  entry.Id = dic.GetValue("id")->ToString();
  if (entry.Id.empty()) {
    Log::e("The tournaments entry has no id; it is skipped");
    return std::nullopt;
  }
  if (!ReadInteger(dic, "start", entry.Start) || !ReadInteger(dic, "end", entry.End) ||
      !ReadInteger(dic, "preview_time", entry.PreviewTime)) {
    Log::e("The tournament " + Engyn::LoggedText(entry.Id) +
           " has a start, end or preview_time that is not an integer; it is skipped");
    return std::nullopt;
  }
  entry.Status = dic.GetValue("status")->ToString();
  // The "default" set in the struct holds only while the key is absent; a key that is present
  // replaces it.
  if (dic.ContainsKey("ui_config_id")) entry.UiConfig = dic.GetValue("ui_config_id")->ToString();
  if (dic.ContainsKey("rewards_config_id"))
    entry.RewardsConfig = dic.GetValue("rewards_config_id")->ToString();
  return entry;
}

// Each dependency is optional, so each one is checked for null before its use.
void TournamentParser::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<TournamentParser>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&TournamentParser::_game, OptionalDependency());
  d.Field(&TournamentParser::_httpClient, OptionalDependency());
  d.Field(&TournamentParser::_loginEndpoint, OptionalDependency());
  d.Field(&TournamentParser::_userService, OptionalDependency());
  d.Field(&TournamentParser::_coroutineRunner, OptionalDependency());
  d.Field(&TournamentParser::_previewController, OptionalDependency());
}

void TournamentParser::Parse(const AttrPtr<Attr>& data) {
  std::optional<TournamentEntry> entry = TournamentEntry::Read(data.get());
  if (!entry) return;
  // Read only until it has joined the calendar.
  if (_game && _game->EventsModel() && _game->EventsModel()->HasEventStored(entry->Id)) return;
  // The id is claimed before the query because the callback can run inside the call, as it does
  // without a back end. Claimed afterwards, the id would be erased first and then stay in the set,
  // blocking later readings.
  if (!_inHand.insert(entry->Id).second) return;
  if (entry->Status != kBalancingStatus) {
    EnqueueTournament(*entry);
    return;
  }
  // The answer may come after this parser is gone, so the callback reaches it through the guard
  // and holds its own copy of the entry.
  Guarded<TournamentParser> self(this, _life.Guard());
  CheckPlayerRegisteredInTournament(entry->Id, [self, entry = *entry](bool registered) {
    TournamentParser* parser = self.Get();
    if (!parser) return;
    if (registered) {
      parser->EnqueueTournament(entry);
      return;
    }
    // Not taken this time: the next reading asks again.
    parser->_inHand.erase(entry.Id);
  });
}

// Only a missing session together with a runner delays the query; without a runner it is sent at
// once, session or not.
void TournamentParser::CheckPlayerRegisteredInTournament(const std::string& tournamentId,
                                                         std::function<void(bool)> onCheckFinish) {
  // The login's game data announces a running tournament before its session exists.
  if (!HasSession() && _coroutineRunner) {
    _coroutineRunner->StartCoroutine(
        WhileAlive(_life.Guard(), AskOnceLoggedIn(tournamentId, std::move(onCheckFinish))));
    return;
  }
  SendRegistrationQuery(tournamentId, std::move(onCheckFinish));
}

bool TournamentParser::HasSession() const {
  if (!_userService) return true;
  const std::optional<std::string> session = _userService->SessionId();
  return session && !session->empty();
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the first yield.
Engyn::Routine TournamentParser::AskOnceLoggedIn(std::string tournamentId,
                                                 std::function<void(bool)> onCheckFinish) {
  while (!HasSession()) co_yield nullptr;
  SendRegistrationQuery(tournamentId, std::move(onCheckFinish));
}

void TournamentParser::SendRegistrationQuery(const std::string& tournamentId,
                                             std::function<void(bool)> onCheckFinish) {
  if (!_httpClient || !_loginEndpoint) {
    Log::e("Tournament registration: no back end to ask");
    // The callback is still called, so that a routine waiting in AddEvent gets its answer and can
    // finish.
    if (onCheckFinish) onCheckFinish(false);
    return;
  }
  auto request = std::make_shared<HttpRequest>();
  _loginEndpoint->SetupHttpRequest(*request, kRegisteredPath);
  request->SetMethod(HttpRequest::MethodType::GET);
  // Encoded by the request: an identifier cannot add parameters of its own.
  request->AddQueryParam("tournament_id", tournamentId);
  (void)_httpClient->Send(
      request, [onCheckFinish = std::move(onCheckFinish)](const std::shared_ptr<HttpResponse>& response) {
        // Starts as false, so each failing branch below only has to log.
        bool registered = false;
        if (response && IsAnswer(response->StatusCode())) {
          try {
            const auto& body = response->Body();
            registered = ReadRegisteredAnswer(
                body ? std::string_view(reinterpret_cast<const char*>(body->data()), body->size())
                     : std::string_view());
          } catch (const std::exception& e) {
            // ReadRegisteredAnswer catches its own parse exceptions; this catch covers reading the
            // body, and keeps an exception from skipping the callback below.
            Log::e("Tournament registration answer cannot be decoded: " + Engyn::ExceptionText(e));
          }
        } else if (response && response->GetError().HasError()) {
          Log::e("Tournament registration error: " + Engyn::LoggedText(response->GetError().ToString()));
        } else {
          // With no error set, the body as received is logged instead; a null response logs an
          // empty text.
          const auto& body = response ? response->OriginalBody() : std::optional<std::vector<uint8_t>>();
          Log::e("Tournament registration error: " +
                 Engyn::LoggedText(body ? std::string(body->begin(), body->end()) : std::string()));
        }
        if (onCheckFinish) onCheckFinish(registered);
      });
}

void TournamentParser::EnqueueTournament(const TournamentEntry& entry) {
  // Parse has already inserted the id, and a second insert changes nothing; this one covers direct
  // calls of this public method.
  _inHand.insert(entry.Id);
  if (_coroutineRunner)
    _coroutineRunner->StartCoroutine(WhileAlive(_life.Guard(), AddEvent(entry)));
  else
    Log::e("Tournament " + Engyn::LoggedText(entry.Id) + ": no routine runner to wait for its start");
  if (_previewController)
    _previewController->AddNewTournament(entry.Id, entry.Start, entry.PreviewTime, entry.UiConfig);
}

// The wait ends strictly after the start: for a start of 100 it still yields at 100 and goes on at
// 101. The entry is a copy, since the routine runs on after its caller returns.
Engyn::Routine TournamentParser::AddEvent(TournamentEntry entry) {
  while (Lanternfold::Utils::TimeUtils::Timestamp() <= entry.Start) co_yield nullptr;
  // A saved record already shows that the player takes part, so no query is sent.
  if (HasPlayerRecord(entry.Id)) {
    AddToCalendar(entry);
    // From here on the calendar check in Parse stops repeated entries instead of this set.
    _inHand.erase(entry.Id);
    co_return;
  }
  // The optional tells "no answer yet" from "not registered". It is shared so that an answer
  // arriving after the routine has ended still has somewhere to write.
  auto answer = std::make_shared<std::optional<bool>>();
  CheckPlayerRegisteredInTournament(entry.Id, [answer](bool registered) { *answer = registered; });
  while (!answer->has_value()) co_yield nullptr;
  // The double dereference matters: a single one gives the optional, which would count as true
  // even for a refusal.
  if (**answer) AddToCalendar(entry);
  // Left out: a later reading starts over.
  _inHand.erase(entry.Id);
}

bool TournamentParser::HasPlayerRecord(const std::string& tournamentId) const {
  if (!_game || !_game->Player()) return false;
  const PlayerEventsModel* records = _game->Player()->Section<PlayerEventsModel>();
  if (!records) return false;
  // A separate flag is needed because the walk's own result does not tell whether a record
  // matched.
  bool found = false;
  records->ForeachSavedPlayerModels([&](const std::shared_ptr<PlayerEventModel>& record) {
    // The type is compared as well as the id, so a record of another event kind with the same id
    // does not count.
    if (!record || record->Type() != EventModel::EventType::TOURNAMENT) return ContinueIteration::True;
    if (record->EventId != tournamentId) return ContinueIteration::True;
    found = true;
    return ContinueIteration::False;
  });
  return found;
}

// Without a game or its events model nothing is added, and the caller is not told.
void TournamentParser::AddToCalendar(const TournamentEntry& entry) const {
  if (!_game || !_game->EventsModel()) return;
  _game->EventsModel()->AddEvent(entry.Id, entry.Start, entry.End, entry.UiConfig, entry.RewardsConfig,
                                 entry.Status);
}
