#include "framework/sign-in/facebook/EngynFacebook.hpp"

#include <algorithm>
#include <exception>
#include <map>
#include <utility>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Log.hpp"
#include "framework/network/Redaction.hpp"
#include "framework/utils/EngynCoroutineRunnerExtensions.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Facebook {

using Attributes::Attr;
using Attributes::AttrPtr;
using Engyn::SignIn::FacebookGraphAnswer;
using Engyn::SignIn::FacebookHttpMethod;

namespace {

constexpr const char* kTag = "Facebook";

OptionalError ClientError(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return Base::Error(text);
}

AttrPtr<Attr> ParseJson(const std::string& raw) {
  try {
    return Attributes::JsonAttrParser().ParseString(raw);
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::string Fields() {
  const std::string size = std::to_string(EngynFacebook::UserPhotoSize);
  return "fields=id,name,installed,picture.width(" + size + ").height(" + size + ")";
}

void Mask(std::string& text, const std::string& secret) {
  if (secret.empty()) return;
  for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at))
    text.replace(at, secret.size(), Network::Redaction::Mask);
}

}  // namespace

std::string EngynFacebook::ProfilePath() {
  return "me?" + Fields();
}

std::string EngynFacebook::FriendsPath() {
  return "/me/friends?" + Fields();
}

std::optional<FacebookUser> EngynFacebook::ReadUser(const AttrPtr<Attr>& node) {
  if (!node || !node->IsDic()) return std::nullopt;
  const auto dic = node->AsDic();
  const auto id = dic->GetValue("id");
  const auto name = dic->GetValue("name");
  if (id->AttrValueType() == Attributes::AttrValueType::EMPTY ||
      name->AttrValueType() == Attributes::AttrValueType::EMPTY)
    return std::nullopt;
  FacebookUser user(id->ToString(), name->ToString(), dic->GetValue("installed")->ToBool());
  const auto picture = dic->Get("picture")->AsDic()->Get("data")->AsDic();
  if (!picture->GetValue("is_silhouette")->ToBool()) user.PhotoUrl = picture->GetValue("url")->ToString();
  return user;
}

std::string EngynFacebook::ForLog(const OptionalError& err) const {
  if (!err) return "none";
  // A client's error text may quote what it was sent, the token under any name.
  std::string text = Network::Redaction::Redact(err->ToString());
  if (const auto token = _client->CurrentAccessToken()) Mask(text, token->Text);
  if (_user) Mask(text, _user->AccessToken);
  return text;
}

void EngynFacebook::Login(Base::ErrorDelegate cbk, bool withUi) {
  const LifeGuard guard = _life.Guard();
  auto initialized = [this, guard, withUi, cbk = std::move(cbk)]() mutable {
    if (!guard) return;
    if (_client->CurrentAccessToken())
      AfterLoginAnswer(std::nullopt, std::move(cbk));
    else
      LoginAttempt(withUi, std::move(cbk));
  };
  if (_client->IsInitialized())
    initialized();
  else
    _client->Init(std::move(initialized));
}

void EngynFacebook::LoginAttempt(bool withUi, Base::ErrorDelegate cbk) {
  if (IsConnected()) {
    if (cbk) cbk(std::nullopt);
    return;
  }
  if (!withUi && !_client->CurrentAccessToken()) {
    if (cbk) cbk(Base::Error(FacebookErrors::LoginNeedsUI, LoginNeedsUiText));
    return;
  }
  _connecting = true;
  const LifeGuard guard = _life.Guard();
  _client->LogInWithReadPermissions(_loginPermissions, [this, guard, cbk = std::move(cbk)](
                                                           const std::string& error, bool loggedIn) mutable {
    if (!guard) return;
    OptionalError err = ClientError(error);
    if (!err && !loggedIn) err = Base::Error(FacebookErrors::DialogCancelled, LoginCancelledText);
    AfterLoginAnswer(std::move(err), std::move(cbk));
  });
}

void EngynFacebook::AfterLoginAnswer(OptionalError err, Base::ErrorDelegate cbk) {
  if (Base::Error::IsNullOrEmpty(err)) {
    ReadProfile(std::move(cbk));
  } else if (err->Code != FacebookErrors::DialogCancelled && _loginRetries < MaxLoginRetries) {
    ++_loginRetries;
    Base::Log::w(kTag, "Login failed, retrying with the dialog: " + ForLog(err));
    _client->LogOut();
    LoginAttempt(true, std::move(cbk));
  } else {
    EndLogin(err, cbk);
  }
}

void EngynFacebook::ReadProfile(Base::ErrorDelegate cbk) {
  const LifeGuard guard = _life.Guard();
  _client->GraphApi(ProfilePath(), FacebookHttpMethod::Get, {},
                    [this, guard, cbk = std::move(cbk)](const FacebookGraphAnswer& answer) mutable {
                      if (!guard) return;
                      if (auto err = ClientError(answer.Error)) return EndLogin(err, cbk);
                      std::optional<FacebookUser> user = ReadUser(ParseJson(answer.RawText));
                      if (!user) return EndLogin(Base::Error(UnreadableUserText), cbk);
                      const auto token = _client->CurrentAccessToken();
                      user->AccessToken = token ? token->Text : std::string();
                      _user = std::make_shared<FacebookUser>(std::move(*user));
                      _userPermissions = token ? token->Permissions : std::vector<std::string>();
                      RefreshFriends([this, guard, cbk](const OptionalError& err) {
                        if (guard) EndLogin(err, cbk);
                      });
                    });
}

void EngynFacebook::EndLogin(const OptionalError& err, const Base::ErrorDelegate& cbk) {
  _connecting = false;
  if (Base::Error::IsNullOrEmpty(err))
    Base::Log::i(kTag, "Logged in as " + (_user ? _user->ToString() : std::string("nobody")));
  else
    Base::Log::e(kTag, "Login failed: " + ForLog(err));
  NotifyStateChanged();
  if (cbk) cbk(err);
}

void EngynFacebook::RefreshFriends(Base::ErrorDelegate cbk) {
  const LifeGuard guard = _life.Guard();
  _client->GraphApi(FriendsPath(), FacebookHttpMethod::Get, {},
                    [this, guard, cbk = std::move(cbk)](const FacebookGraphAnswer& answer) {
                      if (!guard) return;
                      OptionalError err = ClientError(answer.Error);
                      if (!err) {
                        const AttrPtr<Attr> parsed = ParseJson(answer.RawText);
                        // Unreadable: the friends stay as they were.
                        if (!parsed || !parsed->IsDic()) {
                          err = Base::Error(UnreadableFriendsText);
                        } else {
                          const auto data = parsed->AsDic()->Get("data");
                          const auto list = data->AsList();
                          for (const auto& item : *list) {
                            std::optional<FacebookUser> user = ReadUser(item);
                            if (user && std::find(_friends.begin(), _friends.end(), *user) == _friends.end())
                              _friends.push_back(std::move(*user));
                          }
                          SetInitializedFriends(true);
                        }
                      }
                      if (cbk) cbk(err);
                    });
}

void EngynFacebook::Logout(Base::ErrorDelegate cbk) {
  if (_client->IsLoggedIn()) _client->LogOut();
  if (!_runner) {  // not filled yet: only a finished logout can answer
    if (!_client->IsLoggedIn()) FinishLogout(cbk);
    return;
  }
  _runner->StartCoroutine(WaitForLogout(_life.Guard(), std::move(cbk)));
}

Engyn::Routine EngynFacebook::WaitForLogout(LifeGuard guard, Base::ErrorDelegate cbk) {
  while (guard) {
    if (!_client->IsLoggedIn()) {
      FinishLogout(cbk);
      co_return;
    }
    co_yield nullptr;
  }
}

void EngynFacebook::FinishLogout(const Base::ErrorDelegate& cbk) {
  _connecting = false;
  _user = std::make_shared<FacebookUser>();
  _friends.clear();
  SetInitializedFriends(false);
  NotifyStateChanged();
  if (cbk) cbk(std::nullopt);
}

void EngynFacebook::LoadPhoto(const std::string& userId, FacebookPhotoDelegate cbk) {
  if (userId.empty()) {
    if (cbk) cbk(nullptr, Base::Error(InvalidUserIdText));
    return;
  }
  if (_user && _user->UserId == userId && !_user->PhotoUrl.empty())
    return Download(_user->PhotoUrl, std::move(cbk));
  for (const auto& f : _friends)
    if (f.UserId == userId && !f.PhotoUrl.empty()) return Download(f.PhotoUrl, std::move(cbk));
  const std::string size = std::to_string(UserPhotoSize);
  const std::map<std::string, std::string> fields{
      {"redirect", "1"}, {"type", "square"}, {"width", size}, {"height", size}};
  _client->GraphApi(userId + "/picture", FacebookHttpMethod::Get, fields,
                    [cbk = std::move(cbk)](const FacebookGraphAnswer& answer) {
                      if (cbk) cbk(answer.Texture, ClientError(answer.Error));
                    });
}

void EngynFacebook::Download(const std::string& url, FacebookPhotoDelegate cbk) {
  auto answer = [cbk = std::move(cbk)](const Engyn::Ref<Engyn::Texture2D>& texture,
                                       const OptionalError& err) {
    if (cbk) cbk(texture, err);
  };
  if (!_runner) {
    answer(nullptr, Base::Error("No runner for the download"));
    return;
  }
  Utils::EngynCoroutineRunnerExtensions::DownloadPicture(*_runner, url, std::move(answer));
}

bool EngynFacebook::HasPermissions(const std::vector<std::string>& permissions) {
  if (permissions.empty()) return true;
  if (!_userPermissions) return false;
  return std::all_of(permissions.begin(), permissions.end(), [this](const std::string& p) {
    return std::find(_userPermissions->begin(), _userPermissions->end(), p) != _userPermissions->end();
  });
}

void EngynFacebook::AskForPermissions(const std::vector<std::string>& permissions,
                                      FacebookPermissionsDelegate cbk) {
  if (!cbk) return;
  if (!IsConnected()) return cbk({}, Base::Error(NotLoggedInText));
  const std::vector<std::string> granted = _userPermissions.value_or(std::vector<std::string>());
  cbk(granted, HasPermissions(permissions) ? OptionalError() : Base::Error(MissingPermissionsText));
}

void EngynFacebook::SetAppId(const std::string&) {
  throw Engyn::NotSupportedError(SetAppIdText);
}

void EngynFacebook::SendAppRequest(std::shared_ptr<FacebookAppRequest> req, FacebookAppRequestDelegate cbk) {
  if (!req) return;
  if (!IsConnected()) {
    if (cbk) cbk(*req, Base::Error(NotLoggedInText));
    return;
  }
  if (!req->Filters) req->Filters.emplace();
  if (req->Filter == FacebookAppRequest::FilterType::AppUsers) req->Filters->push_back({AppUsersValue, {}});
  if (req->Filter == FacebookAppRequest::FilterType::AppNonUsers)
    req->Filters->push_back({AppNonUsersValue, {}});
  for (const auto& group : req->FilterGroups) req->Filters->push_back({group.Name, group});
  Engyn::SignIn::FacebookAppRequestArgs args;
  args.Message = req->Message;
  args.To = req->ArrayTo();
  for (const auto& f : *req->Filters)
    args.Filters.push_back(
        {f.Name, f.Group ? f.Group->UserIds : std::vector<std::string>(), f.Group.has_value()});
  args.ExcludeIds = req->ArrayExcludeIds();
  args.Data = req->AdditionalDataJson();
  args.Title = req->Title;
  _client->AppRequest(args, [req, cbk = std::move(cbk)](const Engyn::SignIn::FacebookDialogAnswer& answer) {
    OptionalError err = ClientError(answer.Error);
    if (!answer.RawResult.empty()) {
      req->SetResultUrl(answer.RawResult);
      if (req->RequestCancelled) err = Base::Error(FacebookErrors::DialogCancelled);
    }
    if (cbk) cbk(*req, err);
  });
}

void EngynFacebook::PostOnWallWithDialog(std::shared_ptr<FacebookWallPost> pub,
                                         FacebookWallPostDelegate cbk) {
  if (!pub) return;
  if (!IsConnected()) {
    if (cbk) cbk(*pub, Base::Error(NotLoggedInText));
    return;
  }
  Engyn::SignIn::FacebookFeedArgs args;
  args.To = !pub->To || *pub->To == "me" ? std::string() : *pub->To;
  args.Link = pub->Link;
  args.Name = pub->Name;
  args.Caption = pub->Caption;
  args.Description = pub->Description;
  args.Picture = pub->Picture;
  _client->FeedShare(args, [pub, cbk = std::move(cbk)](const Engyn::SignIn::FacebookDialogAnswer& answer) {
    OptionalError err = ClientError(answer.Error);
    if (!err && answer.Cancelled) err = Base::Error(FacebookErrors::DialogCancelled, PostCancelledText);
    if (!answer.PostId.empty()) pub->PostId = answer.PostId;
    if (cbk) cbk(*pub, err);
  });
}

void EngynFacebook::QueryGraph(std::shared_ptr<FacebookGraphQuery> req, FacebookGraphQueryDelegate cbk) {
  if (!req) return;
  const auto m = static_cast<int32_t>(req->Method);
  const FacebookHttpMethod method = m == 1   ? FacebookHttpMethod::Post
                                    : m == 2 ? FacebookHttpMethod::Delete
                                             : FacebookHttpMethod::Get;
  _client->GraphApi(req->Path, method, req->FlatParams(),
                    [req, cbk = std::move(cbk)](const FacebookGraphAnswer& answer) {
                      OptionalError err = ClientError(answer.Error);
                      if (!err) {
                        const AttrPtr<Attr> parsed = ParseJson(answer.RawText);
                        if (parsed && parsed->IsDic()) req->Response = parsed->AsDic();
                      }
                      if (cbk) cbk(*req, err);
                    });
}

}  // namespace Lanternfold::Facebook
