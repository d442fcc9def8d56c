// The fixed costs of the over-cost program: per machine and year of the run the monthly
// available power ("PDisp", MW), the unit fixed cost (column 1 of the machine's classification
// in each week, as a monthly weighted mean, "coFIJO-$/MWh") and the fixed cost of the month
// ("$FIJOS": power x HRP x unit cost), for the renewable, thermal and hydro machines. A week
// without classification is logged and counts 0.
#pragma once

#include <cstdint>

namespace vorda {

// Reads the renewable machines, their classifications and availability, then
// CalcularCostoFijoRen. Status 0, or 1 when those inputs cannot be read.
int32_t CostoFijoRen(int32_t unidad, int32_t unidadV, int32_t& noUsado);
// The renewable rows on the tables as they stand.
void CalcularCostoFijoRen(int32_t unidad, int32_t unidadV);
// The same computation, each month's fixed cost split over the park's classifications (the
// class-month fractions), in the rows with the classification column.
void CalcularCostoFijoRenClases(int32_t unidad);
void CostoFijoTer(int32_t unidad, int32_t unidadV);
void CostoFijoHid(int32_t unidad, int32_t unidadV);

}  // namespace vorda
