#include "framework/network/EngynWebRequestUtils.hpp"

#include "framework/network/EngynWebRequestCertificateHandler.hpp"
#include "framework/network/HttpEncoding.hpp"
#include "platform/engyn/core/Debug.hpp"

namespace Lanternfold::Network {

std::shared_ptr<Engyn::WebRequest> EngynWebRequestUtils::ConvertRequest(const HttpRequest& request,
                                                                        size_t maxBodySize) {
  auto web = Engyn::WebRequest::Create(request.Url(),
                                       Utils::EnumUtils<HttpRequest::MethodType>::GetName(request.Method()));
  if (request.Body()) web->SetBody(*request.Body());
  for (const auto& [name, value] : request.Headers()) web->SetRequestHeader(name, value);
  web->SetTimeout(request.Timeout() > 0 ? request.Timeout() : 0);
  web->SetActivityTimeout(request.ActivityTimeout());
  web->SetProxy(request.Proxy());
  web->SetFollowRedirects(false);
  web->SetContentDecoding(false);
  web->SetMaxBodySize(maxBodySize);
  return web;
}

std::shared_ptr<HttpResponse> EngynWebRequestUtils::ConvertResponse(
    const Engyn::WebRequest& request, const EngynWebRequestCertificateHandler* handler) {
  using Result = Engyn::WebRequestResult;
  int32_t status = static_cast<int32_t>(request.ResponseCode());
  const bool failed = request.Result() != Result::Success && request.Result() != Result::ProtocolError;
  if (failed) {
    // A transfer that did not end well is never taken as an answer, whatever status came first
    // (a body cut at the size bound among them).
    if (request.IsNetworkError() && request.Scheme() == "https" && handler && !handler->Success() &&
        status == 0)
      status = static_cast<int32_t>(HttpResponse::StatusCodeType::SSLError);
    else if (request.IsTimeout())
      status = static_cast<int32_t>(HttpResponse::StatusCodeType::TimeOutError);
    else
      status = static_cast<int32_t>(HttpResponse::StatusCodeType::ConnectionFailedError);
  }
  auto response = std::make_shared<HttpResponse>(status);
  if (response->HasError())
    response->SetError(Base::Error(status, failed ? request.Error() : HttpErrorMessage));
  if (failed) return response;
  for (const auto& [name, value] : request.ResponseHeaders()) response->SetHeader(name, value);
  response->SetOriginalBody(request.DownloadedBytes());
  try {
    (void)response->Body();
  } catch (const HttpDecodingException& e) {
    Engyn::Debug::LogWarning(std::string("Response body could not be decoded: ") + e.what());
    response->SetBody(request.DownloadedBytes());
  } catch (const std::exception& e) {
    // An encoding none of ours ("Unknown encoding."): the raw bytes too, and the pump goes on.
    Engyn::Debug::LogWarning(std::string("Response body could not be decoded: ") + e.what());
    response->SetBody(request.DownloadedBytes());
  }
  return response;
}

}  // namespace Lanternfold::Network
