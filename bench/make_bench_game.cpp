// make-bench-game DIR: writes the benchmarks' generated game folder to DIR.
#include <cstdio>

#include "game_folder_generator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: make-bench-game DIR\n");
        return 2;
    }
    long long bytes = vra::bench::WriteGameFolder(argv[1]);
    std::printf("%lld bytes written to %s\n", bytes, argv[1]);
    return 0;
}
