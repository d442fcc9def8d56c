/*
 * Keeps the list of distinct case codes, and carries the monthly HRP factors from their input into
 * moduloVorda and from there to the result rows. IniciarListaCasos has to run before AgregarCaso,
 * which adds nothing while the capacity is 0. LeerSctdHRP has to run before EscribirFilasHRP for
 * the rows to show the user's factors.
 */
#include "overcost/casos_hrp.h"

#include <string>

#include "generators/handover/modulo_vorda.h"
#include "overcost/archivos_sctd.h"
#include "overcost/calendario.h"
#include "overcost/sctd.h"

namespace vorda {

constinit ListaCasos listaCasos;

namespace {
constexpr std::string_view kLibre = "---";
}  // namespace

void IniciarListaCasos() {
  ListaCasos& l = listaCasos;
  l.Cantidad = 0;
  l.Capacidad = 0;
  // The capacity is set only after the allocation succeeds, so that AgregarCaso does not touch a
  // table that is not there.
  if (!ReservarTablaSctd(l.Casos, {1, kCapacidadListaCasos}, Texto<3>(kLibre), "ListaCasos")) return;
  l.Capacidad = kCapacidadListaCasos;
}

void AgregarCaso(const Texto<3>& codigo) {
  ListaCasos& l = listaCasos;
  for (int32_t i = 1; i <= l.Capacidad; ++i) {
    // Slots fill without gaps, so reaching a free one proves the code is new.
    if (l.Casos(i) == kLibre) {
      l.Casos(i) = codigo;
      ++l.Cantidad;
      return;
    }
    if (l.Casos(i) == codigo) return;
  }
}

int32_t IndiceCaso(const Texto<3>& codigo) {
  const ListaCasos& l = listaCasos;
  for (int32_t i = 1; i <= l.Cantidad; ++i)
    if (l.Casos(i) == codigo) return i;
  return -1;
}

void LiberarListaCasos() {
  listaCasos.Casos.Liberar();
  listaCasos.Cantidad = 0;
  listaCasos.Capacidad = 0;
}

int32_t LeerSctdHRP() {
  const std::string_view archivo = NombreEntradaSctd(EntradaSctd::HRP);
  const int32_t u = UnidadEntradaSctd(EntradaSctd::HRP);
  if (u < 0) return 1;
  // A file without a title line is taken as empty, and HRP stays as it was.
  if (!SaltarEncabezadoSctd(u)) return 0;
  for (;;) {
    int32_t anio = 0;
    float v[kMesesSctd];
    const int r = LeerRegistroMensualSctd(u, archivo, {}, anio, v);
    if (r < 0) return 1;
    if (r == 0) return 0;
    const int32_t i = BuscarIndiceAnio(anio);
    if (i < 0) continue;
    for (int32_t m = 1; m <= kMesesSctd; ++m) moduloVorda.HRP(i, m) = v[m - 1];
  }
}

void EscribirFilasHRP() {
  const ResultadosSctd& r = resultadosSctd;
  // The 64-bit counter can step past the largest 32-bit year, so the loop ends.
  for (int64_t a = datosGvorda.AnioInicial; a <= datosGvorda.AnioFinal; ++a) {
    const auto anio = static_cast<int32_t>(a);
    const int32_t i = BuscarIndiceAnio(anio);
    if (i < 0) continue;
    float v[kMesesSctd];
    for (int32_t m = 1; m <= kMesesSctd; ++m) v[m - 1] = moduloVorda.HRP(i, m);
    EscribirFilaSctdRes(r.UnidadRes, r.UnidadResV, 0, anio, 0, "HRP", "HRP", "HRP", "HRP", "HRP", v);
  }
}

}  // namespace vorda
