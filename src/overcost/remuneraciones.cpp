#include "overcost/remuneraciones.h"

#include "generators/handover/modulo_vorda.h"
#include "overcost/archivos_sctd.h"
#include "overcost/calendario.h"
#include "overcost/clasificaciones.h"
#include "overcost/maquinas_ren.h"

namespace vorda {

bool CalcularFraccionMensualClases(ArregloDinamico<float, 2>& fraccion, int32_t anio, int32_t indiceAnio,
                                   int32_t parque) {
  const int32_t k = tablaClasificaciones.Cantidad;
  if (!ReservarTablaSctd(fraccion, {1, k, 1, kMesesSctd}, 0.0f, "FraccionMensualClases")) return false;
  const ArregloDinamico<int32_t, 3>& clasif = datosRenSctd.ClasifMaqRen;
  if (indiceAnio < 1 || indiceAnio > listaAnios.Cantidad || parque < 1 || parque > datosRenSctd.NR) return true;
  const int32_t t = CalcularTipoAnio(anio);
  const auto& W = moduloVorda.PesosSemanaMesCopia;
  for (int32_t m = 1; m <= kMesesSctd; ++m) {
    float total = 0.0f;
    for (int32_t w = 1; w <= kSemanasSctd; ++w) total = total + W(w, m, t);
    for (int32_t c = 1; c <= k; ++c) {
      float s = 0.0f;
      for (int32_t w = 1; w <= kSemanasSctd; ++w)
        if (clasif(indiceAnio, w, parque) == c) s = s + W(w, m, t);
      fraccion(c, m) = total != 0.0f ? s / total : 0.0f;
    }
  }
  return true;
}

}  // namespace vorda
