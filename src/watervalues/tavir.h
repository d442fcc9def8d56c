// The water-value model TAVIR: for every study year from the last to the first, the Bellman
// (future-cost) values of the states of the reservoir groups, week by week, written to "cvb"
// for the main model, with the water values per reservoir in "kvbvo" and, on request, in
// "REPORT/KVBOMWh.CSV".
#pragma once

#include <cstdint>

namespace vorda {

// The units of the run's files besides the yearly loader's and the reports'.
inline constexpr int32_t kUnidadPvordaTavir = 90;
inline constexpr int32_t kUnidadCvb = 39;

// Needs what the generators leave in memory earlier in the process (the thermal generator's fuel
// classes above all). Status 0; 1 when a file cannot be opened, the run parameters, the hydro
// rules or a year's data cannot be read, a year's grid or one of its problems cannot be solved,
// or a file it wrote could not be written whole (each reported on the console, the run log's
// unit and the run log). Every return closes the files the run opened or wrote.
int32_t TAVIR(int32_t* numero);

}  // namespace vorda

extern "C" {
__attribute__((visibility("default"))) int32_t TAVIR(int32_t* numero);
}
