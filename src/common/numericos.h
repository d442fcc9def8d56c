// Numeric routines shared by the generators and the models: the index sort of the hours of a
// year, the level/volume conversion of a hydro site, the truncation of a real read for an integer
// and the peak-shaving placement of an energy over the load blocks of a week.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vorda {

// perm(primero .. primero + n - 1) := those same indices, ordered by decreasing clave(index);
// equal keys keep increasing indices (a stable bottom-up merge sort). The keys are not moved.
// Both tables are indexed from 1, as the original's: element 0 of each span is index 1. A range
// that reaches outside either table is left alone; n < 1 changes nothing.
void OrdenarIndices(std::span<const float> clave, std::span<int32_t> perm, int32_t primero, int32_t n);

// On the level/volume table of the site whose code is sitio (the first match among the NSH site
// codes): modo "COV" sets volumen from cota, "VOC" sets cota from volumen, piecewise linear and
// clamped to the table's first and last point; any other mode writes nothing. The same variable
// may be passed for both. A code that is not a site, a site without points or with more than 100
// writes nothing and is reported once per code until OlvidarAvisosCotaVolumen.
void ConvertirVolumenCota(float& cota, float& volumen, std::string_view sitio, std::string_view modo);
// Starts a new run for the reports of ConvertirVolumenCota.
void OlvidarAvisosCotaVolumen();

// A real stored in an integer: toward zero, values beyond the integers held at their ends, NaN 0.
int32_t TruncarEntero(float x);

// Places energia (MWh) on the load blocks of the demand data (NPO blocks of NHE hours) from the
// top down: niveles are the block loads (MW, decreasing), topes the most each block may take;
// resultado gets the power placed in each block and sobrante the energy left over.
void RepartirEnergiaBloques(std::span<const float> niveles, float energia, std::span<const float> topes,
                            std::span<float> resultado, float& sobrante);

}  // namespace vorda
