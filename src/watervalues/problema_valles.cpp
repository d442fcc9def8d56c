// The weekly problem of the valleys: step values, loading, solve and solution.
#include "watervalues/problema_valles.h"

#include <cmath>
#include <string>

#include "common/consola.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "modeldata/hydrorules/reglas_hidro.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/grilla_estados.h"
#include "records/hidro.h"
#include "records/restricciones_hidro.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "solver/orimal.h"
#include "watervalues/mensajes_tavir.h"

namespace vorda {

SolverProblemaValles solverProblemaValles = &ORIMAL;

namespace {

float HorasPaso() { return static_cast<float>(datosDemanda.HorasPaso); }

std::span<const int32_t> Tramo(const Arreglo<int32_t, 1, kMaxUsinasAnio>& lista, int32_t desde, int32_t hasta) {
  if (hasta < desde || desde < 1 || hasta > kMaxUsinasAnio) return {};
  return {&lista(desde), static_cast<std::size_t>(hasta - desde + 1)};
}

// The loading in progress: counts so far and the vertices before the current block.
struct Carga {
  int32_t arcos = 0;
  int32_t vertices = 0;
  int32_t entradasRR = 0;
  int32_t bloques = 0;
  int32_t baseBloque = 0;  // vertices of the blocks before the current one
};
Carga carga;

// The vertex of an inflow point relative to the current block; 0 when the point is none or lies
// outside the block (its water then leaves the problem).
int16_t VerticeEnBloque(int32_t punto) {
  if (punto < 1 || punto > kPuntosTavir) return 0;
  const int32_t v = indicesProblemaValles.Vertice(punto);
  return v > carga.baseBloque ? static_cast<int16_t>(v - carga.baseBloque) : 0;
}

int32_t NuevoArco(int16_t mg1, int16_t mg2, float cota, float costo) {
  ProblemaLP& P = problemaLP;
  const int32_t a = ++carga.arcos;
  P.MG1(a) = mg1;
  P.MG2(a) = mg2;
  P.BSUP(a) = cota;
  P.CCOUT(a) = costo;
  return a;
}

// The arc's coefficient in the energy row; a factor this small adds nothing.
void EntradaRR(int32_t arco, float valor) {
  if (!(std::fabs(valor) > 1e-6f)) return;
  ProblemaLP& P = problemaLP;
  const int32_t k = ++carga.entradasRR;
  P.ICSUP(k) = static_cast<int16_t>(arco);
  P.ILSUP(k) = 1;
  P.COSUP(k) = valor;
}

// The lake's position and group in the grid, when it is a reservoir of a group of the year.
bool ReservorioDeGrupo(int32_t lago, int32_t& j, int32_t& grupo) {
  const GrillaEstados& ge = grillaEstados;
  grupo = ge.GrupoEmbalse(lago);
  j = ge.PosicionEmbalse(lago);
  return grupo >= 1 && grupo <= datosHidro.NVO && grupo <= kMaxGruposAnioGrilla && j >= 1 &&
         j <= kMaxEmbalsesGrupo && ge.EmbalseGrilla(j, grupo) == lago;
}

float FactorEnergia(int32_t p) {
  const DatosHidro& h = datosHidro;
  return (1.0f - h.XPEHY(p)) * CoeficienteSemanal(p) * h.XHYARG(p);
}

}  // namespace

std::span<const int32_t> PuntosValle(int32_t v) {
  const DatosHidro& h = datosHidro;
  if (v < 1 || v > kMaxValles) return {};
  return Tramo(h.ISYORD, (v > 1 ? h.NSYVA(v - 1) : 0) + 1, h.NSYVA(v));
}

std::span<const int32_t> CentralesValle(int32_t v) {
  const DatosHidro& h = datosHidro;
  if (v < 1 || v > kMaxValles) return {};
  return Tramo(h.IHYORD, (v > 1 ? h.NHYVA(v - 1) : 0) + 1, h.NHYVA(v));
}

float AporteNatural(int32_t punto, int32_t paso, int32_t cronica) {
  const DatosHidro& h = datosHidro;
  const int32_t s = h.ISHSY(punto);
  const int32_t r = tablaQapprv.IQAPSH(s);
  if (r != 0) {
    const float reemplazo = tablaQapprv.XQAPPRV(paso, r, cronica);
    if (reemplazo >= 0.0f) return reemplazo;
  }
  const int32_t serie = h.ISHAP(s);
  return serie != 0 ? h.QAP(paso, serie, cronica) : 0.0f;
}

void CalcularAportesIncrementales(const AportesPuntos& natural, int32_t iteracion, int32_t cronica) {
  const DatosHidro& h = datosHidro;
  auto& Q = bloquesSemana.AporteIncremental;
  for (int32_t i = 1; i <= h.NSY; ++i) Q(i) = natural(i);
  // A point's natural inflow holds all that comes from upstream: each point takes off the
  // natural inflow of the points just above it.
  for (int32_t i = 1; i <= h.NSY; ++i) {
    const int32_t d = h.ISYINFSY(i);
    if (d != 0) Q(d) -= natural(i);
  }
  static const textio::Formato kNegativo(
      "(' ERREUR : APPORTS INCREMENTAUX NEGATIFS - '/' NOM DE L OUVRAGE            : ',A3/"
      "' PAS DE TEMPS                : ',I3/' ITERATION                   : ',I3/"
      "' CHRONIQUE D APPORT          : ',I4/' APPORT INCREMENTAL          : ',E9.3)");
  for (int32_t i = 1; i <= h.NSY; ++i) {
    if (Q(i) < -kCaudalMinimoTavir) {
      EscribirFormatoConsolaYLog(kNegativo, [&](textio::Escritor& e) {
        e << h.ASH(h.ISHSY(i)) << SemanaActual << iteracion << h.JANDZH + cronica - 1 << Q(i) / kHm3PorM3s;
      });
    }
    const int32_t p = h.IHYSY(1, i);
    const float piso = p != 0 && h.AHYTYP(p) == "FIC" ? 0.001f : kCaudalMinimoTavir;
    if (Q(i) < piso) Q(i) = piso;
  }
}

void CalcularAguaDisponible(std::span<const int32_t> puntos, const VolumenesLagos& inicio) {
  const DatosHidro& h = datosHidro;
  const float H = HorasPaso();
  for (const int32_t i : puntos) {
    float& W = bloquesSemana.AguaSemana(i);
    W = H * bloquesSemana.AporteIncremental(i);
    const int32_t l = h.ISLSY(i);
    if (l == 0) continue;
    W += inicio(l);
    const int32_t ev = h.IEVSH(h.ISHSY(i));
    if (ev == 0) continue;
    float e = 0.0f;
    EvaporacionSemanal(SemanaActual, ev, W, e);
    W -= e * H;
    if (W < kCaudalMinimoTavir * H) W = kCaudalMinimoTavir * H;
  }
}

void CalcularLimitesCentrales(std::span<const int32_t> centrales, const VolumenesLagos& volumenes,
                              const LagosConocidos& conocidos) {
  const DatosHidro& h = datosHidro;
  const FamiliasRendimiento& f = familiasRendimiento;
  const auto& Q = bloquesSemana.AporteIncremental;
  const int32_t k = SemanaActual;
  for (const int32_t p : centrales) {
    const int32_t i = h.ISYHY(p);
    const int32_t l = h.ISLSY(i);
    const bool conVolumen = l != 0 && conocidos(l);
    const int32_t l2 = f.EmbalseRelacionado(p);
    const float volumen2 = l2 != 0 && conocidos(l2) ? volumenes(l2) : 0.0f;
    const int32_t r = f.CentralRelacionada(p);
    const float aporte2 = r != 0 ? Q(h.ISYHY(r)) : 0.0f;
    if (f.NumPuntosVolumen(p) >= 1) {
      // Without the intake lake's volume the coefficient stays as last computed.
      if (conVolumen) InterpolarFamiliaCurvas(p, volumenes(l), Q(i), volumen2, aporte2);
    } else if (f.NumPuntosCaudal(p) >= 1) {
      InterpolarFamiliaCurvas(p, 0.0f, Q(i), volumen2, aporte2);
    } else {
      CoeficienteSemanal(p) = h.ZHY(p);
    }
    const float c = CoeficienteSemanal(p);
    // A coefficient of 0 (or less) would make the power limit infinite: the turbines' flow rules.
    float porTurbina = h.QTUMAX(p);
    if (c > 0.0f && h.PTU(p) / c < porTurbina) porTurbina = h.PTU(p) / c;
    const float qmax = porTurbina * h.XNTUDI(k, p, 0);
    bloquesSemana.CaudalMaximoCentral(p) = qmax < h.PHYMAX(p) ? qmax : h.PHYMAX(p);
    bloquesSemana.CaudalMinimoCentral(p) = h.PHYBAS(p);
  }
}

void IniciarProblemaValles(const TablaEnergiaTramo& energiaTramo, const TablaCostoTramo& costoTramo,
                           float segundoMiembro) {
  ProblemaLP& P = problemaLP;
  IndicesProblemaValles& x = indicesProblemaValles;
  carga = Carga{};
  // Maps of a previous problem must not leak into this one: a point, plant or lake left out of
  // it has no vertex, main arc or storage arc (the other arcs of a plant are set with its main).
  x.Vertice.Llenar(0);
  x.ArcoPrincipal.Llenar(0);
  x.NumArcosLago.Llenar(0);
  P.IPTGT(0) = 0;
  P.LN(0) = 0;
  P.JN(0) = 0;
  P.JNDMUM(0) = 0;
  controlOrimal.NT = 1;
  const int32_t k = SemanaActual;
  const int32_t ndm = dimensiones.NDM;
  controlOrimal.NBGT = ndm;
  P.IPTGT(1) = ndm;
  // The tranches in their own order, base of the load curve first: the solver takes that as the
  // row's merit order.
  for (int32_t g = 1; g <= ndm; ++g) {
    P.PMGROU(g) = energiaTramo(k);
    P.CGROU(g) = costoTramo(k, g);
  }
  P.SECMEM(1) = segundoMiembro;
}

void AgregarValleProblema(int32_t valle) {
  const DatosHidro& h = datosHidro;
  const GrillaEstados& ge = grillaEstados;
  ProblemaLP& P = problemaLP;
  IndicesProblemaValles& x = indicesProblemaValles;
  const float H = HorasPaso();
  carga.baseBloque = carga.vertices;
  for (const int32_t i : PuntosValle(valle)) {
    const int32_t u = ++carga.vertices;
    x.Vertice(i) = u;
    P.PCUM(u) = bloquesSemana.AguaSemana(i);
    const int32_t l = h.ISLSY(i);
    if (l == 0) continue;
    const int16_t rel = static_cast<int16_t>(u - carga.baseBloque);
    int32_t j = 0, gr = 0;
    if (ReservorioDeGrupo(l, j, gr)) {
      const int32_t n = ge.IntervalosEmbalse(j, gr);
      for (int32_t m = 1; m <= n; ++m)
        x.ArcoLago(m, l) = NuevoArco(0, rel, ge.PasoVolumenEmbalse(j, gr), -valoresBellman.ValorAguaGrilla(m, j));
      x.NumArcosLago(l) = n;
    } else {
      // A lake outside the grid keeps water at no value, up to its capacity.
      x.ArcoLago(1, l) = NuevoArco(0, rel, h.VSHSL(l), 0.0f);
      x.NumArcosLago(l) = 1;
    }
  }
  const float kdea = datosPardef.NDE >= 1 ? datosPardef.KDEA(datosPardef.NDE) : 0.0f;
  for (const int32_t p : CentralesValle(valle)) {
    const float e = FactorEnergia(p);
    const int16_t u = VerticeEnBloque(h.ISYHY(p));
    const int16_t t = VerticeEnBloque(h.ISYAVHY(p));
    const int16_t s = VerticeEnBloque(h.ISYINFHY(p));
    const float qmax = bloquesSemana.CaudalMaximoCentral(p);
    const float qmin = bloquesSemana.CaudalMinimoCentral(p);
    x.ArcoMinimo(p) = 0;
    if (qmin > kCaudalMinimoTavir) {
      // The minimum flow is earned at ten times the dearest deficit, so the solver keeps it.
      const float c = CoeficienteSemanal(p);
      const int32_t a = NuevoArco(t, u, (qmin < qmax ? qmin : qmax) * H, -(kdea * 10.0f * c * h.XHYARG(p)));
      EntradaRR(a, e);
      x.ArcoMinimo(p) = a;
    }
    const float resto = qmax - qmin;
    const int32_t a = NuevoArco(t, u, (resto > kCaudalMinimoTavir ? resto : kCaudalMinimoTavir) * H, 0.0f);
    EntradaRR(a, e);
    x.ArcoPrincipal(p) = a;
    x.ArcoVertido(p) = NuevoArco(s, u, H * 3600.0f, 0.0f);
  }
  const int32_t b = ++carga.bloques;
  P.JN(b) = carga.arcos;
  P.JNDMUM(b) = carga.vertices;
}

void CerrarProblemaValles(std::string_view nombre) {
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  C.NSBLOC = 1;
  C.NBLOC = carga.bloques;
  P.LN(1) = carga.bloques;
  C.NBLIQP = carga.vertices;
  C.NBGH = carga.arcos;
  C.NBTYP = carga.arcos;
  C.NBSUP = carga.entradasRR;
  for (int32_t i = 2; i <= carga.entradasRR; ++i) {
    if (P.ICSUP(i) == P.ICSUP(i - 1) && P.ILSUP(i) < P.ILSUP(i - 1)) {
      const std::string linea1 = textio::TextoLibre(" ERREUR DANS ", nombre, " : CHARGEMENT DE RR");
      const std::string linea2 = textio::TextoLibre("IRR = ", i);
      textio::EscribirRegistro(6, linea1);
      textio::EscribirRegistro(6, linea2);
      EscribirDirectoLog(linea1);
      EscribirDirectoLog(linea2);
      LoguearErrorPrograma();
    }
  }
}

void CargarProblemaValles(std::span<const int32_t> valles, const TablaEnergiaTramo& energiaTramo,
                          const TablaCostoTramo& costoTramo, float segundoMiembro, std::string_view nombre) {
  IniciarProblemaValles(energiaTramo, costoTramo, segundoMiembro);
  for (const int32_t v : valles) AgregarValleProblema(v);
  CerrarProblemaValles(nombre);
}

bool ResolverProblemaValles(const std::function<void()>& cargar) {
  // The solver raises its level itself when it gives up on precision and leaves it there, so each
  // solve starts from 0; a solve abandoned above 10 left no results and is tried again.
  for (int32_t nivel = 0; nivel < kIntentosSolver; ++nivel) {
    cargar();
    estadoOrimal.EstadoOrimal = nivel;
    solverProblemaValles();
    if (estadoOrimal.EstadoOrimal <= 10) return true;
  }
  return false;
}

float CostoTermicoPaso(const TablaCostoTramo& costoTramo) {
  float costo = 0.0f;
  for (int32_t g = 1; g <= dimensiones.NDM; ++g) costo += problemaLP.XS0(g) * costoTramo(SemanaActual, g);
  return costo;
}

float VolumenFinalLago(int32_t lago) {
  const IndicesProblemaValles& x = indicesProblemaValles;
  float v = 0.0f;
  for (int32_t m = 1; m <= x.NumArcosLago(lago); ++m) v += problemaLP.XRP(x.ArcoLago(m, lago));
  return v;
}

float EnergiaValle(int32_t valle) {
  const DatosHidro& h = datosHidro;
  const IndicesProblemaValles& x = indicesProblemaValles;
  float energia = 0.0f;
  for (const int32_t p : CentralesValle(valle)) {
    if (x.ArcoPrincipal(p) == 0) continue;  // not in the problem solved
    float turbinado = problemaLP.XRP(x.ArcoPrincipal(p));
    if (x.ArcoMinimo(p) != 0) turbinado += problemaLP.XRP(x.ArcoMinimo(p));
    const float termino = turbinado * CoeficienteSemanal(p) * h.XHYARG(p) * (1.0f - h.XPEHY(p));
    energia += h.ITYHY(p) == 3 ? -termino : termino;
  }
  return energia;
}

}  // namespace vorda
