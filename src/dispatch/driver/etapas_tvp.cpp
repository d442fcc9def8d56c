// The thermal commitment and price stages of the main model's weekly dispatch (TVOBLI 1.0): after
// each solve of the week they decide which paliers of the "TVP" classes ("11" and "10") are called
// to run at their required power and which leave the week's dispatch, blend and raise the
// candidates' cupla costs for the next solve, price the peak and look at the line price spreads.
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "common/consola.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "dispatch/driver/despachar_semana.h"
#include "dispatch/driver/despacho_interno.h"
#include "dispatch/lp/carga_interna.h"
#include "dispatch/lp/programa_semana.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/despacho_semana.h"
#include "records/energias_palier.h"
#include "records/estado_corrida.h"
#include "records/indices_lp.h"
#include "records/modelo_principal.h"
#include "records/precio_pico.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "solver/orimal.h"

namespace vorda::despacho {

namespace {

using carga::Cociente;

// The stage-0 header of the year log is written once in a process.
constinit bool cabeceraEscrita = false;

constexpr float kStockSinArco = 1.0e9f;  // a fuel without supply arc and without type
constexpr float kStockMinimo = 1.0e-6f;

int32_t NumBloques() { return std::min(bloquesSemana.NumBloques, kBloques); }
bool Trazas() { return parametrosCorrida.KHIMP >= 1 && TrazaAnual(); }
float EnergiaPalierPico(int32_t u) { return energiasPalierBloque.EnergiaPalier(1, u, SemanaActual); }

// The palier type's TVP code: 1 for "11", 2 for "10", 0 for any other and for a unit without type.
int32_t ClaseTVP(int32_t u) {
  const int32_t t = datosTermicos.ITTH(u);
  if (t < 1 || t > kMaxTiposPalier) return 0;
  const Texto<2>& codigo = datosTermicos.TVPVAL(t);
  return codigo == "11" ? 1 : codigo == "10" ? 2 : 0;
}

bool TipoPico(int32_t u) {
  const int32_t t = datosTermicos.ITTH(u);
  if (t < 1 || t > kMaxTiposPalier) return false;
  const std::string_view tipo = datosTermicos.ATT(t).vista();
  return tipo.starts_with("TG") || tipo.starts_with("CC");
}

int32_t Combustible(int32_t m) {
  const int32_t f = datosTermicos.ICBCUP(m);
  return f >= 1 && f <= kCombustiblesCobertura ? f : 0;
}

float& Stock(int32_t f) { return coberturaReserva.StockCoberturaCombustible(f); }

void BorrarStockMinimo(int32_t m) {
  const int32_t f = m != 0 ? Combustible(m) : 0;
  if (f != 0 && Stock(f) < kStockMinimo) Stock(f) = 0.0f;
}

template <class... V>
void Traza(const textio::Formato& formato, const V&... v) {
  if (Trazas()) textio::EscribirFormato(UnidadLogAnual, formato, CronicaActual, SemanaActual,
                                        llamadaDespacho.I_TVP_VUELTA, v...);
}

void Ordenar() {
  Despacho& D = estado;
  const int32_t n = Unidades();
  OrdenarConPermutacion(n, std::span<const float>(D.FactorUsoUnidad.data(), n), std::span<int32_t>(D.Orden.data(), n),
                        1);
}

// Runs f(i) for the units in order whose class and candidate flags are both set.
template <class F>
void EnOrden(F&& f) {
  const Despacho& D = estado;
  for (int32_t j = 1; j <= Unidades(); ++j) {
    const int32_t i = D.Orden(j);
    if (D.Clase(i) * D.Candidata(i) > 0) f(i);
  }
}

// The unit's measures of the latest solve: the stocks of its fuels, its scaled minimum and
// requirement, its block powers, its use of the week; its flags; then the units' order.
void EvaluarUnidades(bool primeraEtapa) {
  Despacho& D = estado;
  DatosTermicos& T = datosTermicos;
  const IndicesProblemaLP& I = indicesProblemaLP;
  const LlamadaDespacho& L = llamadaDespacho;
  const Arreglo<float, 1, kRanurasUnidad>& P = estadoUnidadesSemana.PotenciaDisponible;
  const int32_t w = SemanaActual, nb = NumBloques();
  const int32_t th = cronicasActuales.JZZTH;
  // The stock of a fuel depends on the solve alone: it is set once for each fuel that a unit's
  // cupla burns.
  const int32_t n = Unidades();
  for (int32_t m = 1; m <= Cuplas(); ++m) {
    const int32_t u = T.IPCUP(m), f = Combustible(m);
    if (u < 1 || u > n || f == 0) continue;
    const int32_t a = I.IACOMB(f);
    if (a < 1) Stock(f) = T.ACBTYP(f).EnBlanco() ? kStockSinArco : 0.0f;
    else Stock(f) = std::max(kStockMinimo, problemaLP.BSUP(a) - problemaLP.XRP(a));
  }
  for (int32_t i = 1; i <= n; ++i) {
    const float p0 = PotenciaImpuesta(i);
    // The capacity tables keep one series slot, as the weekly preparation reads them.
    const float uso = th >= 0 && th <= kMaxSeriesTermicas ? T.PTHUSO(w, i, th, 1) : 0.0f;
    const float minimo = Cociente(T.PTH4(i) * T.PTHTD(w, i), uso);
    D.MinimoEscaladoUnidad(i) = minimo;
    coberturaReserva.RequerimientoUnidad(i) = std::min(P(i), std::max({T.PTHIMP(i), EnergiaPalierPico(i), minimo}));
    float energia = 0.0f;
    for (int32_t b = 1; b <= kBloques; ++b) {
      float p = b <= nb ? PotenciaBloque(i, b, p0) : 0.0f;
      if (p < kCero) p = 0.0f;
      D.PotenciaBloqueUnidad(b, i) = p;
      if (b <= nb) energia += Horas(b) * p;
    }
    float factor = 0.0f;
    if (P(i) > kCero) {
      const int32_t k = T.KEOTH(i);
      if (k == 0) {
        factor = Cociente(energia, HorasPaso() * P(i));
      } else {
        // A park measures against its own power of the week; one without any scores 0.
        float posible = 0.0f;
        for (int32_t b = 1; b <= nb; ++b) posible += PotenciaParqueBloque(b, k) * L.FactorParque(k) * Horas(b);
        factor = Cociente(energia, posible);
      }
    }
    D.FactorUsoUnidad(i) = factor;

    const auto pb = [&D, i](int32_t b) { return D.PotenciaBloqueUnidad(b, i); };
    if (primeraEtapa) {
      D.Clase(i) = ClaseTVP(i);
      D.Temprana(i) = 0;
      D.Tardia(i) = 0;
      if (EnergiaPalierPico(i) >= kCero || T.PTHIMP(i) >= kCero) D.Clase(i) = 0;
      if (T.PTHTD(w, i) <= kCero) {
        D.Clase(i) = 0;
      } else {
        if (minimo < pb(1) || minimo < pb(2)) D.Temprana(i) = 1;
        if (minimo < pb(3) || minimo < pb(4)) D.Tardia(i) = 1;
      }
    } else if (T.PTHTD(w, i) > kCero && (D.Clase(i) == 1 || D.Clase(i) == 2)) {
      if (pb(1) > kCero || pb(2) > kCero) D.Temprana(i) = 1;
      if (pb(3) > kCero || pb(4) > kCero) D.Tardia(i) = 1;
    }
  }
  Ordenar();
}

// The unit is committed at its required power.
void Convocar(int32_t i) {
  const float r = coberturaReserva.RequerimientoUnidad(i);
  datosTermicos.PTHIMP(i) = r > kCero ? r : 0.0f;
}

// The unit leaves the week's dispatch; what its cuplas burnt goes back to their fuels.
void Sacar(int32_t i) {
  for (int32_t m = 1; m <= Cuplas(); ++m) {
    if (datosTermicos.IPCUP(m) != i) continue;
    const int32_t f = Combustible(m);
    if (f != 0) Stock(f) += Flujo(indicesProblemaLP.IACUP(m));
  }
  estadoUnidadesSemana.PotenciaDisponible(i) = 0.0f;
  datosTermicos.PTHIMP(i) = 0.0f;
}

void TrazaFuerzaMinimo(int32_t i) {
  static const textio::Formato f("(3I3,1X,A3,1X,A12,1X,F6.1,' TVP Convocada P - fuerza min')");
  Traza(f, datosTermicos.ATH(i), datosTermicos.ANTH(i), 1000.0f * coberturaReserva.RequerimientoUnidad(i));
}

void TrazaNoConvocada(int32_t i) {
  static const textio::Formato f("(3I3,1X,A3,1X,A12,' TVP no convocada P - se saca de despacho')");
  Traza(f, datosTermicos.ATH(i), datosTermicos.ANTH(i));
}

// The unit's cost and margin for the next solve: its cheapest cupla's cost blended with its
// second's by the energy that the first's flow and fuel can give over the week, then, but for
// class "10", every cupla raised where the week's reference peak price lies below its margin.
void MezclarCostes(int32_t i) {
  const Despacho& D = estado;
  DatosTermicos& T = datosTermicos;
  const ParametrosCorrida& pc = parametrosCorrida;
  const DatosSistema& s = datosSistema;
  const int32_t w = SemanaActual, nb = NumBloques();
  const float rth = T.RTH(i);
  const float P = estadoUnidadesSemana.PotenciaDisponible(i);
  const float R = coberturaReserva.RequerimientoUnidad(i);
  int32_t j1 = 0, j2 = 0;
  float c1 = 0.0f, c2 = 0.0f;
  CuplasMasBaratas(i, j1, c1, j2, c2);
  float REQH = nb >= 1 ? Horas(1) * P : 0.0f;
  for (int32_t b = 2; b <= nb; ++b) REQH += Horas(b) * R;
  if (j1 != 0) {
    const int32_t f1 = Combustible(j1);
    const float S = f1 != 0 ? Stock(f1) : 0.0f;
    const float E = std::min(Cociente(Flujo(indicesProblemaLP.IACUP(j1)), rth) + Cociente(S, rth), REQH);
    if (f1 != 0) {
      Stock(f1) = std::max(0.0f, S - rth * E);
      if (Stock(f1) < kStockMinimo) Stock(f1) = 0.0f;
    }
    T.XCUP1M(j1, w) = c2 == kCosteSinCupla || REQH <= 0.0f ? c1 : (c1 * E + c2 * (REQH - E)) / REQH;
  }
  static const textio::Formato f(
      "(3I3,1X,A3,1X,A12,1X,A3,1X,2(F12.2,1X),2(F12.1,1X),' compite como TVP, $ANT $NUE MWmin MWmax')");
  const float x = Cociente(D.forpi, rth);
  for (int32_t m = 1; m <= Cuplas(); ++m) {
    if (T.IPCUP(m) != i) continue;
    const float c = T.XCUP1M(m, w);
    float antes = c;
    if (D.Clase(i) == 2) {
      if (m == j1) antes = c1;
    } else if (x < s.FCMCMT * c && P > kCero) {
      T.XCUP1M(m, w) = c + (s.FCMCMT * c - x) * R / P * s.FHRVP;
    }
    if (pc.KHIMP >= 1) {
      const int32_t k = Combustible(m);
      EscribirDirectoLog(textio::TextoFormato(f, CronicaActual, w, llamadaDespacho.I_TVP_VUELTA, T.ATH(i), T.ANTH(i),
                                              k != 0 ? T.ACB(k) : Texto<3>(), 1000.0f * rth * antes,
                                              1000.0f * rth * T.XCUP1M(m, w), 1000.0f * R, 1000.0f * P));
    }
  }
  BorrarStockMinimo(j1);
  BorrarStockMinimo(j2);
}

Curso Etapa0() {
  Despacho& D = estado;
  DatosTermicos& T = datosTermicos;
  LlamadaDespacho& L = llamadaDespacho;
  const int32_t w = SemanaActual;
  for (int32_t m = 1; m <= Cuplas(); ++m) D.CopiaXCUP1M(m) = T.XCUP1M(m, w);
  if (Trazas() && !cabeceraEscrita) {
    static const textio::Formato cabecera("(A52)");
    textio::EscribirFormato(UnidadLogAnual, cabecera, "izz ite I_TVP ath athn  prant prnue pmintv  pthsup");
    cabeceraEscrita = true;
  }
  D.Clase.Llenar(-1);
  D.Temprana.Llenar(-1);
  D.Tardia.Llenar(-1);
  D.Candidata.Llenar(-1);
  EvaluarUnidades(true);

  static const textio::Formato base("(3I3,1X,A3,1X,A12,1X,F6.1,' va como base',2(' $',F6.1))");
  for (int32_t j = 1; j <= Unidades(); ++j) {
    const int32_t i = D.Orden(j);
    D.Candidata(i) = 1;
    if (D.Temprana(i) * D.Clase(i) * D.Tardia(i) < 1) {
      if (D.Clase(i) == 0) D.Candidata(i) = 0;
      continue;
    }
    const int32_t r = VerificarCoberturaReserva(i, 0);
    D.Candidata(i) = r;
    if (r != 0) continue;
    Convocar(i);
    // The costs of the unit's first two cuplas in cupla order.
    float coste[2] = {-1.0f, -1.0f};
    for (int32_t m = 1, k = 0; m <= Cuplas() && k < 2; ++m)
      if (T.IPCUP(m) == i) coste[k++] = 1000.0f * T.RTH(i) * T.XCUP1M(m, w);
    Traza(base, T.ATH(i), T.ANTH(i), 1000.0f * coberturaReserva.RequerimientoUnidad(i), coste[0], coste[1]);
  }
  EnOrden(MezclarCostes);
  L.I_TVP_VUELTA = 1;
  return Curso::Cargar;
}

Curso Etapa2();

Curso Etapa1() {
  Despacho& D = estado;
  DatosTermicos& T = datosTermicos;
  LlamadaDespacho& L = llamadaDespacho;
  int32_t cambios = 0;
  D.Temprana.Llenar(-1);
  D.Tardia.Llenar(-1);
  EvaluarUnidades(false);
  static const textio::Formato sinCombustible(
      "(3I3,1X,A3,1X,A12,' TVP convocada P - se saca de despacho x Falta Comb Unico')");
  EnOrden([&](int32_t i) {
    if (D.Temprana(i) != 1) return;
    const int32_t r = VerificarCoberturaReserva(i, 1);
    if (r == 0) {
      Convocar(i);
      D.Candidata(i) = 0;
    } else if (r == 2) {
      Sacar(i);
      Traza(sinCombustible, T.ATH(i), T.ANTH(i));
      D.Candidata(i) = 0;
      ++cambios;
    }
  });
  L.I_TVP_VUELTA = 2;
  // Without a change the solution stands for stage 2.
  return cambios == 0 ? Etapa2() : Curso::Cargar;
}

Curso Etapa2() {
  Despacho& D = estado;
  LlamadaDespacho& L = llamadaDespacho;
  D.Temprana.Llenar(-1);
  D.Tardia.Llenar(-1);
  EvaluarUnidades(false);
  // The early units that their fuel covers are committed; the others are kept for a last try
  // once the units that are not called have given their fuel back.
  EnOrden([&D](int32_t i) {
    if (D.Temprana(i) == 1 && VerificarCoberturaReserva(i, 1) == 0) {
      Convocar(i);
      TrazaFuerzaMinimo(i);
      D.Candidata(i) = 0;
    }
  });
  EnOrden([&D](int32_t i) {
    if (D.Temprana(i) == 1) return;
    Sacar(i);
    TrazaNoConvocada(i);
    D.Candidata(i) = 0;
  });
  Ordenar();
  EnOrden([&D](int32_t i) {
    if (D.Temprana(i) != 1) return;
    if (VerificarCoberturaReserva(i, 1) == 0) {
      Convocar(i);
      TrazaFuerzaMinimo(i);
    } else {
      Sacar(i);
      TrazaNoConvocada(i);
    }
    D.Candidata(i) = 0;
  });
  VolverPreciosOriginales();

  // The tranche-2 powers of the interconnections for the last solves: per block, or the week's
  // smallest in every block.
  const IndicesProblemaLP& I = indicesProblemaLP;
  const DatosInterconexion& x = datosInterconexion;
  const int32_t nb = NumBloques();
  L.ImportacionTramo2Bloque.Llenar(0.0f);
  L.ExportacionTramo2Bloque.Llenar(0.0f);
  for (int32_t k = 1; k <= std::min(x.NCX, kLlamadaInterconexiones); ++k) {
    float menorImportacion = 9.9e10f, menorExportacion = 9.9e10f;
    for (int32_t b = 1; b <= nb; ++b) {
      if (I.IGIMP2(k, b) != 0) L.ImportacionTramo2Bloque(k, b) = Cociente(ValorGrupo(I.IGIMP2(k, b)), Horas(b));
      if (I.IAEXP2(k, b) != 0) L.ExportacionTramo2Bloque(k, b) = Cociente(Flujo(I.IAEXP2(k, b)), Horas(b));
      menorImportacion = std::min(menorImportacion, L.ImportacionTramo2Bloque(k, b));
      menorExportacion = std::min(menorExportacion, L.ExportacionTramo2Bloque(k, b));
    }
    if (x.COMPEXP(k) != 0) continue;
    for (int32_t b = 1; b <= nb; ++b) {
      L.ImportacionTramo2Bloque(k, b) = menorImportacion;
      L.ExportacionTramo2Bloque(k, b) = menorExportacion;
    }
  }
  L.I_TVP_VUELTA = 3;
  return Curso::Cargar;
}

// (num / den - 1) x 100 of two prices of 0 or above: a positive price over a zero one is an
// infinite spread; two zero prices have none, which no threshold reaches (NaN).
float Porcentaje(float num, float den) {
  if (den != 0.0f) return (num / den - 1.0f) * 100.0f;
  return num > 0.0f ? std::numeric_limits<float>::infinity() : std::numeric_limits<float>::quiet_NaN();
}

// The peak prices of the set: the units that run above their imposed power in the peak block
// only, priced by the cuplas that the peak's dual pays, with the margin rule.
void PreciosPico(int32_t k) {
  Despacho& D = estado;
  const DatosTermicos& T = datosTermicos;
  const IndicesProblemaLP& I = indicesProblemaLP;
  const DatosSistema& s = datosSistema;
  const Arreglo<float, 1, kRanurasUnidad>& P = estadoUnidadesSemana.PotenciaDisponible;
  const int32_t w = SemanaActual, nb = NumBloques();
  static const textio::Formato cupla("(3I3,1X,A3,1X,A12,1X,' Precio cupla: ',F6.2,' Ener. cupla',F6.2)");
  static const textio::Formato pico(
      "(2I5,1X,A8,F8.2,' pminpi maq: ',A1,1X,F8.2,' eleccion PMINPI: ',F8.2,4(F8.0,1X))");
  PMIPIRE(k) = 0.0f;
  for (int32_t i = 1; i <= Unidades(); ++i) {
    const float p0 = PotenciaImpuesta(i);
    for (int32_t b = 1; b <= kBloques; ++b) {
      float p = b <= nb ? PotenciaBloque(i, b, p0) : 0.0f;
      p = p <= 0.0f ? 0.0f : std::max(p, kCero);
      D.PotenciaBloqueUnidad(b, i) = p;
    }
    const auto pb = [&D, i](int32_t b) { return D.PotenciaBloqueUnidad(b, i); };
    const float t = T.PTHIMP(i) + 1e-5f;
    if (ClaseTVP(i) != 1 || P(i) <= kCero || EnergiaPalierPico(i) > kCero || pb(1) < t || pb(3) > t || pb(4) > t ||
        pb(1) <= 1e-5f)
      continue;
    const float rth = T.RTH(i);
    const int32_t fila = I.IFZONA(indicesRegion.ISSRG(indicesRegion.IRGMAQ(i)), 1);
    const double dual = fila > 0 ? problemaLP.KSR(fila) : 0.0;
    float precio = 0.0f, energia = 0.0f;
    for (int32_t m = 1; m <= Cuplas(); ++m) {
      if (T.IPCUP(m) != i) continue;
      const float p = k == kPrecioPicoA ? T.XCUP1M(m, w) : T.XCUP2M(m, w);
      if (rth * p > dual) continue;
      const float e = Cociente(Flujo(I.IACUP(m)), rth);
      precio += p * e;
      energia += e;
      Traza(cupla, T.ATH(i), T.ANTH(i), 1000.0f * rth * p, e);
    }
    if (energia > 0.0f) precio /= energia;
    const float medio = precio;
    const float x = Cociente(D.forpi, rth);
    if (x < s.FCMCMT * precio)
      precio += (s.FCMCMT * precio - x) * coberturaReserva.RequerimientoUnidad(i) / P(i) * s.FHRVP;
    PrecioPicoUnidad(k, i) = precio * rth;
    PMIPIRE(k) = std::max(PMIPIRE(k), PrecioPicoUnidad(k, i));
    const auto linea = [&](int32_t unidad) {
      textio::Escritor e(unidad, pico);
      e << CronicaActual << w << T.ANTH(i) << 1000.0f * rth * medio << (k == kPrecioPicoA ? "A" : "B")
        << 1000.0f * PrecioPicoUnidad(k, i) << 1000.0f * PMIPIRE(k);
      for (int32_t b = 1; b <= nb; ++b) e << 1000.0f * pb(b);
      e.Terminar();
    };
    linea(51);
    if (Trazas()) linea(UnidadLogAnual);
    if (k == kPrecioPicoA)
      for (int32_t b = 1; b <= std::min(nb, 4); ++b) D.SumaPico(b) += 1000.0f * pb(b);
  }
}

// The spread of a line's prices that reaches one of its direction's xtrmax thresholds marks that
// direction for the fourth transfer coefficient.
int32_t MarcarDiferencias() {
  const Despacho& D = estado;
  LlamadaDespacho& L = llamadaDespacho;
  const DatosSistema& s = datosSistema;
  const int32_t w = SemanaActual, nb = NumBloques();
  static const textio::Formato ajuste("(3I3,1X,A6,1X,2(A3,1X,F9.3,1X),4(F9.4,1X),' AJUSTE XTRMAX')");
  const auto precio = [&D](int32_t z, int32_t b) { return z >= 0 && z <= kZonas ? D.PrecioZonaBloque(z, b) : 0.0f; };
  int32_t disparos = 0;
  for (int32_t l = 1; l <= std::min(bloquesSemana.NumLineas, kLlamadaLineas); ++l) {
    const int32_t o = indicesRegion.ISSDLI(l), d = indicesRegion.ISSFLI(l);
    for (int32_t b = 1; b <= nb; ++b) {
      const float po = precio(o, b), pd = precio(d, b);
      for (int32_t r = 1; r <= 2; ++r) {
        float xt[4];
        for (int32_t n = 1; n <= 4; ++n) xt[n - 1] = tablaXtrmax.XTRLIM(n, w, 1, 2 * (l - 1) + r);
        const float diferencia = r == 1 ? pd - po : po - pd;
        const float porcentaje = r == 1 ? Porcentaje(pd, po) : Porcentaje(po, pd);
        if (!((xt[1] != 0.0f && xt[1] <= diferencia * 1000.0f) || (xt[2] != 0.0f && xt[2] <= porcentaje))) continue;
        L.IndiceCurvaLinea(r, l) = 4;
        ++disparos;
        if (parametrosCorrida.KHIMP >= 1 && TrazaAnual())
          textio::EscribirFormato(UnidadLogAnual, ajuste, CronicaActual, w, b, s.ALI(l), s.ASSDLI(l), 1000.0f * po,
                                  s.ASSFLI(l), 1000.0f * pd, xt[0], xt[1], xt[2], xt[3]);
      }
    }
  }
  return disparos;
}

Curso Etapa3() {
  Despacho& D = estado;
  const DatosTermicos& T = datosTermicos;
  LlamadaDespacho& L = llamadaDespacho;
  D.SumaPico.Llenar(0.0f);
  PreciosPico(kPrecioPicoA);
  PreciosPico(kPrecioPicoB);
  if (parametrosCorrida.KHIMP > 10 && TrazaAnual()) {
    static const textio::Formato tg(
        "(3I3,1X,A3,1X,A12,1X,F3.0,F9.2,F6.0,' P.pico (neg.TG forz)',F6.0,' Pm\xE1x. ',F6.0,' Exced. ',A3)");
    for (int32_t i = 1; i <= Unidades(); ++i) {
      if (!TipoPico(i)) continue;
      for (int32_t m = 1; m <= Cuplas(); ++m) {
        if (T.IPCUP(m) != i) continue;
        const int32_t f = Combustible(m);
        Traza(tg, T.ATH(i), T.ANTH(i), 1000.0f * T.RTH(i) * T.XCUP1M(m, SemanaActual), f != 0 ? Stock(f) : 0.0f,
              estadoUnidadesSemana.PotenciaDisponible(i));
      }
    }
  }
  if (D.RevisarDiferencias && MarcarDiferencias() > 0) {
    D.RevisarDiferencias = false;
    L.I_TVP_VUELTA = 22;
    return Curso::Reiniciar;
  }
  L.I_TVP_VUELTA = 4;
  return Curso::Salir;
}

}  // namespace

Curso EjecutarEtapa() {
  switch (llamadaDespacho.I_TVP_VUELTA) {
    case 0:
      return Etapa0();
    case 1:
      return Etapa1();
    case 2:
      return Etapa2();
    case 3:
      return Etapa3();
    default:
      return Curso::Salir;
  }
}

}  // namespace vorda::despacho
