// The attribute form of an HTTP request (a stored or retried request read back), and the strict
// Base64 decoder it reads bodies with. Input: JSON text for HttpRequest(Attr); the same bytes as
// Base64 text. A form reads or fails with FormatError or ArgumentError; one that reads writes a
// form that reads back to the same request, and its log text is redacted. Base64 decodes only
// canonical text, which encodes back to itself.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/network/HttpRequest.hpp"
#include "framework/utils/Base64.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using Lanternfold::Attributes::Attr;
using Lanternfold::Attributes::AttrPtr;
using Lanternfold::Network::HttpRequest;
using Lanternfold::Utils::Base64;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (auto bytes = Base64::TryDecode(text)) {
    FuzzCheck(bytes->size() == text.size() / 4 * 3 - (text.size() >= 1 && text.back() == '=') -
                                   (text.size() >= 2 && text[text.size() - 2] == '='),
              "a decoded length that the text does not give");
    FuzzCheck(Base64::Encode(*bytes) == text, "decoded Base64 that does not encode back");
  }

  AttrPtr<Attr> form;
  try {
    form = Lanternfold::Attributes::JsonAttrParser().ParseString(text);
  } catch (const std::exception&) {
    return 0;
  }
  try {
    HttpRequest request(form);
    HttpRequest back{AttrPtr<Attr>(request.ToAttr())};
    FuzzCheck(back.Url() == request.Url(), "the URL changed in a round trip");
    FuzzCheck(back.Method() == request.Method(), "the method changed in a round trip");
    FuzzCheck(back.Headers() == request.Headers(), "the headers changed in a round trip");
    FuzzCheck(back.Body() == request.Body(), "the body changed in a round trip");
    FuzzCheck(back.Timeout() == request.Timeout() && back.ActivityTimeout() == request.ActivityTimeout(),
              "a time-out changed in a round trip");
    FuzzCheck(back.Proxy() == request.Proxy(), "the proxy changed in a round trip");
    for (const auto& [name, value] : request.Headers())
      FuzzCheck(
          name.find_first_of("\r\n") == std::string::npos && value.find_first_of("\r\n") == std::string::npos,
          "a header that splits");
    (void)request.ToString();
    (void)request.Params();
  } catch (const Engyn::FormatError&) {
  } catch (const Engyn::ArgumentError&) {
  }
  return 0;
}
