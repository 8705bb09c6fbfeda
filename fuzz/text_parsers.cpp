// The small text parsers of outside input: the device locale (from the environment), HTML
// colours (from data files) and "host:port" (from settings). Input: one byte picking the
// parser, then the text. None throws; each gives a result drawn from its text.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/hardware/DeviceLocale.hpp"
#include "framework/utils/StringUtils.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/core/Color.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 3) {
    case 0: {
      const auto locale = Lanternfold::Hardware::DeviceLocale::Parse(text);
      auto letters = [](const std::string& code, size_t low, size_t high, bool upper) {
        if (code.empty()) return true;
        if (code.size() < low || code.size() > high) return false;
        for (char c : code)
          if (upper ? (c < 'A' || c > 'Z') : (c < 'a' || c > 'z')) return false;
        return true;
      };
      FuzzCheck(letters(locale.Language, 2, 3, false), "a language that is not 2 or 3 lower-case letters");
      FuzzCheck(letters(locale.Country, 2, 2, true), "a country that is not 2 capitals");
      FuzzCheck(!locale.Country.empty() <= !locale.Language.empty(), "a country without a language");
      const std::string copy(text);
      const auto fromEnv = Lanternfold::Hardware::DeviceLocale::FromEnvironment(
          [&](const char* name) { return std::string_view(name) == "LANG" ? copy.c_str() : nullptr; });
      // The environment cuts at the first NUL, as a real one would hold it.
      const auto direct = Lanternfold::Hardware::DeviceLocale::Parse(copy.c_str());
      FuzzCheck(
          copy.c_str()[0] == 0 || (fromEnv.Language == direct.Language && fromEnv.Country == direct.Country),
          "the environment and the text disagree");
      break;
    }
    case 1: {
      Engyn::Color colour{0.25f, 0.5f, 0.75f, 1.f};
      const Engyn::Color before = colour;
      if (Engyn::Color::ParseHtml(text, colour)) {
        for (float c : {colour.r, colour.g, colour.b, colour.a})
          FuzzCheck(std::isfinite(c) && c >= 0.f && c <= 1.f, "a colour channel out of 0..1");
      } else {
        FuzzCheck(
            colour.r == before.r && colour.g == before.g && colour.b == before.b && colour.a == before.a,
            "a refused colour changed the colour");
      }
      break;
    }
    default: {
      std::string addr = "old";
      int port = -1;
      Lanternfold::Utils::StringUtils::ParseServer(text, addr, port);
      FuzzCheck(text.starts_with(addr), "a host that does not start the text");
      FuzzCheck(!text.empty() || (addr.empty() && port == 0), "an empty text gave a server");
      break;
    }
  }
  return 0;
}
