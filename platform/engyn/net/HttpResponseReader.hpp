#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Engyn {

// Reads one HTTP/1.x answer from the bytes a connection delivers, in pieces of any size: interim
// (1xx) answers are skipped, the body is bounded before it is stored, and repeated header names
// are joined with ", " in the order received.
class HttpResponseReader {
 public:
  enum class State { Reading, Done, Failed };

  // `headRequest`: the answer has no body whatever its header says.
  HttpResponseReader(bool headRequest, size_t maxBodySize);
  ~HttpResponseReader();
  HttpResponseReader(const HttpResponseReader&) = delete;
  HttpResponseReader& operator=(const HttpResponseReader&) = delete;

  // Takes the next bytes of the connection.
  State Feed(std::span<const uint8_t> bytes);
  // The peer closed: ends an answer whose body runs to the close, fails any other unfinished one.
  State End();
  State Current() const { return _state; }

  // Once the final answer's header is in (HasHeader):
  bool HasHeader() const { return _hasHeader; }
  int Status() const { return _status; }
  // "HTTP/1.1 404 Not Found", as the peer named it.
  const std::string& StatusLine() const { return _statusLine; }
  const std::vector<std::pair<std::string, std::string>>& Headers() const { return _headers; }
  std::string Header(std::string_view name) const;
  // The declared body length, -1 when none was declared.
  int64_t DeclaredLength() const { return _declaredLength; }
  size_t BodyReceived() const;
  // Hands the body over (once Done).
  std::vector<uint8_t> TakeBody();
  // Done and the connection may carry another request.
  bool KeepAlive() const { return _keepAlive; }
  // Why it failed; BodyTooLarge tells the limit from a malformed answer.
  const std::string& Error() const { return _error; }
  bool BodyTooLarge() const { return _bodyTooLarge; }
  // Whether any byte came at all (a kept connection that closes before answering is stale).
  bool ReceivedAny() const { return _receivedAny; }

  // Largest header block taken in.
  static constexpr size_t MaxHeaderBytes = 256 * 1024;

  struct Parser;

 private:
  State Run();
  void Fail(std::string error);
  void TakeHeader();

  bool _head;
  size_t _maxBody;
  std::unique_ptr<Parser> _parser;
  std::vector<uint8_t> _pending;  // bytes the parser has not used yet
  State _state = State::Reading;
  bool _hasHeader = false;
  bool _receivedAny = false;
  bool _bodyTooLarge = false;
  bool _keepAlive = false;
  int _status = 0;
  std::string _statusLine;
  std::vector<std::pair<std::string, std::string>> _headers;
  int64_t _declaredLength = -1;
  std::string _error;
};

}  // namespace Engyn
