// The models' readers of the generators' yearly interface blocks, and the wind and solar parks
// taken into the thermal tables as paliers and machines.
#pragma once

#include <cstdint>

namespace vorda {

// Each reader takes the open unit of its interface file, the wanted year and the run's first and
// last years; it fills the shared records with the wanted year's block and returns 0, or reports
// the fault and returns 1.
int32_t LeerGendm(int32_t* unidad, int32_t* anio, int32_t* primerAnio, int32_t* ultimoAnio);
int32_t LeerGenth(int32_t* unidad, int32_t* anio, int32_t* primerAnio, int32_t* ultimoAnio);
int32_t LeerGeneo(int32_t* unidad, int32_t* anio, int32_t* primerAnio, int32_t* ultimoAnio);
int32_t LeerGenhy(int32_t* unidad, int32_t* anio, int32_t* primerAnio, int32_t* ultimoAnio);

// Appends the wind and solar parks to the thermal paliers, machines and fuels; 0, or 1 when
// they do not fit.
int32_t AgregarParquesComoMaquinas();

}  // namespace vorda
