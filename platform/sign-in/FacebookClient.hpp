#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn::SignIn {

// The token of the signed-in account. Its text is a credential: it is handed on, never logged.
struct FacebookAccessToken {
  std::string Text;
  std::vector<std::string> Permissions;
};

enum class FacebookHttpMethod : int32_t { Get = 0, Post = 1, Delete = 2 };

// What a Graph call answers: an error text (empty on success), the raw body, and the picture of
// a "/picture" path.
struct FacebookGraphAnswer {
  std::string Error;
  std::string RawText;
  Ref<Texture2D> Texture;
};

// A dialog filter: a plain one ("app_users") by its name, or a named group of user ids.
struct FacebookRequestFilter {
  std::string Name;
  std::vector<std::string> UserIds;
  bool IsGroup = false;
};

struct FacebookAppRequestArgs {
  std::string Message;
  std::optional<std::vector<std::string>> To;
  std::vector<FacebookRequestFilter> Filters;
  std::optional<std::vector<std::string>> ExcludeIds;
  std::optional<int32_t> MaxRecipients;
  std::string Data;
  std::string Title;
};

struct FacebookFeedArgs {
  std::string To;
  std::string Link;
  std::string Name;
  std::string Caption;
  std::string Description;
  std::string Picture;
  std::string MediaSource;
};

// The answer of a dialog: an error text, the raw result (JSON), whether it was cancelled, and a
// post's id.
struct FacebookDialogAnswer {
  std::string Error;
  std::string RawResult;
  bool Cancelled = false;
  std::string PostId;
};

// The outside Facebook client as the service calls it. Answers come on the main thread.
class IFacebookClient {
 public:
  using LoginCallback = std::function<void(const std::string& error, bool loggedIn)>;
  using GraphCallback = std::function<void(const FacebookGraphAnswer& answer)>;
  using DialogCallback = std::function<void(const FacebookDialogAnswer& answer)>;

  virtual ~IFacebookClient() = default;
  virtual void Init(std::function<void()> done) = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback cbk) = 0;
  virtual void LogOut() = 0;
  virtual void GraphApi(const std::string& path, FacebookHttpMethod method,
                        const std::map<std::string, std::string>& formFields, GraphCallback cbk) = 0;
  virtual void AppRequest(const FacebookAppRequestArgs& args, DialogCallback cbk) = 0;
  virtual void FeedShare(const FacebookFeedArgs& args, DialogCallback cbk) = 0;
  virtual std::string AppId() const = 0;
  virtual std::string GraphApiVersion() const = 0;
  virtual void SetGraphApiVersion(std::string version) = 0;
};

}  // namespace Engyn::SignIn
