/*
 * Logs in the player's provider links one after another, reports each new account to the back end
 * and keeps friends, users and photos up to date. A link that connects goes through
 * OnLinkStateChanged to OnNewLink; the answer either completes it in UpdateLinkData or queues a
 * question for the player, whose answer goes through ConfirmLink and may restart the game. Friends
 * and users are fetched block by block through RequestMappingsBlock, then photos one by one.
 * Asynchronous callbacks take a guard from _life and do nothing once it is revoked. HttpClient and
 * Users must be set before links connect or users are asked for.
 */
#include "framework/login/LinkingService.hpp"

#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/login/LoginResponse.hpp"

namespace Lanternfold::Login {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrList;
using Attributes::AttrPtr;
using Attributes::MakeAttr;
using Base::Error;
using Base::Log;
using Network::HttpRequest;
using Network::HttpResponse;

namespace {

// The word sent to the back end. A value outside the enum falls past the switch and counts as
// "cancel", which changes no account.
const char* DecisionName(LinkConfirmDecision decision) {
  switch (decision) {
    case LinkConfirmDecision::Cancel:
      return "cancel";
    case LinkConfirmDecision::Keep:
      return "keep";
    case LinkConfirmDecision::Change:
      return "change";
  }
  return "cancel";
}

// The size test comes first because the subtraction would wrap for a shorter text. For
// "access_token" and "_token" it compares the last 6 of 12 characters.
bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Every key and text of a record within `limit` bytes.
bool TextsWithin(const AttrPtr<Attr>& node, size_t limit) {
  // A null node holds no text and passes.
  if (!node) return true;
  // A value is measured by its text form, so numbers count by their digits.
  if (node->IsValue()) return node->AsValue()->ToString().size() <= limit;
  if (node->IsDic()) {
    for (const auto& [key, child] : *node->AsDic())
      if (key.size() > limit || !TextsWithin(child, limit)) return false;
    return true;
  }
  if (node->IsList()) {
    for (const auto& child : *node->AsList())
      if (!TextsWithin(child, limit)) return false;
  }
  return true;
}

// No body or an empty one gives null, while an oversized body throws before any parsing. Callers
// must therefore handle both null and exceptions.
AttrPtr<Attr> ParseBody(const std::optional<std::vector<uint8_t>>& body) {
  if (!body || body->empty()) return nullptr;
  if (body->size() > LoginService::MaxAnswerBytes) throw std::length_error("answer too large");
  return Attributes::JsonAttrParser().Parse(*body);
}

}  // namespace

// The two handlers are built once and kept, so that the setters and the destructor can pass the
// same objects to += and -=.
LinkingService::LinkingService() {
  _newLocalUserHandler =
      Engyn::Event<>::Handler::Keyed(this, "LinkingService.OnNewLocalUser", [this] { OnNewLocalUser(); });
  _errorHandler =
      LoginErrorEvent::Handler::Keyed(this, "LinkingService.RaiseErrorEvent",
                                      [this](ErrorType type, const Error& err, const AttrPtr<Attr>& data) {
                                        RaiseErrorEvent(type, err, data);
                                      });
}

LinkingService::~LinkingService() {
  // Revoked first, so that a callback arriving from here on finds its guard dead and does not
  // touch this object.
  _life.Revoke();
  if (_loginService) _loginService->NewLocalUser() -= _newLocalUserHandler;
  if (_errorsManager) _errorsManager->LinkingError() -= _errorHandler;
  // Links are shared and may outlive the service, so their delegates are taken off.
  for (auto& info : _links)
    if (info->Link) info->Link->ClearStateChangeDelegate();
}

// Leaves the old service before joining the new one, so setting the same service twice still
// subscribes once. Null only detaches.
void LinkingService::SetLoginService(std::shared_ptr<LoginService> service) {
  if (_loginService) _loginService->NewLocalUser() -= _newLocalUserHandler;
  _loginService = std::move(service);
  if (_loginService) _loginService->NewLocalUser() += _newLocalUserHandler;
}

// Failures reach this service's own subscribers through the manager's LinkingError, so the handler
// moves along with the manager.
void LinkingService::SetErrorsManager(std::shared_ptr<LoginErrorsManager> manager) {
  if (_errorsManager) _errorsManager->LinkingError() -= _errorHandler;
  _errorsManager = std::move(manager);
  if (_errorsManager) _errorsManager->LinkingError() += _errorHandler;
}

// Reached only through the manager's event and not from NotifyError, so without a manager a
// failure is logged but not raised.
void LinkingService::RaiseErrorEvent(ErrorType type, const Error& err, const AttrPtr<Attr>& data) {
  _errorEvent.Raise(type, err, data);
}

// The log line holds just the type and the message. The data, which may carry provider
// credentials, goes only to the manager and without its tokens.
void LinkingService::NotifyError(ErrorType type, const Error& err, AttrPtr<AttrDic> data) {
  Log::w(Tag, Utils::Format("{0}: {1}", Login::ToString(type), err.Msg));
  if (_errorsManager) _errorsManager->Notify(type, err, WithoutTokens(data));
}

// Copies the top-level entries whose key does not end in "_token": "access_token" is left out,
// "id" stays. Values are cloned, so a receiver that changes them leaves the link's own data alone.
AttrPtr<AttrDic> LinkingService::WithoutTokens(const AttrPtr<AttrDic>& data) {
  if (!data) return nullptr;
  auto copy = MakeAttr<AttrDic>();
  for (const auto& [key, value] : *data)
    if (!EndsWith(key, "_token")) copy->Set(key, value ? value->Clone() : nullptr);
  return copy;
}

// The reverse of the status mapping in OnNewLinkResponse; OnLinkConfirmResponse hands the code to
// the login service. None gives 0.
int32_t LinkingService::GetLinkConfirmTypeCode(LinkConfirmType type) {
  switch (type) {
    case LinkConfirmType::LinkedToLoose:
      return 265;
    case LinkConfirmType::LinkedToLinked:
      return 267;
    case LinkConfirmType::LooseToLinked:
      return 264;
    default:
      return 0;
  }
}

// Links and rules

void LinkingService::AddLink(std::shared_ptr<ILink> link) {
  if (!link) return;
  auto info = std::make_shared<LinkInfo>(std::move(link));
  LifeGuard alive = _life.Guard();
  // The link stores the delegate and the LinkInfo owns the link, so a strong pointer here would
  // make a cycle and neither would be freed.
  std::weak_ptr<LinkInfo> weak = info;
  info->Link->AddStateChangeDelegate([this, alive, weak](LinkState state) {
    auto held = weak.lock();
    if (!alive.Alive() || !held) return;
    OnLinkStateChanged(held, state);
  });
  _links.push_back(std::move(info));
}

void LinkingService::AddLinkingRule(std::shared_ptr<ILinkingRule> rule) {
  // Null rules are refused here because DoLinkLogin calls each rule without a test.
  if (rule) _rules.push_back(std::move(rule));
}

// On refusal this calls `cbk` with the error itself, so a caller just returns. An unset
// SessionWatcher or Users skips its test.
bool LinkingService::CheckLinkingAvailability(const Base::ErrorDelegate& cbk) {
  bool available = true;
  if (SessionWatcher && SessionWatcher->Session() == Connectivity::SessionMode::Offline) {
    available = false;
    if (cbk) cbk(Error(OfflineText));
  }
  if (Users && Users->IsImpersonated()) {
    available = false;
    if (cbk) cbk(Error(ImpersonatedText));
  }
  return available;
}

// Starts the chain at the first link: DoLinkLogin, OnLinkLogin, NextLinkLogin and so on, until
// OnLinksLoggedIn answers `cbk`. A single link's failure is reported by NotifyError and not
// through `cbk`.
void LinkingService::LoginLinks(Base::ErrorDelegate cbk) {
  if (!CheckLinkingAvailability(cbk)) return;
  if (_links.empty()) {
    OnLinksLoggedIn(cbk);
    return;
  }
  DoLinkLogin(_links.front(), cbk);
}

// With links A, B and C, starting at B logs in B and then C; A is left alone.
void LinkingService::LoginLink(const std::shared_ptr<ILink>& link, Base::ErrorDelegate cbk) {
  if (!CheckLinkingAvailability(cbk)) return;
  auto it =
      std::find_if(_links.begin(), _links.end(), [&](const InfoPtr& info) { return info->Link == link; });
  // A link never added has nothing to log in: the chain ends at once.
  if (it == _links.end()) {
    OnLinksLoggedIn(cbk);
    return;
  }
  DoLinkLogin(*it, cbk);
}

void LinkingService::DoLinkLogin(const InfoPtr& info, const Base::ErrorDelegate& cbk) {
  bool accepted = true;
  // All rules are asked, also after one has refused.
  for (const auto& rule : _rules)
    if (!rule->ValidateLink(*info->Link)) accepted = false;
  if (!accepted) {
    // A refused link is passed over as if it had ended without error, so the chain goes on and
    // nothing is reported.
    OnLinkLogin(info, std::nullopt, cbk);
    return;
  }
  LifeGuard alive = _life.Guard();
  // The callback holds the LinkInfo, which stays valid even if Dispose empties the list while the
  // provider's login is open.
  info->Link->Login([this, alive, info, cbk](const std::optional<Error>& err) {
    if (!alive.Alive()) return;
    OnLinkLogin(info, err, cbk);
  });
}

// A failed login is reported with the provider's name and does not stop the links after it.
void LinkingService::OnLinkLogin(const InfoPtr& info, const std::optional<Error>& err,
                                 const Base::ErrorDelegate& cbk) {
  if (!Error::IsNullOrEmpty(err)) {
    auto data = MakeAttr<AttrDic>();
    data->SetValue(AttrKeyLinkProvider, info->Link->Name());
    NotifyError(ErrorType::LinkLogin, *err, data);
  }
  NextLinkLogin(info, cbk);
}

void LinkingService::NextLinkLogin(const InfoPtr& info, const Base::ErrorDelegate& cbk) {
  // The place is looked up again, as the list may have changed during the login. A link no longer
  // in it ends the chain, and so does the last one.
  auto it = std::find(_links.begin(), _links.end(), info);
  if (it != _links.end() && ++it != _links.end()) {
    DoLinkLogin(*it, cbk);
    return;
  }
  OnLinksLoggedIn(cbk);
}

// With a photo size set and a user present, the player's own photo is loaded first, and `cbk` then
// gets the photo error instead of none.
void LinkingService::OnLinksLoggedIn(const Base::ErrorDelegate& cbk) {
  if (AutoUpdateFriendsPhotosSize != 0 && Users && Users->User()) {
    std::vector<std::shared_ptr<User>> users{Users->User()};
    GetUsersPhotos(users, AutoUpdateFriendsPhotosSize,
                   [cbk](const std::vector<std::shared_ptr<User>>&, const std::optional<Error>& err) {
                     if (cbk) cbk(err);
                   });
    return;
  }
  if (cbk) cbk(std::nullopt);
}

// State changes and new links

void LinkingService::OnLinkStateChanged(const InfoPtr& info, LinkState state) {
  // While impersonating, a link's changes must not touch the user or the friends.
  if (Users && Users->IsImpersonated()) return;
  if (state == LinkState::Connected) {
    auto current = Users ? Users->User() : nullptr;
    // The link writes its identity into a copy to find out whether the account is new. If the
    // copy's Links equal the player's, the mapping is already known and only a refresh follows;
    // otherwise the account goes to the back end. With no user yet, it counts as new.
    LocalUser copy = current ? LocalUser(*current) : LocalUser();
    // The copy must not write into the player's own names.
    if (copy.Names) copy.Names = std::make_shared<User::ProviderTexts>(*copy.Names);
    info->Link->UpdateLocalUser(copy);
    if (current && current->Links == copy.Links)
      UpdateLinkData(info, false);
    else
      OnNewLink(info);
  } else {
    // Friends that no link recognises any more are removed.
    CleanOldFriends();
  }
}

// Link and confirmation requests ask for the security token; user mapping requests do not.
std::shared_ptr<HttpRequest> LinkingService::CreateRequest(const std::string& uri, bool useSecurityToken) {
  auto req = std::make_shared<HttpRequest>();
  // Without a login service the request has no URL, and the client refuses it.
  if (_loginService) _loginService->SetupHttpRequest(*req, uri, useSecurityToken);
  return req;
}

void LinkingService::OnNewLink(const InfoPtr& info) {
  // Kept on the LinkInfo because OnNewLinkResponse reports it when the answer can't be read.
  info->LinkData = info->Link->GetLinkData();
  // Without account data nothing is sent and no new-link event is raised.
  if (!info->LinkData || info->LinkData->Count() == 0) return;
  // There is no back end to ask here, so the account is taken as linked at once.
  if (FakeEnvironment()) {
    UpdateLinkData(info, false);
    return;
  }
  auto req = CreateRequest(LinkUri, true);
  req->AddParam(HttpParamLinkType, info->Link->Name());
  // Each entry of the link data becomes a parameter of its own beside the provider's name.
  for (const auto& [key, value] : *info->LinkData) req->AddParam(key, value);
  LifeGuard alive = _life.Guard();
  HttpClient->Send(req, [this, alive, info](const std::shared_ptr<HttpResponse>& resp) {
    if (!alive.Alive()) return;
    // No response becomes one with status 0, so a single path handles both.
    auto answer = resp ? resp : std::make_shared<HttpResponse>(0);
    OnNewLinkResponse(info, *answer);
  });
}

// `token` and `data` are written only on success; on an error they keep what the caller put in.
std::optional<Error> LinkingService::ReadConfirmAnswer(const std::optional<std::vector<uint8_t>>& body,
                                                       std::string& token, AttrPtr<Attr>& data) {
  AttrPtr<Attr> parsed;
  try {
    parsed = ParseBody(body);
  } catch (const std::exception& e) {
    return Error(e.what());
  }
  if (!parsed || !parsed->IsDic()) return Error(InvalidConfirmTokenText);
  auto value = parsed->AsDic()->Get(AttrKeyConfirmLinkToken);
  if (!value || !value->IsValue()) return Error(InvalidConfirmTokenText);
  std::string text = value->AsValue()->ToString();
  // An empty token can't be used, because ConfirmLink never matches one and a cleared Token marks
  // a closed confirmation.
  if (text.empty() || text.size() > MaxConfirmTokenLength) return Error(InvalidConfirmTokenText);
  token = std::move(text);
  data = parsed;
  return std::nullopt;
}

// Statuses 264, 265 and 267 ask the player to choose between accounts. 266 is turned into 200
// before the error check. The rest go straight to that check, and the link is completed only if it
// finds nothing.
void LinkingService::OnNewLinkResponse(const InfoPtr& info, HttpResponse& resp) {
  LinkConfirmType type = LinkConfirmType::None;
  switch (resp.StatusCode()) {
    case 264:
      type = LinkConfirmType::LooseToLinked;
      break;
    case 265:
      type = LinkConfirmType::LinkedToLoose;
      break;
    case 267:
      type = LinkConfirmType::LinkedToLinked;
      break;
    case 266:
      resp.SetStatusCode(200);
      break;
    default:
      break;
  }
  if (type == LinkConfirmType::None) {
    if (Error::IsNullOrEmpty(HandleResponseErrors(resp, ErrorType::Link))) UpdateLinkData(info, false);
    return;
  }
  std::string token;
  AttrPtr<Attr> data;
  if (auto err = ReadConfirmAnswer(resp.Body(), token, data)) {
    // An unreadable question is reported and not queued, so the player is not asked.
    NotifyError(ErrorType::LinkParse, *err, info->LinkData);
    return;
  }
  info->Token = token;
  info->ConfirmType = type;
  // Must be set before NotifyConfirmLink, which may raise the event with it at once.
  info->ConfirmData = data;
  NotifyConfirmLink(info, type, token);
}

// Confirmations

void LinkingService::NotifyConfirmLink(const InfoPtr& info, LinkConfirmType type, const std::string& token) {
  info->ConfirmType = type;
  info->Token = token;
  _pendingConfirmations.push_back(info);
  // The player is asked one question at a time: the front of the queue is the one already raised,
  // and later ones wait for it to end.
  if (_pendingConfirmations.size() > 1) return;
  RaiseFirstConfirmation();
}

void LinkingService::RaiseFirstConfirmation() {
  while (!_pendingConfirmations.empty()) {
    auto current = _pendingConfirmations.front();
    if (!_confirmLink.Empty()) {
      LifeGuard alive = _life.Guard();
      // The callback keeps the token as it was when raised, since the one on the LinkInfo is
      // cleared by the response.
      const std::string token = current->Token;
      ConfirmBackLinkDelegate back = [this, alive, current, token](LinkConfirmDecision decision) {
        if (!alive.Alive()) return;
        OnConfirmLinkNotifyBack(current, token, decision);
      };
      _confirmLink.Raise(current->Link, current->ConfirmType, current->ConfirmData, back);
      // The raised entry stays at the front until OnConfirmLinkNotifyBackEnd removes it; that is
      // how NotifyConfirmLink knows a question is open.
      return;
    }
    // Nobody to ask: the link is let go and the next one is raised.
    current->Link->Logout();
    _pendingConfirmations.pop_front();
  }
}

void LinkingService::OnConfirmLinkNotifyBack(const InfoPtr& info, const std::string& token,
                                             LinkConfirmDecision decision) {
  // Once the response has cleared the token, or another question has replaced it, a late or
  // repeated answer no longer matches and is ignored.
  if (info->Token != token) return;
  LifeGuard alive = _life.Guard();
  // The error is not looked at: a failed confirmation also ends the question and lets the next one
  // through.
  ConfirmLink(token, decision, [this, alive, info](const std::optional<Error>&) {
    if (!alive.Alive()) return;
    OnConfirmLinkNotifyBackEnd(info);
  });
}

void LinkingService::OnConfirmLinkNotifyBackEnd(const InfoPtr& info) {
  auto it = std::find(_pendingConfirmations.begin(), _pendingConfirmations.end(), info);
  // Dispose or a restart may have emptied the queue while the answer was under way.
  if (it == _pendingConfirmations.end()) return;
  // Read before the erase, which invalidates the iterator.
  const bool wasRaised = it == _pendingConfirmations.begin();
  _pendingConfirmations.erase(it);
  // The next one is raised from the front and stays there until it ends, so a third waiting
  // confirmation is not stranded behind the second.
  if (wasRaised) RaiseFirstConfirmation();
}

void LinkingService::ConfirmLink(const std::string& linkToken, LinkConfirmDecision decision,
                                 Base::ErrorDelegate cbk) {
  if (FakeEnvironment()) {
    if (cbk) cbk(Error(NotSupportedText));
    return;
  }
  InfoPtr info;
  for (const auto& candidate : _links)
    if (!linkToken.empty() && candidate->Token == linkToken) {
      info = candidate;
      break;
    }
  auto req = CreateRequest(LinkConfirmUri, true);
  req->AddParam(HttpParamLinkConfirmToken, linkToken);
  req->AddParam(HttpParamLinkDecision, DecisionName(decision));
  LifeGuard alive = _life.Guard();
  HttpClient->Send(req, [this, alive, info, decision, cbk](const std::shared_ptr<HttpResponse>& resp) {
    if (!alive.Alive()) return;
    auto answer = resp ? resp : std::make_shared<HttpResponse>(0);
    OnLinkConfirmResponse(info, decision, *answer, cbk);
  });
}

// Gives none for a missing or empty value, 0 for a list or dictionary in its place, and otherwise
// the parsed id. A dictionary with the id 42 under AttrKeyUserId and a bare 42 both hand 42 to
// ParseUserId. `value` is set before the checks so the caller can report it. Parsing may throw;
// the caller catches.
std::optional<uint64_t> LinkingService::ReadConfirmedUserId(const std::optional<std::vector<uint8_t>>& body,
                                                            AttrPtr<Attr>& value) {
  AttrPtr<Attr> parsed = ParseBody(body);
  value = parsed;
  if (parsed && parsed->IsDic()) value = parsed->AsDic()->Get(AttrKeyUserId);
  if (!value || (value->IsValue() && value->AsValue()->AttrValueType() == Attributes::AttrValueType::EMPTY))
    return std::nullopt;
  if (!value->IsValue()) return 0;
  return UserService::ParseUserId(value);
}

void LinkingService::OnLinkConfirmResponse(const InfoPtr& info, LinkConfirmDecision decision,
                                           HttpResponse& resp, const Base::ErrorDelegate& cbk) {
  auto err = HandleResponseErrors(resp, ErrorType::Link);
  int32_t code = 0;
  if (info) {
    // Read before ConfirmType is reset, as None would give 0. LinkedToLoose gives 265.
    code = GetLinkConfirmTypeCode(info->ConfirmType);
    // Cleared on failure too, so each token is good for one response.
    info->Token.clear();
    info->ConfirmType = LinkConfirmType::None;
  }
  bool restart = false;
  if (Error::IsNullOrEmpty(err)) {
    // Only Change can move the player to another account, so only then is a user id read from the
    // body.
    if (decision == LinkConfirmDecision::Change) {
      AttrPtr<Attr> value;
      try {
        // No id is an error without a restart. Id 0 clears the stored user and restarts, also with
        // an error. An id other than the current one is stored, after the login service has got
        // the link code, and restarts. The current id changes nothing.
        auto userId = ReadConfirmedUserId(resp.Body(), value);
        if (!userId) {
          err = Error(InvalidUserIdText);
        } else if (*userId == 0) {
          Users->ClearStoredUser();
          restart = true;
          err = Error(InvalidUserIdText);
        } else if (*userId != Users->UserId()) {
          _loginService->SetLinkState(code, true);
          Users->SetUserId(*userId);
          restart = true;
        }
      } catch (const std::exception& e) {
        err = Error(e.what());
      }
      if (!Error::IsNullOrEmpty(err)) {
        auto data = MakeAttr<AttrDic>();
        // Null when the body could not be parsed, since `value` was then never set.
        data->Set(AttrKeyData, value ? value->Clone() : nullptr);
        NotifyError(ErrorType::LinkConfirmParse, *err, data);
      }
    }
    if (info) {
      if (decision == LinkConfirmDecision::Cancel)
        info->Link->Logout();
      else
        UpdateLinkData(info, restart);
    }
  }
  // Called before the restart so the caller still hears the result. It may raise the next
  // question, which is why the queue is emptied after it.
  if (cbk) cbk(err);
  if (restart) {
    if (info) info->Pending = true;
    _pendingConfirmations.clear();
    if (Restarter) Restarter->RestartGame();
  }
}

void LinkingService::UpdateLinkData(const InfoPtr& info, bool disableUpdatingFriends) {
  // Done before the event, so subscribers see the provider's identity on the player.
  if (Users && Users->User()) info->Link->UpdateLocalUser(*Users->User());
  _newLinkBeforeFriends.Raise(info->Link);
  if (disableUpdatingFriends) {
    // Without a friend refresh both events are raised one right after the other.
    _newLinkAfterFriends.Raise(info->Link);
    return;
  }
  std::vector<UserMapping> mappings;
  info->Link->GetFriendsData(mappings);
  LifeGuard alive = _life.Guard();
  UpdateFriends(mappings,
                [this, alive, info](const std::vector<std::shared_ptr<User>>&, const std::optional<Error>&) {
                  if (!alive.Alive()) return;
                  // Raised whether or not the refresh succeeded; UpdateFriends reports its own
                  // failures.
                  _newLinkAfterFriends.Raise(info->Link);
                });
}

// A new local user has not been through the links yet, so each of them writes its identity into it
// again.
void LinkingService::OnNewLocalUser() {
  auto user = Users ? Users->User() : nullptr;
  if (!user) return;
  for (const auto& info : _links) info->Link->UpdateLocalUser(*user);
}

// The first match decides: the special statuses, then a connection error, then an error in the
// answer itself, which keeps the caller's default type. An error found is also reported here, so
// callers only have to stop.
std::optional<Error> LinkingService::HandleResponseErrors(HttpResponse& resp, ErrorType defaultType) {
  std::optional<Error> err;
  ErrorType type = defaultType;
  const int32_t status = resp.StatusCode();
  // The response's own error code goes before the status. With status 503 and error code 12, the
  // error carries 503 and the reported data 12.
  const int32_t code = resp.ErrorCode() != 0 ? resp.ErrorCode() : status;
  if (status == 483) {
    type = ErrorType::InvalidLinkData;
    err = Error(status, "Link data is invalid.");
  } else if (status == 484) {
    type = ErrorType::InvalidProviderToken;
    err = Error(status, "Provider token is invalid.");
  } else if (status == 503) {
    type = ErrorType::MaintenanceMode;
    err = Error(status, "Game is under maintenance.");
  } else if (resp.HasConnectionError()) {
    type = ErrorType::Connection;
    err =
        Error(code, status == 408 ? "The connection timed out." : "The connection could not be established.");
  } else if (auto e = LoginResponse::GetResponseError(resp); e.HasError()) {
    err = e;
  }
  if (!Error::IsNullOrEmpty(err)) {
    auto data = MakeAttr<AttrDic>();
    data->SetValue(LoginErrorsManager::AttrKeyHttpCode, code);
    NotifyError(type, *err, data);
  }
  return err;
}

// Callbacks still open hold their own LinkInfo and find the queue empty afterwards.
void LinkingService::Dispose() {
  for (auto& info : _links)
    if (info->Link) info->Link->ClearStateChangeDelegate();
  _links.clear();
  _pendingConfirmations.clear();
  _confirmLink.Clear();
}

// Friends and users

struct LinkingService::MappingRequest {
  std::vector<UserMapping> Mappings;
  // Zero-based number of the next block to send.
  uint32_t Block = 0;
  // Handles one block's answer; an error ends the chain, as does the end of the blocks.
  std::function<std::optional<Error>(HttpResponse& resp, size_t maxRecords)> OnAnswer;
  // Called when the blocks run out, with none, or with the error that stopped the chain.
  std::function<void(const std::optional<Error>& err)> OnEnd;
};

// False means no mappings are left, which RequestMappingsBlock takes as the end. With blocks of
// 100 and 250 mappings, block 0 covers 0 to 99, block 2 covers 200 to 249, and block 3 would start
// at 300. A block size of 0 sends everything in block 0.
bool LinkingService::SetupUserMappingsHttpRequest(HttpRequest& req, const std::vector<UserMapping>& mappings,
                                                  uint32_t block) const {
  const size_t n = UserMappingsBlock;
  if (block > 0 && n == 0) return false;
  const size_t start = static_cast<size_t>(block) * n;
  if (start >= mappings.size()) return false;
  const size_t end = n > 0 && start + n <= mappings.size() ? start + n : mappings.size();
  auto ids = MakeAttr<AttrDic>();
  for (size_t i = start; i < end; ++i) {
    // Ids are grouped by provider, as in {"a":["1","2"],"b":["3"]}; a mapping without a provider
    // goes under the empty key.
    const std::string provider = mappings[i].Provider.value_or("");
    auto list = ids->Get(provider);
    if (!list || !list->IsList()) {
      auto created = MakeAttr<AttrList>();
      ids->Set(provider, created);
      list = created;
    }
    list->AsList()->AddValue(mappings[i].Id);
  }
  req.AddParam(HttpParamUserIds, Attributes::JsonAttrSerializer().SerializeString(ids));
  return true;
}

// Allows two records per mapping asked for: 200 for blocks of 100, or 500 for 250 mappings sent in
// one block. The lower bound of 1 keeps the limit at 2 or more.
size_t LinkingService::MaxRecordsPerBlock(size_t mappings) const {
  const size_t block = UserMappingsBlock == 0 ? mappings : UserMappingsBlock;
  return std::max<size_t>(block, 1) * 2;
}

// Blocks go out strictly one after another: each is requested from the callback of the one before,
// and `request` carries the position between them.
void LinkingService::RequestMappingsBlock(const std::shared_ptr<MappingRequest>& request) {
  auto req = CreateRequest(UserMappingUri, false);
  if (!SetupUserMappingsHttpRequest(*req, request->Mappings, request->Block)) {
    request->OnEnd(std::nullopt);
    return;
  }
  const size_t maxRecords = MaxRecordsPerBlock(request->Mappings.size());
  LifeGuard alive = _life.Guard();
  HttpClient->Send(req, [this, alive, request, maxRecords](const std::shared_ptr<HttpResponse>& resp) {
    if (!alive.Alive()) return;
    auto answer = resp ? resp : std::make_shared<HttpResponse>(0);
    // An error stops the chain, but what earlier blocks have already stored stays.
    if (auto err = request->OnAnswer(*answer, maxRecords); !Error::IsNullOrEmpty(err)) {
      request->OnEnd(err);
      return;
    }
    ++request->Block;
    RequestMappingsBlock(request);
  });
}

std::optional<Error> LinkingService::ReadUsers(const std::optional<std::vector<uint8_t>>& body,
                                               size_t maxRecords, std::vector<std::shared_ptr<User>>& users) {
  // An empty body means no users and is not an error.
  if (!body || body->empty()) return std::nullopt;
  AttrPtr<Attr> parsed;
  try {
    parsed = ParseBody(body);
  } catch (const std::exception& e) {
    return Error(e.what());
  }
  if (!parsed || !parsed->IsList()) return Error(InvalidUsersText);
  auto list = parsed->AsList();
  // The count is checked before any record is loaded, and each record's texts before LoadUser sees
  // them.
  if (static_cast<size_t>(list->Count()) > maxRecords) return Error(InvalidUsersText);
  std::vector<std::shared_ptr<User>> read;
  for (const auto& item : *list) {
    if (!TextsWithin(item, MaxRecordText)) return Error(InvalidUsersText);
    auto user = UserService::LoadUser(item);
    if (!user) return Error(InvalidUsersText);
    read.push_back(std::move(user));
  }
  // Appended only after every record has passed, so one bad record leaves `users` as it was.
  users.insert(users.end(), read.begin(), read.end());
  return std::nullopt;
}

std::optional<Error> LinkingService::ParseUsersResponse(HttpResponse& resp, size_t maxRecords,
                                                        std::vector<std::shared_ptr<User>>& users) {
  std::vector<std::shared_ptr<User>> read;
  if (auto err = ReadUsers(resp.Body(), maxRecords, read)) {
    NotifyError(ErrorType::UsersParse, *err, nullptr);
    return err;
  }
  for (auto& user : read) {
    for (const auto& info : _links) info->Link->UpdateUser(*user);
    // An equal user already in the list gives way to the new one. The erase must come before the
    // push_back, or it would remove the new entry too.
    std::erase_if(users, [&](const std::shared_ptr<User>& other) { return other && *other == *user; });
    users.push_back(user);
  }
  return std::nullopt;
}

void LinkingService::UpdateFriends(const std::vector<UserMapping>& mappings, UsersDelegate cbk) {
  if (FakeEnvironment()) {
    if (cbk) cbk({}, std::nullopt);
    return;
  }
  if (mappings.empty()) {
    // Nothing to ask: the current friends are returned without a request.
    if (cbk) cbk(Users->Friends(), std::nullopt);
    return;
  }
  auto request = std::make_shared<MappingRequest>();
  request->Mappings = mappings;
  // The bare `this` is enough because RequestMappingsBlock tests its guard before it calls
  // OnAnswer.
  request->OnAnswer = [this](HttpResponse& resp, size_t maxRecords) -> std::optional<Error> {
    if (auto err = HandleResponseErrors(resp, ErrorType::Friends); !Error::IsNullOrEmpty(err)) return err;
    auto friends = Users->Friends();
    auto err = ParseUsersResponse(resp, maxRecords, friends);
    // Users are merged into a copy of the friends that is stored only when the whole block was
    // read, so a bad block leaves the list unchanged.
    if (Error::IsNullOrEmpty(err)) Users->SetFriends(std::move(friends));
    return err;
  };
  request->OnEnd = [this, mappings, cbk](const std::optional<Error>& err) {
    OnUpdateFriendsEnd(mappings, err, cbk);
  };
  RequestMappingsBlock(request);
}

// Picks the friends that match a requested mapping; the break keeps one with two matching mappings
// from being added twice.
void LinkingService::OnUpdateFriendsEnd(const std::vector<UserMapping>& mappings,
                                        const std::optional<Error>& err, const UsersDelegate& cbk) {
  std::vector<std::shared_ptr<User>> selection;
  for (const auto& friendUser : Users->Friends()) {
    if (!friendUser) continue;
    for (const auto& mapping : mappings)
      if (friendUser->HasLink(mapping.Provider.value_or(""), mapping.Id)) {
        selection.push_back(friendUser);
        break;
      }
  }
  if (AutoUpdateFriendsPhotosSize != 0 && !selection.empty()) {
    // GetUsersPhotos updates the cache itself and gives `cbk` the selection with the photo error;
    // the path below gives the whole friend list with `err`.
    GetUsersPhotos(selection, AutoUpdateFriendsPhotosSize, cbk);
    return;
  }
  Users->UpdateUsersCache(selection);
  if (cbk) cbk(Users->Friends(), err);
}

// Asks each link for each user's photo, one request at a time. Two users and three links make six
// requests: the first user with links 0, 1 and 2, then the second.
void LinkingService::GetUsersPhotos(std::vector<std::shared_ptr<User>> users, uint32_t photoSize,
                                    UsersDelegate cbk) {
  struct Loop {
    std::vector<std::shared_ptr<Login::User>> Users;
    size_t UserAt = 0;
    size_t LinkAt = 0;
    // The result of the latest request; a later success replaces an earlier failure.
    std::optional<Error> LastError;
  };
  auto loop = std::make_shared<Loop>();
  loop->Users = std::move(users);
  LifeGuard alive = _life.Guard();
  // The step refers to itself weakly, or it would keep itself alive for ever. The strong pointer
  // in each photo callback holds it between requests.
  auto step = std::make_shared<std::function<void()>>();
  *step = [this, alive, loop, photoSize, cbk, weakStep = std::weak_ptr<std::function<void()>>(step)]() {
    // Each photo request starts in the callback of the one before.
    while (loop->UserAt < loop->Users.size()) {
      auto user = loop->Users[loop->UserAt];
      if (loop->LinkAt >= _links.size() || !user) {
        ++loop->UserAt;
        loop->LinkAt = 0;
        continue;
      }
      // Before the first link is asked, a user who has the app is completed from the cache.
      if (loop->LinkAt == 0 && user->AppInstalled()) GetCachedUserById(user->Id, *user);
      auto link = _links[loop->LinkAt]->Link;
      // Moved on before the call, since a link may answer at once and run the step again from
      // inside it.
      ++loop->LinkAt;
      auto next = weakStep.lock();
      link->UpdateUserPhoto(user, photoSize, [alive, loop, next](const std::optional<Error>& err) {
        if (!alive.Alive() || !next) return;
        loop->LastError = err;
        (*next)();
      });
      return;
    }
    // Reached when all users are done, or at once for an empty list.
    Users->UpdateUsersCache(loop->Users);
    if (cbk) cbk(loop->Users, loop->LastError);
  };
  // A photo request still open holds the step; the first runs now.
  (*step)();
}

void LinkingService::GetUsersById(const std::vector<uint64_t>& userIds, uint32_t photoSize,
                                  UsersDelegate cbk) {
  // Shared because the answers fill it block by block while `end` reads it later. Cached users
  // come first, fetched ones after them.
  auto result = std::make_shared<std::vector<std::shared_ptr<User>>>();
  std::vector<UserMapping> mappings;
  for (uint64_t id : userIds) {
    auto user = std::make_shared<User>();
    if (GetCachedUserById(id, *user))
      result->push_back(std::move(user));
    else
      mappings.emplace_back(std::to_string(id), std::string(HttpParamLanternfoldUserIds));
  }
  auto end = [this, result, photoSize, cbk](const std::optional<Error>& err) {
    // The cache gets what was read even when the chain ended in an error; photos are loaded only
    // without one.
    Users->UpdateUsersCache(*result);
    if (photoSize != 0 && Error::IsNullOrEmpty(err)) {
      GetUsersPhotos(*result, photoSize, cbk);
      return;
    }
    if (cbk) cbk(*result, err);
  };
  if (mappings.empty()) {
    end(std::nullopt);
    return;
  }
  auto request = std::make_shared<MappingRequest>();
  request->Mappings = std::move(mappings);
  request->OnAnswer = [this, result](HttpResponse& resp, size_t maxRecords) -> std::optional<Error> {
    // An error held by the response itself ends the chain without going through NotifyError; the
    // ones found below are reported.
    if (resp.GetError().HasError()) return resp.GetError();
    if (auto err = HandleResponseErrors(resp, ErrorType::Users); !Error::IsNullOrEmpty(err)) return err;
    return ParseUsersResponse(resp, maxRecords, *result);
  };
  request->OnEnd = end;
  RequestMappingsBlock(request);
}

// Works from the cache alone: temporary ids not found there are left out and not requested.
void LinkingService::GetUsersPhotosByTempId(const std::vector<std::string>& userIds, uint32_t photoSize,
                                            UsersDelegate cbk) {
  std::vector<std::shared_ptr<User>> users;
  GetCachedUsersByTempId(userIds, users);
  GetUsersPhotos(std::move(users), photoSize, std::move(cbk));
}

// The local player is tried before the cached users. On a hit the known data is combined into
// `user`; on a miss `user` is left untouched.
bool LinkingService::GetCachedUserById(uint64_t userId, User& user) {
  if (auto local = Users->User(); local && local->Id == userId) {
    user.Combine(*local);
    return true;
  }
  for (const auto& cached : Users->Users())
    if (cached && cached->Id == userId) {
      user.Combine(*cached);
      return true;
    }
  return false;
}

// The same search as GetCachedUserById, by temporary id.
bool LinkingService::GetCachedUserByTempId(const std::string& tempId, User& user) {
  if (auto local = Users->User(); local && local->TempId == tempId) {
    user.Combine(*local);
    return true;
  }
  for (const auto& cached : Users->Users())
    if (cached && cached->TempId == tempId) {
      user.Combine(*cached);
      return true;
    }
  return false;
}

// Misses are left out, so positions need not match: asking for 5, 7 and 9 with 7 unknown adds two
// users.
void LinkingService::GetCachedUsersById(const std::vector<uint64_t>& userIds,
                                        std::vector<std::shared_ptr<User>>& users) {
  for (uint64_t id : userIds) {
    auto user = std::make_shared<User>();
    if (GetCachedUserById(id, *user)) users.push_back(std::move(user));
  }
}

void LinkingService::GetCachedUsersByTempId(const std::vector<std::string>& userIds,
                                            std::vector<std::shared_ptr<User>>& users) {
  for (const auto& id : userIds) {
    auto user = std::make_shared<User>();
    if (GetCachedUserByTempId(id, *user)) users.push_back(std::move(user));
  }
}

// A friend stays if at least one registered link recognises it; null entries go. The filtering is
// done on a copy, which then replaces the stored list in one step.
void LinkingService::CleanOldFriends() {
  auto friends = Users->Friends();
  std::erase_if(friends, [this](const std::shared_ptr<User>& friendUser) {
    if (!friendUser) return true;
    for (const auto& info : _links)
      if (info->Link->IsFriend(*friendUser)) return false;
    return true;
  });
  Users->SetFriends(std::move(friends));
}

}  // namespace Lanternfold::Login
