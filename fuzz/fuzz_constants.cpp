// settings.cfg, db\misc.txt and db\difficulty.csv.
#include <cstdint>
#include <cstdlib>

#include "fuzz/reader_checks.h"

// A failed constants check aborts, so the fuzzer stops and keeps this input as a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!vra::fuzz::CheckConstants(vra::fuzz::Scratch(), vra::fuzz::Input(data, size))) std::abort();
    return 0;
}
