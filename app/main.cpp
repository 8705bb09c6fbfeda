#include <cstdio>

int main() {
  std::puts("mossglyphs");
  return 0;
}
