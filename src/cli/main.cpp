#include "cli/cli.h"
#include "platform/heap_settings.h"

#include <iostream>

int main(int argc, char** argv) {
    velmora::PrepareHeapForLargeBooks();
    std::vector<std::string> args(argv + 1, argv + argc);
    return velmora::cli::RunCli(args, std::cout, std::cerr);
}
