// What the week's reserve passes dispatched: the thermal and hydro power of the peak-power pass
// by reserve zone, the energy pass's thermal energy by zone and fuel group beyond the week's
// dispatch, the weeks whose pass failed; the peak-power pass's deficit tables in the run log and,
// after either pass, one volume check line per storage lake.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "common/consola.h"
#include "common/textio/formato.h"
#include "dispatch/prepare/preparacion_interna.h"
#include "dispatch/results/resultados_semana.h"
#include "dispatch/results/solucion.h"
#include "records/corrida.h"
#include "records/estado_corrida.h"
#include "records/existencias.h"
#include "records/hidro.h"
#include "records/indices_lp.h"
#include "records/resultados_cronica.h"
#include "records/resultados_reserva.h"
#include "records/sistema.h"
#include "records/termicos.h"

namespace vorda {

namespace {

using namespace resultados;
using preparacion::Dentro;

// Only this status takes the failure path; any other value is read as a solved pass.
constexpr int32_t kPasadaFallida = -1;
// The lake check lines go to a unit that no statement opens.
constexpr int32_t kUnidadControlLagos = 368;
// The deficit tables list these load blocks, whatever the week has.
constexpr int32_t kBloquesTabla = 4;

// Clears week w alone, across the zones and types. A solved pass needs this first because
// SumarPotenciaTipoZona adds to the cells, and a failed pass leaves them at these zeros.
void LimpiarTermicaPico(int32_t w) {
  for (int32_t zt = 1; zt <= kZonasReserva; ++zt)
    for (int32_t t = 1; t <= kTiposReserva; ++t) resultadosReserva.PotenciaTermicaReservaPico(w, t, zt) = 0.0f;
}

// Runs over the full block dimension, not the week's block count, so blocks that the week lacks
// also end at 0.
void LimpiarHidroPico(int32_t w) {
  for (int32_t b = 1; b <= kBloquesReserva; ++b)
    for (int32_t zt = 1; zt <= kZonasReserva; ++zt) resultadosReserva.PotenciaHidroReservaPico(w, zt, b) = 0.0f;
}

// Zeroes the pass's cells for the week before setting its flag, so a flagged week shows no partial
// power or energy. Only the tag's own pass is touched.
void MarcarFallida(char etiqueta, int32_t w) {
  ResultadosReserva& R = resultadosReserva;
  if (etiqueta == 'E') {
    for (int32_t g = 1; g <= kGruposReserva; ++g)
      for (int32_t zt = 1; zt <= kZonasReserva; ++zt) R.ConsumoReservaEnergia(w, zt, g) = 0.0f;
    R.SemanaFallidaReservaEnergia(w) = 1;
  } else if (etiqueta == 'P') {
    LimpiarTermicaPico(w);
    LimpiarHidroPico(w);
    R.SemanaFallidaReservaPico(w) = 1;
  }
}

// Adds to what the cells already hold without clearing them, so a second call for the same week
// and solution would count the energy twice.
void EnergiaReserva(int32_t w) {
  const DatosTermicos& t = datosTermicos;
  for (int32_t n = 1; n <= CuplasTermicas(); ++n) {
    const int32_t m = t.IPCUP(n), f = t.ICBCUP(n);
    // Both numbers serve as subscripts below, so a cupla without a valid machine or fuel is
    // skipped here.
    if (!Dentro(m, 1, kMaxPaliers) || !Dentro(f, 1, kMaxCombustibles)) continue;
    const int32_t zt = ZonaReservaMaquina(m), g = t.ILCB(f);
    if (zt == 0 || !Dentro(g, 1, kGruposReserva)) continue;
    // The arc value is divided by the machine's RTH: 50 with an RTH of 2.5 adds 20, and an RTH of
    // 0 adds nothing.
    resultadosReserva.ConsumoReservaEnergia(w, zt, g) += Cociente(ValorArco(indicesProblemaLP.IACUP(n)), t.RTH(m));
  }
}

// Takes its flows from CaudalCentralBloque, so CalcularCaudalesListas must have run on this same
// solution; otherwise the power would come from an earlier solve.
void HidroReservaPico(int32_t w) {
  const DatosHidro& h = datosHidro;
  ResultadosReserva& R = resultadosReserva;
  LimpiarHidroPico(w);
  const int32_t nb = BloquesDeSemana();
  for (int32_t p = 1; p <= Centrales(); ++p) {
    const int32_t zt = ZonaReservaCentral(p);
    if (zt == 0) continue;
    const float c = CoeficienteCentral(p), a = h.XPEHY(p);
    for (int32_t b = 1; b <= nb; ++b) {
      const float q = resultadosCronica.CaudalCentralBloque(p, b);
      // Type 3 plants take power from the zone, and the factor a raises what they take but lowers
      // what others give. With a = 0.02, c = 0.5 and q = 100, a type 3 plant subtracts 51 and
      // another adds 49.
      if (h.ITYHY(p) == 3) R.PotenciaHidroReservaPico(w, zt, b) -= (1.0f + a) * c * q;
      else R.PotenciaHidroReservaPico(w, zt, b) += (1.0f - a) * c * q;
    }
  }
}

// One line of a deficit table: the series, week and block, its label and its fields.
void LineaTabla(int32_t b, const char* etiqueta, const textio::Formato& campos,
                const std::function<void(textio::Escritor&)>& valores) {
  std::string linea;
  {
    // The inner block ends the writer's life before the line is logged, and Terminar closes the
    // record after the caller's values.
    textio::Escritor e(&linea, campos);
    e << "izz" << CronicaActual << "ite" << SemanaActual << "bh" << b << etiqueta;
    valores(e);
    e.Terminar();
  }
  EscribirDirectoLog(linea);
}

// Writes six lines per block: names, deficit group numbers and group bounds by sub-system, then
// names, the deficit held in resultadosCronica and this pass's deficit by reserve zone. The last
// two lines can so be compared column by column.
void TablasDeficit(int32_t w) {
  static const textio::Formato fTexto("(3(A4,I3),A8,25A10)");
  static const textio::Formato fEntero("(3(A4,I3),A8,25I10)");
  static const textio::Formato fPotencia("(3(A4,I3),A8,25F10.0)");
  static const textio::Formato fDecima("(3(A4,I3),A8,25F10.1)");
  const DatosSistema& ds = datosSistema;
  const IndicesProblemaLP& I = indicesProblemaLP;
  const int32_t nss = std::clamp(ds.NSS, 0, kMaxSubsistemas);
  const int32_t nres = std::clamp(ds.NRES, 0, kMaxReservas);
  const int32_t nb = BloquesDeSemana();
  for (int32_t b = 1; b <= kBloquesTabla; ++b) {
    // A block that the week lacks has no hours: its values show as 0.
    const bool enSemana = b <= nb && Horas(b) != 0.0f;
    const float H = Horas(b);
    Arreglo<float, 1, kMaxReservas> FallaZonaReserva;
    for (int32_t z = 1; z <= nss; ++z) {
      const int32_t zt = ds.IRESSS(z);
      // Sub-systems of one reserve zone add up: first-tranche values of 200 and 100 in a 10-hour
      // block give 20 + 10 = 30. Testing enSemana first also keeps H = 0 out of the division.
      if (enSemana && Dentro(zt, 1, nres)) FallaZonaReserva(zt) += ValorGrupo(I.IGDEF(z, 1, b)) / H;
    }
    LineaTabla(b, "Fal.ass ", fTexto, [&](textio::Escritor& e) {
      for (int32_t z = 1; z <= nss; ++z) e << "       " + std::string(ds.ASS(z).vista());
    });
    LineaTabla(b, "js0ede  ", fEntero, [&](textio::Escritor& e) {
      for (int32_t z = 1; z <= nss; ++z) e << I.IGDEF(z, 1, b);
    });
    LineaTabla(b, "Fal.Xiss", fPotencia, [&](textio::Escritor& e) {
      // Turns the group's bound into power on the scale of the other lines: a bound of 50 over 10
      // hours prints as 50 / 0.01 = 5000.
      for (int32_t z = 1; z <= nss; ++z) e << (enSemana ? CotaGrupo(I.IGDEF(z, 1, b)) / (H * 0.001f) : 0.0f);
    });
    LineaTabla(b, "Fal.    ", fTexto, [&](textio::Escritor& e) {
      for (int32_t zt = 1; zt <= nres; ++zt) e << "       " + std::string(ds.ARES(zt).vista());
    });
    LineaTabla(b, "Fal.des.", fDecima, [&](textio::Escritor& e) {
      for (int32_t zt = 1; zt <= nres; ++zt)
        e << (enSemana ? resultadosCronica.PotenciaDeficit(w, b, zt) / 0.001f : 0.0f);
    });
    LineaTabla(b, "Fal.res.", fDecima, [&](textio::Escritor& e) {
      for (int32_t zt = 1; zt <= nres; ++zt) e << FallaZonaReserva(zt) / 0.001f;
    });
  }
}

// Sets the volume S of the pass just solved against the volume V stored for the same week and
// series; the last column is positive when the stored one is higher.
void ControlLagos(int32_t w) {
  static const textio::Formato f("(I4,1X,I3,I3,1X,A3,3(F9.3,1X))");
  const DatosHidro& h = datosHidro;
  for (int32_t k = 1; k <= Lagos(); ++k) {
    const float S = VolumenLagoSolucion(k);
    const float V = volumenesEmbalses.VE(w, k, CronicaActual);
    const int32_t sitio = h.ISHSL(k);
    const Texto<3> codigo = Dentro(sitio, 1, kMaxSitiosHidro) ? h.ASH(sitio) : Texto<3>();
    textio::EscribirFormato(kUnidadControlLagos, f, AnioActual, CronicaActual, SemanaActual, codigo, S, V, V - S);
  }
}

}  // namespace

// Call it while problemaLP still holds the pass's solution, since the values are read from there.
// A failed pass returns before any of them is read.
void ExtraerResultadosReserva(char etiqueta, int32_t estado) {
  const int32_t w = SemanaActual;
  // Week and series are subscripts of the result and volume tables, so out-of-range values leave
  // everything untouched.
  if (!Dentro(w, 1, 52) || !Dentro(CronicaActual, 1, kMaxSeriesExistencia)) return;
  if (estado == kPasadaFallida) {
    MarcarFallida(etiqueta, w);
    return;
  }
  if (etiqueta == 'E') {
    EnergiaReserva(w);
  } else {
    // The order matters: clear before the thermal sum, and compute the flows before the hydro
    // power that reads them. The flow step also overwrites the listed plants' cells in
    // resultadosCronica.
    LimpiarTermicaPico(w);
    SumarPotenciaTipoZona(resultadosReserva.PotenciaTermicaReservaPico, w);
    CalcularCaudalesListas();
    HidroReservaPico(w);
    TablasDeficit(w);
  }
  ControlLagos(w);
}

}  // namespace vorda
