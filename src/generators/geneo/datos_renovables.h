// The wind and solar record that GENEO fills and "internos\geneo" carries, the parks' speed-to-
// power curves, and the routines that read the parks and the curves, interpolate a curve and
// write a year's block of the interface file.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "records/renovables.h"

namespace vorda {

// The speed-to-power curves of "calvpt". Year slot = year - first study year + 1.
struct CurvasParques {
  Arreglo<int32_t, 1, kEoParques> NumeroCurvas;  // curves defined for the park so far
  // The curve that applies to (park, year slot, week); 0 = none.
  Arreglo<int32_t, 1, kEoParques, 1, kEoAnios, 1, kEoSemanas> Curva;
  Arreglo<int32_t, 1, kEoCurvas, 1, kEoParques> NumeroPuntos;
  // Wind speeds (m/s, strictly increasing) and powers of the points (curve, point, park).
  Arreglo<float, 1, kEoCurvas, 1, kEoPuntos, 1, kEoParques> Velocidad;
  Arreglo<float, 1, kEoCurvas, 1, kEoPuntos, 1, kEoParques> Potencia;
};
extern CurvasParques curvasParques;

// Reads every PARQEO group of the file open on the unit into the park table and sets NEO (at most
// 30 parks are kept). Status 0, or 1 when a group cannot be read (the parks before it are kept).
int32_t LeerParquesEolicos(int32_t unidad);

// Reads "calvpt" (unit 88) into the curves, for the study years primerAnio..ultimoAnio (at most
// 15). 0 after reading it to its end; 1 when it cannot be opened or a line is refused.
int32_t CURVVP(int32_t& primerAnio, int32_t& ultimoAnio);

// The power at the speed on the curve of (park, year slot, week): linear between the points, the
// first point's power below the curve, the last one's at or above its last speed, and 0 when no
// curve of at least two points applies.
void InterpolarCurvaParque(int32_t anio, int32_t semana, int32_t parque, float velocidad, float& potencia);

// Appends the year's block of "internos\geneo" from the record.
void EscribirGeneo(int32_t unidad, int32_t anio);

}  // namespace vorda
