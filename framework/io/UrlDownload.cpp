/*
 * Runs one blocking web request and turns its outcome into either bytes or an error text, and
 * trims URLs so that messages can quote them.
 */
#include "framework/io/UrlDownload.hpp"

#include "platform/engyn/net/WebRequest.hpp"

namespace Lanternfold::IO::detail {

std::string UrlForMessage(const std::string& url) {
  size_t schemeEnd = url.find("://");
  size_t start = schemeEnd == std::string::npos ? 0 : schemeEnd + 3;
  size_t end = url.find_first_of("?#", start);
  std::string shown = url.substr(0, end);
  // An '@' marks user info only ahead of the first '/': u:p@h/a becomes h/a, while h/a@b stays
  // whole.
  size_t at = shown.find('@', start);
  size_t slash = shown.find('/', start);
  if (at != std::string::npos && (slash == std::string::npos || at < slash))
    shown.erase(start, at + 1 - start);
  return shown;
}

UrlResponse DownloadUrl(const std::string& url, double timeoutSeconds) {
  auto request = Engyn::WebRequest::Get(url);
  request->SetTimeout(timeoutSeconds);
  request->SendAndWait(timeoutSeconds);  // refuses schemes other than http, https and file
  UrlResponse response;
  if (request->Result() == Engyn::WebRequestResult::Success) {
    response.bytes = request->DownloadedBytes();
  } else {
    // Ok() tests for an empty error, so a failure without text needs this stand-by text to count
    // as one.
    response.error = request->Error().empty() ? "Request failed" : request->Error();
  }
  request->Dispose();
  return response;
}

}  // namespace Lanternfold::IO::detail
