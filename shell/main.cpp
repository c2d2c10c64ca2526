// Placeholder entry point until the platform layer lands.
#include <iostream>

#include "build_settings.hpp"

int main() {
    std::cout << rizovor::build::kProductName << " " << rizovor::build::kVersion << "\n";
    return 0;
}
