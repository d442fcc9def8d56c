/*
 * Holds the single program-wide instance of each working table, whose contents persist between
 * study years until overwritten.
 */
#include "watervalues/registros_tavir.h"

namespace vorda {

CurvaCostoTermico curvaCostoTermico;
TablaEnergiaValles EnergiaValles;
TablaEnergiaValles EnergiaVallesPrevia;
Arreglo<int32_t, 1, kMaxClasesAporte> CronicasPorClase;
ClasesAporte clasesAporte;
IndicesProblemaValles indicesProblemaValles;

}  // namespace vorda
