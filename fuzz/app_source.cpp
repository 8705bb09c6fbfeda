// The launch-text reader: any text gives a source without throwing; a text over the bound is an
// ordinary start; the parameters stay within their bound; a source's text form reads back as the
// same absolute URI (scheme, host and query).
#include <cstdint>
#include <string>

#include "framework/app-events/AppSource.hpp"
#include "fuzz/FuzzCheck.hpp"

using Lanternfold::AppEvents::AppSource;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const AppSource source(text);
  if (size > AppSource::MaxLaunchTextBytes)
    FuzzCheck(source.Empty(), "a launch text over the bound gave a source");
  FuzzCheck(source.Parameters().size() <= AppSource::MaxParameters, "more parameters than the bound");
  FuzzCheck(source.Empty() == source.ToString().empty(), "an empty text form on a source, or the reverse");
  FuzzCheck(!source.IsCustomScheme() || !source.Empty(), "a custom scheme without a URI");
  (void)source.Path();
  if (!source.Empty() && source.ToString().size() <= AppSource::MaxLaunchTextBytes) {
    const AppSource again(source.ToString());
    FuzzCheck(again.ToString() == source.ToString(), "a text form does not read back as itself");
    FuzzCheck(
        again.Scheme() == source.Scheme() && again.Host() == source.Host() && again.Query() == source.Query(),
        "a text form reads back with other parts");
  }
  return 0;
}
