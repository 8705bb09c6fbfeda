/*
 * Turns an error into one line of text, code, message and detail with ": " between them, and reads
 * such a line back. Reading splits at the first two separators only, so "404: Not found: a: b"
 * gives 404, "Not found" and "a: b".
 */
#include "framework/base/Error.hpp"

#include <charconv>

namespace Lanternfold::Base {

namespace {
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Decimal with surrounding blanks and a sign allowed; false on anything else or on overflow.
bool ParseInt32(std::string_view text, int32_t& out) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // from_chars takes a minus but not a plus, so the plus is removed by hand; "+-5" must then be
  // refused here.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Requires the number to reach the end of the text, so "12a" fails.
  return ec == std::errc() && end == text.data() + text.size();
}

// The text after `colon` and the blank that follows it; empty when the text ends first.
std::string_view AfterSeparator(std::string_view text, size_t colon) {
  return colon + 2 <= text.size() ? text.substr(colon + 2) : std::string_view();
}
}  // namespace

std::string Error::ToString() const {
  std::string text = std::to_string(Code);
  text += ": ";
  text += Msg;
  // An absent detail still writes the second separator, giving "5: msg: "; a present but empty one
  // gives "5: msg".
  if (!Detail || !Detail->empty()) {
    text += ": ";
    if (Detail) text += *Detail;
  }
  return text;
}

void Error::SetData(int32_t code, std::string msg, std::optional<std::string> detail) {
  Code = code;
  Msg = std::move(msg);
  Detail = std::move(detail);
}

void Error::Clear() {
  Code = 0;
  Msg.clear();
  Detail.reset();
}

Error Error::FromString(std::string_view str) {
  Error err;
  if (str.empty()) return err;
  size_t colon = str.find(Separator);
  if (colon == std::string_view::npos) {
    err.Msg = std::string(str);
    return err;
  }
  int32_t code = 0;
  // Parsing goes through a local because "12a" stores 12 before it fails; the error's code then
  // stays at its default and the text before the separator is dropped.
  if (ParseInt32(str.substr(0, colon), code)) err.Code = code;
  std::string_view rest = AfterSeparator(str, colon);
  colon = rest.find(Separator);
  if (colon == std::string_view::npos) {
    err.Msg = std::string(rest);
  } else {
    err.Msg = std::string(rest.substr(0, colon));
    err.Detail = std::string(AfterSeparator(rest, colon));
  }
  return err;
}

}  // namespace Lanternfold::Base
