// The weekly dispatch on a large week filled straight into the year's records: 8 zones of 5 load
// blocks, 190 paliers and 10 parks with 480 cuplas on 21 fuels, 10 interconnections, 15 lines, 8
// valleys with 36 plants and 10 reservoirs of 30 water-value bands, regional rows and outflow
// limits; whole calls with and without the commitment stages, a loading, a solve.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "despacho_banco.h"
#include "dispatch/lp/semana_prueba.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"

namespace {

using namespace vorda;
using namespace vorda::prueba;

constexpr int32_t kZonas = 8, kPaliers = 190, kParques = 10, kCombustibles = 20, kInterconexiones = 10;

void SemanaGrande() {
  IniciarSemana({10, 30, 40, 48, 40}, kZonas);
  const float base[kZonas] = {2.0f, 1.6f, 1.2f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f};
  const float forma[5] = {1.3f, 1.15f, 1.0f, 0.85f, 0.7f};
  for (int32_t z = 1; z <= kZonas; ++z) {
    std::vector<float> d;
    for (float f : forma) d.push_back(base[z - 1] * f);
    FijarDemanda(z, d);
  }
  FijarDeficit({0.05f, 1.0f}, {0.5f, kCTOP});
  datosPardef.NTS = 1;
  datosPardef.XTSMAX(1) = 0.02f;
  datosPardef.KTSA(1) = 1.0f;
  // forpi: the market's prices in blocks 3 and 4.
  datosPardef.FORPI(1) = -1.0f;
  DatosSistema& ds = datosSistema;
  ds.FCMCMT = 1.08f;
  ds.FHRVP = 3.8f;
  ds.MERCADO = "Z01";

  DatosTermicos& T = datosTermicos;
  dimensiones.NTT = 4;
  const char* tipos[4][2] = {{"TV", "11"}, {"DI", "10"}, {"TG", "TG"}, {"CC", "CC"}};
  for (int32_t t = 1; t <= 4; ++t) {
    T.ATT(t) = tipos[t - 1][0];
    T.TVPVAL(t) = tipos[t - 1][1];
  }
  // Gas and stocked fuels with their energy of the week; fuels without a vertex are unlimited.
  for (int32_t f = 1; f <= kCombustibles; ++f) {
    char codigo[8];
    std::snprintf(codigo, sizeof codigo, "F%02d", f);
    AgregarCombustible(codigo, f <= 5 ? 1 : (f <= 13 ? 2 : 0), f <= 5 ? 400.0f : 300.0f);
  }
  for (int32_t p = 1; p <= kPaliers; ++p) {
    const float potencia = 0.05f + 0.01f * static_cast<float>(p % 20);
    const int32_t u = AgregarPalier((p - 1) % kZonas + 1, potencia, 2.0f + 0.005f * static_cast<float>(p % 40),
                                    p % 10 == 0 ? 0.02f : 0.0f, p % 7 == 0 ? 0.8f : 1.0f, 0.02f);
    char codigo[8], nombre[16];
    std::snprintf(codigo, sizeof codigo, "P%03d", p);
    std::snprintf(nombre, sizeof nombre, "PALIER %03d", p);
    T.ATH(u) = codigo;
    T.ANTH(u) = nombre;
    T.ITTH(u) = p % 4 + 1;
    T.PTH4(u) = 0.3f * potencia;
    T.PTHTD(kSemana, u) = potencia;
    T.PTHUSO(kSemana, u, 0, 1) = potencia;
    for (int32_t j = 0; j < (p <= 90 ? 3 : 2); ++j) {
      const float coste = 0.02f + 0.0003f * static_cast<float>(p) + 0.004f * static_cast<float>(j);
      const int32_t m = AgregarCupla(u, (p * 3 + j * 7) % kCombustibles + 1, coste);
      T.XCUP2M(m, kSemana) = 1.1f * coste;
    }
  }
  for (int32_t k = 1; k <= kParques; ++k) {
    const int32_t u = AgregarParque((k - 1) % kZonas + 1, 0.1f, {0.1f, 0.08f, 0.06f, 0.05f, 0.04f});
    T.PTHTD(kSemana, u) = 0.1f;
    T.PTHUSO(kSemana, u, 0, 1) = 0.1f;
  }

  for (int32_t k = 1; k <= kInterconexiones; ++k) {
    Interconexion x;
    x.region = (k - 1) % kZonas + 1;
    x.capacidad = 0.5f;
    x.pimmxc = 0.2f;
    x.pexmxc = 0.2f;
    x.importacion = 0.4f;
    x.exportacion = 0.3f;
    // Along a zone's row the import groups do not get cheaper.
    x.kimc = 0.08f + 0.02f * static_cast<float>(k);
    x.kims = 0.09f + 0.02f * static_cast<float>(k);
    x.kexc = 0.01f;
    x.kexs = 0.005f;
    AgregarInterconexion(x);
    datosInterconexion.COMPEXP(k) = k % 2;
  }
  const int32_t lineas[15][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 1},
                                 {1, 3}, {1, 4}, {2, 5}, {3, 6}, {4, 7}, {5, 8}, {6, 1}};
  for (const auto& l : lineas) {
    const int32_t n = AgregarLinea(std::min(l[0], l[1]), std::max(l[0], l[1]), 0.6f, 0.01f);
    for (int32_t z = 1; z <= kZonas; ++z)
      for (int32_t r = 1; r <= 2; ++r)
        for (int32_t c : {1, 4}) tablaXtrmax.XTRLIM(c, kSemana, z, 2 * (n - 1) + r) = 1.0f;
  }
  for (int32_t r = 1; r <= 4; ++r)
    for (int32_t b = 1; b <= 5; ++b) bloquesSemana.RequerimientoRegional(b, r) = 2.0f;

  // Per valley a cascade of plants, one hydro system each; the first one or two systems hold a
  // reservoir of 30 bands and feed a controlled plant, the others run of river or are small.
  for (int32_t v = 1; v <= 8; ++v) {
    AgregarValle();
    const int32_t plantas = v <= 4 ? 5 : 4, embalses = v <= 2 ? 2 : 1;
    std::vector<int32_t> sistemas;
    for (int32_t i = 1; i <= plantas; ++i) sistemas.push_back(AgregarSistema(i == 1 ? 300.0f : 20.0f));
    for (int32_t j = 0; j < embalses; ++j) {
      std::vector<std::pair<float, float>> tramos;
      for (int32_t t = 0; t < 30; ++t) tramos.push_back({15.0f, 0.03f - 0.0009f * static_cast<float>(t)});
      AgregarEmbalse(sistemas[j], tramos);
    }
    for (int32_t i = 1; i <= plantas; ++i) {
      Central c;
      c.sistema = sistemas[i - 1];
      c.abajo = c.vertido = i < plantas ? sistemas[i] : 0;
      c.region = (v - 1) % kZonas + 1;
      c.coeficiente = 0.25f;
      c.perdida = 0.01f;
      c.base = 0.01f;
      c.maximo = 0.4f;
      const int32_t e = AgregarCentral(c);
      if (i <= embalses) {
        HacerControlada(e, 2, v % 2 == 1 ? 1 : 0, 0.05f, 0.0f);
      } else if (i % 2 == 0) {
        HacerPasada(e, 0.2f);
      } else {
        HacerOtra(e);
      }
    }
  }
}

bool PrepararSemana() {
  if (banco::DirectorioDeTrabajo("despacho-grande").empty()) return false;
  SemanaGrande();
  return true;
}

using namespace vorda::banco;
VORDA_BENCH_DESPACHO(PrepararSemana);

}  // namespace
