#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/Error.hpp"

namespace Lanternfold::Network {

// Orders header names without regard to case.
struct HeaderNameLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

// The answer to one request; the callback it is handed to may keep it. Main thread only.
class HttpResponse {
 public:
  enum class StatusCodeType : int32_t {
    Success = 200,
    Created = 201,
    NoContent = 204,
    NotModified = 304,
    BadRequestError = 400,
    UnauthorizedError = 401,
    PaymentRequiredError = 402,
    ForbiddenError = 403,
    NotFound = 404,
    TimeOutError = 408,
    CancelledError = 409,
    ValidationError = 471,
    BadResponseError = 474,
    ConnectionFailedError = 475,
    SSLError = 476,
    NotAvailableError = 477,
  };

  static constexpr const char* ContentLengthHeader = "Content-Length";
  static constexpr const char* ContentEncodingHeader = "Content-Encoding";
  static constexpr const char* CompressGzipContentEncoding = "gzip";
  static constexpr const char* CompressDeflateContentEncoding = "deflate";
  static constexpr const char* LastModifiedHeader = "Last-Modified";
  static constexpr const char* LastModifiedHeaderFormat = "dddd, dd MMMM yyyy HH:mm:ss tt";
  static constexpr int32_t MinServerRecoverableErrorStatusCode = 500;
  static constexpr int32_t MinClientUnknownErrorStatusCode = 600;

  using HeaderMap = std::map<std::string, std::string, HeaderNameLess>;

  explicit HttpResponse(int32_t statusCode) : _statusCode(statusCode) {}
  explicit HttpResponse(StatusCodeType status) : _statusCode(static_cast<int32_t>(status)) {}

  int32_t StatusCode() const { return _statusCode; }
  void SetStatusCode(int32_t code) { _statusCode = code; }
  const Base::Error& GetError() const { return _error; }
  void SetError(Base::Error error) { _error = std::move(error); }
  // The error's code; 0 when the error is empty.
  int32_t ErrorCode() const { return _error.HasError() ? _error.Code : 0; }

  // Names are looked up without regard to case; setting a name again replaces its value.
  const HeaderMap& Headers() const { return _headers; }
  void SetHeader(std::string_view name, std::string value);
  bool HasHeader(std::string_view name) const;
  std::optional<std::string> GetHeader(std::string_view name) const;
  void RemoveHeader(std::string_view name);

  // The body as received.
  const std::optional<std::vector<uint8_t>>& OriginalBody() const { return _originalBody; }
  void SetOriginalBody(std::optional<std::vector<uint8_t>> body);
  // The body decoded by its "Content-Encoding" on the first read; a failure (HttpDecodingException,
  // or NotSupportedError "Unknown encoding.") reaches the reader and the next read tries again.
  const std::optional<std::vector<uint8_t>>& Body();
  void SetBody(std::optional<std::vector<uint8_t>> body);

  // Outside 200..399.
  bool HasError() const { return _statusCode < 200 || _statusCode > 399; }
  // 408, 475, 477.
  bool HasConnectionError() const;
  // A connection error or 500..599.
  bool HasRecoverableError() const;
  // 600 and above: a transport failure without a mapping.
  bool HasUnknownError() const { return _statusCode >= MinClientUnknownErrorStatusCode; }

  // "Last-Modified" (an HTTP date: IMF-fixdate, RFC 850 or asctime, in GMT) written in
  // LastModifiedHeaderFormat, still in GMT, with English names; none without the header or for a
  // value that is not such a date.
  std::optional<std::string> LastModified() const;

  // Bytes received and bytes per second (the native transport fills them).
  double DownloadSize() const { return _downloadSize; }
  void SetDownloadSize(double bytes) { _downloadSize = bytes; }
  double DownloadSpeed() const { return _downloadSpeed; }
  void SetDownloadSpeed(double bytesPerSecond) { _downloadSpeed = bytesPerSecond; }
  // Seconds until the connection was made, and from then to the end of the transfer.
  double ConnectionDuration() const { return _connectionDuration; }
  void SetConnectionDuration(double seconds) { _connectionDuration = seconds; }
  double TransferDuration() const { return _transferDuration; }
  void SetTransferDuration(double seconds) { _transferDuration = seconds; }
  // ConnectionDuration + TransferDuration; assigning it changes nothing.
  double Duration() const { return _connectionDuration + _transferDuration; }
  void SetDuration(double) {}

  // Log text through the redaction rule: the status, the headers, the body as "[N bytes]" (it may
  // carry tokens), then the error.
  std::string ToString() const;
  std::string ToStringHeaders() const;

 private:
  int32_t _statusCode;
  Base::Error _error;
  HeaderMap _headers;
  std::optional<std::vector<uint8_t>> _originalBody;
  std::optional<std::vector<uint8_t>> _body;
  bool _loaded = false;
  double _downloadSize = 0;
  double _downloadSpeed = 0;
  double _connectionDuration = 0;
  double _transferDuration = 0;
};

}  // namespace Lanternfold::Network
