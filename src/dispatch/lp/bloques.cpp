// The network blocks of the weekly program: the thermal block (fuels and units, whose flows are
// fuel energies), one block per valley (hydro systems, water in hm3) and the last block, whose
// single vertex closes the exports, the TS arcs, the lines, the outflow slacks and the excess.
#include <algorithm>
#include <cmath>

#include "dispatch/lp/carga_interna.h"
#include "dispatch/lp/programa_semana.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/despacho_semana.h"
#include "records/energias_palier.h"
#include "records/estado_corrida.h"
#include "records/factores_lineas.h"
#include "records/hidro.h"
#include "records/indices_lp.h"
#include "records/modelo_principal.h"
#include "records/renovables.h"
#include "records/restricciones_hidro.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "solver/orimal.h"

namespace vorda::carga {

namespace {

float HorasPaso() { return static_cast<float>(datosDemanda.HorasPaso); }
float Horas(int32_t b) { return static_cast<float>(bloquesSemana.HorasBloque(b)); }

// The week's cost of cupla m: its first cost, or the last fuel surcharge of the run parameters
// that applies to its fuel, week and year, on that same cost.
float CosteCupla(int32_t m) {
  const ParametrosCorrida& p = parametrosCorrida;
  const int32_t w = SemanaActual;
  const float base = datosTermicos.XCUP1M(m, w);
  float coste = base;
  const Texto<3>& combustible = datosTermicos.ACB(datosTermicos.ICBCUP(m));
  for (int32_t c = 1; c <= p.NCBCB; ++c) {
    if (combustible == p.ACBCB(c) && p.JSECBD(c) <= w && w <= p.JSECBH(c) && p.JANCBD(c) <= AnioActual &&
        AnioActual <= p.JANCBH(c))
      coste = (1.0f + p.XCBCB(c) / 100.0f) * base;
  }
  return coste;
}

void BloqueTermico() {
  DatosTermicos& d = datosTermicos;
  const BloquesSemana& s = bloquesSemana;
  const LlamadaDespacho& L = llamadaDespacho;
  IndicesProblemaLP& I = indicesProblemaLP;
  const Arreglo<float, 1, kRanurasUnidad>& P = estadoUnidadesSemana.PotenciaDisponible;
  const int32_t w = SemanaActual;
  const int32_t nb = s.NumBloques;
  const int32_t unidades = dimensiones.NTH + datosRenovables.NEO;
  const float H = HorasPaso();
  const float ctop = CTOP();

  for (int32_t f = 1; f <= dimensiones.NCB; ++f)
    I.IVCOMB(f) = d.ITCB(f) != 0 && d.NCUPCB(f) > 0 ? NuevoVertice(0.0f) : 0;
  for (int32_t u = 1; u <= unidades; ++u) {
    I.IVUNI1(u) = NuevoVertice(0.0f);
    I.IVUNI2(u) = d.XHEUSO(u) < 0.999f ? NuevoVertice(0.0f) : 0;
  }

  for (int32_t m = 1; m <= dimensiones.NTC + dimensiones.NPARKMAQ; ++m) {
    const int32_t u = d.IPCUP(m);
    const int32_t k = d.KEOTH(u);
    float cota = 0.0f;
    if (k == 0) {
      cota = 10.0f * H * (P(u) + kCeroPotencia) * d.RTH(u);
    } else {
      for (int32_t b = 1; b <= nb; ++b)
        cota += 10.0f * d.RTH(u) * L.FactorParque(k) * (PotenciaParqueBloque(b, k) + kCeroPotencia) * Horas(b);
    }
    I.IACUP(m) = NuevoArco(cota, CosteCupla(m), I.IVCOMB(d.ICBCUP(m)), I.IVUNI1(u));
  }

  const IndicesRegion& r = indicesRegion;
  for (int32_t u = 1; u <= unidades; ++u) {
    const int32_t k = d.KEOTH(u);
    const float Pu = P(u);
    const float PM = std::min(Pu, std::max(d.PTHIMP(u), energiasPalierBloque.EnergiaPalier(1, u, w)));
    const float rth = d.RTH(u);
    const float FP = k == 0 ? 1.0f : L.FactorParque(k);
    const int32_t ru = r.IRGMAQ(u);
    const int32_t zu = r.ISSRG(ru);
    const auto filaRegion = [&I, ru](int32_t b) { return ru > 0 ? I.IFREG(ru, b) : 0; };

    if (I.IVUNI2(u) != 0) {
      // The usage factor left for the part of the unit above its imposed power.
      if (PM > 0.0f) {
        const float x0 = L.XHEUSOEntrada(u);
        d.XHEUSO(u) = x0 * Pu >= PM ? Cociente(x0 * Pu - PM, Pu - PM) : 0.0f;
      }
      float cota = 0.0f;
      if (k == 0) {
        cota = H * d.XHEUSO(u) * rth * std::max(Pu - PM, kCeroPotencia);
      } else {
        for (int32_t b = 1; b <= nb; ++b)
          cota += Horas(b) * d.XHEUSO(u) * rth * FP * std::max(PotenciaParqueBloque(b, k) - PM, kCeroPotencia);
      }
      I.IAENE(u) = NuevoArco(cota, 0.0f, I.IVUNI2(u), 0);
    } else {
      I.IAENE(u) = 0;
    }

    if (PM > kCeroPotencia) {
      float cota = 0.0f;
      if (k == 0) {
        cota = H * rth * PM;
      } else {
        for (int32_t b = 1; b <= nb; ++b) cota += Horas(b) * rth * FP * std::min(PotenciaParqueBloque(b, k), PM);
      }
      const int32_t a = NuevoArco(cota, Cociente(-10.0f * ctop, rth), I.IVUNI1(u), 0);
      I.IAIMP(u) = a;
      for (int32_t b = 1; b <= nb; ++b)
        AgregarCoeficiente(a, I.IFZONA(zu, b), Cociente(s.FraccionBloque(b) * (1.0f - d.XTHAUX(u)), rth));
      for (int32_t b = 1; b <= nb; ++b)
        AgregarCoeficiente(a, filaRegion(b), -Cociente(s.FraccionBloque(b) * (1.0f - d.XTHAUX(u)), rth));
    } else {
      I.IAIMP(u) = 0;
    }

    const float electrica = Cociente(1.0f - d.XTHAUX(u), rth);
    for (int32_t b = 1; b <= nb; ++b) {
      const float cota = k == 0 ? Horas(b) * rth * std::max(Pu - PM, kCeroPotencia)
                                : Horas(b) * rth * std::max(PotenciaParqueBloque(b, k) - PM, kCeroPotencia) * FP;
      const int32_t a = NuevoArco(cota, 0.0f, I.IVUNI1(u), I.IVUNI2(u));
      I.IABLQ(u, b) = a;
      AgregarCoeficiente(a, I.IFZONA(zu, b), electrica);
      AgregarCoeficiente(a, filaRegion(b), -electrica);
    }
  }

  for (int32_t f = 1; f <= dimensiones.NCB; ++f)
    I.IACOMB(f) = I.IVCOMB(f) != 0 ? NuevoArco(s.EnergiaCombustible(f), 0.0f, 0, I.IVCOMB(f)) : 0;
  CerrarBloque(1);
}

void BloqueValle(int32_t v) {
  const DatosHidro& h = datosHidro;
  const BloquesSemana& s = bloquesSemana;
  const LlamadaDespacho& L = llamadaDespacho;
  const IndicesRegion& r = indicesRegion;
  IndicesProblemaLP& I = indicesProblemaLP;
  const int32_t nb = s.NumBloques;
  const float H = HorasPaso();
  const float ctop = CTOP();
  const int32_t J0 = controlOrimal.NBLIQP;

  for (int32_t i = (v > 1 ? h.NSYVA(v - 1) : 0) + 1; i <= h.NSYVA(v); ++i) {
    const int32_t sy = h.ISYORD(i);
    I.IVSIT(sy) = NuevoVertice(s.AguaSemana(sy));
    const int32_t j = h.ISLSY(sy);
    if (j == 0) continue;
    // Water kept in the reservoir is valued as energy delivered in its zone, less the loss of
    // the first line that touches the zone.
    const int32_t zona = r.ISSRG(r.IRGHY(h.IHYSY(1, sy)));
    float LF = 1.0f;
    for (int32_t l = 1; l <= s.NumLineas; ++l) {
      if (r.ISSDLI(l) == zona || r.ISSFLI(l) == zona) {
        LF = 1.0f - L.XPELITrabajo(l);
        break;
      }
    }
    for (int32_t t = 1; t <= s.NumTramosAgua(j); ++t)
      I.IATRA(j, t) = NuevoArco(s.AnchoTramoAgua(t, j), -LF * s.ValorTramoAgua(t, j), 0, I.IVSIT(sy) - J0);
  }

  // An arc may touch only the vertices of its own block: water sent to a system of another
  // valley leaves the network.
  const auto vertice = [&](int32_t sy) { return sy != 0 && h.IVASY(sy) == v ? I.IVSIT(sy) - J0 : 0; };
  for (int32_t i = (v > 1 ? h.NHYVA(v - 1) : 0) + 1; i <= h.NHYVA(v); ++i) {
    const int32_t e = h.IHYORD(i);
    const float ke = CoeficienteSemanal(e) * h.XHYARG(e);
    const float lo = h.XPEHY(e);
    const float Q1 = h.PHYBAS(e);
    const float Qmax = s.CaudalMaximoCentral(e);
    const int32_t ze = r.ISSRG(r.IRGHY(e));
    const int32_t ctl = h.IHLHY(e);
    const int32_t filaCaudal = ctl != 0 ? I.IFENL(ctl) : 0;
    const bool bombeo = h.ITYHY(e) == 3;
    const int32_t arriba = vertice(h.ISYHY(e));
    const int32_t turbinado = vertice(h.ISYAVHY(e));
    const float modulable = std::max(Qmax - Q1, kCaudalMinimo);

    if (Q1 > kCaudalMinimo) {
      const int32_t a = NuevoArco(H * std::min(Q1, Qmax), -10.0f * ctop * ke, turbinado, arriba);
      I.IABAS(e) = a;
      for (int32_t b = 1; b <= nb; ++b) AgregarCoeficiente(a, I.IFZONA(ze, b), s.FraccionBloque(b) * (1.0f - lo) * ke);
      AgregarCoeficiente(a, filaCaudal, 1.0f);
    } else {
      I.IABAS(e) = 0;
    }

    if (h.IHFHY(e) != 0) {
      const int32_t a = NuevoArco(H * modulable, 0.0f, turbinado, arriba);
      I.IAMOD(e, 1) = a;
      for (int32_t b = 1; b <= nb; ++b) AgregarCoeficiente(a, I.IFZONA(ze, b), s.FraccionBloque(b) * (1.0f - lo) * ke);
    } else if (h.IHSHY(e) != 0) {
      // A share F of the flow serves its own block; the rest is spread like the base.
      const float F = h.XHSPOI(h.IHSHY(e));
      for (int32_t i2 = 1; i2 <= nb; ++i2) {
        const int32_t a = NuevoArco(Horas(i2) * modulable, 0.0f, turbinado, arriba);
        I.IAMOD(e, i2) = a;
        for (int32_t b = 1; b <= nb; ++b) {
          const float reparto = b == i2 ? s.FraccionBloque(i2) * (1.0f - F) + F : s.FraccionBloque(b) * (1.0f - F);
          AgregarCoeficiente(a, I.IFZONA(ze, b), reparto * (1.0f - lo) * ke);
        }
      }
    } else if (ctl != 0) {
      // A pumping plant takes its energy from the zone, with its losses on top.
      const float energia = bombeo ? -(1.0f + lo) * ke : (1.0f - lo) * ke;
      for (int32_t i2 = 1; i2 <= nb; ++i2) {
        const int32_t a = NuevoArco(Horas(i2) * modulable, 0.0f, turbinado, arriba);
        I.IAMOD(e, i2) = a;
        AgregarCoeficiente(a, I.IFZONA(ze, i2), energia);
        AgregarCoeficiente(a, filaCaudal, 1.0f);
      }
    }

    const int32_t vertido = bombeo ? 0 : vertice(h.ISYINFHY(e));
    const int32_t a = NuevoArco(3600.0f * H, 0.0f, vertido, arriba);
    I.IAVER(e) = a;
    AgregarCoeficiente(a, filaCaudal, 1.0f);
  }
  CerrarBloque(v + 1);
}

// One direction of a line in a block: its two zone coefficients go in increasing zone order, as
// the solver wants the rows of an arc.
int32_t ArcoLinea(float cota, int32_t zonaOrigen, int32_t filaOrigen, float valorOrigen, int32_t zonaFin,
                  int32_t filaFin, float valorFin) {
  const int32_t a = NuevoArco(cota, 0.0f, 0, 1);
  if (zonaOrigen <= zonaFin) {
    AgregarCoeficiente(a, filaOrigen, valorOrigen);
    AgregarCoeficiente(a, filaFin, valorFin);
  } else {
    AgregarCoeficiente(a, filaFin, valorFin);
    AgregarCoeficiente(a, filaOrigen, valorOrigen);
  }
  return a;
}

void UltimoBloque() {
  const BloquesSemana& s = bloquesSemana;
  const DatosInterconexion& x = datosInterconexion;
  const DatosPardef& pd = datosPardef;
  const IndicesRegion& r = indicesRegion;
  LlamadaDespacho& L = llamadaDespacho;
  IndicesProblemaLP& I = indicesProblemaLP;
  ControlOrimal& C = controlOrimal;
  const int32_t w = SemanaActual;
  const int32_t nb = s.NumBloques;
  const float H = HorasPaso();
  const float ctop = CTOP();

  NuevoVertice(0.0f);  // local vertex 1

  // The export arcs' bounds, which the line limits weigh: (interconnection, tranche, block).
  Arreglo<float, 1, kLlamadaInterconexiones, 1, 2, 1, kLlamadaBloques> cotaExportacion;
  for (int32_t k = 1; k <= x.NCX; ++k) {
    const int32_t zk = r.ISSRG(r.IRGCX(k));
    float T1 = 0.0f, T2 = 0.0f;
    for (int32_t b = 1; b <= nb; ++b) {
      float coste1 = -x.KEXC(k), coste2 = -x.KEXS(k);
      if (L.I_TVP_VUELTA <= 2) {
        // The cap of the export-capacity pass moves the excess of tranche 1 to tranche 2.
        Tramos(x.PEXSEM(w, k, cronicasActuales.JZZCX), x.PEXMXC(k), std::min(x.PCXMAX(k), x.PEXBLQ(k, b)), T1, T2);
        const float TRC = tablaTrcont.XTRCONT(0, k, w);
        T2 += std::max(0.0f, T1 - TRC);
        T1 = std::min(T1, TRC);
      } else {
        T1 = ExportacionTramo1(k);
        T2 = L.ExportacionTramo2Bloque(k, b);
        coste2 = -x.KEXC(k);
      }
      if (L.Modo == 2) coste1 = coste2 = -10000.0f * ctop;
      const float h = Horas(b);
      for (int32_t tramo = 1; tramo <= 2; ++tramo) {
        const float T = tramo == 1 ? T1 : T2;
        int32_t a = 0;
        if (T > kCeroPotencia) {
          a = NuevoArco(h * T, tramo == 1 ? coste1 : coste2, 0, 1);
          AgregarCoeficiente(a, I.IFZONA(zk, b), -1.0f);
          cotaExportacion(k, tramo, b) = h * T;
        }
        (tramo == 1 ? I.IAEXP1 : I.IAEXP2)(k, b) = a;
      }
    }
    if (L.I_TVP_VUELTA <= 2 && nb >= 1) {
      ExportacionTramo1(k) = T1;
      ExportacionTramo2(k) = T2;
    }
  }

  // The TS arc supplies every zone in proportion to its demand and losses; the peak-power pass
  // has it in its first block only.
  const int32_t bloquesTS = L.Modo == 2 ? std::min(nb, 1) : nb;
  for (int32_t b = 1; b <= nb; ++b) {
    const float h = Horas(b);
    float SB = 0.0f;
    for (int32_t z = 1; z <= s.NumZonas; ++z) SB += L.PerdidaZona(b, z);
    for (int32_t i = 1; i <= pd.NTS; ++i) {
      if (b > bloquesTS) {
        I.IATS(i, b) = 0;
        continue;
      }
      const int32_t a = NuevoArco((s.DemandaZona(b, 0) * h + SB) * pd.XTSMAX(i), pd.KTSA(i), 0, 1);
      I.IATS(i, b) = a;
      const float denominador = Cociente(SB, h) + s.DemandaZona(b, 0);
      for (int32_t z = 1; z <= s.NumZonas; ++z) {
        const float parte =
            denominador <= kCeroPotencia ? 0.0f : (Cociente(L.PerdidaZona(b, z), h) + s.DemandaZona(b, z)) / denominador;
        AgregarCoeficiente(a, I.IFZONA(z, b), parte);
      }
    }
  }

  // Each direction of a line is limited by the xtrmax-weighted demands and exports of the
  // zones, and by the line's own limit of the week; the receiving end gets the flow less its loss.
  const DatosSistema& ds = datosSistema;
  for (int32_t l = 1; l <= s.NumLineas; ++l) {
    const int32_t o = r.ISSDLI(l), e = r.ISSFLI(l);
    const float recibido = 1.0f - L.XPELITrabajo(l);
    for (int32_t b = 1; b <= nb; ++b) {
      const float h = Horas(b);
      float S1 = 0.0f, S2 = 0.0f;
      for (int32_t z = 1; z <= s.NumZonas; ++z) {
        const float XT1 = tablaXtrmax.XTRLIM(L.IndiceCurvaLinea(1, l), w, z, 2 * (l - 1) + 1);
        const float XT2 = tablaXtrmax.XTRLIM(L.IndiceCurvaLinea(2, l), w, z, 2 * (l - 1) + 2);
        for (int32_t k = 1; k <= x.NCX; ++k) {
          if (r.ISSRG(r.IRGCX(k)) != z) continue;
          for (int32_t tramo = 1; tramo <= 2; ++tramo) {
            S1 += Cociente(XT1 * cotaExportacion(k, tramo, b), h);
            S2 += Cociente(XT2 * cotaExportacion(k, tramo, b), h);
          }
        }
        const float D = s.DemandaZona(b, z), A = L.CargaInterZona(b, z), B = L.PerdidaZona(b, z);
        float Pz = 0.0f;
        if (L.Modo == 1 || L.Modo == 2) {
          Pz = D + A + Cociente(B, h);
        } else if (L.Modo == 3) {
          Pz = Cociente(B, h) + 2.0f * (D + A);
        }
        S1 += XT1 * Pz;
        S2 += XT2 * Pz;
      }
      const float LIMF = ds.PLIMAX(l) * factoresLineas.FactorLineaDirecto(l, w);
      const float LIMB = ds.PLIMAX(l) * factoresLineas.FactorLineaInverso(l, w);
      const int32_t filaO = I.IFZONA(o, b), filaE = I.IFZONA(e, b);
      I.IALIN1(l, b) = ArcoLinea(h * std::min(S1, LIMF), o, filaO, -1.0f, e, filaE, recibido);
      I.IALIN2(l, b) = ArcoLinea(h * std::min(S2, LIMB), o, filaO, recibido, e, filaE, -1.0f);
    }
  }

  // The slacks of the outflow-limit rows, of the kinds that the rows left.
  const DatosHidro& hd = datosHidro;
  for (int32_t c = 1; c <= hd.NHL; ++c) {
    if (I.IAENLA(c) != 0) {
      I.IAENLA(c) = NuevoArco(3600.0f * H, 100.0f * ctop, 0, 1);
      AgregarCoeficiente(I.IAENLA(c), I.IFENL(c), -1.0f);
    }
    if (I.IAENLB(c) != 0) {
      float cota = 3600.0f * H;
      if (I.IAENLB(c) == -1) {
        cota = (s.CaudalMaximoSemana(c) - s.CaudalMinimoSemana(c)) * H;
      } else if (I.IAENLB(c) == -2) {
        cota = s.CaudalMaximoSemana(c) * H;
      }
      I.IAENLB(c) = NuevoArco(cota, 0.0f, 0, 1);
      AgregarCoeficiente(I.IAENLB(c), I.IFENL(c), -1.0f);
    }
  }

  // Any surplus of a zone row goes to its excess arc at a negligible cost.
  if (s.NumZonas > 0 && nb > 0) {
    for (int32_t z = 1; z <= s.NumZonas; ++z) {
      for (int32_t b = 1; b <= nb; ++b) {
        I.IAEXC(z, b) = NuevoArco(1.0e7f, 1.0e-06f, 0, 1);
        AgregarCoeficiente(I.IAEXC(z, b), I.IFZONA(z, b), -1.0f);
      }
    }
  }

  // The closing arc lets the last vertex balance whatever the free arcs carry.
  NuevoArco(1.0e7f, 0.0f, 1, 0);
  C.NBLOC = datosHidro.NVA + 2;
  C.NSBLOC = 1;
  CerrarBloque(C.NBLOC);
  problemaLP.LN(1) = C.NBLOC;
}

}  // namespace

void CargarBloques() {
  BloqueTermico();
  for (int32_t v = 1; v <= datosHidro.NVA; ++v) BloqueValle(v);
  UltimoBloque();
}

}  // namespace vorda::carga
