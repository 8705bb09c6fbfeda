#include "framework/network/Redaction.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/attributes/UrlQueryEscape.hpp"

namespace Lanternfold::Network {

namespace {

constexpr std::array<std::string_view, 4> kSecretKeys = {"session_id", "security_token",
                                                         "privileged_session_token", "privilegedtoken"};
constexpr std::string_view kTokenSuffix = "_token";

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Characters a key of a query, a form or a JSON member is made of (brackets included).
bool IsKeyChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '[' ||
         c == ']';
}

bool StartsWithNoCase(std::string_view text, size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (Lower(text[at + i]) != word[i]) return false;
  return true;
}

// A credential ends at a blank, a quote, a separator or an escape.
bool IsCredentialChar(char c) {
  return c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '"' && c != '\'' && c != ',' && c != ';' &&
         c != '&' && c != '\\' && c != '}' && c != ']';
}

// From `at`: blanks, then the credential; its span, empty when there is none or it is already masked.
std::pair<size_t, size_t> CredentialAfter(std::string_view text, size_t at) {
  size_t from = at;
  while (from < text.size() && (text[from] == ' ' || text[from] == '\t')) ++from;
  if (from == at) return {at, at};
  size_t to = from;
  while (to < text.size() && IsCredentialChar(text[to])) ++to;
  if (text.substr(from, to - from) == Redaction::Mask) return {at, at};
  return {from, to};
}

// The credential of an "Authorization" value ("Bearer …", "token …", any scheme) and of every
// "Bearer …" wherever it stands become "***"; the scheme stays readable.
std::string MaskCredentials(std::string text) {
  static constexpr std::string_view kAuthorization = "authorization";
  static constexpr std::string_view kBearer = "bearer";
  const auto startsWord = [&](size_t i) { return i == 0 || !IsKeyChar(text[i - 1]); };
  std::vector<std::pair<size_t, size_t>> spans;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!startsWord(i)) continue;
    if (StartsWithNoCase(text, i, kAuthorization)) {
      size_t q = i + kAuthorization.size();
      while (q < text.size() && (text[q] == '"' || text[q] == '\\' || text[q] == '\'')) ++q;
      while (q < text.size() && text[q] == ' ') ++q;
      if (q >= text.size() || (text[q] != ':' && text[q] != '=')) continue;
      ++q;
      while (q < text.size() && (text[q] == ' ' || text[q] == '"' || text[q] == '\\' || text[q] == '\'')) ++q;
      size_t scheme = q;
      while (scheme < text.size() && IsKeyChar(text[scheme])) ++scheme;
      auto span = CredentialAfter(text, scheme);
      // A value without a scheme is the credential itself.
      if (span.first == span.second && scheme > q && text.substr(q, scheme - q) != Redaction::Mask)
        span = {q, scheme};
      if (span.first != span.second) spans.push_back(span);
      i = std::max(q, span.second) - 1;
    } else if (StartsWithNoCase(text, i, kBearer)) {
      const auto span = CredentialAfter(text, i + kBearer.size());
      if (span.first != span.second) spans.push_back(span);
    }
  }
  for (auto it = spans.rbegin(); it != spans.rend(); ++it)
    text.replace(it->first, it->second - it->first, Redaction::Mask);
  return text;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Where an unquoted value ends: the next pair, member, blank or quote.
bool EndsBareValue(char c) {
  return c == '&' || c == ';' || c == ',' || c == '}' || c == ']' || c == '#' || c == '"' || c == '\'' ||
         c == '\\' || c == '<' || c == '>' || IsBlank(c);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One character as the text means it: a percent escape is read through (also when escaped
// again, "%253D" is "="), so a URL inside another URL's parameter is read as a URL.
struct Piece {
  char c;
  size_t begin, end;  // its bytes in the text
  int depth;          // how many percent escapes it is under
};

std::vector<Piece> Pieces(std::string_view text) {
  std::vector<Piece> pieces;
  pieces.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto escapeAt = [&](size_t at) {
      return at + 2 < text.size() && text[at] == '%' && HexValue(text[at + 1]) >= 0 &&
             HexValue(text[at + 2]) >= 0;
    };
    if (!escapeAt(i)) {
      pieces.push_back({text[i], i, i + 1, 0});
      ++i;
      continue;
    }
    char c = static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
    size_t j = i + 3;
    int depth = 1;
    while (c == '%' && j + 1 < text.size() && HexValue(text[j]) >= 0 && HexValue(text[j + 1]) >= 0) {
      c = static_cast<char>(HexValue(text[j]) * 16 + HexValue(text[j + 1]));
      j += 2;
      ++depth;
    }
    pieces.push_back({c, i, j, depth});
    i = j;
  }
  return pieces;
}

// A quote at `k`: a double quote after a run of backslashes (JSON escaped inside JSON, any number
// of times) or a single quote. Its level tells the layers apart: a quote escaped L times stands
// after 2^L - 1 backslashes, so the level is the count of trailing one bits of the run's length;
// a value closes at a quote of its opening's level and spelling.
struct Quote {
  size_t length = 0;  // pieces, 0 when there is no quote at k
  int level = 0;
  char c = 0;
  int depth = 0;
};

// The quotes of the text, read once from the start so that a run of backslashes is always whole.
std::vector<Quote> Quotes(const std::vector<Piece>& p) {
  std::vector<Quote> quotes(p.size());
  size_t k = 0;
  while (k < p.size()) {
    size_t run = 0;
    while (k + run < p.size() && p[k + run].c == '\\') ++run;
    if (k + run >= p.size()) break;
    const Piece& q = p[k + run];
    if (q.c == '"' || (q.c == '\'' && run == 0)) {
      int level = 0;
      for (size_t r = run; r & 1; r >>= 1) ++level;
      quotes[k] = {run + 1, level, q.c, q.depth};
      k += run + 1;
    } else {
      k += run == 0 ? 1 : run;
    }
  }
  return quotes;
}

// Where each value that starts at a piece ends, for one kind of end, found from the right once, so
// a text of many secret keys is still read in linear time.
class Ends {
 public:
  Ends(const std::vector<Piece>& p, const std::vector<Quote>& q) : _p(p), _q(q) {}
  size_t QuotedEnd(const Quote& open, size_t from) {
    auto& next = _quoted[{open.c, open.level, open.depth}];
    if (next.empty()) {
      next.assign(_p.size() + 1, _p.size());
      for (size_t k = _p.size(); k-- > 0;) {
        const Quote& q = _q[k];
        next[k] =
            q.length > 0 && q.c == open.c && q.level == open.level && q.depth == open.depth ? k : next[k + 1];
      }
    }
    return next[from];
  }
  size_t BareEnd(int depth, size_t from) {
    auto& next = _bare[depth];
    if (next.empty()) {
      next.assign(_p.size() + 1, _p.size());
      for (size_t k = _p.size(); k-- > 0;)
        next[k] = EndsBareValue(_p[k].c) && _p[k].depth <= depth ? k : next[k + 1];
    }
    return next[from];
  }

 private:
  const std::vector<Piece>& _p;
  const std::vector<Quote>& _q;
  std::map<std::tuple<char, int, int>, std::vector<size_t>> _quoted;
  std::map<int, std::vector<size_t>> _bare;
};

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
  const std::vector<Piece> p = Pieces(text);
  const std::vector<Quote> quotes = Quotes(p);
  Ends ends(p, quotes);
  const auto quoteAt = [&](size_t k) { return k < p.size() ? quotes[k] : Quote{}; };
  // Every secret key's value is masked wherever it stands, also inside another value (a URL in
  // a parameter, JSON in a JSON string), so the masks are gathered first and then joined.
  std::vector<std::pair<size_t, size_t>> masks;
  size_t k = 0;
  while (k < p.size()) {
    if (!IsKeyChar(p[k].c)) {
      ++k;
      continue;
    }
    size_t keyEnd = k;
    std::string key;
    while (keyEnd < p.size() && IsKeyChar(p[keyEnd].c)) key += p[keyEnd++].c;
    k = keyEnd;
    if (!IsSecretKey(key)) continue;

    // The key's closing quote ("key", \"key\", 'key'), blanks, then "=" or ":".
    size_t q = keyEnd + quoteAt(keyEnd).length;
    while (q < p.size() && IsBlank(p[q].c)) ++q;
    if (q >= p.size() || (p[q].c != '=' && p[q].c != ':')) continue;
    const int depth = p[q].depth;
    ++q;
    while (q < p.size() && IsBlank(p[q].c)) ++q;

    const Quote open = quoteAt(q);
    const size_t valueStart = std::min(q + open.length, p.size());
    size_t valueEnd = valueStart;
    if (open.length > 0) {
      valueEnd = ends.QuotedEnd(open, valueStart);
    } else {
      if (q < p.size() && (p[q].c == '{' || p[q].c == '[')) continue;  // a nested value: its members decide
      valueEnd = ends.BareEnd(depth, valueStart);
    }
    const size_t from = valueStart < p.size() ? p[valueStart].begin : text.size();
    const size_t to = valueEnd > valueStart ? p[valueEnd - 1].end : from;
    masks.emplace_back(from, to);
  }

  std::sort(masks.begin(), masks.end());
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  for (size_t m = 0; m < masks.size();) {
    size_t from = masks[m].first, to = masks[m].second;
    for (++m; m < masks.size() && masks[m].first <= to; ++m) to = std::max(to, masks[m].second);
    if (from < at) from = at;
    out.append(text.substr(at, from - at));
    out.append(Mask);
    at = std::max(at, to);
  }
  out.append(text.substr(at));
  return MaskCredentials(out);
}

}  // namespace Lanternfold::Network
