// Arithmetic of the game calendar: every month has 30 days, every year 360.
#pragma once

#include "research/model.h"

namespace vra {

constexpr int kDaysPerMonth = 30;
constexpr int kMonthsPerYear = 12;
constexpr int kDaysPerYear = 360;

// Game days from one date to a later one (day, month and year are used);
// 0 when `to` is not later than `from`.
int DaysBetween(const GameDate& from, const GameDate& to);

// The date n (>= 0) days after `date`, for a date with month 1..12 and day
// 1..30. The hour is carried through unchanged. The year stops at the largest
// int instead of overflowing.
GameDate AddDays(const GameDate& date, int n);

}  // namespace vra
