#pragma once
#include <string>
#include <vector>

namespace Engyn::SignIn {

// A person as the Graph API answers the profile and friends paths.
struct GraphPerson {
  std::string Id;
  std::string Name;
  bool Installed = false;
  bool Silhouette = false;
  std::string PictureUrl;
};

// The Graph JSON texts the clients answer with.
class GraphJson {
 public:
  static std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
      if (c == '"' || c == '\\') {
        out += '\\';
        out += c;
      } else if (static_cast<unsigned char>(c) < 0x20) {
        static constexpr char kHex[] = "0123456789abcdef";
        out += "\\u00";
        out += kHex[(c >> 4) & 0xF];
        out += kHex[c & 0xF];
      } else {
        out += c;
      }
    }
    return out + "\"";
  }
  static std::string Person(const GraphPerson& p) {
    return "{\"id\":" + Quote(p.Id) + ",\"name\":" + Quote(p.Name) +
           ",\"installed\":" + (p.Installed ? "true" : "false") +
           ",\"picture\":{\"data\":{\"is_silhouette\":" + (p.Silhouette ? "true" : "false") +
           ",\"url\":" + Quote(p.PictureUrl) + ",\"width\":100,\"height\":100}}}";
  }
  // The first page of friends, with a paging part the service ignores.
  static std::string Friends(const std::vector<GraphPerson>& people) {
    std::string list;
    for (const auto& p : people) list += (list.empty() ? "" : ",") + Person(p);
    return "{\"data\":[" + list + "],\"paging\":{\"next\":\"https://graph.invalid/next\"}}";
  }
};

}  // namespace Engyn::SignIn
