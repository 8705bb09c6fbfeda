/*
 * Serves sign-in and Graph calls from a profile held in memory, with no network. FromFile reads
 * the JSON, has ParseProfile check it, then loads the pictures, so a client it builds never
 * touches the disk again. Login state gates the token and the Graph answers. Callbacks run inside
 * the call that takes them, before it returns, so callers must be ready for that.
 */
#include "platform/sign-in/DevFacebookClient.hpp"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/engyn/assets/JsonUtility.hpp"
#include "platform/engyn/core/Debug.hpp"

namespace Engyn::SignIn {

namespace {

// A text shorter than the prefix simply compares unequal; position 0 is valid even in an empty
// string.
bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// A picture beside the profile, within the bounds a provider's would have; none otherwise.
Ref<Texture2D> ReadPicture(const std::filesystem::path& folder, const std::string& name) {
  // A bare file name only: the profile names no other place on the disk.
  if (name.empty() || name != std::filesystem::path(name).filename().string() || name == "." || name == "..")
    return nullptr;
  std::ifstream in(folder / name, std::ios::binary);
  if (!in) return nullptr;
  std::vector<uint8_t> bytes;
  bytes.reserve(4096);
  char c;
  // Reads at most one byte past the limit, enough to tell an oversized file from one of exactly
  // the allowed size without loading the rest.
  while (bytes.size() <= DevFacebookClient::MaxPictureBytes && in.get(c))
    bytes.push_back(static_cast<uint8_t>(c));
  // A PNG holds its width at byte 16 and its height at byte 20, four bytes each, so 24 bytes must
  // be present before be32 reads them.
  if (bytes.size() > DevFacebookClient::MaxPictureBytes || bytes.size() < 24) return nullptr;
  auto be32 = [&](size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
           uint32_t{bytes[at + 3]};
  };
  const auto side = static_cast<uint32_t>(DevFacebookClient::MaxPictureSide);
  // Checked before decoding, since a small file can declare huge dimensions. Bytes 00 00 02 00
  // give 512 and pass; 00 00 02 01 give 513 and are refused.
  if (be32(16) > side || be32(20) > side) return nullptr;
  std::string error;
  return Texture2D::FromPng(bytes, name, error);
}

}  // namespace

std::optional<DevFacebookClient::Profile> DevFacebookClient::ParseProfile(const std::string& text,
                                                                          std::string& error) {
  Profile profile;
  try {
    JsonUtility::FromJsonOverwrite(text, profile);
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
  if (profile.user.id.empty() || profile.user.name.empty()) {
    error = "The profile names no user id and name.";
    return std::nullopt;
  }
  // User "1001" without a token gets "dev-token-1001".
  if (profile.token.empty()) profile.token = "dev-token-" + profile.user.id;
  return profile;
}

std::shared_ptr<DevFacebookClient> DevFacebookClient::FromFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "Could not read the profile file.";
    return nullptr;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::optional<Profile> profile = ParseProfile(text, error);
  if (!profile) return nullptr;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::map<std::string, Ref<Texture2D>> pictures;
  auto add = [&](const Person& p) {
    // An unusable picture is skipped without failing the load. If an id occurs twice, the later
    // usable picture wins.
    if (Ref<Texture2D> picture = ReadPicture(folder, p.picture)) pictures[p.id] = picture;
  };
  add(profile->user);
  for (const auto& f : profile->friends) add(f);
  return std::make_shared<DevFacebookClient>(std::move(*profile), std::move(pictures));
}

std::optional<FacebookAccessToken> DevFacebookClient::CurrentAccessToken() const {
  if (!_loggedIn) return std::nullopt;
  return FacebookAccessToken{_profile.token, _granted};
}

void DevFacebookClient::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                 LoginCallback cbk) {
  // State is set before the callback, which can therefore already ask for the token.
  _loggedIn = true;
  _granted = permissions;
  if (cbk) cbk("", true);
}

void DevFacebookClient::GraphApi(const std::string& path, FacebookHttpMethod,
                                 const std::map<std::string, std::string>&, GraphCallback cbk) {
  FacebookGraphAnswer answer;
  if (!_loggedIn) {
    answer.Error = "Not logged in";
  } else if (StartsWith(path, "me?")) {
    answer.RawText = GraphJson::Person(ToGraph(_profile.user));
  } else if (StartsWith(path, "/me/friends?")) {
    std::vector<GraphPerson> people;
    for (const auto& f : _profile.friends) people.push_back(ToGraph(f));
    answer.RawText = GraphJson::Friends(people);
  } else if (path.ends_with("/picture")) {
    // "1002/picture" looks up "1002"; a leading slash would stay in the key.
    auto it = _pictures.find(path.substr(0, path.size() - std::string("/picture").size()));
    if (it != _pictures.end())
      answer.Texture = it->second;
    else
      answer.Error = "No picture";
  } else {
    // Unknown paths succeed with an empty object.
    answer.RawText = "{}";
  }
  if (cbk) cbk(answer);
}

void DevFacebookClient::AppRequest(const FacebookAppRequestArgs&, DialogCallback cbk) {
  if (cbk) cbk({"", R"({"cancelled":true})", true, ""});
}

void DevFacebookClient::FeedShare(const FacebookFeedArgs&, DialogCallback cbk) {
  if (cbk) cbk({"", "", true, ""});
}

}  // namespace Engyn::SignIn
