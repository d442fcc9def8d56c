// The preparatory pass CorridaPreviaEtapa: the weekly dispatch run on the thermal system alone,
// the week's load shaved one tranche at a time from the peak.
#include "watervalues/corrida_previa.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/textio/formato.h"
#include "dispatch/driver/despachar_semana.h"
#include "modeldata/yearly/costos_anio.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/hidro.h"
#include "records/indices_lp.h"
#include "records/modelo_principal.h"
#include "records/renovables.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "solver/orimal.h"
#include "watervalues/mensajes_tavir.h"

namespace vorda {

constinit DespachoCorridaPrevia despachoCorridaPrevia = &DespacharSemana;

namespace {

constexpr float kHorasSemana = 168.0f;  // the gas need counts a fixed week, whatever the step
constexpr int32_t kRanuraCapacidad = 1;  // the capacity tables keep one series slot

// The hydro counts that the pass hides from the dispatch, so that it sees no inflow point,
// reservoir, plant or valley.
struct CuentasHidro {
  int32_t NSY, NSL, NHY, NHL, NHS, NHF, NVA, NSLDimensiones;

  static CuentasHidro Tomar() {
    const DatosHidro& h = datosHidro;
    return {h.NSY, h.NSL, h.NHY, h.NHL, h.NHS, h.NHF, h.NVA, dimensiones.NSL};
  }
  void Poner() const {
    DatosHidro& h = datosHidro;
    h.NSY = NSY;
    h.NSL = NSL;
    h.NHY = NHY;
    h.NHL = NHL;
    h.NHS = NHS;
    h.NHF = NHF;
    h.NVA = NVA;
    dimensiones.NSL = NSLDimensiones;
  }
};

float Cociente(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

// The week's load curve: the layers of the blocks' total demand, each as long as the blocks
// above it, consumed from the peak down as tranches are shaved.
struct CurvaCarga {
  int32_t npo = 0;
  Arreglo<int32_t, 1, kBloquesSemana> h;       // hours of each block
  Arreglo<int32_t, 1, kBloquesSemana> H;       // hours of blocks 1..b
  Arreglo<float, 1, kBloquesSemana> E;         // energy left in layer b

  void Formar(int32_t k) {
    const DatosDemanda& d = datosDemanda;
    npo = std::clamp(d.NPO, 0, kBloquesSemana);
    const int32_t nrg = std::clamp(d.NRG, 0, kRegionesSemana);
    Arreglo<float, 1, kBloquesSemana> S;
    for (int32_t b = 1; b <= npo; ++b) {
      h(b) = d.NHE(b);
      H(b) = (b > 1 ? H(b - 1) : 0) + h(b);
      for (int32_t r = 1; r <= nrg; ++r) S(b) += d.DemandaBloque(k, b, r, 0);
    }
    for (int32_t b = 1; b <= npo; ++b) {
      const float L = b < npo ? S(b) - S(b + 1) : S(b);
      E(b) = L * static_cast<float>(H(b));
    }
  }

  float Energia() const {
    float e = 0.0f;
    for (int32_t b = 1; b <= npo; ++b) e += E(b);
    return e;
  }

  void Afeitar(float quitar) {
    for (int32_t b = 1; b <= npo && quitar > 0.0f; ++b) {
      if (E(b) >= quitar) {
        E(b) -= quitar;
        return;
      }
      quitar -= E(b);
      E(b) = 0.0f;
    }
  }

  // The demand of each block from the layers left; a layer without hours adds nothing.
  void FijarDemanda() const {
    BloquesSemana& s = bloquesSemana;
    const float horasPaso = static_cast<float>(datosDemanda.HorasPaso);
    float D = 0.0f;
    for (int32_t b = npo; b >= 1; --b) {
      D += Cociente(E(b), static_cast<float>(H(b)));
      s.DemandaZona(b, 0) = D;
      s.DemandaZona(b, 1) = D;
      s.HorasBloque(b) = h(b);
      s.FraccionBloque(b) = Cociente(static_cast<float>(h(b)), horasPaso);
      for (int32_t r = 1; r <= kRegionesSemana; ++r) s.RequerimientoRegional(b, r) = 0.0f;
    }
  }
};

// The fuel energy of the week: stocked fuels from fuel chronicle 1, gas from gas chronicle 1.
void FijarCombustibles(int32_t k) {
  const DatosTermicos& t = datosTermicos;
  const int32_t ncb = std::clamp(dimensiones.NCB, 0, kMaxCombustibles);
  for (int32_t f = 1; f <= ncb; ++f) {
    float& e = bloquesSemana.EnergiaCombustible(f);
    if (t.ITCB(f) == 2) {
      const int32_t c = t.ICBCN(f);
      e = c >= 1 && c <= kMaxCombustiblesStockTabla ? t.WPCI(f) * tablaScnap.XSCNAP(k, c, 1) : 0.0f;
    } else if (t.ITCB(f) == 1) {
      const int32_t g = t.ICBGA(f);
      e = g >= 1 && g <= kMaxRegionesGas ? t.WPCI(f) * tablaGas.XGAS(k, g, 1) : 0.0f;
    }
  }
}

float GasSemana(int32_t f, int32_t k) {
  const int32_t g = datosTermicos.ICBGA(f);
  return g >= 1 && g <= kMaxRegionesGas ? tablaGas.XGAS(k, g, 1) : 0.0f;
}

bool CuplaValida(int32_t m) {
  const DatosTermicos& t = datosTermicos;
  return t.IPCUP(m) >= 1 && t.IPCUP(m) <= kRanurasUnidad && t.ICBCUP(m) >= 1 && t.ICBCUP(m) <= kMaxCombustibles;
}

int32_t Cuplas() { return std::clamp(dimensiones.NTC + dimensiones.NPARKMAQ, 0, kMaxCuplas); }

// The gas-fired paliers that "ccrestri" ties to the gas get their share of the week's gas; a
// machine later in the list sees the powers already reduced for the earlier ones.
void RestringirPorGas(int32_t k) {
  DatosTermicos& t = datosTermicos;
  auto& P = estadoUnidadesSemana.PotenciaDisponible;
  const int32_t n = Cuplas();
  for (int32_t m = 1; m <= n; ++m) {
    if (!CuplaValida(m)) continue;
    const int32_t f = t.ICBCUP(m), p = t.IPCUP(m);
    const float fp = RestriccionesMaquina(p, kFactorPotencia, k), fe = RestriccionesMaquina(p, kFactorEnergia, k);
    if (t.ITCB(f) != 1 || !(fp > 0.0f || fe > 0.0f)) continue;
    float total = 0.0f;
    for (int32_t m2 = 1; m2 <= n; ++m2)
      if (CuplaValida(m2) && t.ACB(t.ICBCUP(m2)) == t.ACB(f)) total += P(t.IPCUP(m2));
    const float parte = total > 0.0f ? P(p) / total * GasSemana(f, k) : 0.0f;
    const float consumo = t.RTH(p) * P(p);
    if (consumo == 0.0f) continue;  // a palier that would burn nothing needs no gas
    // Without a conversion coefficient the fuel gives no energy: no gas.
    const float razon = t.WPCI(f) != 0.0f ? parte / (consumo / 0.001f * kHorasSemana / t.WPCI(f) / 1000.0f) : 0.0f;
    if (!(razon < 1.0f)) continue;
    if (fp > 0.0f) P(p) *= std::max(0.0f, 1.0f + fp * (razon - 1.0f));
    if (fe > 0.0f) t.XHEUSO(p) *= std::max(0.0f, 1.0f + fe * (razon - 1.0f));
  }
}

// The FACT factors of the palier's type: "E" tables on XHEUSO, "P" tables on the power.
void AplicarFactoresTipo(int32_t k) {
  DatosTermicos& t = datosTermicos;
  const int32_t nth = std::clamp(dimensiones.NTH, 0, kMaxPaliers);
  for (int32_t p = 1; p <= nth; ++p) {
    const int32_t tipo = t.ITTH(p);
    if (tipo < 1 || tipo > kMaxTiposPalier) continue;
    const std::string_view codigo = t.ATT(tipo).vista().substr(0, 2);
    int32_t e = 0, q = 0;
    if (codigo == "CC") e = kFactTerEcc, q = kFactTerPcc;
    else if (codigo == "TV") e = kFactTerEtv, q = kFactTerPtv;
    else if (codigo == "TG") e = kFactTerEtg, q = kFactTerPtg;
    else if (codigo == "NU") e = kFactTerEnu, q = kFactTerPnu;
    else continue;
    const float fe = FactorFactSemana(e, k), fq = FactorFactSemana(q, k);
    if (fe != 0.0f) t.XHEUSO(p) *= 1.0f + fe;
    if (fq != 0.0f) estadoUnidadesSemana.PotenciaDisponible(p) *= 1.0f + fq;
  }
}

// The cost of the dispatch just run, from its results.
float CostoDespacho(int32_t k) {
  const DatosTermicos& t = datosTermicos;
  const ParametrosCorrida& pc = parametrosCorrida;
  const DatosInterconexion& x = datosInterconexion;
  const DatosPardef& pd = datosPardef;
  const IndicesProblemaLP& I = indicesProblemaLP;
  const ProblemaLP& P = problemaLP;
  const auto grupo = [&P](int32_t g) { return g > 0 ? P.XS0(g) : 0.0f; };
  const auto arco = [&P](int32_t a) { return a > 0 ? P.XRP(a) : 0.0f; };
  const int32_t nb = std::clamp(bloquesSemana.NumBloques, 0, kIndicesBloques);
  float costo = 0.0f;

  for (int32_t m = 1; m <= Cuplas(); ++m) {
    const float v = arco(I.IACUP(m));
    if (t.JPAM == 1) {
      costo += v * t.XCUP1(m, k);
      continue;
    }
    const float cv = t.XCUP1M(m, k);
    costo += v * cv;
    const int32_t f = t.ICBCUP(m);
    if (f < 1 || f > kMaxCombustibles) continue;
    const int32_t recargos = std::clamp(pc.NCBCB, 0, kMaxRecargos);
    for (int32_t e = 1; e <= recargos; ++e)
      if (pc.ACBCB(e) == t.ACB(f) && pc.JSECBD(e) <= k && k <= pc.JSECBH(e) && pc.JANCBD(e) <= AnioActual &&
          AnioActual <= pc.JANCBH(e))
        costo += v * cv * pc.XCBCB(e) / 100.0f;
  }
  const int32_t ncx = std::clamp(x.NCX, 0, kIndicesInterconexiones);
  for (int32_t c = 1; c <= ncx; ++c) {
    for (int32_t b = 1; b <= nb; ++b) {
      costo += grupo(I.IGIMP1(c, b)) * x.KIMC(c);
      costo -= arco(I.IAEXP1(c, b)) * x.KEXC(c);
    }
    for (int32_t b = 1; b <= nb; ++b) {
      costo += grupo(I.IGIMP2(c, b)) * x.KIMS(c);
      costo -= arco(I.IAEXP2(c, b)) * x.KEXS(c);
    }
  }
  for (int32_t e = 1; e <= std::clamp(pd.NTS, 0, kIndicesEntradasTS); ++e)
    for (int32_t b = 1; b <= nb; ++b) costo += pd.KTSA(e) * arco(I.IATS(e, b));
  const int32_t zonas = std::clamp(bloquesSemana.NumZonas, 0, kIndicesZonas);
  for (int32_t d = 1; d <= std::clamp(pd.NDE, 0, kIndicesTramosDeficit); ++d)
    for (int32_t z = 1; z <= zonas; ++z)
      for (int32_t b = 1; b <= nb; ++b) costo += pd.KDEA(d) * grupo(I.IGDEF(z, d, b));
  return costo;
}

// The solver takes the tranches in their order as its merit order: a cost that falls from one
// tranche to the next beyond what float sums blur is worth one line a year.
void AvisarOrdenTramos(const TablaCostoTramo& CostoTramo, int32_t nte, int32_t ndm) {
  for (int32_t k = 1; k <= nte; ++k) {
    for (int32_t i = 2; i <= ndm; ++i) {
      const float antes = CostoTramo(k, i - 1), ahora = CostoTramo(k, i);
      if (!(antes - ahora > 1.0e-4f * std::max(std::fabs(antes), std::fabs(ahora)))) continue;
      static const textio::Formato kAviso(
          "('CorridaPreviaEtapa: en ',I0,' el costo del tramo ',I0,' de la semana ',I0,' (',F0.4,"
          "') es menor que el del tramo ',I0,' (',F0.4,'); el solver toma los tramos en su orden como orden de "
          "merito')");
      EscribirFormatoConsolaYLog(kAviso, [&](textio::Escritor& e) { e << AnioActual << i << k << ahora << i - 1 << antes; });
      return;
    }
  }
}

}  // namespace

int32_t CorridaPreviaEtapa(TablaEnergiaTramo& EnergiaTramo, TablaCostoTramo& CostoTramo) {
  DatosTermicos& t = datosTermicos;
  EstadoUnidadesSemana& eu = estadoUnidadesSemana;
  BloquesSemana& s = bloquesSemana;

  cronicasActuales.JZKENT = parametrosCorrida.JZKENT;
  cronicasActuales.JZZDM = 0;
  cronicasActuales.JZZTH = 0;
  cronicasActuales.JZZHY = 0;
  cronicasActuales.JZZCX = 0;
  cronicasActuales.JZZCN = 1;
  cronicasActuales.JZZGA = 1;
  s.NumZonas = 1;
  s.NumLineas = 0;
  s.NumBloques = datosDemanda.NPO;
  for (int32_t r = 1; r <= std::clamp(datosDemanda.NRG, 0, kMaxRegionesSistema); ++r) indicesRegion.ISSRG(r) = 1;
  SemanaActual = 1;
  const int32_t nte = std::min(dimensiones.NTE, kSemanasTavir);
  if (nte < 1) return 0;

  const CuentasHidro cuentas = CuentasHidro::Tomar();
  CuentasHidro{}.Poner();
  const Arreglo<float, 1, kMaxPaliers> xheuso = t.XHEUSO;
  const int32_t nth = std::clamp(dimensiones.NTH, 0, kMaxPaliers);
  const int32_t parques = std::clamp(datosRenovables.NEO, 0, kRanurasUnidad - nth);
  const int32_t ndm = std::clamp(dimensiones.NDM, 0, kTramosTermicos);
  int32_t estado = 0;
  int32_t resultado = 0;

  for (int32_t k = 1; k <= nte && resultado == 0; ++k) {
    SemanaActual = k;
    CurvaCarga curva;
    curva.Formar(k);
    EnergiaTramo(k) = curva.npo >= 1 ? Cociente(curva.Energia(), static_cast<float>(ndm)) : 0.0f;
    Arreglo<float, 0, kTramosTermicos> C;
    for (int32_t j = 0; j <= ndm; ++j) {
      curva.Afeitar(j == 0 ? 0.0f : EnergiaTramo(k));
      curva.FijarDemanda();
      FijarCombustibles(k);
      for (int32_t p = 1; p <= nth; ++p) {
        eu.PotenciaDisponible(p) = t.JPAM == 1 ? t.PTHTD(k, p) : t.PTHUSO(k, p, 0, kRanuraCapacidad);
        t.XHEUSO(p) = xheuso(p);
      }
      // The parks give nothing here, as in a process where no week was ever prepared.
      for (int32_t u = nth + 1; u <= nth + parques; ++u) eu.PotenciaDisponible(u) = 0.0f;
      PotenciaParqueBloque.Llenar(0.0f);
      RestringirPorGas(k);
      AplicarFactoresTipo(k);

      const Arreglo<float, 1, kMaxPaliers> pthimp = t.PTHIMP;
      despachoCorridaPrevia(1, estado, kEtiquetaPreparatoria);
      t.PTHIMP = pthimp;
      // Without a solution the week's costs have no value, nor has the curve.
      if (estado == kDespachoSinSolucion) {
        resultado = 1;
        break;
      }
      C(ndm - j) = CostoDespacho(k);
    }
    if (resultado != 0) break;
    for (int32_t i = 1; i <= ndm; ++i) CostoTramo(k, i) = Cociente(C(i) - C(i - 1), EnergiaTramo(k));
  }

  cuentas.Poner();
  if (resultado != 0) return resultado;
  SemanaActual = nte + 1;
  AvisarOrdenTramos(CostoTramo, nte, ndm);
  return 0;
}

}  // namespace vorda
