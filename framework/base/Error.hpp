#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Lanternfold::Base {

// A run-time failure handed to callbacks (network, server, parse); never thrown.
// Code 0 with an empty message stands for no error. Where an error is optional it travels as
// std::optional<Error>, none meaning no error.
class Error {
 public:
  static constexpr char Separator = ':';

  // For logs.
  std::string Msg;
  // For logs; none after Clear(), which ToString() tells apart from empty.
  std::optional<std::string> Detail = std::string();
  // A text for the player: the default text of ClientLocalize.
  std::optional<std::string> ClientMsg;
  // A localisation key for the player-facing text.
  std::optional<std::string> ClientLocalize;
  // An HTTP status, a server code or a code of the creating service.
  int32_t Code = 0;

  Error() = default;
  explicit Error(int32_t code) : Code(code) {}
  explicit Error(std::string msg) : Msg(std::move(msg)) {}
  Error(std::string msg, std::optional<std::string> detail)
      : Msg(std::move(msg)), Detail(std::move(detail)) {}
  Error(int32_t code, std::string msg) : Msg(std::move(msg)), Code(code) {}
  Error(int32_t code, std::string msg, std::optional<std::string> detail)
      : Msg(std::move(msg)), Detail(std::move(detail)), Code(code) {}

  // "{0}: {1}: {2}" (code, message, detail) unless the detail is the empty text, else "{0}: {1}".
  std::string ToString() const;
  void SetData(int32_t code, std::string msg, std::optional<std::string> detail);
  // Code 0, message and detail none; the client fields stay.
  void Clear();
  bool HasError() const { return Code != 0 || !Msg.empty(); }

  static bool IsNullOrEmpty(const Error* err) {
    return err == nullptr || (err->Code == 0 && err->Msg.empty());
  }
  static bool IsNullOrEmpty(const std::optional<Error>& err) { return IsNullOrEmpty(err ? &*err : nullptr); }
  // Reads the ToString() form back.
  static Error FromString(std::string_view str);
};

using ErrorDelegate = std::function<void(const std::optional<Error>&)>;

}  // namespace Lanternfold::Base
