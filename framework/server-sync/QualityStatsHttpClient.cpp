/*
 * Sends requests through another HTTP client and sums the sizes, speeds and times of the responses
 * by address and status code. Send notes the address and start time; when the response arrives,
 * NewTrace adds it to the sums, and then the caller's delegate gets it. Only sums and a count are
 * kept, so an average is a sum divided by Amount. `_index` gives the position of each address in
 * `_data`, so the two must change together.
 */
#include "framework/server-sync/QualityStatsHttpClient.hpp"

#include "framework/base/Format.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::ServerSync {

namespace {
constexpr double Kilo = 1024.0;
}

// Adding counts and sums keeps averages weighted: Amount 2 with SumTimes 3, plus Amount 1 with
// SumTimes 3, gives 3 and 6, an average of 2.
void QualityStatsHttpClient::Data::Add(const Data& other) {
  Amount += other.Amount;
  SumSize += other.SumSize;
  SumSpeed += other.SumSpeed;
  SumTimes += other.SumTimes;
  SumWaitTimes += other.SumWaitTimes;
  SumConnectionTimes += other.SumConnectionTimes;
  SumTransferTimes += other.SumTransferTimes;
}

std::string QualityStatsHttpClient::Data::ToString() const {
  return Utils::Format(
      "[Data: Amount={0}, SumSize={1}, SumSpeed={2}, SumTimes={3}, SumWaitTimes={4}, SumConnectionTimes={5}, "
      "SumTransferTimes={6}]",
      Amount, SumSize, SumSpeed, SumTimes, SumWaitTimes, SumConnectionTimes, SumTransferTimes);
}

QualityStatsHttpClient::Data& QualityStatsHttpClient::Stats::For(int32_t code) {
  for (auto& [c, data] : Requests)
    if (c == code) return data;
  Requests.emplace_back(code, Data{});
  return Requests.back().second;
}

std::string QualityStatsHttpClient::Stats::ToString() const {
  return Utils::Format("[Stats: DataDownloaded={0}, SumDownloadSpeed={1}, Requests={2}]", DataDownloaded,
                       SumDownloadSpeed, QualityStatsHttpClient::ToString(Requests));
}

std::string QualityStatsHttpClient::ToString(const MRequests& requests) {
  std::string out;
  for (const auto& [code, data] : requests)
    out += Utils::Format("[Request: key={0}, Value={1}]", code, data.ToString());
  return out;
}

std::string QualityStatsHttpClient::ToString(const MStats& stats) {
  std::string out;
  for (const auto& [url, s] : stats) out += Utils::Format("[Request: key={0}, Value={1}]", url, s.ToString());
  return out;
}

QualityStatsHttpClient::QualityStatsHttpClient(std::shared_ptr<Network::IHttpClient> client)
    : Clock([] { return Utils::TimeUtils::TimestampDouble(); }), _client(std::move(client)) {
  // Tests the member because `client` has already been moved from.
  if (!_client) throw Engyn::ArgumentNullError("_client cannot be null or empty!");
}

std::shared_ptr<Network::IHttpConnection> QualityStatsHttpClient::Send(
    std::shared_ptr<Network::HttpRequest> request, Network::HttpResponseDelegate del) {
  // Runs before the clock and the address are read, so its own time is not measured and an address
  // it changes is the one counted.
  if (request) _requestSetup(*request);
  const double start = Clock();
  // Copied now, as the request is moved away in the call below.
  std::string url = request ? request->Url() : std::string();
  LifeGuard alive = _life.Guard();
  return _client->Send(std::move(request), [this, alive, url = std::move(url), start, del = std::move(del)](
                                               const std::shared_ptr<Network::HttpResponse>& r) {
    // The guard covers the statistics only: the delegate is called even when this object is gone,
    // and a null response is passed on uncounted.
    if (alive.Alive() && r) NewTrace(url, start, *r);
    del(r);
  });
}

std::string QualityStatsHttpClient::StatsKey(std::string_view url) {
  // "/shop/items?page=2#top" becomes "/shop/items", so calls that differ only in query or fragment
  // share an entry.
  const size_t cut = url.find_first_of("?#");
  return std::string(cut == std::string_view::npos ? url : url.substr(0, cut));
}

// With a MaxUrls of 3, the first two addresses get entries of their own, and all later ones share
// the OtherUrl entry.
QualityStatsHttpClient::Stats& QualityStatsHttpClient::For(const std::string& key) {
  auto it = _index.find(key);
  if (it != _index.end()) return _data[it->second].second;
  // One entry stays free for the rest.
  const std::string& slot = _data.size() + 1 < MaxUrls ? key : std::string(OtherUrl);
  // Looked up again because the slot may now be the shared entry, which can already exist.
  it = _index.find(slot);
  if (it != _index.end()) return _data[it->second].second;
  // The size before the append is the position the new entry will have.
  _index.emplace(slot, _data.size());
  _data.emplace_back(slot, Stats{});
  return _data.back().second;
}

void QualityStatsHttpClient::NewTrace(const std::string& url, double start,
                                      const Network::HttpResponse& response) {
  if (url.empty()) return;
  Stats& stats = For(StatsKey(url));
  stats.DataDownloaded += response.DownloadSize() / Kilo;
  stats.SumDownloadSpeed += response.DownloadSpeed() / Kilo;
  Data& data = stats.For(response.StatusCode());
  data.Amount += 1;
  data.SumSize += response.DownloadSize() / Kilo;
  data.SumSpeed += response.DownloadSpeed() / Kilo;
  data.SumTimes += response.Duration();
  // What is left of the time since Send once the response's own duration is taken off: start 10,
  // now 12.5 and duration 2 give 0.5. Clock and Duration must use the same unit.
  data.SumWaitTimes += (Clock() - start) - response.Duration();
  data.SumConnectionTimes += response.ConnectionDuration();
  data.SumTransferTimes += response.TransferDuration();
}

void QualityStatsHttpClient::Reset() {
  _data.clear();
  // Positions left in the index would point past the end of the emptied `_data`.
  _index.clear();
}

}  // namespace Lanternfold::ServerSync
