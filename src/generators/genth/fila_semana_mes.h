// The tab-separated row of weekly and monthly values of GENTH's ".MW" listing.
#pragma once

#include <cstdint>
#include <string_view>

namespace vorda {

// One row: kind, case, year, name (8 characters), three labels (6, 2 and 3 characters), the
// first value, the 52 weekly values and the 12 monthly values made with the week-to-month
// weights of PesosSemanaMes (the leap-year table for years divisible by 4). Aggregation code
// "S"/"s" sums, "P"/"p" weighted means (0 for a month whose weights sum to 0), "-" zeros, "#"
// writes nothing, any other code sums. The last argument is not used.
void EscribirFilaSemanaMes(int32_t unidad, std::string_view tipo, int32_t caso, int32_t anio, std::string_view nombre,
                           std::string_view etiqueta1, std::string_view etiqueta2, std::string_view etiqueta3,
                           float primerValor, const float* valores52, std::string_view agregacion,
                           int32_t noUsado = 0);

}  // namespace vorda
