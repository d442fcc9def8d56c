// Groups of the state grid filled by hand for the tests, with the grid's invariants: the weights
// of the positions, the state count and the offset.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/grilla_estados.h"

namespace vorda::prueba {

// Group g (slot 1..20) with the given intervals per position and, where given, their volume
// steps and codes; its states follow group g - 1's, or start at `primerEstado` when it is given.
inline void LlenarGrupo(int32_t g, const std::vector<int32_t>& intervalos, const std::vector<float>& pasos = {},
                        const std::vector<std::string>& codigos = {}, int32_t primerEstado = 0) {
  auto& ge = grillaEstados;
  ge.EmbalsesGrupo(g) = static_cast<int32_t>(intervalos.size());
  int32_t peso = 1;
  for (std::size_t k = 0; k < intervalos.size(); ++k) {
    const int32_t j = static_cast<int32_t>(k) + 1;
    ge.IntervalosEmbalse(j, g) = intervalos[k];
    if (k < pasos.size()) ge.PasoVolumenEmbalse(j, g) = pasos[k];
    if (k < codigos.size()) ge.CodigoEmbalseGrupo(j, g) = codigos[k];
    ge.PasoIndiceEmbalse(j, g) = peso;
    peso *= intervalos[k] + 1;
  }
  ge.EstadosGrupo(g) = peso;
  const int32_t antes = primerEstado > 0 ? primerEstado - 1 : ge.DesplazamientoGrupo(g - 1);
  ge.DesplazamientoGrupo(g) = antes + peso;
}

}  // namespace vorda::prueba
