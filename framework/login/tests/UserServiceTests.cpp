// The player's identity: the stored id and registered flag, the secret token, the local user.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "framework/attributes/AttrBool.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/login/UserService.hpp"
#include "framework/storage/KeychainBridge.hpp"
#include "framework/storage/PlayerPrefsAttrStorage.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"
#include "platform/engyn/testing/ScopedPrefs.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Login;
using Attributes::AttrPtr;
namespace fs = std::filesystem;

// Reads the whole file as bytes. A file that can't be opened gives an empty string, so a check
// that some text is absent also passes for a missing file; tests that rely on such a check first
// assert that the file exists or holds the text.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Keeps only the permission bits, so the file type bits don't disturb the comparison. The struct
// starts zeroed: when stat fails the result is 0, which matches neither 0600 nor 0700.
mode_t ModeOf(const fs::path& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 0777;
}

// The text may be any JSON value, not just an object: the tests below also pass lists, numbers and
// plain strings to see them refused or ignored.
AttrPtr<Attributes::Attr> Json(const std::string& text) {
  return Attributes::JsonAttrParser().ParseString(text);
}

// A temporary data folder: preferences on disk there, the keychain file beside them.
struct UserServiceTest : testing::Test {
  // Members are built in this order and destroyed in reverse. The folder comes first because the
  // app and the preferences take its path, and it is therefore removed last.
  Engyn::Testing::TempFolder folder{"user_service"};
  Engyn::Testing::ScopedApp app{Engyn::App::Headless(folder.Path(), folder.Path())};
  Engyn::Testing::ScopedPrefs prefs{Engyn::Prefs::Open(folder.Path())};
  // Declared before scopedClock, which is initialised from it.
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>();
  Engyn::Testing::ScopedClock scopedClock{clock};
  std::shared_ptr<Attributes::PlayerPrefsAttrStorage> storage =
      std::make_shared<Attributes::PlayerPrefsAttrStorage>();

  // The raw preference text, not the parsed value. A saved string keeps its JSON quotes, so the id
  // 5 reads as "5" with the quotes included, while a flag reads as True or False.
  std::string Stored(const char* key) { return Engyn::Prefs::Current().GetString(key); }
};

TEST_F(UserServiceTest, AFreshInstallGeneratesTheIdOnceWithTheTimeInItsUpperBits) {
  UserService service(storage);
  const uint64_t id = service.UserId();
  // The timestamp sits above the lowest 31 bits. With a timestamp of 1700000000 the id lies
  // between 3650722201600000000 and that number plus 2147483647, and shifting right by 31 gives
  // 1700000000 again.
  EXPECT_EQ(id >> 31, static_cast<uint64_t>(Utils::TimeUtils::Timestamp()));
  EXPECT_EQ(Stored(UserService::UserIdStorageKey), "\"" + std::to_string(id) + "\"") << "decimal text";
  EXPECT_EQ(Stored(UserService::UserHasRegisteredStorageKey), "False");
  EXPECT_FALSE(service.UserHasRegistered());
  // Emptying the preferences behind the service's back tells a remembered id from one that is read
  // on each call. The remembered id is not written back either, as the missing key shows.
  Engyn::Prefs::Current().DeleteAll();
  EXPECT_EQ(service.UserId(), id) << "kept, the storage is not read again";
  EXPECT_FALSE(Engyn::Prefs::Current().HasKey(UserService::UserIdStorageKey));
  // Only the upper bits are compared, since the lower 31 may differ between two generated ids.
  EXPECT_EQ(UserService(storage).UserId() >> 31, id >> 31)
      << "a new service without a stored id makes a new one";
}

TEST_F(UserServiceTest, StoredIdsAssignmentAndImpersonation) {
  // Saved through the storage rather than set as raw preference text, so the value has the same
  // quoted form the service itself writes.
  storage->Save(UserService::UserIdStorageKey, Attributes::MakeAttr<Attributes::AttrString>("123456789012"));
  UserService service(storage);
  EXPECT_EQ(service.UserId(), 123456789012u);
  // The impersonated id covers the real one without replacing it: UserId returns 77 while the
  // stored text stays 123456789012.
  service.SetImpersonatedUserId(77);
  EXPECT_TRUE(service.IsImpersonated());
  EXPECT_EQ(service.UserId(), 77u);
  service.SetUserId(5);
  EXPECT_EQ(Stored(UserService::UserIdStorageKey), "\"123456789012\"") << "ignored while impersonating";
  // Zero ends the impersonation, after which the same SetUserId call that was ignored above takes
  // effect.
  service.SetImpersonatedUserId(0);
  service.SetUserId(5);
  EXPECT_EQ(service.UserId(), 5u);
  EXPECT_EQ(Stored(UserService::UserIdStorageKey), "\"5\"");
  EXPECT_TRUE(service.UserHasRegistered()) << "an assigned id marks the player registered";
  EXPECT_EQ(Stored(UserService::UserHasRegisteredStorageKey), "True");

  // Taken before the clearing, to show that ClearStoredUser drops the id, the registered flag and
  // the impersonation but leaves the token alone.
  const std::string token = service.SecurityToken();
  service.SetImpersonatedUserId(9);
  service.ClearStoredUser();
  EXPECT_FALSE(service.IsImpersonated());
  EXPECT_FALSE(service.UserHasRegistered());
  // Has to be checked before UserId is called again below, because that call generates a new id
  // and stores it.
  EXPECT_FALSE(Engyn::Prefs::Current().HasKey(UserService::UserIdStorageKey));
  EXPECT_EQ(service.SecurityToken(), token) << "the token stays";
  EXPECT_EQ(UserService(storage).SecurityToken(), token) << "also stored";
  EXPECT_NE(service.UserId(), 5u) << "a new id";
}

// When the stored flag can't be parsed, the presence of a stored id decides: a player with an id
// counts as registered, one without does not. The repaired flag is then saved, so a later service
// finds readable text.
TEST_F(UserServiceTest, AnUnreadableStoredIdOrFlag) {
  struct Case {
    const char* name;
    std::string storedId;  // "" for none
    bool registered;
  };
  for (const Case& c : {Case{"id stored", "\"42\"", true}, Case{"no id", "", false}}) {
    SCOPED_TRACE(c.name);
    // Removes what the previous case left behind; otherwise the id 42 would still be there for the
    // case without one.
    Engyn::Prefs::Current().DeleteAll();
    if (!c.storedId.empty()) Engyn::Prefs::Current().SetString(UserService::UserIdStorageKey, c.storedId);
    Engyn::Prefs::Current().SetString(UserService::UserHasRegisteredStorageKey, "{broken");
    UserService service(storage);
    // This call does the fallback, so it comes before the look at the stored text.
    EXPECT_EQ(service.UserHasRegistered(), c.registered) << "falls back to the stored id";
    EXPECT_EQ(Stored(UserService::UserHasRegisteredStorageKey), c.registered ? "True" : "False")
        << "written back";
    EXPECT_EQ(UserService(storage).UserHasRegistered(), c.registered) << "and read back";
  }
  // The text parses as a string, but a negative number is not an unsigned id, so the service has
  // to come up with one of its own.
  Engyn::Prefs::Current().SetString(UserService::UserIdStorageKey, "\"-3\"");
  EXPECT_NE(UserService(storage).UserId(), 0u) << "a stored id that is no id is replaced";
}

TEST_F(UserServiceTest, TheTokenIsGeneratedOnceAndKeptOutsideThePreferences) {
  UserService service(storage);
  service.UserId();  // the preferences file exists
  const std::string token = service.SecurityToken();
  // 36 characters is the length of a UUID's text: 32 hex digits and 4 hyphens.
  ASSERT_EQ(token.size(), 36u);
  EXPECT_EQ(service.SecurityToken(), token);
  EXPECT_EQ(UserService(storage).SecurityToken(), token) << "read back from the secret store";

  const fs::path prefsFile = folder.Path() / Engyn::Prefs::FileName;
  // A missing file would read as empty text and make the next check pass without proving anything.
  ASSERT_TRUE(fs::exists(prefsFile));
  EXPECT_EQ(FileText(prefsFile).find(token), std::string::npos) << "not in prefs.json";
  const fs::path secret = Storage::KeychainBridge::FilePath();
  // The secret file lies in a folder of its own directly below the data folder, which lets that
  // folder carry its own permissions.
  EXPECT_EQ(secret.parent_path().parent_path(), folder.Path());
  EXPECT_NE(FileText(secret).find(token), std::string::npos);
  // Only the owner may read or write the file, and only the owner may enter its folder.
  EXPECT_EQ(ModeOf(secret), 0600u);
  EXPECT_EQ(ModeOf(secret.parent_path()), 0700u);

  service.SetSecurityToken(std::nullopt);
  // Holds whether the file is rewritten without the token or deleted, since a missing file reads
  // as empty text.
  EXPECT_EQ(FileText(secret).find(token), std::string::npos) << "none removes it";
}

TEST_F(UserServiceTest, ATokenOfAnOlderVersionMovesOutOfThePreferencesOnce) {
  const std::string old = "0f8fad5b-d9cb-469f-a165-70867728950e";
  storage->Save(UserService::SecurityTokenStorageKey, Attributes::MakeAttr<Attributes::AttrString>(old));
  const fs::path prefsFile = folder.Path() / Engyn::Prefs::FileName;
  // Proves that the old token really reached the disk, so that its absence further down means it
  // was removed.
  ASSERT_NE(FileText(prefsFile).find(old), std::string::npos);

  UserService service(storage);
  // Asking for the token is what triggers the move; the checks that follow look at its effects in
  // the preferences, on disk and in the secret store.
  EXPECT_EQ(service.SecurityToken(), old) << "the same token proves the same user";
  EXPECT_FALSE(Engyn::Prefs::Current().HasKey(UserService::SecurityTokenStorageKey));
  EXPECT_EQ(FileText(prefsFile).find(old), std::string::npos) << "deleted on disk too";
  EXPECT_NE(FileText(Storage::KeychainBridge::FilePath()).find(old), std::string::npos);
  // The preference key is gone by now, so a new service can have this token only from the secret
  // store.
  EXPECT_EQ(UserService(storage).SecurityToken(), old);
}

TEST_F(UserServiceTest, ATokenThatCannotMoveIsUsedFromThePreferencesUntilItCan) {
  const std::string old = "0f8fad5b-d9cb-469f-a165-70867728950e";
  storage->Save(UserService::SecurityTokenStorageKey, Attributes::MakeAttr<Attributes::AttrString>(old));
  // A file where the secret store's folder goes: no write to the store can succeed.
  const fs::path blocker = Storage::KeychainBridge::FilePath().parent_path();
  { std::ofstream(blocker) << "not a folder"; }
  // Without the blocker in place the move would succeed and the rest of the test would check the
  // wrong path.
  ASSERT_TRUE(fs::is_regular_file(blocker));

  UserService service(storage);
  EXPECT_EQ(service.SecurityToken(), old) << "the registered player's token, not a new one";
  // A second call after the failed move must not fall through to generating a token.
  EXPECT_EQ(service.SecurityToken(), old);
  // The preferences hold the only lasting copy until the store accepts it, so a failed move must
  // not delete the key.
  EXPECT_EQ(Stored(UserService::SecurityTokenStorageKey), "\"" + old + "\"") << "left in the preferences";
  EXPECT_EQ(UserService(storage).SecurityToken(), old) << "the next run too";

  // With the file gone the store's folder can be created, and the next service to be asked for the
  // token tries the move again.
  fs::remove(blocker);
  EXPECT_EQ(UserService(storage).SecurityToken(), old) << "moved once the store takes it";
  EXPECT_FALSE(Engyn::Prefs::Current().HasKey(UserService::SecurityTokenStorageKey));
  EXPECT_NE(FileText(Storage::KeychainBridge::FilePath()).find(old), std::string::npos);
}

TEST_F(UserServiceTest, TheContainerInjectsThePersistentStorage) {
  Dependency::DependencyContainer container;
  // The storage is bound under the name "persistent". The id turning up in the preferences at the
  // end shows that the resolved service was given this instance: a service without a storage
  // writes nothing.
  container.Bind<Attributes::IAttrStorage>("persistent").ToInstance(storage);
  container.Bind<IUserService>().ToSingle<UserService>();
  auto service = container.Resolve<IUserService>();
  ASSERT_TRUE(service);
  const uint64_t id = service->UserId();
  EXPECT_EQ(Stored(UserService::UserIdStorageKey), "\"" + std::to_string(id) + "\"");
}

// A service built without a storage still hands out a usable id and token, but both live in memory
// only: neither the secret file nor the preferences file comes into being.
TEST_F(UserServiceTest, WithoutAStorageNothingIsWritten) {
  UserService service;
  EXPECT_NE(service.UserId(), 0u);
  EXPECT_EQ(service.SecurityToken().size(), 36u);
  EXPECT_FALSE(fs::exists(Storage::KeychainBridge::FilePath()));
  EXPECT_FALSE(fs::exists(folder.Path() / Engyn::Prefs::FileName));
}

// The id may be a number or decimal text. Text has to consist of the number alone, so " 12" and
// "12abc" are refused. 18446744073709551615 is the largest 64-bit value and loads; one more
// overflows and is refused. 8589934592 is 2 to the power of 33 and shows that nothing is cut to 32
// bits.
TEST_F(UserServiceTest, TheUserIdOfTheLoginDataMustBeANonZeroU64) {
  struct Case {
    const char* json;
    // Zero can stand for a refused load because it is itself not a valid id.
    uint64_t id;  // 0: not loaded
  };
  const std::vector<Case> cases = {
      {R"({"user_id": 42})", 42},
      {R"({"user_id": "18446744073709551615"})", 18446744073709551615u},
      {R"({"user_id": 8589934592})", 8589934592u},
      {R"({"user_id": 0})", 0},
      {R"({"user_id": -5})", 0},
      {R"({"user_id": "18446744073709551616"})", 0},
      {R"({"user_id": "12abc"})", 0},
      {R"({"user_id": " 12"})", 0},
      {R"({"user_id": 1.5})", 0},
      {R"({"user_id": true})", 0},
      {R"({"user_id": {"a": 1}})", 0},
      {R"({"user_id": null})", 0},
      {R"({})", 0},
      {R"([1])", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // A new service for each case keeps a user loaded by one case out of the next.
    UserService service(storage);
    auto before = service.User();
    EXPECT_EQ(service.LoadLocalUser(Json(c.json)), c.id != 0);
    if (c.id != 0) {
      EXPECT_EQ(service.User()->Id, c.id);
    } else {
      EXPECT_EQ(service.User(), before) << "nothing changed";
    }
  }
  EXPECT_EQ(std::string(UserService::CouldNotLoadUserText), "Could not load the user.");
}

TEST_F(UserServiceTest, TheLocalUserOfTheLoginData) {
  UserService service(storage);
  // The linked account's id is a JSON number here and comes out as the text "123" in the mapping.
  ASSERT_TRUE(service.LoadLocalUser(Json(R"({"user_id": "9", "session_id": "s3cr3t-session",
      "registration_date": 1700000000, "is_ngu": true, "linked_accounts": {"fb": 123}})")));
  auto user = service.User();
  EXPECT_EQ(service.SessionId(), "s3cr3t-session");
  EXPECT_TRUE(user->IsNewUser);
  EXPECT_EQ(Utils::TimeUtils::GetTimestamp(user->RegistrationTime), 1700000000);
  ASSERT_EQ(user->Links.size(), 1u);
  EXPECT_EQ(user->Links[0], UserMapping("123", "fb"));
  const std::string text = user->ToString();
  // The text form may end up in logs, so the session id is masked. The date shown is 1700000000
  // seconds since 1970 in UTC.
  EXPECT_EQ(text.find("s3cr3t"), std::string::npos) << text;
  EXPECT_NE(text.find("[LocalUser: SessionId=*** RegistrationTime=11/14/2023 22:13:20]"), std::string::npos)
      << text;

  // Clearing and setting no user differ: after ClearUser there is still a user, with id 0 and an
  // empty session id, while after SetUser(nullptr) the session id is none.
  service.ClearUser();
  EXPECT_EQ(service.SessionId(), "");
  EXPECT_EQ(service.User()->Id, 0u);
  service.SetUser(nullptr);
  EXPECT_EQ(service.SessionId(), std::nullopt);
}

TEST(UserServiceLinks, LinkedAccountsAsADictionaryOrAList) {
  struct Case {
    const char* json;
    std::vector<UserMapping> links;
  };
  // In the dictionary form the key is the provider and the value the external id, but UserMapping
  // takes the external id first, so {"fb": 123} becomes ("123", "fb"). The order of the document
  // is kept: "fb" stays ahead of "as". A value that is neither a dictionary nor a list gives no
  // links.
  const std::vector<Case> cases = {
      {R"({"fb": 123})", {{"123", "fb"}}},
      {R"([{"provider_type": "gp", "external_id": 9}])", {{"9", "gp"}}},
      {R"({"fb": "1", "as": "2"})", {{"1", "fb"}, {"2", "as"}}},
      {R"(5)", {}},
      {R"("fb")", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(UserService::ParseUserMappings(Json(c.json)), c.links);
  }
}

TEST(LocalUserPrivacy, TheFlagsFollowAnonymityUnlessTheirKeysArePresent) {
  struct Case {
    const char* json;
    bool anonymous, facebook, videoAds;
    const char* attribution;
  };
  // Without keys of their own, Facebook is the opposite of anonymity, the video ads flag equals
  // it, and the attribution text is "before_install" or "never". A missing is_anonymous counts as
  // false. The last case sets each key against its default to show that the key wins.
  const std::vector<Case> cases = {
      {R"({"is_anonymous": true})", true, false, true, "before_install"},
      {R"({"is_anonymous": false})", false, true, false, "never"},
      {R"({})", false, true, false, "never"},
      {R"({"is_anonymous": true, "enable_facebook": true, "videoads_gdpr_consent": false,
           "attribution_anonymize_data": "always"})",
       true, true, false, "always"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    LocalUser user(1, {}, Json(c.json)->AsDic(), std::nullopt);
    EXPECT_EQ(user.IsAnonymous, c.anonymous);
    EXPECT_EQ(user.IsFacebookEnabled, c.facebook);
    EXPECT_EQ(user.IsVideoAdsAnonymous, c.videoAds);
    EXPECT_EQ(user.AttributionAnonymizeData, c.attribution);
  }
}

TEST(UserServiceCaches, UsersEqualToACachedOneAreNotAddedAndFriendsAreFoundByTempId) {
  UserService service;
  auto a = std::make_shared<User>(7, std::nullopt, nullptr);
  auto sameAsA = std::make_shared<User>(7, std::nullopt, nullptr);
  // Id 0 with a link: this user can be recognised only by the link, not by an id.
  auto linked = std::make_shared<User>(0, std::vector<UserMapping>{{"5", "fb"}}, nullptr);
  service.UpdateUsersCache({a, sameAsA, linked});
  EXPECT_EQ(service.Users().size(), 2u);
  // The id 8 is new, but the shared link ("5", "fb") is enough to count as the cached user, so
  // nothing is added.
  service.UpdateUsersCache({std::make_shared<User>(8, std::vector<UserMapping>{{"5", "fb"}}, nullptr)});
  EXPECT_EQ(service.Users().size(), 2u) << "shares a link with a cached user";

  service.AddFriends({a, linked});
  std::vector<std::shared_ptr<User>> found;
  // An unknown temp id is skipped and leaves no empty entry in the result.
  service.GetFriendsByTempId({linked->TempId, "nobody"}, found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], linked);
  service.Dispose();
  EXPECT_TRUE(service.Users().empty());
  EXPECT_TRUE(service.Friends().empty());
}

}  // namespace
