#include "framework/devtools/EngynWebRequestGithubClient.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/UrlQueryAttrSerializer.hpp"
#include "framework/devtools/GithubAddress.hpp"
#include "framework/devtools/GithubException.hpp"
#include "framework/utils/IUpdateable.hpp"

namespace Lanternfold::DevTools {

// One sent request until it is done.
class EngynWebRequestGithubClient::Waiter : public Utils::IUpdateable {
 public:
  Waiter(std::shared_ptr<Engyn::WebRequest> request, Pending<GithubResponse> result,
         std::shared_ptr<Attributes::IAttrParser> parser, std::weak_ptr<Utils::IUpdateScheduler> scheduler)
      : _request(std::move(request)),
        _result(std::move(result)),
        _parser(std::move(parser)),
        _scheduler(std::move(scheduler)) {}

  bool Done() const { return _result.IsDone(); }

  void Update() override {
    if (Done() || !_request->IsDone()) return;
    if (auto scheduler = _scheduler.lock()) scheduler->Remove(this);
    const long code = _request->ResponseCode();
    if (_request->IsNetworkError()) {
      _result.Reject(std::make_exception_ptr(GithubException(NetworkError)));
    } else if (_request->IsHttpError() || code < 200 || code > 299) {
      _result.Reject(std::make_exception_ptr(GithubException(HttpError)));
    } else {
      try {
        GithubResponse answer;
        answer.Links = GithubResponse::ParseLinksHeader(_request->GetResponseHeader("Link"));
        answer.Body = _parser->Parse(_request->DownloadedBytes());
        _result.Resolve(std::move(answer));
      } catch (...) {
        _result.Reject(std::current_exception());
      }
    }
    _request->Dispose();
  }

 private:
  std::shared_ptr<Engyn::WebRequest> _request;
  Pending<GithubResponse> _result;
  std::shared_ptr<Attributes::IAttrParser> _parser;
  std::weak_ptr<Utils::IUpdateScheduler> _scheduler;
};

EngynWebRequestGithubClient::EngynWebRequestGithubClient(
    std::shared_ptr<Utils::IUpdateScheduler> scheduler, std::shared_ptr<Attributes::IAttrParser> parser,
    std::shared_ptr<Attributes::IAttrSerializer> queryWriter)
    : _scheduler(std::move(scheduler)),
      _parser(parser ? std::move(parser) : std::make_shared<Attributes::JsonAttrParser>()),
      _queryWriter(queryWriter ? std::move(queryWriter)
                               : std::make_shared<Attributes::UrlQueryAttrSerializer>()) {}

Pending<GithubResponse> EngynWebRequestGithubClient::Request(GithubMethodType method, const std::string& uri,
                                                             const Args& args) {
  Pending<GithubResponse> result;
  if (!GithubAddress::MaySend(uri)) {
    result.Reject(std::make_exception_ptr(GithubException("refused to send to " + GithubAddress::Origin(uri) +
                                                          ": only https, or http to this machine")));
    return result;
  }
  std::string query;
  if (!args.empty()) {
    auto dic = Attributes::MakeAttr<Attributes::AttrDic>();
    for (const auto& [key, value] : args) dic->SetValue(key, value);
    query = _queryWriter->SerializeString(dic);
  }
  std::shared_ptr<Engyn::WebRequest> request;
  try {
    if (method == GithubMethodType::POST) {
      request = Engyn::WebRequest::Post(uri, std::vector<uint8_t>(query.begin(), query.end()),
                                        "application/x-www-form-urlencoded");
    } else {
      std::string address = uri.substr(0, uri.find_first_of("?#"));
      if (!query.empty()) address += "?" + query;
      request = Engyn::WebRequest::Get(address);
    }
    request->SetFollowRedirects(false);
    if (!_token.empty())
      request->SetRequestHeader(GithubAddress::AuthorizationHeader,
                                GithubAddress::AuthorizationValue(_token));
    request->SendWebRequest();
  } catch (const std::exception& e) {
    result.Reject(std::make_exception_ptr(GithubException(e.what())));
    return result;
  }
  auto waiter = std::make_shared<Waiter>(request, result, _parser, _scheduler);
  if (_scheduler)
    _scheduler->Add(waiter, Utils::UpdateableTimeMode::GameTimeUnscaled, CheckInterval);
  else
    _waiting.push_back(waiter);
  return result;
}

void EngynWebRequestGithubClient::Update() {
  auto waiting = _waiting;
  for (const auto& waiter : waiting) waiter->Update();
  std::erase_if(_waiting, [](const std::shared_ptr<Waiter>& w) { return w->Done(); });
}

}  // namespace Lanternfold::DevTools
