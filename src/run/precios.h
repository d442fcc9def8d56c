// The price report of a study year: the prices that the weekly step left for every series, per
// sub-system and price block, their means over the series weighted by the served energy, the
// system price of the market sub-system, and their season, month and period summaries. Rows of
// the year's price file (report flag only) and "PR3" rows of the year's totals file (always).
//
// Price blocks: 1 joins load blocks 1 and 2, 2 is load block 3, 3 is load block 4, and 0 stands
// for all of them; their texts in the rows are "1", "3", "4" and "0".
#pragma once

#include <cstdint>

namespace vorda {

// Called at each year end with the code 3, while the year's rPRE and rTOT units are open. Another
// code writes nothing and leaves one run-log line.
void EscribirPrecios(int32_t modo);

// (x1 p1 + x2 p2) / (p1 + p2) when both weights are above 0.01, else the plain mean of x1 and x2.
void PromedioPonderado(float& resultado, float x1, float x2, float p1, float p2);
// The same with whole weights: weighted when both are above 0.
void PromedioPonderadoEntero(float& resultado, float x1, float x2, int32_t p1, int32_t p2);

}  // namespace vorda
