// The Bellman recursion of a reservoir group.
#include "watervalues/bellman.h"

#include <string>

#include "common/numericos.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "modeldata/reservoirs/mensajes.h"
#include "modeldata/stategrid/grilla.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/grilla_estados.h"
#include "records/hidro.h"
#include "solver/orimal.h"
#include "watervalues/problema_valles.h"

namespace vorda {

namespace {

constexpr int32_t kSalidaEstandar = 6;

// The solver's arrays of the problem just solved, on the print unit; the counts as loaded, since
// after the solve NBGT and NBGH count the artificial columns too.
void VolcarProblema() {
  const ProblemaLP& P = problemaLP;
  const ControlOrimal& C = controlOrimal;
  textio::EscribirLibre(kSalidaEstandar, "BER ", P.BER);
  textio::EscribirLibre(kSalidaEstandar, "CVC ", P.CVC);
  textio::EscribirLibre(kSalidaEstandar, "CVE ", P.CVE);
  static const textio::Formato kBanda("(36('='),1X,A6,1X,36('='))");
  static const textio::Formato kEstados("(8(3X,I4,3X))");
  static const textio::Formato kValores("(8(1X,E9.3))");
  const auto banda = [](std::string_view nombre) {
    textio::Escritor e(kSalidaEstandar, kBanda);
    e << nombre;
  };
  const auto lista = [](const textio::Formato& f, const auto& arreglo, int32_t n) {
    textio::Escritor e(kSalidaEstandar, f);
    for (int32_t i = 1; i <= n; ++i) e << arreglo(i);
  };
  banda("IETAS0 ");
  lista(kEstados, P.IETAS0, C.NBGTPR);
  banda("XS0 ");
  lista(kValores, P.XS0, C.NBGTPR);
  banda("IETARP ");
  lista(kEstados, P.IETARP, C.NBGHPR);
  banda("XRP ");
  lista(kValores, P.XRP, C.NBGHPR);
  banda("KSR ");
  lista(kValores, P.KSR, C.NT);
  banda("K0P ");
  lista(kValores, P.K0P, C.NBLIQP);
}

// The classes of step k: the chronicles ranked by their hydro energy and dealt from the driest,
// each class with the mean of its chronicles' inflows and the energy left for the group's valley.
void FormarClases(int32_t k, int32_t valle, const TablaEnergiaTramo& EnergiaTramo,
                  const TablaEnergiaValles& EnergiaValles) {
  const DatosHidro& h = datosHidro;
  const float H = static_cast<float>(datosDemanda.HorasPaso);
  const int32_t nzh = h.NZH;
  Arreglo<float, 1, kCronicasTavir> W;
  Arreglo<int32_t, 1, kCronicasTavir> orden;
  for (int32_t z = 1; z <= nzh; ++z) {
    float w = 0.0f;
    for (int32_t v = 1; v <= h.NVA; ++v)
      if (v != valle) w += EnergiaValles(k, v, z);
    // The fixed coefficient ranks the chronicles, whatever the current one is.
    for (const int32_t p : CentralesValle(valle))
      if (h.ITYHY(p) != 3) w += h.ZHY(p) * H * (1.0f - h.XPEHY(p)) * h.XHYARG(p) * AporteNatural(h.ISYHY(p), k, z);
    W(z) = w;
  }
  OrdenarIndices(std::span<const float>(W.data(), W.size()), std::span<int32_t>(orden.data(), orden.size()), 1, nzh);

  int32_t quedan = nzh;  // the chronicles are taken from the end of the order
  int32_t ultima = 0;
  const int32_t ncl = dimensiones.NCL < kMaxClasesAporte ? dimensiones.NCL : kMaxClasesAporte;
  for (int32_t c = 1; c <= ncl; ++c) {
    // A class never takes chronicles beyond the order: what it finds is what it shares among.
    int32_t n = CronicasPorClase(c);
    if (n < 0) n = 0;
    if (n > quedan) n = quedan;
    float X = static_cast<float>(dimensiones.NDM) * EnergiaTramo(k);
    AportesPuntos natural;
    for (int32_t t = 1; t <= n; ++t) {
      const int32_t z = orden(quedan--);
      ultima = z;
      for (int32_t v = 1; v <= h.NVA; ++v) {
        if (v == valle) continue;
        X -= EnergiaValles(k, v, z) / static_cast<float>(n);
        if (X < 0.0f) X = 0.0f;
      }
      for (int32_t i = 1; i <= h.NSY; ++i) natural(i) += AporteNatural(i, k, z) / static_cast<float>(n);
    }
    CalcularAportesIncrementales(natural, CronicaActual, ultima);
    clasesAporte.DemandaRestante(c) = X;
    for (int32_t i = 1; i <= h.NSY; ++i) clasesAporte.AporteClase(i, c) = bloquesSemana.AporteIncremental(i);
  }
}

}  // namespace

int32_t CalcularValoresBellman(const TablaEnergiaTramo& EnergiaTramo, const TablaCostoTramo& CostoTramo,
                               const TablaEnergiaValles& EnergiaValles, int32_t grupo) {
  const DatosHidro& h = datosHidro;
  const GrillaEstados& ge = grillaEstados;
  const ParametrosCorrida& pc = parametrosCorrida;
  auto& V = valoresBellman.V;
  const int32_t g = grupo;
  const int32_t valle = h.IVAVO(g);
  const int32_t nres = ge.EmbalsesGrupo(g);
  const int32_t ultimo = ge.DesplazamientoGrupo(g);
  const int32_t primero = ultimo - ge.EstadosGrupo(g) + 1;
  const int32_t ncl = dimensiones.NCL < kMaxClasesAporte ? dimensiones.NCL : kMaxClasesAporte;
  const std::span<const int32_t> puntos = PuntosValle(valle);
  const std::span<const int32_t> centrales = CentralesValle(valle);
  LagosConocidos conocidos;
  for (int32_t j = 1; j <= nres; ++j) conocidos(ge.EmbalseGrilla(j, g)) = true;
  const int32_t hasta = SemanaInicial > 1 ? SemanaInicial : 1;
  const int32_t desde = SemanaFinal < kSemanasTavir ? SemanaFinal : kSemanasTavir;

  for (SemanaActual = desde; SemanaActual >= hasta; --SemanaActual) {
    const int32_t k = SemanaActual;
    FormarClases(k, valle, EnergiaTramo, EnergiaValles);

    // The top coordinate each reservoir may start the step at: one grid point above its weekly
    // maximum volume.
    CoordenadasGrupo tope;
    for (int32_t j = 1; j <= nres; ++j) {
      const int32_t l = ge.EmbalseGrilla(j, g);
      const int32_t serie = h.IENVSL(l);
      tope(j) = ge.IntervalosEmbalse(j, g);
      if (serie != 0) tope(j) = TruncarEntero(h.VSLSEM(k, serie) / ge.PasoVolumenEmbalse(j, g) + 1.0f);
      if (tope(j) < 0) tope(j) = 0;  // a negative maximum leaves the reservoir empty, inside its grid
    }

    for (int32_t s = primero; s <= ultimo; ++s) {
      const bool volcar = k == pc.ITEVER && s == pc.IXXVER;
      indicadorVolcadoLP.IndicadorVolcadoLP = volcar ? 1 : 0;
      CoordenadasGrupo C;
      CoordenadasEstado(g, s, C);
      for (int32_t j = 1; j <= nres; ++j)
        if (C(j) > tope(j)) C(j) = tope(j);
      int32_t recortado = 0;
      IndiceEstado(g, recortado, C);
      if (recortado < s) {
        // A start above the week's maximum behaves as the clamped state, already computed.
        V(k - 1, s) = V(k - 1, recortado);
        continue;
      }
      V(k - 1, s) = 0.0f;
      VolumenesGrupo volumenes;
      VolumenesLagos inicio;
      for (int32_t j = 1; j <= nres; ++j) {
        volumenes(j) = static_cast<float>(C(j)) * ge.PasoVolumenEmbalse(j, g);
        inicio(ge.EmbalseGrilla(j, g)) = volumenes(j);
      }
      // The water values around the state, the same for every class.
      UbicarEnGrilla(k, g, volumenes);
      for (int32_t c = 1; c <= ncl; ++c) {
        for (int32_t i = 1; i <= h.NSY; ++i) bloquesSemana.AporteIncremental(i) = clasesAporte.AporteClase(i, c);
        CalcularAguaDisponible(puntos, inicio);
        CalcularLimitesCentrales(centrales, inicio, conocidos);
        const auto cargar = [&] {
          CargarProblemaValles({&valle, 1}, EnergiaTramo, CostoTramo, clasesAporte.DemandaRestante(c), "PBLINI");
        };
        if (!ResolverProblemaValles(cargar)) {
          EscribirBloqueMensajes({Linea("ERREUR DANS PBLINI : PROBLEME NON RESOLU PAR ORIMAL"),
                                  [&](textio::EscritorLibre& e) {
                                    e << "ANNEE" << AnioActual << " PAS" << k << " ETAT" << s << " CLASSE" << c;
                                  }},
                                 true);
          return 1;
        }
        if (volcar) VolcarProblema();
        const float costo = CostoTermicoPaso(CostoTramo);

        // The cell of the end volumes and the position inside it.
        CoordenadasGrupo I;
        Arreglo<float, 1, kMaxEmbalsesGrupo> f;
        for (int32_t j = 1; j <= nres; ++j) {
          float p = VolumenFinalLago(ge.EmbalseGrilla(j, g)) / ge.PasoVolumenEmbalse(j, g);
          const float arriba = static_cast<float>(ge.IntervalosEmbalse(j, g));
          if (p > arriba) p = arriba;
          I(j) = TruncarEntero(p);
          if (I(j) < 0) {
            I(j) = 0;
            f(j) = 0.0f;
          } else {
            f(j) = p - static_cast<float>(I(j));
          }
        }
        // Multilinear interpolation over the cell's corners, the corner of all zeros last; a corner
        // of zero weight is passed over before its state is formed, since at the top grid point
        // the one above lies outside the grid.
        double vint = 0.0;
        const int32_t esquinas = 1 << nres;
        for (int32_t n = 1; n <= esquinas; ++n) {
          double peso = 1.0;
          CoordenadasGrupo esquina;
          for (int32_t j = 1; j <= nres; ++j) {
            const bool arriba = ((n >> (j - 1)) & 1) != 0;
            const float factor = arriba ? f(j) : 1.0f - f(j);
            peso *= static_cast<double>(factor);
            esquina(j) = I(j) + (arriba ? 1 : 0);
          }
          if (peso == 0.0) continue;
          int32_t se = 0;
          IndiceEstado(g, se, esquina);
          vint += peso * static_cast<double>(V(k, se));
        }
        V(k - 1, s) =
            static_cast<float>(static_cast<double>(V(k - 1, s)) + dimensiones.FCL(c) * (static_cast<double>(costo) + vint));
        if (volcar) textio::EscribirLibre(kSalidaEstandar, "PBLVA", k, s, vint, costo);
      }
    }

    // Values relative to the group's last state (every reservoir at its top), which is thus 0.
    for (int32_t s = primero; s <= ultimo; ++s) V(k - 1, s) -= V(k - 1, ultimo);
  }
  return 0;
}

}  // namespace vorda
