// The week's water-value bands of the storage reservoirs: from the water-value table, or from
// the Bellman values for the grid reservoirs that the valued-reservoir list names; CHO and PIE
// valued jointly.
#include <algorithm>

#include "dispatch/prepare/preparacion_interna.h"
#include "dispatch/prepare/preparar_semana.h"
#include "modeldata/stategrid/grilla.h"
#include "records/bloques_semana.h"
#include "records/estado_corrida.h"
#include "records/existencias.h"
#include "records/grilla_estados.h"
#include "records/hidro.h"
#include "records/valores_agua.h"

namespace vorda {

using preparacion::Dentro;

namespace {

int32_t NumeroEmbalses() { return std::min(datosHidro.NSL, kEmbalsesSemana); }

Texto<3> CodigoEmbalse(int32_t j) {
  const int32_t s = datosHidro.ISHSL(j);
  return Dentro(s, 1, kMaxSitiosHidro) ? datosHidro.ASH(s) : Texto<3>();
}

// The reservoir's site entry in the valued-reservoir list; blank for a site that is not valued.
Texto<3> EntradaValorada(int32_t j) {
  const int32_t s = datosHidro.ISHSL(j);
  return Dentro(s, 1, kMaxSitiosHidro) ? datosHidro.ASHMAR(s) : Texto<3>();
}

bool EnBlanco(const Texto<3>& t) { return t.trim().empty(); }

float Volumen(int32_t j) {
  const int32_t w = SemanaActual, z = CronicaActual;
  if (!Dentro(j, 1, kMaxLagosStock) || !Dentro(w, 1, 52) || !Dentro(z, 0, kMaxSeriesExistencia)) return 0.0f;
  return volumenesEmbalses.VE(w - 1, j, z);
}

float AguaSistema(int32_t k) { return Dentro(k, 1, kSistemasHidroSemana) ? bloquesSemana.AguaSemana(k) : 0.0f; }

// The curve that values reservoir j: the first whose cumulated partner widths exceed the
// partner's water; the last when none does; curve 1 without curves or without partner.
int32_t CurvaPareja(int32_t j, int32_t sistemaPareja) {
  const int32_t w = SemanaActual;
  const int32_t m = std::min(valoresAgua.NumCurvas(j, w), kMaxTramosAgua);
  if (m <= 0 || sistemaPareja == 0) return 1;
  const float agua = AguaSistema(sistemaPareja);
  float suma = 0.0f;
  for (int32_t c = 1; c <= m; ++c) {
    suma += valoresAgua.AnchoTramoPareja(j, w, c);
    if (suma > agua) return c;
  }
  return m;
}

// The reservoir's maximum volume of the week, when it has a row in the weekly table.
bool VolumenMaximo(int32_t j, float& lmax) {
  const int32_t fila = datosHidro.IENVSL(j);
  if (fila <= 0 || !Dentro(fila, 1, kMaxEntidadesLimite)) return false;
  lmax = datosHidro.VSLSEM(SemanaActual, fila);
  return true;
}

void TramosGrilla(int32_t j, int32_t q, int32_t g) {
  BloquesSemana& bs = bloquesSemana;
  const GrillaEstados& ge = grillaEstados;
  const int32_t n = std::clamp(ge.IntervalosEmbalse(q, g), 0, kTramosAguaSemana);
  const float dv = ge.PasoVolumenEmbalse(q, g);
  bs.NumTramosAgua(j) = n;
  for (int32_t k = 1; k <= n; ++k) bs.AnchoTramoAgua(k, j) = dv;
  float lmax = 0.0f;
  // A step that is not above 0 leaves nothing to split.
  if (!VolumenMaximo(j, lmax) || dv <= 0.0f) return;
  const int32_t t = static_cast<int32_t>(lmax / dv) + 1;
  const float e = dv * static_cast<float>(t) - lmax;
  if (t >= 1 && t <= n) {
    bs.AnchoTramoAgua(t, j) = dv - e;
    if (t < n) bs.AnchoTramoAgua(t + 1, j) = dv + e;
  }
}

void TramosTabla(int32_t j, int32_t curva) {
  BloquesSemana& bs = bloquesSemana;
  const ValoresAgua& va = valoresAgua;
  const int32_t w = SemanaActual;
  const int32_t n = std::min(va.NumTramos(j, w), kTramosAguaSemana);
  bs.NumTramosAgua(j) = n;
  if (n <= 0) return;  // the earlier widths and values stay, unused
  float lmax = 0.0f;
  const bool conMaximo = VolumenMaximo(j, lmax);
  const Texto<3> entrada = EntradaValorada(j);
  for (int32_t k = 1; k <= n; ++k) {
    bs.ValorTramoAgua(k, j) = va.ValorTramo(j, w, curva, k);
    if (!conMaximo && !EnBlanco(entrada)) {
      const int32_t s = datosHidro.ISHSL(j);
      const float util = Dentro(s, 1, kMaxSitiosHidro) ? datosHidro.VSHMAX(s) : 0.0f;
      bs.AnchoTramoAgua(k, j) = std::max(util / static_cast<float>(n), preparacion::HorasPaso() * preparacion::kCaudalMinimo);
    } else {
      bs.AnchoTramoAgua(k, j) = va.AnchoTramo(j, w, k);
    }
  }
  if (!conMaximo) return;
  // The volume above the week's maximum lies in the band after the limit band, worth nothing.
  float suma = 0.0f;
  for (int32_t t = 1; t <= n; ++t) {
    suma += bs.AnchoTramoAgua(t, j);
    if (suma <= lmax) continue;
    const float e = suma - lmax;
    bs.AnchoTramoAgua(t, j) -= e;
    if (t < n) {
      bs.AnchoTramoAgua(t + 1, j) += e;
      for (int32_t k = t + 1; k <= n; ++k) bs.ValorTramoAgua(k, j) = 0.0f;
    }
    return;
  }
}

}  // namespace

void PrepararTramosAgua() {
  const DatosHidro& h = datosHidro;
  const GrillaEstados& ge = grillaEstados;
  BloquesSemana& bs = bloquesSemana;
  const int32_t nsl = NumeroEmbalses();
  if (!Dentro(SemanaActual, 1, 52)) return;

  // Step 1: the curves of CHO and PIE, each chosen by the other's water.
  int32_t sistemaCho = 0, sistemaPie = 0;
  for (int32_t j = 1; j <= nsl; ++j) {
    if (CodigoEmbalse(j) == "CHO") sistemaCho = h.ISYSL(j);
    if (CodigoEmbalse(j) == "PIE") sistemaPie = h.ISYSL(j);
  }
  // Step 2: the bands of every reservoir.
  for (int32_t j = 1; j <= nsl; ++j) {
    const Texto<3> codigo = CodigoEmbalse(j);
    int32_t curva = 1;
    if (codigo == "CHO") curva = CurvaPareja(j, sistemaPie);
    else if (codigo == "PIE") curva = CurvaPareja(j, sistemaCho);
    const int32_t q = ge.PosicionEmbalse(j), g = ge.GrupoEmbalse(j);
    if (!EnBlanco(EntradaValorada(j)) && q > 0 && Dentro(q, 1, kMaxEmbalsesGrupo) && Dentro(g, 1, kMaxGruposGrilla))
      TramosGrilla(j, q, g);
    else
      TramosTabla(j, curva);
  }

  // Step 3: the grid reservoirs take the values of their grid intervals at the end of the week.
  Arreglo<float, 1, kMaxIntervalosGrilla> valoresCho;
  int32_t jCho = 0, jPie = 0, gPie = 0, iPie = 0;
  const int32_t nvo = std::min(h.NVO, kMaxGruposAnioGrilla);
  for (int32_t g = 1; g <= nvo; ++g) {
    const int32_t m = std::clamp(ge.EmbalsesGrupo(g), 0, kMaxEmbalsesGrupo);
    VolumenesGrupo volumenes;
    for (int32_t i = 1; i <= m; ++i) volumenes(i) = Volumen(ge.EmbalseGrilla(i, g));
    UbicarEnGrilla(SemanaActual, g, volumenes);
    for (int32_t i = 1; i <= m; ++i) {
      const int32_t j = ge.EmbalseGrilla(i, g);
      if (!Dentro(j, 1, nsl)) continue;
      const int32_t n = std::clamp(ge.IntervalosEmbalse(i, g), 0, kMaxIntervalosGrilla);
      if (CodigoEmbalse(j) == "CHO") {
        for (int32_t k = 1; k <= n; ++k) valoresCho(k) = valoresBellman.ValorAguaGrilla(k, i);
        jCho = j;
      }
      if (CodigoEmbalse(j) == "PIE") {
        jPie = j;
        gPie = g;
        iPie = i;
      }
      if (!EnBlanco(EntradaValorada(j)) && n > 0)
        for (int32_t k = 1; k <= n; ++k) bs.ValorTramoAgua(k, j) = valoresBellman.ValorAguaGrilla(k, i);
    }
  }

  // Step 4: PIE's water also carries the value it has once it reaches CHO.
  if (jCho == 0 || jPie == 0) return;
  const int32_t nCho = std::clamp(bs.NumTramosAgua(jCho), 0, kTramosAguaSemana);
  if (nCho < 1) return;
  int32_t b = nCho;
  float suma = 0.0f;
  for (int32_t k = 1; k <= nCho; ++k) {
    suma += bs.AnchoTramoAgua(k, jCho);
    if (suma >= Volumen(jCho)) {
      b = k;
      break;
    }
  }
  bool hayCho = false, hayPie = false;
  for (int32_t s = 1, nsh = std::min(h.NSH, kMaxSitiosHidro); s <= nsh; ++s) {
    if (h.ASHMAR(s) == "CHO") hayCho = true;
    if (h.ASHMAR(s) == "PIE" || h.ASHMAR(s) == "PAG") hayPie = true;
  }
  if (hayCho && hayPie) return;
  const float fP = hayPie ? 1.0f : 0.0f;
  const float extra = bs.ValorTramoAgua(b, jCho) - fP * valoresCho(b);
  const int32_t nPie = std::clamp(ge.IntervalosEmbalse(iPie, gPie), 0, kTramosAguaSemana);
  for (int32_t k = 1; k <= nPie; ++k) bs.ValorTramoAgua(k, jPie) += extra;
}

}  // namespace vorda
