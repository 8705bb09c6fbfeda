#include "framework/devtools/GithubRepo.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/devtools/GithubApi.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::DevTools {

namespace {

const char* StateText(GithubPull::StateType state) {
  return GithubPull::StateText(state);
}

}  // namespace

const char* GithubRepo::PullsQuery::SortText(SortType sort) {
  switch (sort) {
    case SortType::Created:
      return "created";
    case SortType::Updated:
      return "updated";
    case SortType::Merged:
      return "merged";
    case SortType::Popularity:
      return "popularity";
    case SortType::LongRunning:
      return "long-running";
  }
  return "";
}

const char* GithubRepo::PullsQuery::DirectionText(DirectionType direction) {
  return direction == DirectionType::Asc ? "asc" : "desc";
}

IGithubClient::Args GithubRepo::PullsQuery::ToArgs() const {
  IGithubClient::Args args;
  if (State) args.emplace_back("state", StateText(*State));
  if (!Head.empty()) args.emplace_back("head", Head);
  if (!Base.empty()) args.emplace_back("base", Base);
  if (Sort) args.emplace_back("sort", SortText(*Sort));
  if (Direction) args.emplace_back("direction", DirectionText(*Direction));
  return args;
}

GithubRepo::PullsResponse GithubRepo::PullsResponse::Create(const GithubResponse& response) {
  PullsResponse page;
  if (!response.Body || !response.Body->IsList())
    throw Engyn::FormatError("the pull request page is not a list");
  const auto list = response.Body->AsList();
  for (const auto& item : *list) {
    if (!item || !item->IsDic()) throw Engyn::FormatError("a pull request is not an object");
    page.Pulls.push_back(GithubPull::Parse(*item->AsDic()));
  }
  if (response.Links) {
    if (auto it = response.Links->find("next"); it != response.Links->end()) page.NextUrl = it->second;
    if (auto it = response.Links->find("prev"); it != response.Links->end()) page.PrevUrl = it->second;
  }
  return page;
}

GithubRepo::GithubRepo(std::string name, std::shared_ptr<GithubApi> api)
    : _name(std::move(name)), _api(std::move(api)), _pullsUri("/repos/" + _name + "/pulls") {}

Pending<GithubRepo::PullsResponse> GithubRepo::ToPage(Pending<GithubResponse> response) {
  Pending<PullsResponse> page;
  response.Then(
      [page](const GithubResponse& r) {
        try {
          page.Resolve(PullsResponse::Create(r));
        } catch (...) {
          page.Reject(std::current_exception());
        }
      },
      [page](const std::exception_ptr& e) { page.Reject(e); });
  return page;
}

Pending<GithubRepo::PullsResponse> GithubRepo::GetPulls(const PullsQuery& query) {
  return ToPage(_api->Request(_pullsUri, query.ToArgs()));
}

Pending<GithubRepo::PullsResponse> GithubRepo::GetPulls(const std::string& url) {
  if (url.empty())
    return Pending<PullsResponse>::Failed(std::make_exception_ptr(Engyn::ArgumentError(InvalidUrlMessage)));
  return ToPage(_api->Request(url));
}

GithubRepo::PendingFilter GithubRepo::PullFilterToAsync(const Filter& filter) {
  if (!filter) return nullptr;
  return [filter](const GithubPull& pull) { return Pending<GithubFilterResponse>::Resolved(filter(pull)); };
}

Pending<GithubRepo::PullsResponse> GithubRepo::GetPulls(const PullsQuery& query, size_t amount,
                                                        const Filter& filter) {
  return GetPulls(query, amount, PullFilterToAsync(filter));
}
Pending<GithubRepo::PullsResponse> GithubRepo::GetPulls(const PullsQuery& query, size_t amount,
                                                        const PendingFilter& filter) {
  return Collect(GetPulls(query), amount, filter, true);
}
Pending<GithubRepo::PullsResponse> GithubRepo::GetNextPulls(const std::string& url, size_t amount,
                                                            const Filter& filter) {
  return GetNextPulls(url, amount, PullFilterToAsync(filter));
}
Pending<GithubRepo::PullsResponse> GithubRepo::GetNextPulls(const std::string& url, size_t amount,
                                                            const PendingFilter& filter) {
  return Collect(GetPulls(url), amount, filter, true);
}
Pending<GithubRepo::PullsResponse> GithubRepo::GetPrevPulls(const std::string& url, size_t amount,
                                                            const Filter& filter) {
  return GetPrevPulls(url, amount, PullFilterToAsync(filter));
}
Pending<GithubRepo::PullsResponse> GithubRepo::GetPrevPulls(const std::string& url, size_t amount,
                                                            const PendingFilter& filter) {
  return Collect(GetPulls(url), amount, filter, false);
}

// One collection: the pull requests kept so far, the neighbour kept from the first page, and the
// pull requests kept on the page being walked.
struct GithubRepo::Walk {
  size_t amount = 0;
  PendingFilter filter;
  bool forward = true;
  std::optional<std::string> kept;  // the first page's PrevUrl (forward) or NextUrl (backward)
  std::vector<GithubPull> collected;
  std::vector<GithubPull> page;
  Pending<PullsResponse> result;
};

Pending<GithubRepo::PullsResponse> GithubRepo::Collect(Pending<PullsResponse> first, size_t amount,
                                                       PendingFilter filter, bool forward) {
  auto walk = std::make_shared<Walk>();
  walk->amount = amount;
  walk->filter = std::move(filter);
  walk->forward = forward;
  first.Then(
      [this, self = shared_from_this(), walk](const PullsResponse& page) {
        walk->kept = walk->forward ? page.PrevUrl : page.NextUrl;
        if (walk->forward)
          KeepGettingNextPulls(walk, page);
        else
          KeepGettingPrevPulls(walk, page);
      },
      [walk](const std::exception_ptr& e) { walk->result.Reject(e); });
  return walk->result;
}

void GithubRepo::KeepGettingNextPulls(const std::shared_ptr<Walk>& walk, const PullsResponse& page) {
  WalkPage(walk, std::make_shared<PullsResponse>(page), 0);
}

void GithubRepo::KeepGettingPrevPulls(const std::shared_ptr<Walk>& walk, const PullsResponse& page) {
  WalkPage(walk, std::make_shared<PullsResponse>(page), 0);
}

void GithubRepo::WalkPage(const std::shared_ptr<Walk>& walk, const std::shared_ptr<PullsResponse>& page,
                          size_t index) {
  if (index == 0) walk->page.clear();
  if (index >= page->Pulls.size()) return EndPage(walk, *page);
  auto decision = walk->filter ? walk->filter(page->Pulls[index])
                               : Pending<GithubFilterResponse>::Resolved(GithubFilterResponse::Include);
  decision.Then(
      [this, self = shared_from_this(), walk, page, index](GithubFilterResponse answer) {
        if (answer == GithubFilterResponse::Break) {
          // Nothing further in the walk's direction.
          (walk->forward ? page->NextUrl : page->PrevUrl).reset();
          return EndPage(walk, *page);
        }
        if (answer == GithubFilterResponse::Include) walk->page.push_back(page->Pulls[index]);
        WalkPage(walk, page, index + 1);
      },
      [walk](const std::exception_ptr& e) { walk->result.Reject(e); });
}

void GithubRepo::EndPage(const std::shared_ptr<Walk>& walk, const PullsResponse& page) {
  // Backward, the earlier page's pull requests go first: the list stays in page order.
  walk->collected.insert(walk->forward ? walk->collected.end() : walk->collected.begin(), walk->page.begin(),
                         walk->page.end());
  walk->page.clear();
  const std::optional<std::string>& onward = walk->forward ? page.NextUrl : page.PrevUrl;
  if (walk->collected.size() >= walk->amount || !onward) {
    PullsResponse result;
    result.Pulls = std::move(walk->collected);
    result.PrevUrl = walk->forward ? walk->kept : page.PrevUrl;
    result.NextUrl = walk->forward ? page.NextUrl : walk->kept;
    walk->result.Resolve(std::move(result));
    return;
  }
  GetPulls(*onward).Then(
      [this, self = shared_from_this(), walk](const PullsResponse& next) {
        if (walk->forward)
          KeepGettingNextPulls(walk, next);
        else
          KeepGettingPrevPulls(walk, next);
      },
      [walk](const std::exception_ptr& e) { walk->result.Reject(e); });
}

}  // namespace Lanternfold::DevTools
