// gerolan-cli: the engine without windows, for scripts and batch work.
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/lib/CommandLine.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    try {
        return gerolan::runCli(args, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "gerolan-cli: " << e.what() << '\n';
        return 1;
    }
}
