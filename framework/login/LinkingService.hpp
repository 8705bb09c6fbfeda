#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app-events/IRestarter.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/login/ILinkingService.hpp"
#include "framework/login/LoginErrorsManager.hpp"
#include "framework/login/LoginService.hpp"
#include "framework/login/UserService.hpp"
#include "framework/network/HttpRequest.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Login {

// One added link and its open confirmation.
struct LinkInfo {
  explicit LinkInfo(std::shared_ptr<ILink> link) : Link(std::move(link)) {}
  std::shared_ptr<ILink> Link;
  std::string Token;
  LinkConfirmType ConfirmType = LinkConfirmType::None;
  Attributes::AttrPtr<Attributes::AttrDic> LinkData;
  // The back end's answer that asked for the open confirmation; what it is raised with.
  Attributes::AttrPtr<Attributes::Attr> ConfirmData;
  bool Pending = false;
};

// Ties the player's account to outside sign-in providers: logs the links in one after another,
// tells the back end of a new provider account ("user/link"), asks the player when that account
// or this one is tied elsewhere ("user/link/confirm") and restarts into the other account when
// the player takes it. Also turns provider friends into game users ("user/link/mapping").
class LinkingService : public Engyn::Object, public ILinkingService, public Engyn::IDisposable {
 public:
  using UsersDelegate = std::function<void(const std::vector<std::shared_ptr<User>>& users,
                                           const std::optional<Base::Error>& err)>;

  static constexpr uint32_t DefaultUserMappingsBlock = 50;
  static constexpr uint32_t DefaultAutoUpdateFriendsPhotoSize = 0;
  static constexpr const char* LinkUri = "user/link";
  static constexpr const char* LinkConfirmUri = "user/link/confirm";
  static constexpr const char* UserMappingUri = "user/link/mapping";
  static constexpr const char* HttpParamLinkConfirmToken = "confirm_link_token";
  static constexpr const char* HttpParamLinkDecision = "decision";
  static constexpr const char* HttpParamLinkType = "provider_type";
  static constexpr const char* AttrKeyLinkProvider = "provider_type";
  static constexpr const char* HttpParamUserIds = "ids";
  static constexpr const char* HttpParamLanternfoldUserIds = "lf";
  static constexpr const char* AttrKeyConfirmLinkToken = "confirm_link_token";
  static constexpr const char* AttrKeyData = "data";
  static constexpr const char* AttrKeyUserId = "user_id";
  static constexpr const char* Tag = "LinkingService";

  static constexpr const char* OfflineText = "Linking disabled in Offline sessions";
  static constexpr const char* ImpersonatedText = "Linking disabled for impersonated users";
  static constexpr const char* InvalidUserIdText = "Confirm response did no contain a valid user id.";
  static constexpr const char* NotSupportedText = "Not supported";
  // Answers are outside input: a confirmation token longer than this, a mapping answer with more
  // than twice the block's records or a record text longer than MaxRecordText is refused whole.
  static constexpr size_t MaxConfirmTokenLength = 512;
  static constexpr size_t MaxRecordText = 4096;
  static constexpr const char* InvalidConfirmTokenText = "The confirmation token is missing or too long.";
  static constexpr const char* InvalidUsersText = "The users answer is not a bounded list of user records.";

  static void DescribeDependencies(Dependency::InjectionDescriptor<LinkingService>& d) {
    d.Field(&LinkingService::HttpClient, Dependency::RequiredDependency());
    d.Field(&LinkingService::SessionWatcher, Dependency::RequiredDependency());
    d.Field(&LinkingService::Users, Dependency::RequiredDependency());
    d.Field(&LinkingService::Restarter, Dependency::RequiredDependency());
    d.Property(&LinkingService::Login, &LinkingService::SetLoginService, Dependency::RequiredDependency());
    d.Property(&LinkingService::ErrorsManager, &LinkingService::SetErrorsManager,
               Dependency::RequiredDependency());
  }

  LinkingService();
  ~LinkingService() override;

  std::shared_ptr<Network::IHttpClient> HttpClient;
  std::shared_ptr<Connectivity::ISessionWatcher> SessionWatcher;
  std::shared_ptr<UserService> Users;
  std::shared_ptr<AppEvents::IRestarter> Restarter;
  uint32_t UserMappingsBlock = DefaultUserMappingsBlock;
  uint32_t AutoUpdateFriendsPhotosSize = DefaultAutoUpdateFriendsPhotoSize;

  const std::shared_ptr<LoginService>& Login() const { return _loginService; }
  // Moves the new-local-user handler to the new service.
  void SetLoginService(std::shared_ptr<LoginService> service);
  const std::shared_ptr<LoginErrorsManager>& ErrorsManager() const { return _errorsManager; }
  // Moves the linking-error handler to the new manager.
  void SetErrorsManager(std::shared_ptr<LoginErrorsManager> manager);

  NewLinkEvent& NewLinkBeforeFriends() override { return _newLinkBeforeFriends; }
  NewLinkEvent& NewLinkAfterFriends() override { return _newLinkAfterFriends; }
  ConfirmLinkEvent& ConfirmLink() override { return _confirmLink; }
  LinkErrorEvent& ErrorEvent() override { return _errorEvent; }

  void AddLink(std::shared_ptr<ILink> link) override;
  void AddLinkingRule(std::shared_ptr<ILinkingRule> rule) override;
  void LoginLinks(Base::ErrorDelegate cbk) override;
  void LoginLink(const std::shared_ptr<ILink>& link, Base::ErrorDelegate cbk) override;
  // Sends the player's decision on the confirmation `linkToken`.
  void ConfirmLink(const std::string& linkToken, LinkConfirmDecision decision, Base::ErrorDelegate cbk);
  void Dispose() override;

  // Friends and users.
  void UpdateFriends(const std::vector<UserMapping>& mappings, UsersDelegate cbk);
  void GetUsersPhotos(std::vector<std::shared_ptr<User>> users, uint32_t photoSize, UsersDelegate cbk);
  void GetUsersById(const std::vector<uint64_t>& userIds, uint32_t photoSize, UsersDelegate cbk);
  void GetUsersById(const std::vector<uint64_t>& userIds, UsersDelegate cbk) {
    GetUsersById(userIds, 0, std::move(cbk));
  }
  void GetUsersPhotosById(const std::vector<uint64_t>& userIds, uint32_t photoSize, UsersDelegate cbk) {
    GetUsersById(userIds, photoSize, std::move(cbk));
  }
  void GetUsersPhotosByTempId(const std::vector<std::string>& userIds, uint32_t photoSize, UsersDelegate cbk);
  void GetCachedUsersById(const std::vector<uint64_t>& userIds, std::vector<std::shared_ptr<User>>& users);
  void GetCachedUsersByTempId(const std::vector<std::string>& userIds,
                              std::vector<std::shared_ptr<User>>& users);
  bool GetCachedUserById(uint64_t userId, User& user);
  bool GetCachedUserByTempId(const std::string& tempId, User& user);
  void CleanOldFriends();

  // LinkedToLoose 265, LinkedToLinked 267, LooseToLinked 264, else 0.
  static int32_t GetLinkConfirmTypeCode(LinkConfirmType type);
  // Adds the "ids" of block `block`; false when there is no such block.
  bool SetupUserMappingsHttpRequest(Network::HttpRequest& req, const std::vector<UserMapping>& mappings,
                                    uint32_t block) const;
  // The users of a mapping answer, checked against its bounds (`maxRecords`); public for the
  // fuzzer. Nothing is added on an error.
  static std::optional<Base::Error> ReadUsers(const std::optional<std::vector<uint8_t>>& body,
                                              size_t maxRecords, std::vector<std::shared_ptr<User>>& users);
  // The confirmation token of a "user/link" answer; an error for a body without a sound one.
  static std::optional<Base::Error> ReadConfirmAnswer(const std::optional<std::vector<uint8_t>>& body,
                                                      std::string& token,
                                                      Attributes::AttrPtr<Attributes::Attr>& data);
  // The user id of a "user/link/confirm" answer: none when the body has no value, 0 for a value
  // that is not a non-zero number; throws on a body that is not JSON.
  static std::optional<uint64_t> ReadConfirmedUserId(const std::optional<std::vector<uint8_t>>& body,
                                                     Attributes::AttrPtr<Attributes::Attr>& value);
  // A copy of `data` without the keys ending in "_token" (access tokens stay out of reports).
  static Attributes::AttrPtr<Attributes::AttrDic> WithoutTokens(
      const Attributes::AttrPtr<Attributes::AttrDic>& data);

 private:
  using InfoPtr = std::shared_ptr<LinkInfo>;

  bool CheckLinkingAvailability(const Base::ErrorDelegate& cbk);
  void DoLinkLogin(const InfoPtr& info, const Base::ErrorDelegate& cbk);
  void OnLinkLogin(const InfoPtr& info, const std::optional<Base::Error>& err,
                   const Base::ErrorDelegate& cbk);
  void NextLinkLogin(const InfoPtr& info, const Base::ErrorDelegate& cbk);
  void OnLinksLoggedIn(const Base::ErrorDelegate& cbk);
  void OnLinkStateChanged(const InfoPtr& info, LinkState state);
  void OnNewLink(const InfoPtr& info);
  void OnNewLinkResponse(const InfoPtr& info, Network::HttpResponse& resp);
  void NotifyConfirmLink(const InfoPtr& info, LinkConfirmType type, const std::string& token);
  void RaiseFirstConfirmation();
  void OnConfirmLinkNotifyBack(const InfoPtr& info, const std::string& token, LinkConfirmDecision decision);
  void OnConfirmLinkNotifyBackEnd(const InfoPtr& info);
  void OnLinkConfirmResponse(const InfoPtr& info, LinkConfirmDecision decision, Network::HttpResponse& resp,
                             const Base::ErrorDelegate& cbk);
  void UpdateLinkData(const InfoPtr& info, bool disableUpdatingFriends);
  void OnNewLocalUser();
  void RaiseErrorEvent(ErrorType type, const Base::Error& err,
                       const Attributes::AttrPtr<Attributes::Attr>& data);
  std::optional<Base::Error> HandleResponseErrors(Network::HttpResponse& resp, ErrorType defaultType);
  void NotifyError(ErrorType type, const Base::Error& err, Attributes::AttrPtr<Attributes::AttrDic> data);
  std::shared_ptr<Network::HttpRequest> CreateRequest(const std::string& uri, bool useSecurityToken);
  bool FakeEnvironment() const { return !_loginService || !_loginService->BaseUrl(); }

  struct MappingRequest;
  void RequestMappingsBlock(const std::shared_ptr<MappingRequest>& request);
  void OnUpdateFriendsEnd(const std::vector<UserMapping>& mappings, const std::optional<Base::Error>& err,
                          const UsersDelegate& cbk);
  std::optional<Base::Error> ParseUsersResponse(Network::HttpResponse& resp, size_t maxRecords,
                                                std::vector<std::shared_ptr<User>>& users);
  size_t MaxRecordsPerBlock(size_t mappings) const;

  std::shared_ptr<LoginService> _loginService;
  std::shared_ptr<LoginErrorsManager> _errorsManager;
  Engyn::Event<>::Handler _newLocalUserHandler;
  LoginErrorEvent::Handler _errorHandler;
  std::vector<InfoPtr> _links;
  std::vector<std::shared_ptr<ILinkingRule>> _rules;
  std::deque<InfoPtr> _pendingConfirmations;
  NewLinkEvent _newLinkBeforeFriends;
  NewLinkEvent _newLinkAfterFriends;
  ConfirmLinkEvent _confirmLink;
  LinkErrorEvent _errorEvent;
  Liveness _life;
};

}  // namespace Lanternfold::Login
