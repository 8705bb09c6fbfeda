/*
 * Gives social tests their shared building blocks: JSON conversion, configuration globals, social
 * records and players at chosen levels, and scripted versions of the sync event, the login
 * endpoint and the social login. The scripted classes decide little themselves: a test writes
 * their public fields, and the code under test reads them back through the interface. Login and
 * logout answers are kept rather than delivered, so the test chooses the moment, while a photo
 * request is answered inside the call.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/network/HttpRequest.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/sign-in/facebook/IFacebook.hpp"
#include "game/model/ConfigParser.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IGameSyncObserver.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerLinks.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/social/SocialData.hpp"
#include "platform/engyn/core/Object.hpp"

namespace SocialTest {

inline Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Json(const std::string& text) {
  return Lanternfold::Attributes::JsonAttrParser().ParseString(text);
}

inline std::string Text(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& node) {
  return Lanternfold::Attributes::JsonAttrSerializer().SerializeString(node);
}

// The configuration's globals, as {"key": value, ...} pairs written as JSON members.
inline void SetGlobals(GameModel& game, const std::string& members) {
  // Members such as "a": 1 become {"globals": {"globals": [{"key": "a", "value": 1}]}}, the list
  // form given to the parser. Keys are pasted in without escaping, so a key that holds a quote or
  // a backslash would break the text.
  std::string list;
  auto dic = Json("{" + members + "}")->AsDic();
  for (const auto& [key, value] : *dic)
    list += (list.empty() ? "" : ",") + std::string(R"({"key": ")") + std::string(key) + R"(", "value": )" +
            Text(value ? value->Clone() : nullptr) + "}";
  ConfigParser(game.Config(), nullptr, nullptr, nullptr, nullptr)
      .Parse(Json(R"({"globals": {"globals": [)" + list + "]}}"));
}

// maxLevel is passed on as given, not worked out from levels, so a test can set a highest level of
// 40 beside language levels of 5 and 30.
inline std::shared_ptr<SocialData> Player(const std::string& id, const std::string& name,
                                          int32_t maxLevel = 0, LevelByLanguageList levels = {}) {
  return std::make_shared<SocialData>(id, name, maxLevel, std::move(levels), 0, 0, "", "", "", "");
}

// A player on these levels per language, playing the first.
inline void InitPlayer(PlayerModel& player, const std::vector<std::pair<std::string, int32_t>>& levels,
                       const std::string& name = "") {
  // The records keep the order of levels, and each gets a LanguageStoredData of its own, so a test
  // can later change one language in place without touching another.
  LanguagesProgressionData::Records records;
  for (const auto& [language, level] : levels) {
    auto record = std::make_shared<LanguageStoredData>();
    record->Level = level;
    records.emplace_back(language, record);
  }
  PlayerModel::InitData d;
  // The order decides, not the height: {{"en", 5}, {"fr", 30}} plays "en" although "fr" is higher.
  // An empty list falls back to "en" with no record for it.
  d.CampaignLanguage = levels.empty() ? "en" : levels.front().first;
  d.LanguagesProgressionData = std::make_shared<LanguagesProgressionData>(std::move(records));
  d.Resources = std::make_shared<ResourcePool>();
  d.PlayerLinks = std::make_shared<PlayerLinks>();
  player.Init(std::move(d));
  // The InitData filled above carries no name, so it is set separately once Init has run.
  player.SetName(name);
}

// The interface hands out a reference to the public Sync event, so raising Sync from a test
// reaches whoever subscribed through OnGameSync.
class SyncObserver : public Engyn::Object, public IGameSyncObserver {
 public:
  Engyn::Event<>& OnGameSync() override { return Sync; }
  Engyn::Event<> Sync;
};

// Every request to "https://backend.test/<uri>".
class TestEndpoint : public Engyn::Object, public Lanternfold::Login::ILoginEndpoint {
 public:
  const std::optional<std::string>& BaseUrl() const override { return _base; }
  void SetBaseUrl(std::optional<std::string> url) override { _base = std::move(url); }
  void SetupHttpRequest(Lanternfold::Network::HttpRequest& req, const std::string& uri) override {
    req.SetUrl(*_base + uri);
    req.SetMethod(Lanternfold::Network::HttpRequest::MethodType::POST);
  }

 private:
  std::optional<std::string> _base = std::string("https://backend.test/");
};

// A social login whose state, account, friends, login answers and photos the test sets.
class ScriptedFacebook : public Engyn::Object, public Lanternfold::Facebook::BaseFacebook {
 public:
  // Neither Login nor Logout changes this flag. A test that wants a connected user sets it before
  // it answers the login.
  bool Connected = false;
  std::shared_ptr<Lanternfold::Facebook::FacebookUser> Me;
  std::vector<Lanternfold::Facebook::FacebookUser> FriendList;
  std::vector<std::string> Permissions;
  // The login and logout answers wait here until the test answers them.
  Lanternfold::Base::ErrorDelegate PendingLogin;
  Lanternfold::Base::ErrorDelegate PendingLogout;
  std::vector<std::string> PhotoRequests;
  // While this is null, photo requests are answered with an error.
  Engyn::Ref<Engyn::Texture2D> Photo;

  bool IsAvailable() override { return true; }
  bool IsConnected() override { return Connected; }
  bool IsConnecting() override { return false; }
  // The delegate is dropped here and in the other empty overrides, so code that waits for one of
  // these answers keeps waiting.
  void SendAppRequest(std::shared_ptr<Lanternfold::Facebook::FacebookAppRequest>,
                      Lanternfold::Facebook::FacebookAppRequestDelegate) override {}
  void PostOnWallWithDialog(std::shared_ptr<Lanternfold::Facebook::FacebookWallPost>,
                            Lanternfold::Facebook::FacebookWallPostDelegate) override {}
  void QueryGraph(std::shared_ptr<Lanternfold::Facebook::FacebookGraphQuery>,
                  Lanternfold::Facebook::FacebookGraphQueryDelegate) override {}
  // One slot only: a second Login before the first is answered replaces its callback. The bool is
  // ignored.
  void Login(Lanternfold::Base::ErrorDelegate cbk, bool) override { PendingLogin = std::move(cbk); }
  void Logout(Lanternfold::Base::ErrorDelegate cbk) override { PendingLogout = std::move(cbk); }
  // The id is recorded even when no callback is given, so PhotoRequests shows the order of all
  // requests. The callback runs before this returns, with either the photo and no error, or a null
  // photo and error 1.
  void LoadPhoto(const std::string& userId, Lanternfold::Facebook::FacebookPhotoDelegate cbk) override {
    PhotoRequests.push_back(userId);
    if (cbk)
      cbk(Photo, Photo ? std::nullopt
                       : Lanternfold::Facebook::OptionalError(Lanternfold::Base::Error(1, "no photo")));
  }
  bool HasPermissions(const std::vector<std::string>&) override { return true; }
  void AskForPermissions(const std::vector<std::string>&,
                         Lanternfold::Facebook::FacebookPermissionsDelegate) override {}
  void RefreshFriends(Lanternfold::Base::ErrorDelegate) override {}
  std::string AppId() override { return "app"; }
  void SetAppId(const std::string&) override {}
  std::string ApiVersion() override { return "v1"; }
  void SetApiVersion(const std::string&) override {}
  std::shared_ptr<Lanternfold::Facebook::FacebookUser> User() override { return Me; }
  const std::vector<Lanternfold::Facebook::FacebookUser>& Friends() override { return FriendList; }
  // Returned by reference, so permissions the caller adds end up in the Permissions field where a
  // test can read them.
  std::vector<std::string>& LoginPermissions() override { return Permissions; }
};

}  // namespace SocialTest
