#include "run/gen_mwh.h"

#include <string_view>

#include "base/arreglo.h"
#include "base/texto.h"
#include "common/filas.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/hidro.h"
#include "records/renovables.h"
#include "records/resultados_cronica.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"

namespace vorda {

namespace {

constexpr int32_t kSemanas = 52;
constexpr int32_t kMaquinas = 200;  // paliers, then parks
constexpr int32_t kCentrales = 36;

using Semanas = Arreglo<float, 1, kSemanas>;

int32_t Acotar(int32_t v, int32_t hi) { return v < 0 ? 0 : (v > hi ? hi : v); }

// The code of the sub-system of a region; blank for a region or a sub-system without a place.
std::string_view CodigoSubsistema(int32_t region) {
  if (region < 0 || region > kMaxRegionesSistema) return "";
  const int32_t z = indicesRegion.ISSRG(region);
  if (z < 1 || z > kMaxSubsistemas) return "";
  return datosSistema.ASS(z).vista();
}

std::string_view TipoPalier(int32_t m) {
  const int32_t t = datosTermicos.ITTH(m);
  if (t < 1 || t > kMaxTiposPalier) return "";
  return datosTermicos.ATT(t).vista();
}

// An "INT" entity's energy rebuilt from its block powers (MW), weeks 1..NTE; the weeks after
// them carry nothing.
template <class Potencia>
void DesdeBloques(Semanas& v, Potencia potencia) {
  const int32_t nte = Acotar(dimensiones.NTE, kSemanas);
  const int32_t npo = Acotar(datosDemanda.NPO, 5);
  v.Llenar(0.0f);
  for (int32_t w = 1; w <= nte; ++w) {
    float gwh = 0.0f;
    for (int32_t b = 1; b <= npo; ++b) gwh += potencia(b, w) * static_cast<float>(datosDemanda.NHE(b)) * 0.001f;
    v(w) = 1000.0f * gwh;
  }
}

template <class Energia>
void EnMWh(Semanas& v, Energia energia) {
  for (int32_t w = 1; w <= kSemanas; ++w) v(w) = 1000.0f * energia(w);
}

// The mnemonic of the plant as the plant list of the year names it: the first USINA entry with
// the plant's code in service in the year. The year's table holds the mnemonics of the hydro
// generator's last year by position, which a list that changes between years would misplace.
Texto<8> NemoCentral(int32_t p, int32_t anio) {
  const DatosHidro& h = datosHidro;
  const UsinasHidro& u = usinasHidro;
  const int32_t nus = Acotar(u.NUS, kMaxUsinasLeidas);
  for (int32_t i = 1; i <= nus; ++i)
    if (u.AHY(i) == h.AHY(p) && u.JANDEB(i) <= anio && anio <= u.JANFIN(i)) return u.AHYNOM(i);
  return h.AHYNOM(p);
}

}  // namespace

void EscribirGenMWh(int32_t anio) {
  const int32_t u = unidadesReporte.EnergiasSctd;
  const int32_t tot = unidadesReporte.rTOT;
  const Texto<3> caso(IdentificadorCaso.vista());
  const int32_t serie = CronicaActual;
  const ResultadosCronica& r = resultadosCronica;
  const AcumuladosAnuales& a = acumuladosAnuales;
  const DatosTermicos& t = datosTermicos;
  const int32_t nth = Acotar(dimensiones.NTH, kMaxPaliers);
  const int32_t nmaq = Acotar(nth + datosRenovables.NEO, kMaquinas);
  const int32_t ntc = Acotar(dimensiones.NTC, kMaxCuplas);
  const int32_t nhy = Acotar(datosHidro.NHY, kCentrales);
  Semanas v;

  for (int32_t m = 1; m <= nth; ++m) {
    if (tablaInter.XINTTH(m, 1) >= 0.0f) DesdeBloques(v, [&](int32_t b, int32_t w) { return a.PotenciaMaquinaBloque(b, m, w); });
    else EnMWh(v, [&](int32_t w) { return r.EnergiaMaquina(w, m); });
    EscribirFilaSemanal(0, u, caso, anio, serie, "TER", t.ANTH(m).vista(), "ENERGIA", "MWh", TipoPalier(m),
                        CodigoSubsistema(indicesRegion.IRGMAQ(m)), v.data(), "s");
  }
  for (int32_t m = nth + 1; m <= nmaq; ++m) {
    EnMWh(v, [&](int32_t w) { return r.EnergiaMaquina(w, m); });
    EscribirFilaSemanal(0, u, caso, anio, serie, t.ATIRTH(m), t.ANTH(m).vista(), "ENERGIA", "MWh", "--",
                        CodigoSubsistema(indicesRegion.IRGMAQ(m)), v.data(), "s");
  }
  // Only the thermal pairs: the parks' pairs that follow them have their park's row.
  for (int32_t c = 1; c <= ntc; ++c) {
    const int32_t m = t.IPCUP(c);
    const int32_t f = t.ICBCUP(c);
    const std::string_view nombre = m >= 1 && m <= kMaxPaliers ? t.ANTH(m).vista() : "";
    const std::string_view tipo = m >= 1 && m <= kMaxPaliers ? TipoPalier(m) : "";
    const std::string_view rcal = m >= 1 && m <= kMaxPaliers ? CodigoSubsistema(indicesRegion.IRGMAQ(m)) : "";
    const std::string_view combustible = f >= 1 && f <= kMaxCombustibles ? t.ACB(f).vista() : "";
    EnMWh(v, [&](int32_t w) { return r.EnergiaCupla(w, c); });
    EscribirFilaSemanal(0, u, caso, anio, serie, "TER", nombre, combustible, "MWhCup", tipo, rcal, v.data(), "S");
    if (tot > 0) EscribirFila(tot, caso.vista(), anio, serie, "TER", nombre, combustible, tipo, "MWhCup", "MWh", rcal, 0, v.data());
  }
  for (int32_t p = 1; p <= nhy; ++p) {
    if (tablaInter.XINTHY(p, 1) >= 0.0f) DesdeBloques(v, [&](int32_t b, int32_t w) { return a.PotenciaHidroBloque(b, p, w); });
    else EnMWh(v, [&](int32_t w) { return r.EnergiaHidro(w, p); });
    EscribirFilaSemanal(0, u, caso, anio, serie, "HID", NemoCentral(p, anio).vista(), "ENERGIA", "MWh", "---",
                        CodigoSubsistema(indicesRegion.IRGHY(p)), v.data(), "s");
  }
}

}  // namespace vorda
