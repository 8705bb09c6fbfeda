#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/devtools/GithubPull.hpp"
#include "framework/devtools/GithubTypes.hpp"
#include "framework/devtools/IGithubClient.hpp"

namespace Lanternfold::DevTools {

class GithubApi;

// A repository by its full name ("owner/name") and its pull requests, page by page. Made only by
// GithubApi::GetRepo and GithubOrg::GetRepo.
class GithubRepo : public std::enable_shared_from_this<GithubRepo> {
 public:
  struct PullsQuery {
    enum class SortType : int32_t { Created = 0, Updated = 1, Merged = 2, Popularity = 3, LongRunning = 4 };
    enum class DirectionType : int32_t { Asc = 0, Desc = 1 };

    std::optional<GithubPull::StateType> State;
    std::string Head, Base;
    std::optional<SortType> Sort;
    std::optional<DirectionType> Direction;

    IGithubClient::Args ToArgs() const;
    static const char* SortText(SortType sort);
    static const char* DirectionText(DirectionType direction);
  };

  struct PullsResponse {
    std::vector<GithubPull> Pulls;
    std::optional<std::string> PrevUrl, NextUrl;

    // A list that is not one of pull requests, or a pull that does not read, fails the page.
    static PullsResponse Create(const GithubResponse& response);
  };

  using Filter = std::function<GithubFilterResponse(const GithubPull& pull)>;
  using PendingFilter = std::function<Pending<GithubFilterResponse>(const GithubPull& pull)>;

  static constexpr const char* InvalidUrlMessage = "invalid url";

  const std::string& Name() const { return _name; }

  Pending<PullsResponse> GetPulls(const PullsQuery& query);
  // An empty address fails with "invalid url".
  Pending<PullsResponse> GetPulls(const std::string& url);
  // Collect at least `amount` kept pull requests forward from the query's first page (each page
  // walked to its end, unless the filter breaks), or forward or backward from a page address.
  Pending<PullsResponse> GetPulls(const PullsQuery& query, size_t amount, const Filter& filter);
  Pending<PullsResponse> GetPulls(const PullsQuery& query, size_t amount, const PendingFilter& filter);
  Pending<PullsResponse> GetNextPulls(const std::string& url, size_t amount, const Filter& filter);
  Pending<PullsResponse> GetNextPulls(const std::string& url, size_t amount, const PendingFilter& filter);
  Pending<PullsResponse> GetPrevPulls(const std::string& url, size_t amount, const Filter& filter);
  Pending<PullsResponse> GetPrevPulls(const std::string& url, size_t amount, const PendingFilter& filter);

  static PendingFilter PullFilterToAsync(const Filter& filter);

 private:
  friend class GithubApi;
  GithubRepo(std::string name, std::shared_ptr<GithubApi> api);

  struct Walk;
  Pending<PullsResponse> Collect(Pending<PullsResponse> first, size_t amount, PendingFilter filter,
                                 bool forward);
  void KeepGettingNextPulls(const std::shared_ptr<Walk>& walk, const PullsResponse& page);
  void KeepGettingPrevPulls(const std::shared_ptr<Walk>& walk, const PullsResponse& page);
  // Asks the filter of each pull request from `index` on, then ends the page.
  void WalkPage(const std::shared_ptr<Walk>& walk, const std::shared_ptr<PullsResponse>& page, size_t index);
  void EndPage(const std::shared_ptr<Walk>& walk, const PullsResponse& page);
  static Pending<PullsResponse> ToPage(Pending<GithubResponse> response);

  std::string _name;
  std::shared_ptr<GithubApi> _api;
  std::string _pullsUri;
};

}  // namespace Lanternfold::DevTools
