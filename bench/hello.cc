// A C++ hello-world built and linked as the planner's programs are: the
// yardstick for their peak memory.
#include <iostream>

int main() { std::cout << "hello, world\n"; }
