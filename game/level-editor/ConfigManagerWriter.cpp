/*
 * Talks to the configuration store over HTTP for the level editor. A download copies the address,
 * token and settings, runs Send on the worker and posts the answer back to the main thread, where
 * alone the writer's members are changed. The caller fills SectionData from the downloaded text,
 * UpdateLevel edits it and SaveLevels puts the whole table back in one blocking request. Send
 * handles redirects itself, so that each address is checked and the token is attached or left out
 * hop by hop.
 */
#include "game/level-editor/ConfigManagerWriter.hpp"

#include <map>
#include <utility>

#include "framework/base/Format.hpp"
#include "framework/utils/IWorkExecutor.hpp"
#include "framework/utils/TextCase.hpp"
#include "platform/engyn/net/WebRequest.hpp"

namespace {

using Lanternfold::Utils::TextCase;

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr const char* kContentType = "application/json;charset=UTF-8";

// Two addresses share an origin only when all three parts match; Send uses this comparison to
// decide whether the token goes along. The parts stay empty for an address without "://", which
// MaySend then refuses.
struct Origin {
  std::string scheme;
  std::string host;
  std::string port;
  bool operator==(const Origin&) const = default;
};

// Scheme, host and port (the scheme's default when none is written), in lower case.
Origin OriginOf(const std::string& url) {
  Origin origin;
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos) return origin;
  origin.scheme = TextCase::ToLower(url.substr(0, schemeEnd));
  const size_t start = schemeEnd + 3;
  const size_t end = url.find_first_of("/?#", start);
  std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // User details before the last "@" are not part of the host and must not take part in the
  // comparison.
  if (const size_t at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
  const size_t bracket = authority.rfind(']');
  const size_t colon = authority.rfind(':');
  // A colon inside brackets belongs to an IPv6 address, not to a port: "[::1]:8080" splits into
  // host "[::1]" and port "8080", while "[::1]" alone has no port.
  if (colon != std::string::npos && (bracket == std::string::npos || colon > bracket)) {
    origin.port = authority.substr(colon + 1);
    authority.resize(colon);
  }
  origin.host = TextCase::ToLower(authority);
  if (origin.port.empty()) origin.port = origin.scheme == "https" ? "443" : "80";
  return origin;
}

bool IsLoopback(const std::string& host) {
  return host == "localhost" || host.starts_with("127.") || host == "[::1]";
}

// https anywhere; plain http only to this machine, where no one else reads the token.
bool MaySend(const Origin& origin) {
  return origin.scheme == "https" || (origin.scheme == "http" && IsLoopback(origin.host));
}

std::string Resolve(const std::string& base, const std::string& location) {
  if (location.find("://") != std::string::npos) return location;
  const Origin origin = OriginOf(base);
  if (location.starts_with("//")) return origin.scheme + ":" + location;
  const size_t schemeEnd = base.find("://");
  const size_t pathStart = base.find('/', schemeEnd == std::string::npos ? 0 : schemeEnd + 3);
  const std::string root = pathStart == std::string::npos ? base : base.substr(0, pathStart);
  if (location.starts_with("/")) return root + location;
  const std::string path = pathStart == std::string::npos
                               ? "/"
                               : base.substr(pathStart, base.find_first_of("?#", pathStart) - pathStart);
  return root + path.substr(0, path.rfind('/') + 1) + location;
}

bool IsRedirect(long code) {
  return code == 301 || code == 302 || code == 303 || code == 307 || code == 308;
}

// The byte order mark is dropped so that the text starts with its first real character when it is
// parsed or shown.
std::string BodyText(const std::vector<uint8_t>& bytes) {
  std::string text(bytes.begin(), bytes.end());
  if (text.starts_with(kBom)) text.erase(0, kBom.size());
  return text;
}

std::string ReasonPhrase(long code) {
  static const std::map<long, const char*> kPhrases = {
      {400, "Bad Request"},       {401, "Unauthorized"},        {403, "Forbidden"},
      {404, "Not Found"},         {405, "Method Not Allowed"},  {409, "Conflict"},
      {413, "Payload Too Large"}, {429, "Too Many Requests"},   {500, "Internal Server Error"},
      {502, "Bad Gateway"},       {503, "Service Unavailable"}, {504, "Gateway Timeout"}};
  const auto it = kPhrases.find(code);
  // A code without a phrase here falls back to its one-word name, and StatusName in turn falls
  // back to the number itself.
  return it == kPhrases.end() ? ConfigManagerWriter::StatusName(code) : it->second;
}

}  // namespace

struct ConfigManagerWriter::Answer {
  // No answer came: the transport's or our own refusal text.
  std::string failure;
  long code = 0;
  std::string body;
};

ConfigManagerWriter::ConfigManagerWriter(Settings settings,
                                         std::shared_ptr<Lanternfold::Utils::IWorkExecutor> worker,
                                         MainThreadPost toMainThread)
    : _settings(std::move(settings)), _worker(std::move(worker)), _toMainThread(std::move(toMainThread)) {}

ConfigManagerWriter::~ConfigManagerWriter() = default;

void ConfigManagerWriter::SetTable(const std::string& language) {
  _file = Lanternfold::Utils::Format("language_{0}_v2", TextCase::ToLower(language));
  // The loaded table belongs to the former language; kept, it could be saved under the new file
  // name.
  SectionData.reset();
}

std::string ConfigManagerWriter::Url() const {
  return Lanternfold::Utils::Format(kUrlFormat, _settings.configManagerUrl, _product, Branch, _file,
                                    _section);
}

std::string ConfigManagerWriter::StatusName(long code) {
  static const std::map<long, const char*> kNames = {{100, "Continue"},
                                                     {101, "SwitchingProtocols"},
                                                     {200, "OK"},
                                                     {201, "Created"},
                                                     {202, "Accepted"},
                                                     {203, "NonAuthoritativeInformation"},
                                                     {204, "NoContent"},
                                                     {205, "ResetContent"},
                                                     {206, "PartialContent"},
                                                     {300, "MultipleChoices"},
                                                     {301, "MovedPermanently"},
                                                     {302, "Found"},
                                                     {303, "SeeOther"},
                                                     {304, "NotModified"},
                                                     {305, "UseProxy"},
                                                     {307, "TemporaryRedirect"},
                                                     {308, "PermanentRedirect"},
                                                     {400, "BadRequest"},
                                                     {401, "Unauthorized"},
                                                     {403, "Forbidden"},
                                                     {404, "NotFound"},
                                                     {405, "MethodNotAllowed"},
                                                     {409, "Conflict"},
                                                     {413, "RequestEntityTooLarge"},
                                                     {429, "TooManyRequests"},
                                                     {500, "InternalServerError"},
                                                     {502, "BadGateway"},
                                                     {503, "ServiceUnavailable"},
                                                     {504, "GatewayTimeout"}};
  const auto it = kNames.find(code);
  return it == kNames.end() ? std::to_string(code) : it->second;
}

// Sends one request after another until an answer is no redirect, redirects are not wanted or the
// limit is reached. It is static and takes copies or references of all it needs, so the worker can
// run it without touching the writer. A failure text in the result means that no usable answer
// came; otherwise the code and body are set, error codes included.
ConfigManagerWriter::Answer ConfigManagerWriter::Send(const std::string& method, std::string url,
                                                      const std::string& token, const std::string& body,
                                                      const Settings& settings, bool followRedirects) {
  const Origin first = OriginOf(url);
  const double seconds = method == "GET" ? settings.downloadSeconds : settings.uploadSeconds;
  for (int32_t hop = 0;; ++hop) {
    const Origin origin = OriginOf(url);
    Answer answer;
    // Tested on every hop, not only the first, so a redirect from https to plain http on another
    // machine ends here before anything is sent.
    if (!MaySend(origin)) {
      answer.failure = "Refused to send to " + origin.scheme + "://" + origin.host +
                       ": only https, or http to this machine";
      return answer;
    }
    auto request = Engyn::WebRequest::Create(url, method);
    // The transport must not follow redirects on its own, or the origin and token checks of this
    // loop would be passed over.
    request->SetFollowRedirects(false);
    request->SetProxy("");
    request->SetTimeout(seconds);
    request->SetActivityTimeout(settings.connectSeconds);
    // The comparison is with the first address, not the one before, so a chain that leaves the
    // origin and comes back carries the token again.
    if (origin == first) request->SetRequestHeader("Authorization", "Bearer " + token);
    if (method != "GET") {
      request->SetRequestHeader("Content-Type", kContentType);
      request->SetBody(body);
    }
    request->SendAndWait(seconds);
    if (request->IsNetworkError() || request->ResponseCode() == 0) {
      answer.failure = request->Error().empty() ? "No answer" : request->Error();
      return answer;
    }
    answer.code = request->ResponseCode();
    answer.body = BodyText(request->DownloadedBytes());
    const std::string location = request->GetResponseHeader("Location");
    // With a limit of 5 redirects at most six requests go out; the sixth answer is returned as it
    // is, even when it redirects again.
    if (!followRedirects || !IsRedirect(answer.code) || location.empty() || hop >= kMaxRedirects)
      return answer;
    url = Resolve(url, location);
  }
}

void ConfigManagerWriter::GetAllLevelsJsonAsync(std::function<void()> onFinish) {
  _errorMessage.clear();
  _result.reset();
  _downloading = true;
  // The guard travels with the continuation and is tested before any member is touched. When the
  // writer is gone, nothing runs, onFinish included.
  const LifeGuard guard = _life.Guard();
  auto finish = [this, guard, onFinish = std::move(onFinish)](Answer answer) {
    if (!guard) return;
    _downloading = false;
    if (!answer.failure.empty())
      _errorMessage = "Error: " + answer.failure + "\nResponse: ";
    else if (answer.code == 200)
      _result = std::move(answer.body);
    else if (answer.code < 400)
      _errorMessage =
          Lanternfold::Utils::Format("StatusCode: {0}\nResponse: {1}", StatusName(answer.code), answer.body);
    else
      _errorMessage = Lanternfold::Utils::Format(
          "Error: {0}\nResponse: {1}",
          Lanternfold::Utils::Format("The remote server returned an error: ({0}) {1}.", answer.code,
                                     ReasonPhrase(answer.code)),
          answer.body);
    if (onFinish) onFinish();
  };
  // Everything the worker needs is captured by value, so a token or table changed during the
  // download does not affect it. The continuation is only carried through the worker and called in
  // the posted action.
  _worker->Post([url = Url(), token = _bearerToken, settings = _settings, post = _toMainThread,
                 finish = std::move(finish)]() mutable {
    Answer answer = Send("GET", url, token, {}, settings, true);
    post([finish = std::move(finish), answer = std::move(answer)]() mutable { finish(std::move(answer)); });
  });
}

bool ConfigManagerWriter::UpdateLevel(int32_t levelIndex, const LevelLayoutData& levelLayoutData) {
  if (!SectionData) return false;
  auto& levels = SectionData->data;
  // The test for values below 1 comes first, so the cast to an unsigned size never sees a negative
  // number. With 10 levels, 1 to 10 change a record, 11 appends one and 12 is refused.
  if (levelIndex < 1 || static_cast<size_t>(levelIndex) > levels.size() + 1) return false;
  if (static_cast<size_t>(levelIndex) == levels.size() + 1)
    levels.push_back(LevelEditor::NewLevelRecord(levelIndex));
  auto& level = levels[static_cast<size_t>(levelIndex - 1)];
  // A record that could not be read keeps its content instead of being partly overwritten with a
  // layout.
  if (level.unreadable) return false;
  level.layout = levelLayoutData;
  level.layoutNull = false;
  return true;
}

bool ConfigManagerWriter::SaveLevels() {
  if (!SectionData) {
    _errorMessage = "Levels to save are empty";
    return false;
  }
  // The table is stamped with the current names so that the body agrees with the address it is
  // sent to, even if Branch was changed after the download.
  SectionData->project = _product;
  SectionData->local = Branch;
  SectionData->file = _file;
  SectionData->section = _section;
  const Answer answer =
      Send("PUT", Url(), _bearerToken, LevelEditor::WriteLevelTable(*SectionData), _settings, false);
  if (!answer.failure.empty()) {
    _errorMessage = "Message: " + answer.failure + "\nResponse: ";
    return false;
  }
  // Only 204 counts as saved. Redirects are not followed for the upload, so a 302 ends below as a
  // status message, like a 200.
  if (answer.code == 204) return true;
  if (answer.code < 400) {
    _errorMessage =
        Lanternfold::Utils::Format("StatusCode: {0}\nResponse: {1}", StatusName(answer.code), answer.body);
    return false;
  }
  SaveWebException(answer);
  return false;
}

void ConfigManagerWriter::SaveWebException(const Answer& answer) {
  _errorMessage =
      Lanternfold::Utils::Format("Message: {0}\nResponse: {1}",
                                 Lanternfold::Utils::Format("The remote server returned an error: ({0}) {1}.",
                                                            answer.code, ReasonPhrase(answer.code)),
                                 answer.body);
}
