#include "cli/cli.h"
#include "platform/heap_settings.h"

#include <iostream>

int main(int argc, char** argv) {
    velmora::PrepareHeapForLargeBooks();
    // The streams keep their own buffers: a listing of thousands of lines
    // is written in a few calls, not handed to stdio piece by piece.
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    return velmora::cli::RunCli(args, std::cout, std::cerr);
}
