// The inflow classes and the value iterations of a study year.
#include "watervalues/iteraciones.h"

#include <algorithm>

#include "common/consola.h"
#include "common/textio/libre.h"
#include "modeldata/stategrid/grilla.h"
#include "records/corrida.h"
#include "records/grilla_estados.h"
#include "records/hidro.h"
#include "watervalues/bellman.h"
#include "watervalues/caleva.h"
#include "watervalues/mensajes_tavir.h"

namespace vorda {

namespace {

// Steps, valleys and chronicles of the year as the tables hold them.
int32_t Pasos() { return std::clamp(dimensiones.NTE, 0, kSemanasTavir); }
int32_t Valles() { return std::clamp(datosHidro.NVA, 0, kVallesTavir); }
int32_t Cronicas() { return std::clamp(datosHidro.NZH, 0, kCronicasTavir); }

// The states of group g, first and last.
struct Estados {
  int32_t primero, ultimo;
};
// DesplazamientoGrupo is the running total of states up to and including g, so it is also the
// group's last state: after groups of 16 and 6 states, group 2 runs from 22 - 6 + 1 = 17 to 22.
Estados EstadosDe(int32_t g) {
  const int32_t ultimo = grillaEstados.DesplazamientoGrupo(g);
  return {ultimo - grillaEstados.EstadosGrupo(g) + 1, ultimo};
}

template <class F>
void PorPasoValleCronica(F f) {
  const int32_t nte = Pasos(), nva = Valles(), nzh = Cronicas();
  for (int32_t z = 1; z <= nzh; ++z)
    for (int32_t v = 1; v <= nva; ++v)
      for (int32_t k = 1; k <= nte; ++k) f(k, v, z);
}

}  // namespace

void CalcularCronicasPorClase() {
  const int32_t ncl = dimensiones.NCL;
  if (ncl < 1 || ncl > kMaxClasesAporte) return;
  const int32_t nzh = datosHidro.NZH;
  // The last class starts with every chronicle and gives up what each other class takes, so the
  // counts add up to NZH.
  CronicasPorClase(ncl) = nzh;
  for (int32_t i = 1; i <= ncl - 1; ++i) {
    // With NZH = 30, a fraction of 0.25 gives 7.5 and the class gets 7.
    int32_t c = static_cast<int32_t>(dimensiones.FCL(i) * static_cast<double>(nzh));
    if (c < 1) c = 1;
    CronicasPorClase(i) = c;
    CronicasPorClase(ncl) -= c;
  }
  // The minimum of 1 per class can use up the chronicles: 4 classes over 3 chronicles leave the
  // last one with 0.
  if (CronicasPorClase(ncl) < 1) {
    EscribirRegistroConsolaYLog(textio::TextoLibre("DIMINUER NOMBRE DE CLASSES NCL ]]]]]]]"));
    LoguearErrorPrograma();
  }
}

void FijarValoresFinAnio(int32_t grupo, int32_t gruposSiguientes) {
  const GrillaEstados& ge = grillaEstados;
  auto& V = valoresBellman.V;
  const int32_t g = grupo;
  const int32_t nte = Pasos();
  const int32_t siguientes = std::clamp(gruposSiguientes, 0, kMaxGruposGrilla - kMaxGruposAnioGrilla);
  const int32_t nres = std::clamp(ge.EmbalsesGrupo(g), 0, kMaxEmbalsesGrupo);
  const auto [primero, ultimo] = EstadosDe(g);
  for (int32_t s = primero; s <= ultimo; ++s) {
    V(nte, s) = 0.0f;
    CoordenadasGrupo C;
    CoordenadasEstado(g, s, C);
    for (int32_t h = kMaxGruposAnioGrilla + 1; h <= kMaxGruposAnioGrilla + siguientes; ++h) {
      const int32_t nh = std::clamp(ge.EmbalsesGrupo(h), 0, kMaxEmbalsesGrupo);
      CoordenadasGrupo D;
      for (int32_t i = 1; i <= nh; ++i) {
        // Reservoirs are matched by code, since the same one may hold another position or group in
        // the following year.
        for (int32_t j = 1; j <= nres; ++j)
          if (ge.CodigoEmbalseGrupo(j, g) == ge.CodigoEmbalseGrupo(i, h)) D(i) = C(j);
        // A reservoir whose grid the following year cuts shorter stays inside that grid.
        D(i) = std::clamp(D(i), 0, std::max(ge.IntervalosEmbalse(i, h), 0));
      }
      int32_t sh = 0;
      IndiceEstado(h, sh, D);
      if (sh >= 1 && sh <= kMaxEstadosGrilla) V(nte, s) += V(0, sh);
    }
  }
}

int32_t IterarValoresAnio(int32_t anio, const TablaEnergiaTramo& EnergiaTramo, const TablaCostoTramo& CostoTramo,
                          int32_t gruposSiguientes) {
  auto& V = valoresBellman.V;
  const int32_t nte = Pasos();
  // Row 0 is left as it is: FijarValoresFinAnio still has to read the following year's start
  // values from it.
  for (int32_t s = 1; s <= kMaxEstadosGrilla; ++s)
    for (int32_t k = 1; k <= nte; ++k) V(k, s) = 0.0f;

  const int32_t nvo = std::clamp(datosHidro.NVO, 0, kMaxGruposAnioGrilla);
  // With NIT = 2 the last study year makes 3 recursions per group, q = 3, 2, 1; other years make
  // one.
  const int32_t pasadas = anio == parametrosCorrida.JANFIN ? dimensiones.NIT + 1 : 1;
  for (int32_t it = 1; it <= dimensiones.NK; ++it) {
    for (int32_t g = 1; g <= nvo; ++g) {
      // The energies are saved before CALEVA replaces them. This happens for each group, so the
      // previous pass is that of the group before, or of the last group of the iteration before
      // when g is 1.
      PorPasoValleCronica([](int32_t k, int32_t v, int32_t z) { EnergiaVallesPrevia(k, v, z) = EnergiaValles(k, v, z); });
      if (CALEVA(anio, EnergiaTramo, CostoTramo, EnergiaValles) != 0) return 1;
      if (it >= 2)
        PorPasoValleCronica([](int32_t k, int32_t v, int32_t z) {
          // Damps the change between passes: a new energy of 100 after 50 becomes 92 + 4 = 96.
          EnergiaValles(k, v, z) = 0.92f * EnergiaValles(k, v, z) + 0.08f * EnergiaVallesPrevia(k, v, z);
        });
      const auto [primero, ultimo] = EstadosDe(g);
      for (int32_t q = pasadas; q >= 1; --q) {
        if (q == pasadas) {
          FijarValoresFinAnio(g, gruposSiguientes);
        } else {
          // Only this group's states restart from their own start-of-year values; the energies
          // stay those of the single CALEVA pass above.
          for (int32_t s = primero; s <= ultimo; ++s) V(nte, s) = V(0, s);
        }
        if (CalcularValoresBellman(EnergiaTramo, CostoTramo, EnergiaValles, g) != 0) return 1;
      }
    }
  }
  return 0;
}

}  // namespace vorda
