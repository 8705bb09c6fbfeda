/*
 * Turns the text of a Link header into a map from relation to address. The text is cut at commas
 * into links and each link at semicolons into pieces, all as views into the caller's text, copied
 * into strings only when a pair enters the map. An empty header gives no map at all, while a
 * header without a complete pair gives an empty one.
 */
#include "framework/devtools/GithubResponse.hpp"

#include <vector>

#include "framework/devtools/GithubException.hpp"

namespace Lanternfold::DevTools {

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    // The end of the text counts as a separator, so the last part is kept and empty parts stay:
    // "a,,b" gives "a", "" and "b".
    if (i == text.size() || text[i] == separator) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<GithubResponse::LinkMap> GithubResponse::ParseLinksHeader(std::string_view header) {
  if (header.empty()) return std::nullopt;
  LinkMap links;
  for (std::string_view part : Split(header, ',')) {
    std::optional<std::string_view> url, rel;
    for (std::string_view piece : Split(part, ';')) {
      piece = Trim(piece);
      // The minimum of six in the relation branch turns away a bare rel=" of five characters,
      // whose single quote would match as both opening and closing and make the length 5 - 6 wrap
      // around.
      if (piece.size() >= 2 && piece.front() == '<' && piece.back() == '>') {
        url = piece.substr(1, piece.size() - 2);
      } else if (piece.size() >= 6 && piece.starts_with("rel=\"") && piece.back() == '"') {
        rel = piece.substr(5, piece.size() - 6);
      }
      // The first complete pair ends the part, so a second relation after it is not read.
      if (url && rel) {
        if (!links.emplace(std::string(*rel), std::string(*url)).second)
          throw GithubException("the Link header names the relation \"" + std::string(*rel) + "\" twice");
        break;
      }
    }
  }
  return links;
}

}  // namespace Lanternfold::DevTools
