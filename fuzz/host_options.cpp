// The host's command-line options (--screen, --dpi, --safe-area, --offscreen): the input is split
// at NUL bytes into arguments. An option is taken within its bounds or refused with a message of
// bounded size; what is taken passes the checks between options or is named by them.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/sdl/SdlHostOptions.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args{"mossglyphs"};
  std::string current;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current += static_cast<char>(data[i]);
    }
  }
  args.push_back(current);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(args.size());

  Engyn::SdlHostOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string error;
    const int before = i;
    switch (options.Take(argc, argv.data(), i, error)) {
      case Engyn::SdlHostOptions::Parsed::Taken:
        FuzzCheck(error.empty(), "a taken option with an error");
        break;
      case Engyn::SdlHostOptions::Parsed::Refused:
        FuzzCheck(!error.empty() && error.size() < 400, "a refusal without a short message");
        break;
      case Engyn::SdlHostOptions::Parsed::NotMine:
        FuzzCheck(i == before, "an option not taken moved on");
        break;
    }
    FuzzCheck(i >= before && i < argc, "the argument index left the arguments");
  }
  using O = Engyn::SdlHostOptions;
  FuzzCheck(options.width >= O::MinSide && options.width <= O::MaxSide && options.height >= O::MinSide &&
                options.height <= O::MaxSide,
            "a screen side out of bounds");
  if (options.dpi) FuzzCheck(*options.dpi >= O::MinDpi && *options.dpi <= O::MaxDpi, "a dpi out of bounds");
  if (options.safeArea)
    FuzzCheck(options.safeArea->x >= 0 && options.safeArea->y >= 0 && options.safeArea->width > 0 &&
                  options.safeArea->height > 0,
              "a safe area of no size");
  const std::string check = options.Check();
  if (check.empty() && options.safeArea)
    FuzzCheck(options.safeArea->x + options.safeArea->width <= static_cast<float>(options.width) &&
                  options.safeArea->y + options.safeArea->height <= static_cast<float>(options.height),
              "a safe area outside the screen passed the checks");
  return 0;
}
