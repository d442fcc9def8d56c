// The indexing of the state grid of the reservoir groups (GrillaEstados) and the water values
// of a group's grid intervals derived from the Bellman values (ValoresBellman).
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "records/grilla_estados.h"

namespace vorda {

// One coordinate (grid point) or one volume per position of a group.
using CoordenadasGrupo = Arreglo<int32_t, 1, kMaxEmbalsesGrupo>;
using VolumenesGrupo = Arreglo<float, 1, kMaxEmbalsesGrupo>;

// The number of the state of group g (1..20) at the given coordinates; plain arithmetic, the
// caller keeps the coordinates within the group's grid.
void IndiceEstado(int32_t grupo, int32_t& numero, const CoordenadasGrupo& coordenadas);

// The coordinates of a state number of group g: the inverse of IndiceEstado. A position whose
// weight is 0 gets coordinate 0.
void CoordenadasEstado(int32_t grupo, int32_t numero, CoordenadasGrupo& coordenadas);

// Places the group's volumes on its grid (each at its nearest point, the lower one on a tie)
// and sets ValorAguaGrilla(i, j) for every interval i of every position j with intervals: the
// fall of the future cost at the end of step `paso` per hm3 across that interval. Positions
// without intervals keep their earlier values. A group whose grid does not fit the tables (group,
// reservoirs, intervals, states or step beyond them) changes nothing and is reported once per
// group and year.
void UbicarEnGrilla(int32_t paso, int32_t grupo, const VolumenesGrupo& volumenes);

// Starts a new run for the reports of UbicarEnGrilla.
void OlvidarAvisosGrilla();

}  // namespace vorda
