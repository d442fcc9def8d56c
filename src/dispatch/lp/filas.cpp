// The coupling rows of the weekly program and their groups: one row per zone and load block
// (demand against imports and deficit), the regional rows and the outflow-limit rows.
#include <algorithm>
#include <cmath>

#include "common/textio/libre.h"
#include "dispatch/lp/carga_interna.h"
#include "dispatch/lp/programa_semana.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/despacho_semana.h"
#include "records/estado_corrida.h"
#include "records/hidro.h"
#include "records/indices_lp.h"
#include "records/modelo_principal.h"
#include "records/renovables.h"
#include "records/resultados_cronica.h"
#include "records/sistema.h"
#include "solver/orimal.h"

namespace vorda::carga {

namespace {

// The tranche amounts of every interconnection in block b, GW, for the stage the call is in.
struct TramosBloque {
  Arreglo<float, 1, kLlamadaInterconexiones> T1;
  Arreglo<float, 1, kLlamadaInterconexiones> T2;
};

void TramosImportacion(int32_t b, TramosBloque& t) {
  const DatosInterconexion& x = datosInterconexion;
  const LlamadaDespacho& L = llamadaDespacho;
  for (int32_t k = 1; k <= x.NCX; ++k) {
    if (L.I_TVP_VUELTA <= 2) {
      Tramos(x.PIMSEM(SemanaActual, k, cronicasActuales.JZZCX), x.PIMMXC(k), std::min(x.PCXMAX(k), x.PIMBLQ(k, b)),
             t.T1(k), t.T2(k));
      ImportacionTramo1(k) = t.T1(k);
      ImportacionTramo2(k) = t.T2(k);
    } else {
      // From stage 3 on the amounts are those of the loadings before, both at the first price.
      t.T1(k) = ImportacionTramo1(k);
      t.T2(k) = L.ImportacionTramo2Bloque(k, b);
    }
  }
}

// The inter load of zone z in block b: the palier and park loads and the hydro plant loads of
// the units whose region lies in the zone.
float CargaInter(int32_t z, int32_t b) {
  const IndicesRegion& r = indicesRegion;
  const int32_t w = SemanaActual;
  float a = 0.0f;
  for (int32_t u = 1; u <= dimensiones.NTH + datosRenovables.NEO; ++u)
    if (r.ISSRG(r.IRGMAQ(u)) == z) a += CargaInterPalier(b, w, u);
  for (int32_t p = 1; p <= datosHidro.NHY; ++p)
    if (r.ISSRG(r.IRGHY(p)) == z) a += CargaInterCentral(b, w, p);
  return a;
}

void FilasZona() {
  const BloquesSemana& s = bloquesSemana;
  const DatosInterconexion& x = datosInterconexion;
  const DatosPardef& pd = datosPardef;
  const DatosSistema& ds = datosSistema;
  LlamadaDespacho& L = llamadaDespacho;
  IndicesProblemaLP& I = indicesProblemaLP;
  const float ctop = CTOP();
  TramosBloque tramos;
  for (int32_t z = 1; z <= s.NumZonas; ++z) {
    for (int32_t b = 1; b <= s.NumBloques; ++b) {
      const float h = static_cast<float>(s.HorasBloque(b));
      const float A = CargaInter(z, b);
      L.CargaInterZona(b, z) = A;
      const int32_t t = NuevaFila();
      I.IFZONA(z, b) = t;
      const float D = s.DemandaZona(b, z);
      const float B = L.PerdidaZona(b, z);
      // Mode 3 asks twice the demand and inter load of the zone, not twice its losses.
      float R = 0.0f;
      if (L.Modo == 1 || L.Modo == 2) {
        R = (D + A) * h + B;
        FijarSecmem(t, R);
      } else if (L.Modo == 3) {
        R = (D + A) * 2.0f * h + B;
        FijarSecmem(t, R);
      }

      TramosImportacion(b, tramos);
      for (int32_t k = 1; k <= x.NCX; ++k) {
        if (indicesRegion.ISSRG(indicesRegion.IRGCX(k)) != z) continue;
        const float T1 = tramos.T1(k), T2 = tramos.T2(k);
        I.IGIMP1(k, b) = T1 > kCeroPotencia ? NuevoGrupo(h * T1, x.KIMC(k)) : 0;
        const float coste2 = L.I_TVP_VUELTA > 2 ? x.KIMC(k) : x.KIMS(k);
        I.IGIMP2(k, b) = T2 > kCeroPotencia ? NuevoGrupo(h * T2, coste2) : 0;
      }

      const int32_t reserva = ds.IRESSS(z);
      const bool tramosDeficit =
          L.Modo == 1 || L.Modo == 3 ||
          (L.Modo == 2 && reserva > 0 && resultadosCronica.PotenciaDeficit(SemanaActual, 0, reserva) > kCeroPotencia);
      if (tramosDeficit) {
        for (int32_t d = 1; d <= pd.NDE; ++d) I.IGDEF(z, d, b) = NuevoGrupo(pd.XDE(d) * R, pd.KDEA(d));
      } else if (L.Modo == 2) {
        // A zone without deficit in the normal solve: one group that covers its reserve.
        float cota = R, coste = 1000.0f * ctop;
        if (b == 1) {
          const float fres = reserva > 0 && ds.FRES(reserva) > 0.0f ? ds.FRES(reserva) : 1.0f;
          cota = R / fres * L.FEST;
          coste = 10.0f * ctop;
        }
        const int32_t g = NuevoGrupo(cota, coste);
        I.IGDEF(z, 1, b) = g;
        if (LogAnualAbierto())
          textio::EscribirLibre(UnidadLogAnual, SemanaActual, b, ds.ASS(z), cota, g, Cociente(cota, h) / 0.001f);
      }
      CerrarFila(t);
    }
  }
}

void FilasRegion() {
  const BloquesSemana& s = bloquesSemana;
  const LlamadaDespacho& L = llamadaDespacho;
  IndicesProblemaLP& I = indicesProblemaLP;
  const float ctop = CTOP();
  for (int32_t r = 1; r <= datosDemanda.NRG; ++r) {
    if (indicesRegion.NTCRG(r) == 0) continue;
    for (int32_t b = 1; b <= s.NumBloques; ++b) {
      const float V = s.RequerimientoRegional(b, r);
      if (V < 0.001f) {
        I.IFREG(r, b) = I.IGREG1(r, b) = I.IGREG2(r, b) = 0;
        continue;
      }
      float SA = 0.0f, SB = 0.0f;
      for (int32_t z = 1; z <= s.NumZonas; ++z) {
        SA += L.CargaInterZona(b, z);
        SB += L.PerdidaZona(b, z);
      }
      const float h = static_cast<float>(s.HorasBloque(b));
      const int32_t t = NuevaFila();
      I.IFREG(r, b) = t;
      FijarSecmem(t, 0.0f);
      I.IGREG1(r, b) = NuevoGrupo(V, -10.0f * ctop);
      I.IGREG2(r, b) = NuevoGrupo(10.0f * ((s.DemandaZona(b, 0) + SA) * h + SB), 0.0f);
      CerrarFila(t);
    }
  }
}

// The slack kinds that the network blocks turn into arcs: IAENLA -1, the penalised slack of an
// outflow above the row's value; IAENLB -1, -2 and -3, a free slack as wide as Qmax - Qmin, as
// Qmax, or without limit.
void FilasCaudal() {
  const BloquesSemana& s = bloquesSemana;
  IndicesProblemaLP& I = indicesProblemaLP;
  const float H = static_cast<float>(datosDemanda.HorasPaso);
  const float ctop = CTOP();
  for (int32_t c = 1; c <= datosHidro.NHL; ++c) {
    const int32_t T = indicadorVolcadoLP.TipoLimiteCaudal(c);
    if (T <= 0) {
      I.IFENL(c) = I.IGENL(c) = I.IAENLA(c) = I.IAENLB(c) = 0;
      continue;
    }
    const float qmin = s.CaudalMinimoSemana(c), qmax = s.CaudalMaximoSemana(c);
    const int32_t t = NuevaFila();
    I.IFENL(c) = t;
    I.IGENL(c) = NuevoGrupo(3600.0f * H, 100.0f * ctop);
    if (T == 1) {
      FijarSecmem(t, qmin * H);
      I.IAENLA(c) = 0;
      I.IAENLB(c) = -3;
    } else if ((T == 2 || T == 3) && qmax <= kCaudalMinimo) {
      FijarSecmem(t, qmax * H);
      I.IAENLA(c) = -1;
      I.IAENLB(c) = 0;
    } else if (T == 3 && qmax - qmin <= kCaudalMinimo) {
      FijarSecmem(t, qmax * H);
      I.IAENLA(c) = -1;
      I.IAENLB(c) = 0;
    } else if (T == 3) {
      FijarSecmem(t, qmin * H);
      I.IAENLA(c) = -1;
      I.IAENLB(c) = -1;
    } else {
      FijarSecmem(t, 0.0f);
      I.IAENLA(c) = -1;
      I.IAENLB(c) = -2;
    }
    CerrarFila(t);
  }
}

}  // namespace

void CargarFilas() {
  FilasZona();
  FilasRegion();
  FilasCaudal();
}

}  // namespace vorda::carga
