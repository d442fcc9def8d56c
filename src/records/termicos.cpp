/*
 * Defines the thermal records once, in static storage, for all code that includes the header.
 */
#include "records/termicos.h"

namespace vorda {

constinit DatosTermicos datosTermicos;
constinit TemperaturaPalier temperaturaPalier;
constinit Arreglo<int32_t, 1, kMaxCombustibles, 1, kMaxPaliers> DigitoCombustiblePalier;
constinit GruposCombustible gruposCombustible;
constinit PesosSemanaMes pesosSemanaMes;

}  // namespace vorda
