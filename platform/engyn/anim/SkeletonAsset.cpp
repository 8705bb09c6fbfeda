/*
 * Turns atlas and skeleton text into objects whose problems are logged. SkeletonAtlas::FromText
 * has Read fill the pages and regions, then gives each page a texture and, if asked, its own
 * material copy. The atlas becomes valid only after every page has found its texture.
 * SkeletonAsset::FromText then ties such an atlas to the parsed skeleton data.
 */
#include "platform/engyn/anim/SkeletonAsset.hpp"

#include <algorithm>
#include <charconv>

#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Engyn {

namespace {

// Sides beyond this are not an atlas page's.
constexpr int kMaxSide = 1 << 16;

// The carriage return is stripped at the end only, so files with Windows line endings parse alike
// and their blank lines still count as empty.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// "a, b[, c, d]" into up to four ints; false when a part is not a whole number in range.
bool Ints(std::string_view value, int* out, size_t want) {
  // Exactly the wanted count is read: "4, 8" gives two numbers, "4" alone fails, and parts after
  // the last wanted one are not looked at. The caller's array must hold that many.
  size_t got = 0;
  while (got < want) {
    size_t comma = value.find(',');
    std::string_view part = Trim(value.substr(0, comma));
    int v = 0;
    auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
    // The end pointer must reach the end of the part, which rejects "12px"; an empty part fails
    // through the error code.
    if (ec != std::errc() || p != part.data() + part.size() || v < -kMaxSide || v > kMaxSide) return false;
    out[got++] = v;
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  return got == want;
}

std::string_view Stem(std::string_view name) {
  // Cuts at the last dot: "hero.png" becomes "hero" and "a.b.png" becomes "a.b".
  size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(0, dot);
}

}  // namespace

// Reads line by line with two pieces of state. After a blank line comes a page name, then the
// page's "key: value" lines; a line without a colon opens a region, and the keys after it belong
// to that region. What was read before an error stays in the lists, so the caller clears them.
bool SkeletonAtlas::Read(std::string_view text) {
  bool inPage = false;
  Region* region = nullptr;
  int lineNumber = 0;
  auto fail = [&](const std::string& why) {
    Debug::LogError("Atlas " + _file + " does not parse: " + why + " (line " + std::to_string(lineNumber) +
                    ")");
    return false;
  };
  while (!text.empty()) {
    ++lineNumber;
    size_t nl = text.find('\n');
    std::string_view raw = text.substr(0, nl);
    // The last line may lack a newline; taking the whole rest then ends the loop.
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    std::string_view line = Trim(raw);
    if (line.empty()) {
      inPage = false;  // a page name comes next
      region = nullptr;
      continue;
    }
    const size_t colon = line.find(':');
    if (!inPage) {
      if (colon != std::string_view::npos) return fail("a page name was expected");
      Page page;
      page.name = std::string(line);
      _pages.push_back(std::move(page));
      inPage = true;
      continue;
    }
    if (colon == std::string_view::npos) {
      Region r;
      r.name = std::string(line);
      // Regions refer to their page by index, which stays right when the page vector grows.
      r.page = static_cast<int>(_pages.size()) - 1;
      _regions.push_back(std::move(r));
      // Taken anew after each push, since growing the vector moves the earlier regions.
      region = &_regions.back();
      continue;
    }
    std::string_view key = Trim(line.substr(0, colon));
    std::string_view value = Trim(line.substr(colon + 1));
    int v[4] = {};
    if (!region) {
      if (key == "size") {
        if (!Ints(value, v, 2) || v[0] < 0 || v[1] < 0) return fail("a bad page size");
        _pages.back().width = v[0];
        _pages.back().height = v[1];
      }
      continue;  // format, filter, repeat and the rest are not needed
    }
    if (key == "xy") {
      if (!Ints(value, v, 2)) return fail("a bad region position");
      region->x = v[0];
      region->y = v[1];
    } else if (key == "size") {
      if (!Ints(value, v, 2) || v[0] < 0 || v[1] < 0) return fail("a bad region size");
      region->width = v[0];
      region->height = v[1];
    } else if (key == "bounds") {
      // One key carries what xy and size give separately: "2, 4, 30, 40" is position 2, 4 and size
      // 30 by 40. Positions may be negative, sizes not.
      if (!Ints(value, v, 4) || v[2] < 0 || v[3] < 0) return fail("bad region bounds");
      region->x = v[0];
      region->y = v[1];
      region->width = v[2];
      region->height = v[3];
    } else if (key == "rotate") {
      region->rotate = value == "true" || value == "90";
    }
  }
  if (_pages.empty()) return fail("no pages");
  return true;
}

std::shared_ptr<SkeletonAtlas> SkeletonAtlas::FromText(std::string_view atlasText,
                                                       std::span<const Ref<Texture2D>> pageTextures,
                                                       const Ref<Material>& materialToCopy,
                                                       std::string file) {
  auto atlas = std::make_shared<SkeletonAtlas>();
  atlas->_file = std::move(file);
  if (!atlas->Read(atlasText)) {
    // Half-read pages and regions are dropped, so a failed atlas comes back empty and not valid,
    // but not null.
    atlas->_pages.clear();
    atlas->_regions.clear();
    return atlas;
  }
  for (Page& page : atlas->_pages) {
    for (const Ref<Texture2D>& t : pageTextures)
      if (t && (t->Name() == page.name || t->Name() == Stem(page.name))) {
        page.texture = t;
        break;
      }
    if (!page.texture) {
      Debug::LogError("Atlas " + atlas->_file + ": page \"" + page.name +
                      "\" is not among the given textures");
      // Returned with its regions but not valid; later pages have not been given textures.
      return atlas;
    }
    if (materialToCopy) {
      try {
        // Each page gets its own copy, so the material passed in is not renamed.
        page.material = Instantiate(materialToCopy);
        page.material->SetName(page.name);
      } catch (const std::exception& e) {
        // A material that cannot be copied leaves the page without one; the atlas still serves.
        Debug::LogException(e);
      }
    }
  }
  atlas->_valid = true;
  return atlas;
}

const SkeletonAtlas::Region* SkeletonAtlas::FindRegion(std::string_view name) const {
  // With duplicate names the first region wins. The pointer refers into the atlas and must not
  // outlive it.
  for (const Region& r : _regions)
    if (r.name == name) return &r;
  return nullptr;
}

Ref<SkeletonAsset> SkeletonAsset::FromText(std::string_view skeletonText,
                                           std::shared_ptr<const SkeletonAtlas> atlas, float scale,
                                           std::string file) {
  Ref<SkeletonAsset> asset = ScriptableObject::Create<SkeletonAsset>();
  asset->SetName(file);
  asset->_atlas = std::move(atlas);
  asset->_scale = scale;
  try {
    asset->_data = SkeletonData::Parse(skeletonText, file, scale);
  } catch (const ArgumentError& e) {
    Debug::LogError(e.what());
  }
  // Reported only when the skeleton itself parsed, so a bad skeleton does not log a second error
  // here.
  if (!asset->_atlas && asset->_data) Debug::LogError("Skeleton " + file + " has no atlas");
  return asset;
}

Ref<Texture2D> SkeletonAsset::FirstPageTexture() const {
  // An atlas that failed to parse has no pages, so the check for emptiness must come before
  // front().
  return _atlas && !_atlas->Pages().empty() ? _atlas->Pages().front().texture : Ref<Texture2D>{};
}

}  // namespace Engyn
