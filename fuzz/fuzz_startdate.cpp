// The .eug start-date reader, for a scenario and a saved game.
#include <cstdint>
#include <cstdlib>

#include "fuzz/reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!vra::fuzz::CheckStartDate(vra::fuzz::Scratch(), vra::fuzz::Input(data, size))) std::abort();
    return 0;
}
