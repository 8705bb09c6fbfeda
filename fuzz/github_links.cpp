// The pull-request client's readers of an answer: the Link header (the first line of the input) and
// the page of pull requests (the rest, as JSON). The header gives links or fails as a relation
// named twice; a page gives its pulls or fails as one of the readers' errors.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/devtools/GithubException.hpp"
#include "framework/devtools/GithubRepo.hpp"
#include "framework/devtools/GithubResponse.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::DevTools;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const size_t newline = text.find('\n');
  const std::string_view header = text.substr(0, newline);
  GithubResponse response;
  try {
    response.Links = GithubResponse::ParseLinksHeader(header);
    FuzzCheck(response.Links.has_value() == !header.empty(), "links without a header");
    for (const auto& [rel, url] : *response.Links)
      FuzzCheck(header.find(url) != std::string_view::npos, "an address the header lacks");
  } catch (const GithubException&) {
  }
  if (newline == std::string_view::npos) return 0;
  const std::string_view body = text.substr(newline + 1);
  response.Body = ParseFuzzJson(reinterpret_cast<const uint8_t*>(body.data()), body.size());
  if (!response.Body) return 0;
  try {
    const auto page = GithubRepo::PullsResponse::Create(response);
    for (const auto& pull : page.Pulls) FuzzCheck(static_cast<int>(pull.State) <= 1, "a state of no kind");
  } catch (const Engyn::FormatError&) {
  } catch (const Engyn::ArgumentError&) {
  }
  return 0;
}
