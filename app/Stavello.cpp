// The drill windows are still to come; until then the program only says so.
#include <cstdio>

int main() {
  std::puts(
      "Stavello: the drill windows are not built yet.\n"
      "The drill's rules run in the tests: script/test");
  return 0;
}
