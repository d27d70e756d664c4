// How a game date reads in a failed check ("1938-7-9 hour 5"), for
// GoogleTest (PrintTo) and Qt Test (toString); both found by argument lookup.
#pragma once

#include <ostream>
#include <string>

#include "research/model.h"

namespace vra {

inline std::string GameDateText(const GameDate& d) {
    return std::to_string(d.Year) + "-" + std::to_string(d.Month) + "-" + std::to_string(d.Day) + " hour " +
           std::to_string(d.Hour);
}

inline void PrintTo(const GameDate& d, std::ostream* out) { *out << GameDateText(d); }

}  // namespace vra
