#pragma once
// The two reference tables for checking reinforcement by hand, with pi = 3.141592654.
#include <filesystem>
#include <string>

namespace corvane::design {

// AreaofS.txt: per bar size 8, 10, 12, 16, 20, 25, 32, 40 mm, the size in list form, then the
// area of 1 ... 10 bars in mm², rounded down and blank-signed.
std::string areaTable();
// Asvosv.txt: per spacing 50, 75 ... 400 mm, the spacing in list form, then Asv/sv of a
// two-leg link of 6, 8 ... 16 mm in mm²/mm, in the pattern "0.000".
std::string linkTable();

} // namespace corvane::design
