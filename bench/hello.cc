// A C++ hello-world as the compiler makes it by default (the C++ runtime a
// shared library): the yardstick for the planner's peak memory.
#include <iostream>

int main() { std::cout << "hello, world\n"; }
