/*
 * Drives SocialUsersManager with a real friends manager, connection controller, game and player
 * model, while the network, the command queue and the social login are scripted. Logins, sync
 * events and language changes go in; the tests then read the saves in the queue, the friends
 * request, the friends stored from its reply, and the names and pictures found per level. Each
 * test builds its own UsersWorld, sets what the manager must see from the beginning, and calls
 * Start to hand over the services. Replies take effect inside the call that triggers them, but
 * waiting coroutines advance only when the runner is given a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/server-sync/FakeCommandQueue.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IGameSyncObserver.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/progression/VanityManager.hpp"
#include "game/progression/VanityPlayerData.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/LocalSocialData.hpp"
#include "game/social/SocialConnectionController.hpp"
#include "game/social/SocialDataFriendsRequest.hpp"
#include "game/social/SocialDataSaveCommand.hpp"
#include "game/social/SocialUsersManager.hpp"
#include "game/social/tests/SocialTestSupport.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

using Lanternfold::Network::FakeHttpClient;
using SocialTest::Json;
using SocialTest::Text;
using Ids = std::vector<std::string>;
using Texture = Engyn::Ref<Engyn::Texture2D>;

// Has to begin with the base address of TestEndpoint, since the scripted client finds its answer
// by this URL.
constexpr const char* kReplyUrl = "https://backend.test/query/social.data";

// Members are constructed in this order and destroyed in reverse, so the host exists before the
// objects below it and outlives them. The manager under test is created here but gets its services
// only in Start.
struct UsersWorld {
  Engyn::HeadlessHost host;
  std::shared_ptr<SocialTest::ScriptedFacebook> facebook = std::make_shared<SocialTest::ScriptedFacebook>();
  std::shared_ptr<Lanternfold::Utils::FrameCoroutineRunner> runner =
      std::make_shared<Lanternfold::Utils::FrameCoroutineRunner>();
  std::shared_ptr<Lanternfold::ServerSync::FakeCommandQueue> queue =
      std::make_shared<Lanternfold::ServerSync::FakeCommandQueue>();
  std::shared_ptr<SocialTest::SyncObserver> sync = std::make_shared<SocialTest::SyncObserver>();
  std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
  std::shared_ptr<SocialTest::TestEndpoint> endpoint = std::make_shared<SocialTest::TestEndpoint>();
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<FriendsManager> friends = std::make_shared<FriendsManager>();
  // Null until the constructor body fills it, because its dependencies are other members of this
  // struct.
  std::shared_ptr<SocialConnectionController> controller;
  std::shared_ptr<SocialUsersManager> users = std::make_shared<SocialUsersManager>();
  // Optional: the cosmetics the save sends, where a test gives them.
  std::shared_ptr<VanityManager> vanity;
  ModelTest::ScopedLogCapture logs;

  UsersWorld() {
    // Many expectations rest on these levels: the player stands on 5 in "en", the language being
    // played, and on 30 in "fr", which is also the highest level.
    SocialTest::InitPlayer(*player, {{"en", 5}, {"fr", 30}}, "Moss");
    // One avatar, "a1", which the picture test and the save test select by this id.
    game->Parse(Json(R"({"avatars_v3": {"avatars": [{"id": "a1", "texture": "t1", "unlock_level": 0}]}})"));
    friends->Read(*Json("{}")->AsDic());
    // The player's own login id is 100001, and the friends follow as 100002 to 100004. Both are
    // filled in although Connected is still false; a test switches that on itself.
    facebook->Me = std::make_shared<Lanternfold::Facebook::FacebookUser>("100001", "Fern Moss", true);
    for (const char* id : {"100002", "100003", "100004"})
      facebook->FriendList.emplace_back(id, "F" + std::string(id), true);
    SocialConnectionController::Dependencies in;
    in.Facebook = facebook;
    in.CoroutineRunner = runner;
    in.PlayerLinksProvider = player;
    controller = std::make_shared<SocialConnectionController>(std::move(in));
  }
  // Connected, the friends' readiness, the reply and the vanity manager count at this point if
  // they are to affect the start, so a test sets them before calling it.
  void Start() {
    std::vector<Lanternfold::Dependency::ObjectPtr> provided = {queue,   sync, runner,   controller, facebook,
                                                                friends, http, endpoint, game,       player};
    // A null manager is left out of the list instead of being provided as an empty entry.
    if (vanity) provided.push_back(vanity);
    Lanternfold::Dependency::ServiceDependency::Populate(*users, provided);
  }
  // Friends 2, 3 and 4 of the social login with this social data each (by social-login id).
  void Reply(const std::string& body, int32_t status = 200) { http->On(kReplyUrl, status, body); }
  // Friend("100002", "7", 12) gives "100002": {"id": "7", "name": "7", "level": 12}. The outer key
  // is the social login's id, the inner one the game's own. Extra members in more must start with
  // a comma.
  static std::string Friend(const char* id, const char* name, int level, const std::string& more = "") {
    return std::string("\"") + id + R"(": {"id": ")" + name + R"(", "name": ")" + name + R"(", "level": )" +
           std::to_string(level) + more + "}";
  }
  // Friend writes the same text as id and name, so for friends that came from a reply these names
  // can be compared as ids. The order is that of the friends manager.
  Ids Names() const {
    Ids names;
    for (const auto& [id, data] : friends->Friends()) names.push_back(data->Name);
    return names;
  }
  // The comparison adds 1 for a save and 0 for another command, so other commands in the queue do
  // not disturb the count.
  size_t Saves() const {
    size_t n = 0;
    for (const auto& c : queue->Commands) n += c.Cmd->Name() == SocialDataSaveCommand::TypeName;
    return n;
  }
};

TEST(SocialUsersManager, ALoginSavesTheDataAndRequestsTheFriendsByProvider) {
  UsersWorld w;
  w.Reply("{" + UsersWorld::Friend("100002", "7", 12) + "," + UsersWorld::Friend("100003", "8", 14) + "}");
  w.facebook->Connected = true;
  // Set before Start, as otherwise the second run of the handler would wait for the runner's
  // frames and only one save would be queued here.
  w.facebook->SetInitializedFriends(true);
  w.Start();
  // Connected at the start with friends ready: the handler runs at registration and again at the end.
  EXPECT_EQ(w.Saves(), 2u);
  // Both runs of the handler ask for the friends, yet the list below names each friend once: the
  // second reply does not add duplicates.
  ASSERT_EQ(w.http->Requests().size(), 2u);
  const auto& request = *w.http->Requests()[0];
  // A search that may only match at position 0, so it tests for the beginning of the URL and
  // leaves room for a query string after it.
  EXPECT_EQ(request.Url().rfind(kReplyUrl, 0), 0u);
  EXPECT_EQ(request.Method(), Lanternfold::Network::HttpRequest::MethodType::GET);
  // The ids are those of the login's friend list, in its order. 100004 is asked for too, but the
  // reply says nothing of it, so only "7" and "8" become friends.
  EXPECT_EQ(request.QueryParams()->GetValue("external_ids")->ToString(), "100002,100003,100004");
  EXPECT_EQ(request.QueryParams()->GetValue("provider")->ToString(), "fb");
  EXPECT_EQ(w.Names(), (Ids{"7", "8"}));
  EXPECT_TRUE(w.friends->IsFacebookFriend("7"));
  const auto& args = w.queue->Commands[0].Cmd->Arguments()->AsDic();
  EXPECT_EQ(args->GetValue("name")->ToString(), "Moss");
  EXPECT_EQ(args->GetValue("level")->ToInt(), 30) << "the highest level";

  // Every automatic sync saves again.
  w.sync->Sync.Raise();
  EXPECT_EQ(w.Saves(), 3u);

  // A failed reply changes nothing; one that is no object removes every social-login friend.
  auto login = [&] {
    // Two steps: the controller passes its callback to the scripted login, then the test calls
    // that callback with no error, which means success.
    w.controller->Login(FacebookActionSource::Map);
    w.facebook->PendingLogin(std::nullopt);
  };
  // The body would parse as an empty object, so it is the status alone that must keep the friends
  // in place.
  w.Reply("{}", 500);
  login();
  // Two saves at the start, one from the sync and one from this login.
  EXPECT_EQ(w.Saves(), 4u) << "a save at every social login";
  EXPECT_EQ(w.Names(), (Ids{"7", "8"}));
  // A failed request must end the requesting state as well.
  EXPECT_FALSE(w.users->IsRequestingFriends());
  std::shared_ptr<SocialData> data;
  // Friend "7" can still be found on level 12, so the lookup per level survived the failure along
  // with the list.
  EXPECT_TRUE(w.users->TryGetSocialData(12, "en", data));
  w.Reply("[1, 2]");
  login();
  // The list and the lookup per level have to empty together. A stale lookup would still show a
  // removed friend on level 12.
  EXPECT_TRUE(w.Names().empty());
  EXPECT_FALSE(w.users->TryGetSocialData(12, "en", data));
}

// Each automatic sync queues a save of its own with what the local social data serialises to at
// that moment. An unchanged player's save shares the arguments serialised last (no allocation on
// the frame), so every kind of change must still reach the next save, one made in place included.
TEST(SocialUsersManager, EverySyncSendsTheCurrentSocialDataAsACommandOfItsOwn) {
  UsersWorld w;
  // Makes "de" a configured language although the player has no record for it yet, which the case
  // of a newly started language depends on.
  w.game->Parse(Json(R"({"languages": {"languages": [
      {"id": "en", "enabled_ui": true, "enabled_campaign": true, "tid": "tid_language_en", "config": "en_config"},
      {"id": "fr", "enabled_ui": true, "enabled_campaign": true, "tid": "tid_language_fr", "config": "fr_config"},
      {"id": "de", "enabled_ui": true, "enabled_campaign": true, "tid": "tid_language_de", "config": "de_config"}]}})"));
  // Created and read before Start, because Start provides it only when it is set, and the tile and
  // background cases write to its player data.
  w.vanity = std::make_shared<VanityManager>();
  w.vanity->Read(*Json("{}")->AsDic());
  w.Start();
  // Reads the same player, game and vanity objects as the manager does. It is serialised anew
  // after each change and so gives the expected arguments.
  const LocalSocialData fresh(w.player, w.game, w.vanity);
  using Resource = QPResourcesUtils::ResourceType;
  auto setResource = [&w](Resource type, int64_t amount) {
    w.player->Resources().Set(QPResourcesUtils::ResourceTypeToName(type), amount);
  };
  struct Case {
    const char* change;
    std::function<void()> apply;
  };
  // The cases run in order on one player and their changes add up. A label that begins with
  // "nothing" is also read by the check below, which then expects unchanged arguments. "Lichei" is
  // as long as "Lichen", so comparing lengths would miss that change.
  const Case cases[] = {
      {"nothing", [] {}},
      {"the name", [&] { w.player->SetName("Lichen"); }},
      {"a language's level, in place",
       [&] { w.player->GetLanguagesProgressionData().GetLanguageStoredData("fr")->Level = 31; }},
      {"a language the player starts",
       [&] { w.player->GetLanguagesProgressionData().GetLanguageStoredData("de")->Level = 2; }},
      {"the points", [&] { setResource(Resource::TRAVEL_POINTS, 70); }},
      {"the trophies", [&] { setResource(Resource::MULTI_PLAYER_TROPHIES, 9); }},
      {"the avatar", [&] { w.player->Profile.SetAvatarId("a1"); }},
      {"the tile", [&] { w.vanity->PlayerData()->SetTile("tile_moss"); }},
      {"the background", [&] { w.vanity->PlayerData()->SetBackground("background_fern"); }},
      {"a name as long as it was", [&] { w.player->SetName("Lichei"); }},
      {"nothing, again", [] {}},
  };
  auto sync = [&w] {
    w.sync->Sync.Raise();
    return w.queue->Commands.back().Cmd;
  };
  std::set<std::string> ids;
  // A first save before the cases gives the opening "nothing" case something to be equal to.
  std::shared_ptr<Lanternfold::ServerSync::Command> last = sync();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    // Kept as text, since unchanged saves share their arguments and a kept object would not be an
    // independent record of the earlier state.
    const std::string before = Text(last->Arguments());
    const size_t queued = w.queue->Commands.size();
    c.apply();
    std::shared_ptr<Lanternfold::ServerSync::Command> command = sync();
    EXPECT_EQ(w.queue->Commands.size(), queued + 1) << "one save for every sync";
    EXPECT_EQ(command->Name(), "social.data.save");
    EXPECT_EQ(Text(command->Arguments()), Text(SocialDataSerializer::Serialize(fresh)));
    // Checks both directions: a "nothing" case must repeat the previous arguments, and any other
    // case must differ from them, which proves that the change reaches the save at all.
    EXPECT_EQ(Text(command->Arguments()) == before, std::string_view(c.change).starts_with("nothing"));
    // The insertion reports false when the id was already in the set, so an id used twice in the
    // loop fails here.
    EXPECT_TRUE(ids.insert(command->Id()).second) << "every save is a command of its own";
    last = command;
  }

  // Once the queue has let its saves go, the next one goes out under a new id and time stamp,
  // the same request as a save made anew.
  const std::string lastId = last->Id();
  // Zero marks the old commands. If one of them went out again without a new time stamp, the check
  // for a value above 0 would fail.
  for (auto& queued : w.queue->Commands) queued.Cmd->SetTimestamp(0);
  // Together with clearing the queue this drops the test's own references to the old saves.
  // Holding on to one would leave the situation described above untested.
  last.reset();
  w.queue->Commands.clear();
  const std::shared_ptr<Lanternfold::ServerSync::Command> again = sync();
  EXPECT_NE(again->Id(), lastId);
  EXPECT_FALSE(ids.count(again->Id()));
  EXPECT_EQ(again->Id().size(), 36u);
  EXPECT_GT(again->Timestamp(), 0);
  SocialDataSaveCommand reference(fresh);
  // The two commands differ by nature in time stamp and id, so both are copied over from the
  // queued save. What the comparison then covers is the rest of the request.
  reference.SetTimestamp(again->Timestamp());
  auto request = reference.ToRequestAttr();
  request->SetValue(Lanternfold::ServerSync::Command::AttrKeyId, again->Id());
  EXPECT_EQ(Text(again->ToRequestAttr()), Text(request));
}

TEST(SocialUsersManager, OneFriendPerLevelTheFirstWinsAndThePlayerBeatsThemAll) {
  UsersWorld w;
  w.Start();
  // Added after Start, so the manager has to follow changes in the friends list and not just what
  // it finds at the beginning.
  w.friends->AddFacebookFriend(SocialTest::Player("7", "Ada", 12));
  w.friends->AddFacebookFriend(SocialTest::Player("8", "Bo", 12));
  // Cy has an entry for each language, so he stands on 5 in "en" and 30 in "fr", never on his
  // highest level of 40. Both places tie with the player.
  w.friends->AddFacebookFriend(SocialTest::Player("9", "Cy", 40, {{"en", 5}, {"fr", 30}}));
  // Di has an entry for "fr" only: she stands on 20 in "en" and on 3 in "fr".
  w.friends->AddFacebookFriend(SocialTest::Player("10", "Di", 20, {{"fr", 3}}));
  std::shared_ptr<SocialData> data;
  ASSERT_TRUE(w.users->TryGetSocialData(12, "en", data));
  EXPECT_EQ(data->Name, "Ada") << "the first in the friends' order";
  ASSERT_TRUE(w.users->TryGetSocialData(20, "en", data));
  EXPECT_EQ(data->Name, "Di") << "no entry for the language: its highest level";
  ASSERT_TRUE(w.users->TryGetSocialData(5, "en", data));
  EXPECT_EQ(data, w.users->LocalPlayerSocialData()) << "the player wins the tie";
  EXPECT_EQ(w.users->GetUserName(5, "en", false), "Moss");
  EXPECT_EQ(w.users->GetUserName(12, "en", false), "Ada");
  // Nobody stands on 13, which gives an empty name and not an error.
  EXPECT_EQ(w.users->GetUserName(13, "en", false), "");

  // The change places everyone again: Di moves from 20 to 3, and the player from 5 to 30. Level 20
  // is therefore empty in "fr".
  w.users->CampaignLanguageChanged("fr");
  ASSERT_TRUE(w.users->TryGetSocialData(3, "fr", data));
  EXPECT_EQ(data->Name, "Di");
  ASSERT_TRUE(w.users->TryGetSocialData(30, "fr", data));
  EXPECT_EQ(data, w.users->LocalPlayerSocialData());
  EXPECT_FALSE(w.users->TryGetSocialData(20, "fr", data));

  // A nameless player without the social login shows no names at all.
  w.player->SetName("");
  EXPECT_FALSE(w.users->ShouldDisplayUserName());
  // Ada has no entry for "fr" and so still stands on 12. Her name is empty because names are
  // switched off, not because she is gone.
  EXPECT_EQ(w.users->GetUserName(12, "fr", false), "");
}

TEST(SocialUsersManager, PicturesComeOncePerLevelFromTheAvatarTheCacheOrTheLogin) {
  UsersWorld w;
  w.Start();
  // Set before the login is answered, as the scripted login hands out whatever photo it holds at
  // the moment of the request.
  w.facebook->Photo = Engyn::Texture2D::Create(4, 4, "photo");
  int atTwelve = 0, cancelled = 0, later = 0;
  Texture got;
  // Asked for while the level is empty, so the callback has to be kept until a friend arrives
  // there.
  w.users->LoadUserImage(12, "en", IGameSocialUserManager::ImageCallback([&](const Texture& t) {
                           ++atTwelve;
                           got = t;
                         }),
                         false);
  // Held in a variable because the same callback object is needed again to cancel the request.
  IGameSocialUserManager::ImageCallback cancel([&](const Texture&) { ++cancelled; });
  w.users->LoadUserImage(14, "en", cancel, false);
  w.users->CancelLoadUserImage(14, cancel);
  // The reply below puts no friend on 16, so this callback is still waiting when the test checks
  // it.
  w.users->LoadUserImage(16, "en", IGameSocialUserManager::ImageCallback([&](const Texture&) { ++later; }),
                         false);
  EXPECT_EQ(atTwelve, 0) << "nobody there yet";

  // The reply places Ada on 12 (her login photo) and Bo on 14 and 16 (avatar, then cache).
  w.facebook->Connected = true;
  // Friends "7" and "9" share level 12, while "8" stands on 14 with an avatar. The picture address
  // of "9" is plain http, and its photo is requested from the social login all the same.
  w.Reply("{" + UsersWorld::Friend("100002", "7", 12) + "," +
          UsersWorld::Friend("100003", "8", 14, R"(, "avatar": "a1")") + "," +
          UsersWorld::Friend("100004", "9", 12, R"(, "pic_url": "http://insecure.test/p.png")") + "}");
  w.controller->Login(FacebookActionSource::Map);
  w.facebook->PendingLogin(std::nullopt);
  // Two friends on level 12, one call: the picture shown is that of the friend who holds the
  // level.
  EXPECT_EQ(atTwelve, 1);
  EXPECT_EQ(got, w.facebook->Photo);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(w.friends->GetFriend("7")->PortraitTexture, w.facebook->Photo) << "cached on the friend";
  // 100003 is missing because that friend has the avatar "a1" and needs no login photo.
  EXPECT_EQ(w.facebook->PhotoRequests, (Ids{"100002", "100004", "100001"}))
      << "each friend by its login id (the second at 12 only cached), then the player";
  // Naming the same language places the friends again. The callback that was already answered must
  // not run a second time.
  w.users->CampaignLanguageChanged("en");
  EXPECT_EQ(atTwelve, 1) << "a callback runs once";
  EXPECT_EQ(later, 0);

  // The player: the game avatar unless forced; forced, the login photo cached at the login.
  w.player->Profile.SetAvatarId("a1");
  int mine = 0;
  // Cleared so that the last check covers only the two loads that follow. It must stay empty,
  // which shows that the forced photo comes from the cache.
  w.facebook->PhotoRequests.clear();
  w.users->LoadLocalPlayerImage(IGameSocialUserManager::ImageCallback([&](const Texture& t) {
                                  ++mine;
                                  got = t;
                                }),
                                false);
  EXPECT_EQ(mine, 1);
  EXPECT_NE(got, w.facebook->Photo) << "the game avatar";
  // The last argument is the only difference from the call before: true passes over the game
  // avatar.
  w.users->LoadLocalPlayerImage(IGameSocialUserManager::ImageCallback([&](const Texture& t) {
                                  ++mine;
                                  got = t;
                                }),
                                true);
  EXPECT_EQ(mine, 2);
  EXPECT_EQ(got, w.facebook->Photo);
  EXPECT_TRUE(w.facebook->PhotoRequests.empty());
}

TEST(SocialUsersManager, TheNextAndPreviousFriendsAreTheNearestByHighestLevel) {
  UsersWorld w;
  w.Start();
  // A value that no call below returns, so it is visible that the level is written even when
  // nothing is found.
  int32_t level = -1;
  EXPECT_FALSE(w.users->TryDisplayNextFacebookUser(20, level, {}));
  // The largest int32_t stands for no next friend, and 0 below for no previous one.
  EXPECT_EQ(level, 2147483647);
  EXPECT_FALSE(w.users->TryDisplayPreviousFacebookUser(20, level, {}));
  EXPECT_EQ(level, 0);
  // Added out of order, 20, 25, 22, so taking the first higher friend in the list would give 25
  // instead of 22.
  for (auto [id, at] : {std::pair{"7", 20}, std::pair{"8", 25}, std::pair{"9", 22}})
    w.friends->AddFacebookFriend(SocialTest::Player(id, id, at));
  // The next friend must be strictly higher: from 20 the one on 20 is passed over and 22 is found.
  EXPECT_TRUE(w.users->TryDisplayNextFacebookUser(20, level, {}));
  EXPECT_EQ(level, 22);
  // The previous friend may be on the same level: from 20 the answer is 20, and from 19 there is
  // none.
  EXPECT_TRUE(w.users->TryDisplayPreviousFacebookUser(20, level, {}));
  EXPECT_EQ(level, 20);
  EXPECT_FALSE(w.users->TryDisplayPreviousFacebookUser(19, level, {}));
  EXPECT_EQ(level, 0);
  // 25 is the highest friend and does not count as its own next one.
  EXPECT_FALSE(w.users->TryDisplayNextFacebookUser(25, level, {}));
}

TEST(SocialUsersManager, ALoginBeforeTheFriendsAreReadyWaitsForThem) {
  UsersWorld w;
  // Only the connection is set. The friends are left unready, which is what separates this start
  // from the one in the login test.
  w.facebook->Connected = true;
  w.Start();
  EXPECT_EQ(w.Saves(), 1u) << "the registration's own call";
  // A frame without ready friends must not release the waiting save.
  w.runner->Frame();
  EXPECT_EQ(w.Saves(), 1u);
  w.facebook->SetInitializedFriends(true);
  // Two frames are given before the count is checked, so the test does not fix on which of them
  // the save goes out.
  w.runner->Frame();
  w.runner->Frame();
  EXPECT_EQ(w.Saves(), 2u);
  // A further frame shows that the wait has ended and does not save on every frame once the
  // friends are ready.
  w.runner->Frame();
  EXPECT_EQ(w.Saves(), 2u) << "once";
}

}  // namespace
