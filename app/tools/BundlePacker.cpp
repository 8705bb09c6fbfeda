// `bundle-pack <bundle folder> <pack file>`: packs a bundle folder (its files, not its
// subfolders) into the one-file form the game downloads and its bundle cache unpacks. The pack
// is written beside its target and renamed over it.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engyn/assets/BundlePack.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: bundle-pack <bundle folder> <pack file>\n", stderr);
    return 2;
  }
  try {
    const std::filesystem::path target = argv[2];
    const std::vector<uint8_t> pack = Engyn::BundlePack::Write(Engyn::BundlePack::FilesOf(argv[1]));
    const std::filesystem::path temporary = target.string() + ".tmp";
    {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(pack.data()), static_cast<std::streamsize>(pack.size()));
      if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, target);
    std::printf("%s: %zu bytes\n", target.string().c_str(), pack.size());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bundle-pack: %s\n", e.what());
    return 1;
  }
}
