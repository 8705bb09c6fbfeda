#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/attributes/Attr.hpp"
#include "framework/attributes/AttrPtr.hpp"

namespace Lanternfold::DevTools {

// One answer of the service: the parsed body and the page links of its "Link" header.
struct GithubResponse {
  using LinkMap = std::map<std::string, std::string>;

  Attributes::AttrPtr<Attributes::Attr> Body;
  // Relation to address; none when the header is absent or empty.
  std::optional<LinkMap> Links;

  // `<a>; rel="next", <b>; rel="last"`. A part with only an address or only a relation adds
  // nothing; a relation given twice is a GithubException.
  static std::optional<LinkMap> ParseLinksHeader(std::string_view header);
};

}  // namespace Lanternfold::DevTools
