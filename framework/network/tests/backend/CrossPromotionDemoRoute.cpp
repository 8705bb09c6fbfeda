/*
 * Builds a fixed campaign as JSON text and serves the files its URLs point to. GenericDataFields
 * puts the back end's current port and PathPrefix into the URLs, and Answer strips that same
 * prefix to find the file in the folder, so both ends must keep using one constant. The
 * constructor registers no handler: requests reach Answer only when a caller passes them on. The
 * back end is held by reference and must outlive this object.
 */
#include "framework/network/tests/backend/CrossPromotionDemoRoute.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/engyn/assets/BundlePack.hpp"

namespace Lanternfold::Network::Testing {

CrossPromotionDemoRoute::CrossPromotionDemoRoute(const LocalBackend& backend, std::filesystem::path folder)
    : _backend(backend), _folder(std::move(folder)) {}

std::string CrossPromotionDemoRoute::Campaign(const std::string& baseUrl) {
  const auto url = [&baseUrl](const char* name) { return LocalBackend::JsonQuoted(baseUrl + name); };
  std::string banners;
  const char* games[] = {"Pebble Garden", "Tidepool Tiles", "Lantern Lane"};
  // Counts from 1 because the number goes into ids and file names: banner 2 gets "demo.store.2",
  // "banner_2.png" and games[1]. Only the first banner has its ribbon set.
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    if (i > 1) banners += ",";
    banners += R"({"id":)" + n + R"(,"store_id":"demo.store.)" + n + R"(","app_id":"demo.app.)" + n +
               R"(","button":)" + url("button.png") + R"(,"background":)" +
               url(("banner_" + n + ".png").c_str()) + R"(,"icon":)" +
               url(("game_icon_" + n + ".png").c_str()) + R"(,"game":)" +
               LocalBackend::JsonQuoted(games[i - 1]) + R"(,"ribbon":)" + (i == 1 ? "true" : "false") + "}";
  }
  return R"({"id":"demo","icon_src":)" + url("icon.assetBundle") + R"(,"popup_title":)" + url("title.png") +
         R"(,"aspect_ratio":2.5,"popup_height_factor":2.2,"popup_freq":86400,"popup_timeout":30,)"
         R"("track_timeout":3,"icon_id":1,"show_popup":true,"show_icon":true,"check_apps":[],"banners":[)" +
         banners + "]}";
}

// The port is read on each call, so call this once the back end has the port that clients will
// use.
std::string CrossPromotionDemoRoute::GenericDataFields() const {
  return R"("xpromo":)" + Campaign("http://127.0.0.1:" + std::to_string(_backend.Port()) + PathPrefix);
}

std::optional<Engyn::Testing::HttpReply> CrossPromotionDemoRoute::Answer(std::string_view method,
                                                                         std::string_view target) const {
  if (method != "GET" || !target.starts_with(PathPrefix)) return std::nullopt;
  // "/xpromo/button.png" leaves "button.png", which must be a single safe segment before it is
  // joined to the folder.
  const std::string_view name = target.substr(std::string_view(PathPrefix).size());
  if (!Engyn::BundlePack::IsSafeSegment(name)) return std::nullopt;
  const std::filesystem::path file = _folder / std::string(name);
  std::error_code ec;
  // The error_code form makes a file system failure count as a missing file instead of throwing.
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  Engyn::Testing::HttpReply reply;
  reply.headers = {{"Content-Type", name.ends_with(".png") ? "image/png" : "application/octet-stream"}};
  reply.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  ++_served;
  return reply;
}

}  // namespace Lanternfold::Network::Testing
