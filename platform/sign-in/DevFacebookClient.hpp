#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sign-in/FacebookClient.hpp"
#include "platform/sign-in/GraphJson.hpp"

namespace Engyn::SignIn {

// A Facebook client for desktop runs against a local back end: the account and its friends come
// from a JSON profile file, their pictures from PNG files beside it, answered as Graph "/picture"
// textures, so nothing is downloaded. The login dialog is stood in for by an instant login.
//
//   {"user": {"id": "1001", "name": "Fern", "installed": true, "picture": "fern.png"},
//    "friends": [{"id": "1002", "name": "Ash", "installed": true, "picture": "ash.png"}],
//    "token": "dev-token"}
class DevFacebookClient final : public IFacebookClient {
 public:
  // A picture file larger than this is left out, as a provider's would be.
  static constexpr size_t MaxPictureBytes = size_t{1} << 20;
  static constexpr int MaxPictureSide = 512;

  struct Person {
    std::string id;
    std::string name;
    bool installed = false;
    std::string picture;  // a PNG file name beside the profile
    template <class V>
    void Fields(V& v) {
      v("id", id);
      v("name", name);
      v("installed", installed);
      v("picture", picture);
    }
  };
  struct Profile {
    Person user;
    std::vector<Person> friends;
    std::string token;
    template <class V>
    void Fields(V& v) {
      v("user", user);
      v("friends", friends);
      v("token", token);
    }
  };

  // Reads a profile's text; none, with `error` set, when it is no profile with a user id and name.
  static std::optional<Profile> ParseProfile(const std::string& text, std::string& error);
  // The client of the profile file, its pictures read from its folder; none, with `error` set,
  // when the file is missing or holds no usable profile.
  static std::shared_ptr<DevFacebookClient> FromFile(const std::string& path, std::string& error);

  DevFacebookClient(Profile profile, std::map<std::string, Ref<Texture2D>> pictures)
      : _profile(std::move(profile)), _pictures(std::move(pictures)) {}

  void Init(std::function<void()> done) override {
    _initialized = true;
    if (done) done();
  }
  bool IsInitialized() const override { return _initialized; }
  bool IsLoggedIn() const override { return _loggedIn; }
  std::optional<FacebookAccessToken> CurrentAccessToken() const override;
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback cbk) override;
  void LogOut() override { _loggedIn = false; }
  void GraphApi(const std::string& path, FacebookHttpMethod method,
                const std::map<std::string, std::string>& formFields, GraphCallback cbk) override;
  void AppRequest(const FacebookAppRequestArgs& args, DialogCallback cbk) override;
  void FeedShare(const FacebookFeedArgs& args, DialogCallback cbk) override;
  std::string AppId() const override { return "dev"; }
  std::string GraphApiVersion() const override { return _version; }
  void SetGraphApiVersion(std::string version) override { _version = std::move(version); }

 private:
  static GraphPerson ToGraph(const Person& p) { return {p.id, p.name, p.installed, false, ""}; }

  Profile _profile;
  std::map<std::string, Ref<Texture2D>> _pictures;  // by person id
  std::vector<std::string> _granted;
  bool _initialized = false;
  bool _loggedIn = false;
  std::string _version = "v17.0";
};

}  // namespace Engyn::SignIn
