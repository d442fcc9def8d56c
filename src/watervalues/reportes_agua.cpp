// The water-value reports of a group: "kvbvo", "REPORT/KVBOMWh.CSV" and the diagnostic rows.
#include "watervalues/reportes_agua.h"

#include <algorithm>
#include <span>
#include <string>

#include "common/cronicas.h"
#include "common/textio/formato.h"
#include "modeldata/hydrorules/reglas_hidro.h"
#include "modeldata/stategrid/grilla.h"
#include "records/corrida.h"
#include "records/grilla_estados.h"
#include "records/hidro.h"
#include "records/restricciones_hidro.h"

namespace vorda {

namespace {

constexpr int32_t kPuntos = kMaxIntervalosGrilla;  // grid points of an axis in the tables
constexpr int32_t kPasos = kUltimoPasoGrilla;

// The working tables: (point, step) of a one-reservoir group; (point, point of the other
// reservoir, step) along one axis of a two-reservoir group.
struct TablasAgua {
  Arreglo<float, 1, kPuntos, 1, kPasos> Uno;
  Arreglo<float, 1, kPuntos, 0, kPuntos, 1, kPasos> Eje;
};
constinit TablasAgua tablasAgua;

// The plant fed by reservoir j of group g: the plant taking water at the reservoir's inflow
// point; 0 for none.
int32_t CentralDelEmbalse(int32_t g, int32_t j) {
  const DatosHidro& h = datosHidro;
  const int32_t l = grillaEstados.EmbalseGrilla(j, g);
  if (l < 1 || l > kMaxEmbalses) return 0;
  const int32_t i = h.ISYSL(l);
  if (i < 1 || i > kMaxUsinasAnio) return 0;
  const int32_t p = h.IHYSY(1, i);
  return p >= 1 && p <= kMaxUsinasAnio ? p : 0;
}

Texto<3> CodigoCentral(int32_t p) { return p != 0 ? datosHidro.AHY(p) : Texto<3>(); }

// The energy of a hm3 let through plant p at that volume and through the plants below it: p's
// coefficient at the volume (left in its coefficient slot) when it has volume curves, else its
// fixed one, plus the fixed coefficient of every plant down the chain.
float CoeficienteEnergia(int32_t p, float volumen) {
  const DatosHidro& h = datosHidro;
  if (p == 0) return 0.0f;
  float c = h.ZHY(p);
  if (familiasRendimiento.NumPuntosVolumen(p) > 0) {
    InterpolarFamiliaCurvas(p, volumen, 0.0f, 0.0f, 0.0f);
    c = CoeficienteSemanal(p);
  }
  // At most one step per plant, so that a chain that loops back ends.
  int32_t q = p;
  for (int32_t n = 1; n <= h.NHY; ++n) {
    const int32_t i = h.ISYINFHY(q);
    if (i < 1 || i > kMaxUsinasAnio) break;
    q = h.IHYSY(1, i);
    if (q < 1 || q > kMaxUsinasAnio) break;
    c += h.ZHY(q);
  }
  return c;
}

// The water value of the interval below point `alto` of position j of group g, the other
// coordinates as given: the fall of the value at the end of step k per hm3, never below 0.
float ValorAgua(int32_t g, int32_t j, CoordenadasGrupo C, int32_t k) {
  const auto& V = valoresBellman.V;
  int32_t sAlto = 0, sBajo = 0;
  IndiceEstado(g, sAlto, C);
  C(j) -= 1;
  IndiceEstado(g, sBajo, C);
  const float dv = grillaEstados.PasoVolumenEmbalse(j, g);
  const float w = dv != 0.0f ? (V(k, sBajo) - V(k, sAlto)) / dv : 0.0f;
  return std::max(w, 0.0f);
}

// One reservoir's point, with the other reservoir's point beside it, as the rows name them.
struct Punto {
  Texto<3> codigo;
  int32_t punto = 0;
  float volumen = 0.0f;
};

// The 52 rows of a point to each row file; `valor(k)` is the water value of step k.
template <class F>
void EscribirFilas(int32_t anio, const Punto& punto, const Punto& otro, float coeficiente, int32_t nte, F valor) {
  static const textio::Formato kFila(R"((I4,'\t',I2,'\t',2(A3,'\t',I2,'\t'),F12.2))");
  static const textio::Formato kDiagnostico(R"((I4,'\t',I2,'\t',2(A3,'\t',I2,'\t',F12.2,'\t'),F12.2,'\t',F12.4))");
  for (int32_t k = 1; k <= kPasos; ++k) {
    // The values are computed for the year's steps; the rows beyond them say 0.
    const float w = k <= nte ? valor(k) : 0.0f;
    const float mwh = coeficiente != 0.0f ? w * 1000.0f / coeficiente : 0.0f;
    textio::EscribirFormato(kUnidadKvboMWh, kFila, anio, k, punto.codigo, punto.punto, otro.codigo, otro.punto, mwh);
    textio::EscribirFormato(kUnidadDiagnosticoKvbo, kDiagnostico, anio, k, punto.codigo, punto.punto, punto.volumen,
                            otro.codigo, otro.punto, otro.volumen, w * 1000000.0f, mwh);
  }
}

void FijarCabecera(const Texto<3>& codigo, std::string_view segundo, std::string_view tercero) {
  CabeceraCronica& c = cabeceraCronica;
  c.NumeroTitulos = 2;
  c.Titulos(1) = " VALEURS DE L EAU DU RESERVOIR " + std::string(codigo.vista());
  c.Titulos(2) = " EN $/M**3 ";
  c.NombresParametros(1) = " PAS DE STOCK DE " + std::string(codigo.vista());
  c.NombresParametros(2) = segundo;
  c.NombresParametros(3) = tercero;
  c.FormatoLectura = "(8(F8.6,1X))";
}

std::span<const Texto<80>> Titulos() { return {cabeceraCronica.Titulos.data(), 8}; }
std::span<Texto<80>> Nombres() { return {cabeceraCronica.NombresParametros.data(), 3}; }

void UnEmbalse(int32_t unidad, int32_t anio, int32_t g, int32_t nte, bool filas) {
  const GrillaEstados& ge = grillaEstados;
  auto& T = tablasAgua.Uno;
  const int32_t n = ge.IntervalosEmbalse(1, g);
  const float dv = ge.PasoVolumenEmbalse(1, g);
  const int32_t p = CentralDelEmbalse(g, 1);
  const Texto<3> codigo = CodigoCentral(p);
  for (int32_t i = 1; i <= n; ++i) {
    CoordenadasGrupo C;
    C(1) = i;
    for (int32_t k = 1; k <= nte; ++k) T(i, k) = ValorAgua(g, 1, C, k);
    if (!filas) continue;
    const float volumen = static_cast<float>(i) * dv;
    EscribirFilas(anio, {codigo, i, volumen}, {"---", 0, 0.0f}, CoeficienteEnergia(p, volumen), nte,
                  [&](int32_t k) { return T(i, k); });
  }
  FijarCabecera(codigo, " PAS DE TEMPS", " X");
  EscribirCronica(unidad, anio, T, n, nte, kPuntos, kPasos, Titulos(), cabeceraCronica.NumeroTitulos, Nombres(),
                  cabeceraCronica.FormatoLectura.trim(), 1.0f);
}

// Along the axis of position a of a two-reservoir group, the other position b at each of its
// points.
void EjeDosEmbalses(int32_t unidad, int32_t anio, int32_t g, int32_t a, int32_t b, int32_t nte, bool filas) {
  const GrillaEstados& ge = grillaEstados;
  auto& T = tablasAgua.Eje;
  const int32_t na = ge.IntervalosEmbalse(a, g), nb = ge.IntervalosEmbalse(b, g);
  const float dva = ge.PasoVolumenEmbalse(a, g), dvb = ge.PasoVolumenEmbalse(b, g);
  const int32_t pa = CentralDelEmbalse(g, a), pb = CentralDelEmbalse(g, b);
  const Texto<3> ca = CodigoCentral(pa), cb = CodigoCentral(pb);
  for (int32_t i = 1; i <= na; ++i) {
    for (int32_t j = 0; j <= nb; ++j) {
      CoordenadasGrupo C;
      C(a) = i;
      C(b) = j;
      for (int32_t k = 1; k <= nte; ++k) T(i, j, k) = ValorAgua(g, a, C, k);
      if (!filas) continue;
      const float volumen = static_cast<float>(i) * dva;
      EscribirFilas(anio, {ca, i, volumen}, {cb, j, static_cast<float>(j) * dvb}, CoeficienteEnergia(pa, volumen), nte,
                    [&](int32_t k) { return T(i, j, k); });
    }
  }
  FijarCabecera(ca, " POINT DE STOCK DE " + std::string(cb.vista()), "PAS DE TEMPS");
  EscribirCronica3D(unidad, anio, T, na, nb + 1, nte, kPuntos, kPuntos + 1, kPasos, Titulos(),
                    cabeceraCronica.NumeroTitulos, Nombres(), cabeceraCronica.FormatoLectura.trim(), 1.0f);
}

}  // namespace

void EscribirValoresAgua(int32_t unidad, int32_t anio, int32_t grupo) {
  const GrillaEstados& ge = grillaEstados;
  const int32_t g = grupo;
  if (g < 1 || g > kMaxGruposAnioGrilla) return;
  const int32_t nres = ge.EmbalsesGrupo(g);
  if (nres < 1 || nres > 2) return;
  // Only grids that the working tables hold.
  for (int32_t j = 1; j <= nres; ++j)
    if (ge.IntervalosEmbalse(j, g) < 0 || ge.IntervalosEmbalse(j, g) > kPuntos) return;
  const int32_t nte = std::clamp(dimensiones.NTE, 0, kPasos);
  const bool filas = parametrosCorrida.KHIMPKVBO == 1;
  if (nres == 1) {
    UnEmbalse(unidad, anio, g, nte, filas);
    return;
  }
  EjeDosEmbalses(unidad, anio, g, 1, 2, nte, filas);
  EjeDosEmbalses(unidad, anio, g, 2, 1, nte, filas);
}

}  // namespace vorda
