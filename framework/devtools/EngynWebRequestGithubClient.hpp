#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/IAttrParser.hpp"
#include "framework/attributes/IAttrSerializer.hpp"
#include "framework/devtools/IGithubClient.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "platform/engyn/net/WebRequest.hpp"

namespace Lanternfold::DevTools {

// The client over the engine's web request: arguments as one URL query (the address's query for
// GET, the form body for POST); a sent request is checked every 25 ms. The checks run on the
// scheduler given, or on this client's Update when there is none.
class EngynWebRequestGithubClient : public IGithubClient {
 public:
  static constexpr float CheckInterval = 0.025f;
  static constexpr const char* HttpError = "http error";
  static constexpr const char* NetworkError = "network error";

  // JSON bodies and URL-query arguments unless others are given.
  explicit EngynWebRequestGithubClient(std::shared_ptr<Utils::IUpdateScheduler> scheduler = nullptr,
                                       std::shared_ptr<Attributes::IAttrParser> parser = nullptr,
                                       std::shared_ptr<Attributes::IAttrSerializer> queryWriter = nullptr);

  void SetAuthToken(std::string token) override { _token = std::move(token); }
  Pending<GithubResponse> Request(GithubMethodType method, const std::string& uri, const Args& args) override;
  // Checks the requests sent without a scheduler.
  void Update();

  class Waiter;

 private:
  std::shared_ptr<Utils::IUpdateScheduler> _scheduler;
  std::shared_ptr<Attributes::IAttrParser> _parser;
  std::shared_ptr<Attributes::IAttrSerializer> _queryWriter;
  std::string _token;
  std::vector<std::shared_ptr<Waiter>> _waiting;
};

}  // namespace Lanternfold::DevTools
