// Overflows a signed integer on purpose. Built with the sanitizers it must end the run with a
// failure: a report that only prints would let undefined behaviour pass the tests.
#include <climits>
#include <cstdio>

int main(int argc, char**) {
  volatile int big = INT_MAX;
  int sum = big + argc;
  std::printf("%d\n", sum);
  return 0;
}
