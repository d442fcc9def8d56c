// The power balance of the whole system in each load block of the solution just found, as a
// table in the year log: a diagnostic of the dispatch's solves. Powers are summed in GW and shown
// in MW; the dual of the "MER" sub-system's demand row in $/MWh.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/textio/formato.h"
#include "dispatch/lp/programa_semana.h"
#include "dispatch/results/resultados_semana.h"
#include "dispatch/results/solucion.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/estado_corrida.h"
#include "records/hidro.h"
#include "records/indices_lp.h"
#include "records/resultados_cronica.h"
#include "records/sistema.h"
#include "records/termicos.h"

namespace vorda {

namespace {

using namespace resultados;

constexpr int32_t kModoReservaPico = 2;
constexpr int32_t kNoBasicoEnCero = -8;

constexpr const char* kCabeceraBalance =
    " izz   se   bh        pth         phy         pim         pex         ppe          ptd         pts"
    "         pde         Bal        ccmer";

// One sum per load block for each column. Nothing here sets them to zero before adding, so they
// rely on Arreglo starting that way.
struct Totales {
  Arreglo<float, 1, kBloquesResultado> pth, phy, pim, pex, ppe, ptd, pts, pde, ccmer;
};

}  // namespace

// Adds up what each block receives and what it gives out, then logs one row per block. It reads
// arc, group and dual values of the current solution, so it must run before another solve replaces
// them; modo only changes how many deficit tranches count.
void EscribirBalanceZonas(int32_t modo) {
  const BloquesSemana& s = bloquesSemana;
  const DatosTermicos& t = datosTermicos;
  const DatosHidro& h = datosHidro;
  const IndicesProblemaLP& I = indicesProblemaLP;
  ResultadosCronica& R = resultadosCronica;
  const int32_t nb = BloquesDeSemana(), nz = ZonasDeSemana();
  const float Hs = HorasSemana();
  Totales T;

  for (int32_t z = 1; z <= nz; ++z) {
    // With several sub-systems coded "MER" the last one's dual stands.
    const bool mer = datosSistema.ASS(z) == "MER";
    for (int32_t b = 1; b <= nb; ++b) {
      T.ptd(b) += s.DemandaZona(b, z);
      if (mer) T.ccmer(b) = DualFila(I.IFZONA(z, b));
    }
  }
  // The parks are not counted among the thermal units.
  for (int32_t u = 1; u <= std::clamp(dimensiones.NTH, 0, kMaxPaliers); ++u) {
    // The arc at IAIMP covers the whole week, so its power is spread evenly over all blocks. A
    // value of 168 with RTH 2 and 168 hours gives 168 / 2 / 168 = 0.5 GW in each.
    const float base = I.IAIMP(u) != 0 ? Cociente(Cociente(ValorArco(I.IAIMP(u)), t.RTH(u)), Hs) : 0.0f;
    for (int32_t b = 1; b <= nb; ++b) {
      const float p = Cociente(Cociente(ValorArco(I.IABLQ(u, b)), t.RTH(u)), Horas(b)) + base;
      T.pth(b) += p;
      // pth stays gross and the XTHAUX share goes to ppe, which the balance subtracts: 0.4 GW at
      // 0.05 adds 0.02.
      T.ppe(b) += p * t.XTHAUX(u);
    }
  }
  // The line's two arcs are netted first, and fabs keeps the loss positive whichever of them is
  // larger.
  for (int32_t l = 1; l <= std::clamp(s.NumLineas, 0, kLineasResultado); ++l)
    for (int32_t b = 1; b <= nb; ++b)
      T.ppe(b) += Cociente(std::fabs(ValorArco(I.IALIN1(l, b)) - ValorArco(I.IALIN2(l, b))) * datosSistema.XPELI(l), Horas(b));
  for (int32_t k = 1; k <= std::clamp(datosInterconexion.NCX, 0, kInterconexionesResultado); ++k) {
    for (int32_t j = 1; j <= 2; ++j) {
      for (int32_t b = 1; b <= nb; ++b) {
        // Imports are read as groups and exports as single arcs; index 0 means that the side has
        // none in this block.
        const int32_t g = j == 1 ? I.IGIMP1(k, b) : I.IGIMP2(k, b);
        const int32_t a = j == 1 ? I.IAEXP1(k, b) : I.IAEXP2(k, b);
        if (g != 0) T.pim(b) += Cociente(ValorGrupo(g), Horas(b));
        if (a != 0) T.pex(b) += Cociente(ValorArco(a), Horas(b));
      }
    }
  }
  for (int32_t i = 1; i <= std::clamp(datosPardef.NTS, 0, kEntradasTSResultado); ++i)
    for (int32_t b = 1; b <= nb; ++b) T.pts(b) += Cociente(ValorArco(I.IATS(i, b)), Horas(b));
  // The peak-power pass counts the first tranche only: the single group it makes there.
  const int32_t tramos = modo == kModoReservaPico ? std::min(1, datosPardef.NDE)
                                                  : std::clamp(datosPardef.NDE, 0, kTramosDeficitResultado);
  for (int32_t z = 1; z <= nz; ++z)
    for (int32_t b = 1; b <= nb; ++b)
      for (int32_t d = 1; d <= tramos; ++d) T.pde(b) += Cociente(ValorGrupo(I.IGDEF(z, d, b)), Horas(b));

  // Runs before the loop below, which reads the plants' block flows from resultadosCronica.
  CalcularCaudalesListas();
  for (int32_t p = 1; p <= Centrales(); ++p) {
    const float c = CoeficienteCentral(p), F = h.XPEHY(p);
    for (int32_t b = 1; b <= nb; ++b) {
      const float PH = R.CaudalCentralBloque(p, b);
      // Type 3 turns the sign of both terms. With c 0.002, PH 100 and F 0.01, phy changes by -0.2
      // and ppe by -0.002, a net -0.198 GW in the balance.
      if (h.ITYHY(p) == 3) {
        T.phy(b) -= c * PH;
        T.ppe(b) -= F * c * PH;
      } else {
        T.phy(b) += c * PH;
        T.ppe(b) += F * c * PH;
      }
    }
  }
  for (int32_t z = 1; z <= nz; ++z) {
    for (int32_t b = 1; b <= nb; ++b) {
      const int32_t a = I.IAEXC(z, b);
      // Booked with the consumption in ppe, so that the balance accounts for it too.
      if (EstadoArco(a) != kNoBasicoEnCero) T.ppe(b) += Cociente(ValorArco(a), Horas(b));
    }
  }

  // The nine F12.0 fields take the eight power sums and the balance, in the order of
  // kCabeceraBalance; the header, this format and the argument list have to change together.
  static const textio::Formato fFila("(3I5,9F12.0,F12.4)");
  EscribirLogAnual(kCabeceraBalance);
  for (int32_t b = 1; b <= nb; ++b) {
    // Supply enters with plus and withdrawals with minus, so a block that closes shows about 0.
    const float bal = T.pth(b) - T.ppe(b) - T.pex(b) + T.pim(b) - T.ptd(b) + T.phy(b) + T.pde(b) + T.pts(b);
    EscribirLogAnual(textio::TextoFormato(fFila, CronicaActual, SemanaActual, b, T.pth(b) / 0.001f, T.phy(b) / 0.001f,
                                          T.pim(b) / 0.001f, T.pex(b) / 0.001f, T.ppe(b) / 0.001f, T.ptd(b) / 0.001f,
                                          T.pts(b) / 0.001f, T.pde(b) / 0.001f, bal / 0.001f, T.ccmer(b) * 1000.0f));
  }
}

}  // namespace vorda
