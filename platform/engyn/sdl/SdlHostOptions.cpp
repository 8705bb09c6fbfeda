/*
 * Reads the host's command-line options in two passes. Take looks at one argument and stores its
 * value only after its form and range have passed, so a refused value leaves the setting as it
 * was. Check then holds options against each other; it belongs after the last Take, since options
 * may come in any order and a safe area can be read before the screen it must fit.
 */
#include "platform/engyn/sdl/SdlHostOptions.hpp"

#include <charconv>
#include <filesystem>
#include <vector>

#include "platform/engyn/core/Text.hpp"

namespace Engyn {
namespace {

// Accepts a minus sign, but no plus sign, leading space or trailing text: "540px" stops before the
// end and fails, as does a number too large for int.
bool WholeNumber(std::string_view text, int& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// "a<sep>b<sep>..." as whole numbers; false unless there are exactly `count`.
bool Numbers(std::string_view text, char sep, size_t count, std::vector<int>& out) {
  out.clear();
  while (true) {
    size_t at = text.find(sep);
    int n = 0;
    // At the last piece `at` is npos, so substr takes all that is left. "540x" therefore ends in
    // an empty piece and is refused.
    if (!WholeNumber(text.substr(0, at), n)) return false;
    out.push_back(n);
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
  }
  return out.size() == count;
}

}  // namespace

SdlHostOptions::Parsed SdlHostOptions::Take(int argc, char** argv, int& i, std::string& error) {
  std::string_view arg = argv[i];
  if (arg == "--offscreen") {
    offscreen = true;
    return Parsed::Taken;
  }
  if (arg != "--screen" && arg != "--dpi" && arg != "--safe-area" && arg != "--shot") return Parsed::NotMine;
  if (i + 1 >= argc) {
    error = std::string(arg) + " needs a value";
    return Parsed::Refused;
  }
  std::string_view value = argv[++i];
  std::vector<int> n;
  if (arg == "--screen") {
    if (!Numbers(value, 'x', 2, n) || n[0] < MinSide || n[0] > MaxSide || n[1] < MinSide || n[1] > MaxSide) {
      error = "--screen takes WIDTHxHEIGHT with sides from 64 to 8192, not \"" + LoggedText(value) + "\"";
      return Parsed::Refused;
    }
    width = n[0];
    height = n[1];
  } else if (arg == "--dpi") {
    int d = 0;
    if (!WholeNumber(value, d) || d < MinDpi || d > MaxDpi) {
      error = "--dpi takes a whole number from 1 to 2000, not \"" + LoggedText(value) + "\"";
      return Parsed::Refused;
    }
    dpi = static_cast<float>(d);
  } else if (arg == "--safe-area") {
    if (!Numbers(value, ',', 4, n) || n[0] < 0 || n[1] < 0 || n[2] <= 0 || n[3] <= 0) {
      error = "--safe-area takes X,Y,WIDTH,HEIGHT in whole pixels, not \"" + LoggedText(value) + "\"";
      return Parsed::Refused;
    }
    safeArea = Rect(static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
                    static_cast<float>(n[3]));
  } else {
    std::filesystem::path path(value);
    std::filesystem::path folder = path.parent_path();
    std::error_code ec;
    // A bare file name has an empty folder part and passes; "shots/" has no file name and is
    // refused.
    if (value.empty() || path.filename().empty() ||
        (!folder.empty() && !std::filesystem::is_directory(folder, ec))) {
      error = "--shot takes a PNG file in an existing folder, not \"" + LoggedText(value) + "\"";
      return Parsed::Refused;
    }
    shotPath = std::string(value);
  }
  return Parsed::Taken;
}

std::string SdlHostOptions::Check() const {
  // Take has already kept the corner at 0 or above, so the far edges are enough: x 10 with width
  // 540 reaches 550 and fails on a 540 wide screen.
  if (safeArea && (safeArea->x + safeArea->width > static_cast<float>(width) ||
                   safeArea->y + safeArea->height > static_cast<float>(height)))
    return "--safe-area must lie inside the " + std::to_string(width) + "x" + std::to_string(height) +
           " screen";
  if (!shotPath.empty() && !offscreen) return "--shot needs --offscreen";
  return {};
}

}  // namespace Engyn
