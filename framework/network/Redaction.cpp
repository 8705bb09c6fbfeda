#include "framework/network/Redaction.hpp"

#include <array>

#include "framework/attributes/UrlQueryEscape.hpp"

namespace Lanternfold::Network {

namespace {

constexpr std::array<std::string_view, 4> kSecretKeys = {"session_id", "security_token",
                                                         "privileged_session_token", "privilegedtoken"};
constexpr std::string_view kTokenSuffix = "_token";

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Characters a key of a query, a form or a JSON member is made of (percent escapes and brackets
// included).
bool IsKeyChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '%' ||
         c == '[' || c == ']';
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Where an unquoted value ends: the next pair, member, blank or quote.
bool EndsBareValue(char c) {
  return c == '&' || c == ';' || c == ',' || c == '}' || c == ']' || c == '#' || c == '"' || c == '\'' ||
         c == '\\' || c == '<' || c == '>' || IsBlank(c);
}

// The end of a quoted value that starts after `quote` at `pos` (the quote itself stays).
size_t QuotedEnd(std::string_view text, size_t pos, std::string_view quote) {
  if (quote == "\"") {
    for (size_t i = pos; i < text.size(); ++i) {
      if (text[i] == '\\') {
        ++i;
        continue;
      }
      if (text[i] == '"') return i;
    }
    return text.size();
  }
  const size_t end = text.find(quote, pos);
  return end == std::string_view::npos ? text.size() : end;
}

}  // namespace

bool Redaction::IsSecretKey(std::string_view key) {
  std::string name =
      key.find('%') == std::string_view::npos ? std::string(key) : Attributes::Detail::UrlUnescape(key);
  // "a[b][]" is named by "b".
  while (name.size() >= 2 && name.compare(name.size() - 2, 2, "[]") == 0) name.resize(name.size() - 2);
  if (!name.empty() && name.back() == ']') {
    const size_t open = name.rfind('[');
    if (open != std::string::npos) name = name.substr(open + 1, name.size() - open - 2);
  }
  for (char& c : name) c = Lower(c);
  for (std::string_view secret : kSecretKeys)
    if (name == secret) return true;
  return name.size() >= kTokenSuffix.size() &&
         name.compare(name.size() - kTokenSuffix.size(), kTokenSuffix.size(), kTokenSuffix) == 0;
}

std::string Redaction::BodyText(size_t size) {
  return "[" + std::to_string(size) + " bytes]";
}

std::string Redaction::Redact(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (!IsKeyChar(text[i])) {
      out += text[i++];
      continue;
    }
    size_t keyEnd = i;
    while (keyEnd < text.size() && IsKeyChar(text[keyEnd])) ++keyEnd;
    const std::string_view key = text.substr(i, keyEnd - i);
    out.append(key);
    i = keyEnd;
    if (!IsSecretKey(key)) continue;

    // The key's closing quote ("key", \"key\", 'key'), blanks, then "=" or ":".
    size_t p = keyEnd;
    if (p < text.size() && text[p] == '\\' && p + 1 < text.size() && text[p + 1] == '"') {
      p += 2;
    } else if (p < text.size() && (text[p] == '"' || text[p] == '\'')) {
      ++p;
    }
    while (p < text.size() && IsBlank(text[p])) ++p;
    if (p >= text.size() || (text[p] != '=' && text[p] != ':')) continue;
    ++p;
    while (p < text.size() && IsBlank(text[p])) ++p;

    std::string_view quote;
    if (p + 1 < text.size() && text[p] == '\\' && text[p + 1] == '"') {
      quote = "\\\"";
    } else if (p < text.size() && (text[p] == '"' || text[p] == '\'')) {
      quote = text.substr(p, 1);
    }
    const size_t valueStart = p + quote.size();
    size_t valueEnd = valueStart;
    if (!quote.empty()) {
      valueEnd = QuotedEnd(text, valueStart, quote);
    } else {
      if (p < text.size() && (text[p] == '{' || text[p] == '['))
        continue;  // a nested value: its members decide
      while (valueEnd < text.size() && !EndsBareValue(text[valueEnd])) ++valueEnd;
    }
    out.append(text.substr(keyEnd, valueStart - keyEnd));
    out.append(Mask);
    i = valueEnd;
  }
  return out;
}

}  // namespace Lanternfold::Network
