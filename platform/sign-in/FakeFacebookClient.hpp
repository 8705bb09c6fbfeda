#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sign-in/FacebookClient.hpp"
#include "platform/sign-in/GraphJson.hpp"

namespace Engyn::SignIn {

// For tests: a Facebook client whose account, friends and answers are scripted. It answers the
// profile ("me?fields=...") and friends ("/me/friends?...") paths as Graph JSON, "<id>/picture"
// with the person's picture, and any other path from `GraphAnswers` ("{}" by default). With
// `DelayFrames` answers wait for that many Frame() calls; `LogoutFrames` keeps it logged in that
// many frames after LogOut.
//
//   client->FailNext("friends", "network down");
//   client->CancelNextLogin();
class FakeFacebookClient final : public IFacebookClient {
 public:
  struct Person {
    std::string Id;
    std::string Name;
    bool Installed = false;
    bool Silhouette = false;
    std::string PictureUrl;
    Ref<Texture2D> Picture;
  };

  Person User;
  std::vector<Person> Friends;
  FacebookAccessToken Token{"fake-access-token", {"public_profile", "user_friends"}};
  // A token kept from an earlier run: a login without the dialog may use it.
  bool StoredToken = false;
  int DelayFrames = 0;
  int LogoutFrames = 0;
  std::string AppIdText = "fake-app";
  std::map<std::string, std::string> GraphAnswers;
  FacebookDialogAnswer NextAppRequest{"", R"({"request":"req-1","to":["7"]})", false, ""};
  FacebookDialogAnswer NextFeed{"", "", false, "post-1"};

  // Every call by name: "init", "login", "logout", "graph <METHOD> <path>", "apprequest", "feed".
  std::vector<std::string> Calls;
  std::vector<std::string> LastPermissions;
  std::map<std::string, std::string> LastFormFields;
  FacebookAppRequestArgs LastAppRequest;
  FacebookFeedArgs LastFeed;

  // The next call of that kind ("login", "me", "friends", "picture", "graph") fails with `error`.
  void FailNext(const std::string& call, std::string error) { _errors[call].push_back(std::move(error)); }
  // The next answer of that kind ("me", "friends", "graph") carries this body instead.
  void AnswerNext(const std::string& call, std::string raw) { _raws[call].push_back(std::move(raw)); }
  // The next login dialog is closed without logging in.
  void CancelNextLogin() { _cancels.push_back(true); }

  void Frame() {
    for (auto& w : _waiting) --w.first;
    while (!_waiting.empty() && _waiting.front().first <= 0) {
      auto answer = std::move(_waiting.front().second);
      _waiting.pop_front();
      answer();
    }
    if (_logoutLeft > 0 && --_logoutLeft == 0) _loggedIn = false;
  }
  size_t Pending() const { return _waiting.size(); }

  void Init(std::function<void()> done) override {
    Calls.push_back("init");
    Later([this, done = std::move(done)] {
      _initialized = true;
      if (done) done();
    });
  }
  bool IsInitialized() const override { return _initialized; }
  bool IsLoggedIn() const override { return _loggedIn; }
  std::optional<FacebookAccessToken> CurrentAccessToken() const override {
    if (_loggedIn || StoredToken) return Token;
    return std::nullopt;
  }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback cbk) override {
    Calls.push_back("login");
    LastPermissions = permissions;
    std::string error = Take(_errors, "login");
    bool cancelled = false;
    if (!_cancels.empty()) {
      cancelled = true;
      _cancels.pop_front();
    }
    Later([this, error, cancelled, cbk = std::move(cbk)] {
      if (error.empty() && !cancelled) _loggedIn = true;
      if (cbk) cbk(error, _loggedIn);
    });
  }
  void LogOut() override {
    Calls.push_back("logout");
    StoredToken = false;
    if (LogoutFrames > 0)
      _logoutLeft = LogoutFrames;
    else
      _loggedIn = false;
  }
  void GraphApi(const std::string& path, FacebookHttpMethod method,
                const std::map<std::string, std::string>& formFields, GraphCallback cbk) override {
    static constexpr const char* kMethods[] = {"GET", "POST", "DELETE"};
    const auto m = static_cast<size_t>(method);
    Calls.push_back(std::string("graph ") + (m < 3 ? kMethods[m] : "?") + " " + path);
    LastFormFields = formFields;
    FacebookGraphAnswer answer = Graph(path);
    Later([answer = std::move(answer), cbk = std::move(cbk)] {
      if (cbk) cbk(answer);
    });
  }
  void AppRequest(const FacebookAppRequestArgs& args, DialogCallback cbk) override {
    Calls.push_back("apprequest");
    LastAppRequest = args;
    Later([answer = NextAppRequest, cbk = std::move(cbk)] {
      if (cbk) cbk(answer);
    });
  }
  void FeedShare(const FacebookFeedArgs& args, DialogCallback cbk) override {
    Calls.push_back("feed");
    LastFeed = args;
    Later([answer = NextFeed, cbk = std::move(cbk)] {
      if (cbk) cbk(answer);
    });
  }
  std::string AppId() const override { return AppIdText; }
  std::string GraphApiVersion() const override { return _version; }
  void SetGraphApiVersion(std::string version) override { _version = std::move(version); }

  // A Graph object of a person, as the profile and friends paths answer it.
  static std::string PersonJson(const Person& p) {
    return GraphJson::Person({p.Id, p.Name, p.Installed, p.Silhouette, p.PictureUrl});
  }

 private:
  using Script = std::map<std::string, std::deque<std::string>>;

  static std::string Take(Script& script, const std::string& call) {
    auto it = script.find(call);
    if (it == script.end() || it->second.empty()) return {};
    std::string value = std::move(it->second.front());
    it->second.pop_front();
    return value;
  }
  static bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
  }
  FacebookGraphAnswer Graph(const std::string& path) {
    const std::string kind = StartsWith(path, "me?")            ? "me"
                             : StartsWith(path, "/me/friends?") ? "friends"
                             : path.ends_with("/picture")       ? "picture"
                                                                : "graph";
    FacebookGraphAnswer answer;
    answer.Error = Take(_errors, kind);
    if (!answer.Error.empty()) return answer;
    const std::string raw = Take(_raws, kind);
    if (kind == "me") {
      answer.RawText = raw.empty() ? PersonJson(User) : raw;
    } else if (kind == "friends") {
      std::vector<GraphPerson> people;
      for (const auto& f : Friends) people.push_back({f.Id, f.Name, f.Installed, f.Silhouette, f.PictureUrl});
      answer.RawText = raw.empty() ? GraphJson::Friends(people) : raw;
    } else if (kind == "picture") {
      const std::string id = path.substr(0, path.size() - std::string("/picture").size());
      for (const Person* p : Everyone())
        if (p->Id == id) answer.Texture = p->Picture;
      if (!answer.Texture) answer.Error = "No picture for " + id;
    } else {
      auto it = GraphAnswers.find(path);
      answer.RawText = !raw.empty() ? raw : it != GraphAnswers.end() ? it->second : "{}";
    }
    return answer;
  }
  std::vector<const Person*> Everyone() const {
    std::vector<const Person*> out{&User};
    for (const auto& f : Friends) out.push_back(&f);
    return out;
  }
  void Later(std::function<void()> answer) {
    if (DelayFrames <= 0)
      answer();
    else
      _waiting.emplace_back(DelayFrames, std::move(answer));
  }

  bool _initialized = false;
  bool _loggedIn = false;
  int _logoutLeft = 0;
  std::string _version = "v17.0";
  Script _errors;
  Script _raws;
  std::deque<bool> _cancels;
  std::deque<std::pair<int, std::function<void()>>> _waiting;
};

}  // namespace Engyn::SignIn
