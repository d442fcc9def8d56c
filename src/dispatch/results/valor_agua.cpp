// The water value of each hydro plant in the week: the value of the band of its site's reservoir
// that holds the reservoir's stored volume, per unit of the plant's energy. The plants of the
// cascades that share their water (CHO and PIE, NIH and VGD, ADT and REY) count the energy the
// same water gives further on, or take off the value that the other reservoir puts on it.
#include <algorithm>
#include <cstdint>

#include "dispatch/prepare/preparacion_interna.h"
#include "dispatch/results/costos_marginales.h"
#include "dispatch/results/solucion.h"
#include "records/bloques_semana.h"
#include "records/costos_marginales.h"
#include "records/estado_corrida.h"
#include "records/existencias.h"
#include "records/hidro.h"
#include "records/restricciones_hidro.h"
#include "records/resultados_cronica.h"
#include "records/valores_agua.h"

namespace vorda {

namespace {

using namespace resultados;
using preparacion::Dentro;

// A plant of code ARR draws its share of CHO's water only up to this outflow (m3/s).
constexpr float kErogacionMaximaArr = 900.0f;
constexpr float kHm3HoraPorM3s = 0.0036f;

// The band of the reservoir that holds the volume: the first whose top reaches it, the last when
// none does; 0 when the reservoir has no band in the week.
int32_t TramoDeVolumen(int32_t lago, float volumen) {
  const int32_t n = std::clamp(bloquesSemana.NumTramosAgua(lago), 0, kTramosAguaSemana);
  float acumulado = 0.0f;
  for (int32_t i = 1; i <= n; ++i) {
    acumulado += bloquesSemana.AnchoTramoAgua(i, lago);
    if (acumulado >= volumen) return i;
  }
  return n;
}

// The value that plant q's reservoir puts on its water at its stored volume of the step; false
// when the plant has no reservoir or its reservoir no band.
bool ValorEnVolumen(int32_t q, int32_t paso, int32_t s, float& valor) {
  const int32_t lago = LagoDeCentral(q);
  if (lago == 0) return false;
  const int32_t tramo = TramoDeVolumen(lago, volumenesEmbalses.VE(paso, lago, s));
  if (tramo == 0) return false;
  valor = bloquesSemana.ValorTramoAgua(tramo, lago);
  return true;
}

int32_t PrimeraCentral(const char* codigo) {
  for (int32_t q = 1; q <= Centrales(); ++q)
    if (datosHidro.AHY(q) == codigo) return q;
  return 0;
}

int32_t UltimaCentral(const char* codigo) {
  for (int32_t q = Centrales(); q >= 1; --q)
    if (datosHidro.AHY(q) == codigo) return q;
  return 0;
}

float CoeficientesDe(const char* codigo1, const char* codigo2 = nullptr) {
  float suma = 0.0f;
  for (int32_t q = 1; q <= Centrales(); ++q)
    if (datosHidro.AHY(q) == codigo1 || (codigo2 != nullptr && datosHidro.AHY(q) == codigo2))
      suma += CoeficienteSemanal(q);
  return suma;
}

// Turbines of the plant in service in the week: its turbines less those out for maintenance.
int32_t TurbinasDisponibles(int32_t q, int32_t w) {
  const DatosHidro& h = datosHidro;
  const int32_t fila = h.IENTUE(q);
  const int32_t fuera = Dentro(fila, 1, kMaxEntidadesEntretenimiento) ? h.NTUENT(w, fila) : 0;
  return h.NTU(q) - fuera;
}

}  // namespace

void BuscarTramoVolumen() {
  const int32_t w = SemanaActual, s = CronicaActual;
  if (!Dentro(w, 1, kSemanasPrecio) || !Dentro(s, 1, kSeriesPrecio)) return;
  const DatosHidro& h = datosHidro;
  const ResultadosCronica& R = resultadosCronica;
  CostosMarginales& M = costosMarginales;
  for (int32_t p = 1; p <= kCentralesPrecio; ++p) M.ValorAguaCentral(w, p) = 0.0f;

  for (int32_t p = 1; p <= Centrales(); ++p) {
    const int32_t sitio = SitioDeCentral(p);
    if (sitio == 0) continue;
    const int32_t lago = LagoDeCentral(p);
    if (lago == 0) continue;
    const int32_t tramo = TramoDeVolumen(lago, volumenesEmbalses.VE(w, lago, s));
    if (tramo == 0) continue;
    float V = bloquesSemana.ValorTramoAgua(tramo, lago);
    // A reservoir valued by its own table, of a value kind that converts energy into water,
    // carries the plant's production coefficient of the band.
    const bool porTramo = h.ASHMAR(sitio).EnBlanco() && valoresAgua.TipoValor(lago) != 0;
    float D = porTramo ? valoresAgua.CoeficienteTramo(p, tramo) : CoeficienteSemanal(p);

    float otro = 0.0f;
    const Texto<3>& codigo = h.AHY(p);
    if (codigo == "PAG" || codigo == "PIE") {
      const int32_t ppl = UltimaCentral("PPL");
      if (ppl != 0 && TurbinasDisponibles(ppl, w) >= 1) D += h.XHYARG(ppl);
      const int32_t cho = PrimeraCentral("CHO");
      if (cho != 0 && ValorEnVolumen(cho, w, s, otro)) V -= otro;
    } else if (codigo == "CHO") {
      const float Hs = HorasSemana();
      for (int32_t q = 1; q <= Centrales(); ++q)
        if (h.AHY(q) == "ARR" && Cociente(Cociente(R.ErogadoPlanta(q), Hs), kHm3HoraPorM3s) <= kErogacionMaximaArr)
          D += CoeficienteSemanal(q);
    } else if (codigo == "NIH") {
      D += CoeficientesDe("NI1", "NI2");
      const int32_t vgd = PrimeraCentral("VGD");
      if (vgd != 0 && R.ErogadoPlanta(vgd) < R.ErogadoPlanta(p) && ValorEnVolumen(vgd, w, s, otro)) V -= otro;
    } else if (codigo == "ADT") {
      // REY's reservoir as the week found it.
      const int32_t rey = PrimeraCentral("REY");
      if (rey != 0) {
        if (R.ErogadoPlanta(p) <= R.ErogadoPlanta(rey))
          D += CoeficientesDe("REY", "TIG");
        else if (ValorEnVolumen(rey, w - 1, s, otro))
          V -= otro;
      }
    } else if (codigo == "REY") {
      D += CoeficientesDe("TIG");
    }

    const float neto = 1.0f - h.XPEHY(p);
    M.ValorAguaCentral(w, p) = D == 0.0f || neto == 0.0f ? 0.0f : V / D / neto;
  }
}

}  // namespace vorda
