/*
 * Turns the bytes of one connection into one HTTP answer by driving Beast's response parser. Feed
 * appends to _pending and Run pushes that to the parser until the answer is done, fails or needs
 * more bytes; TakeHeader copies the status and headers out as soon as the header is whole. End
 * settles what a closed connection means. Done and Failed are final: Fail destroys the parser, so
 * the methods check the state or the parser's presence before they touch it.
 */
#include "platform/engyn/net/HttpResponseReader.hpp"

#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/vector_body.hpp>
#include <optional>

#include "platform/engyn/net/HeaderNames.hpp"

namespace Engyn {

namespace http = boost::beast::http;

struct HttpResponseReader::Parser {
  std::optional<http::response_parser<http::vector_body<uint8_t>>> p;

  void Start(bool head, size_t maxBody) {
    p.emplace();
    p->header_limit(static_cast<std::uint32_t>(MaxHeaderBytes));
    p->body_limit(static_cast<std::uint64_t>(maxBody));
    p->skip(head);
  }
};

namespace {

std::string_view View(boost::beast::string_view s) {
  return {s.data(), s.size()};
}

}  // namespace

HttpResponseReader::HttpResponseReader(bool headRequest, size_t maxBodySize)
    : _head(headRequest), _maxBody(maxBodySize), _parser(std::make_unique<Parser>()) {
  _parser->Start(_head, _maxBody);
}

HttpResponseReader::~HttpResponseReader() = default;

// The header fields stay as they are, so the status of an answer that failed in its body can still
// be read. Swapping with an empty vector frees the memory, which clear() would keep.
void HttpResponseReader::Fail(std::string error) {
  _state = State::Failed;
  _keepAlive = false;
  _error = std::move(error);
  _parser->p.reset();
  std::vector<uint8_t>().swap(_pending);
}

void HttpResponseReader::TakeHeader() {
  const auto& message = _parser->p->get();
  _hasHeader = true;
  _status = static_cast<int>(message.result_int());
  const unsigned version = message.version();
  // Beast gives the version as major times ten plus minor: 11 becomes "HTTP/1.1".
  _statusLine = "HTTP/" + std::to_string(version / 10) + "." + std::to_string(version % 10) + " " +
                std::to_string(_status);
  if (!message.reason().empty()) _statusLine.append(" ").append(View(message.reason()));
  _headers.clear();
  for (const auto& field : message) {
    const std::string_view name = View(field.name_string());
    const std::string_view value = View(field.value());
    bool joined = false;
    for (auto& [n, v] : _headers)
      if (HeaderNamesEqual(n, name)) {
        v.append(", ").append(value);
        joined = true;
        break;
      }
    if (!joined) _headers.emplace_back(std::string(name), std::string(value));
  }
  const auto length = _parser->p->content_length();
  _declaredLength =
      length && *length <= static_cast<std::uint64_t>(INT64_MAX) ? static_cast<int64_t>(*length) : -1;
}

HttpResponseReader::State HttpResponseReader::Run() {
  auto& parser = _parser->p;
  while (_state == State::Reading) {
    if (parser->is_header_done() && !_hasHeader) {
      const unsigned status = parser->get().result_int();
      // The parser takes any three digits; below 100 is no status at all.
      if (status < 100) {
        Fail("Malformed answer: status " + std::to_string(status));
        break;
      }
      // An interim answer (not a protocol switch) is followed by the real one.
      if (status >= 100 && status < 200 && status != 101) {
        // Only the parser is replaced: the bytes after the interim answer are still in _pending
        // and are read as the next answer, which may be interim again.
        parser.reset();
        _parser->Start(_head, _maxBody);
        continue;
      }
      TakeHeader();
      // Until here the parser stops after the header, which lets an interim answer be told apart
      // before a body is read. From now on one put takes as much body as it can.
      parser->eager(true);
      continue;
    }
    // A finished parser takes no more bytes: what is left over spoils the connection, not the answer.
    if (parser->is_done()) {
      _keepAlive = parser->get().keep_alive() && _pending.empty() && _status != 101;
      _state = State::Done;
      break;
    }
    if (_pending.empty()) break;
    boost::system::error_code ec;
    const size_t used = parser->put(boost::asio::buffer(_pending.data(), _pending.size()), ec);
    // Bytes the parser reports as used must leave _pending before anything else, or the next round
    // would feed them twice. The rest of an incomplete line waits there for the next Feed.
    _pending.erase(_pending.begin(), _pending.begin() + static_cast<std::ptrdiff_t>(used));
    if (ec == http::error::body_limit) {
      _bodyTooLarge = true;
      Fail("Response body larger than the limit of " + std::to_string(_maxBody) + " bytes");
      break;
    }
    if (ec == http::error::need_more) break;
    if (ec) {
      Fail("Malformed answer: " + ec.message());
      break;
    }
    // A round that used nothing and changed nothing would repeat for ever.
    if (used == 0) break;
  }
  return _state;
}

HttpResponseReader::State HttpResponseReader::Feed(std::span<const uint8_t> bytes) {
  if (_state != State::Reading) {
    // Bytes after the answer: the connection is not clean to use again.
    if (!bytes.empty()) _keepAlive = false;
    return _state;
  }
  if (!bytes.empty()) _receivedAny = true;
  if (_pending.size() + bytes.size() > MaxHeaderBytes + 64 * 1024 && !_hasHeader) {
    Fail("Malformed answer: header too large");
    return _state;
  }
  _pending.insert(_pending.end(), bytes.begin(), bytes.end());
  return Run();
}

HttpResponseReader::State HttpResponseReader::End() {
  if (_state != State::Reading) return _state;
  if (!_pending.empty()) {  // what the parser still waits on cannot complete now
    Fail(_receivedAny ? "Connection closed before the answer was complete" : "Empty reply from server");
    return _state;
  }
  boost::system::error_code ec;
  // Only a body without a length of its own may end with the connection: with "Content-Length: 10"
  // and 4 bytes read, put_eof reports an error and the answer fails.
  if (_hasHeader) _parser->p->put_eof(ec);
  if (!_hasHeader || ec || !_parser->p->is_done()) {
    Fail(_receivedAny ? "Connection closed before the answer was complete" : "Empty reply from server");
    return _state;
  }
  _keepAlive = false;
  _state = State::Done;
  return _state;
}

std::string HttpResponseReader::Header(std::string_view name) const {
  for (const auto& [n, v] : _headers)
    if (HeaderNamesEqual(n, name)) return v;
  return "";
}

size_t HttpResponseReader::BodyReceived() const {
  return _parser->p ? _parser->p->get().body().size() : 0;
}

std::vector<uint8_t> HttpResponseReader::TakeBody() {
  if (_state != State::Done || !_parser->p) return {};
  return std::move(_parser->p->get().body());
}

}  // namespace Engyn
