// The weekly outflow limits of the plants that follow operating rules.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/texto.h"
#include "common/numericos.h"
#include "common/parada.h"
#include "common/textio/libre.h"
#include "modeldata/hydrorules/reglas_hidro.h"
#include "modeldata/hydrorules/reglas_interno.h"
#include "records/bloques_semana.h"
#include "records/estado_corrida.h"
#include "records/hidro.h"
#include "records/restricciones_hidro.h"

namespace vorda {

namespace {

constexpr float kSemanaHm3 = 0.6048f;  // one m3/s held for a week (168 hours)
constexpr float kHoraHm3 = 0.0036f;    // one m3/s held for an hour

bool SemanaValida(int32_t w) { return w >= 1 && w <= kReglasSemanas; }

float Cota(std::string_view sitio, float volumen) {
  float cota = 0.0f;
  ConvertirVolumenCota(cota, volumen, sitio, "VOC");
  return cota;
}

float Volumen(std::string_view sitio, float cota) {
  float volumen = 0.0f;
  ConvertirVolumenCota(cota, volumen, sitio, "COV");
  return volumen;
}

// The water of the week of the storage reservoir's hydro system.
float Agua(std::string_view lago) {
  return bloquesSemana.AguaSemana(reglas::SistemaDeEmbalse(reglas::BuscarEmbalse(lago)));
}

// The outputs when the rule has nothing to work with: no limit beyond the inflow.
void SinRegla(float aporte, float& minimo, float& maximo, int32_t& retorno) {
  retorno = 0;
  minimo = 0.0f;
  maximo = aporte;
}

// Why a rule of the CHO/PIE pair (or of PBA) cannot use its data in week w; empty when it can.
// Every level the rule takes then comes from a table that has points.
std::string DatosInutilizables(std::initializer_list<std::string_view> lagos, bool parChoPie, int32_t w) {
  if (!SemanaValida(w)) return "semana fuera de 1 a 52";
  for (const std::string_view lago : lagos) {
    if (reglas::BuscarEmbalse(lago) == 0) return "falta el embalse " + std::string(lago);
    const int32_t s = reglas::BuscarSitio(lago);
    const float n = s > 0 ? tablaCotaVolumen.Cotas(0, s) : 0.0f;
    if (!(n >= 1.0f && n <= static_cast<float>(kPuntosCotaVolumen)))
      return "la tabla cota-volumen de " + std::string(lago) + " no tiene de 1 a 100 puntos";
  }
  for (const int32_t semana : {w, w == kReglasSemanas ? 1 : w + 1}) {
    const int32_t m = restriccionesHidro.IMOTE(semana);
    if (m < 1 || m > kReglasPeriodos)
      return "IMOTE de la semana " + std::to_string(semana) + " es " + std::to_string(m) + ", fuera de 1 a 12";
  }
  const auto& e = reglasEmbalses;
  const auto cuenta = [](std::string_view nombre, int32_t n, int32_t limite) {
    return n >= 1 && n <= limite ? std::string()
                                 : std::string(nombre) + " es " + std::to_string(n) + ", fuera de 1 a " +
                                       std::to_string(limite);
  };
  if (!parChoPie) return cuenta("NPBNIV", e.NPBNIV, kCurvasNivel);
  std::string motivo = cuenta("NCHNIV", e.NCHNIV, kCurvasNivel);
  return motivo.empty() ? cuenta("NPANIV", e.NPANIV, kCurvasPieTabla) : motivo;
}

// The low-level factors of the fallbacks, for PIE and CHO and for PBA, by whether CHO and PBA are
// at or above their weekly minimum levels.
struct Factores {
  float choPie;
  float pba;
};
Factores FactoresBajoNivel(float cotaCho, float cotaPba, int32_t w) {
  const bool cho = cotaCho >= restriccionesHidro.HCHMIN(w);
  const bool pba = cotaPba >= restriccionesHidro.HPBMIN(w);
  if (cho == pba) return {0.8f, 0.2f};
  return cho ? Factores{1.0f, 0.0f} : Factores{0.4f, 0.6f};
}

// Outside the first week of the year's loop a rule outflow keeps within PORC of the previous one.
void LimitarRampa(float& inferior, float& superior, float caudalPrevio, int32_t w) {
  if (w == SemanaInicial) return;
  const float porc = restriccionesHidro.PORC;
  superior = std::min(superior, (1.0f + porc) * caudalPrevio);
  inferior = std::max(inferior, (1.0f - porc) * caudalPrevio);
}

// A fallback outflow qr: a lake below its weekly minimum level keeps to it; otherwise the lake may
// release up to the water above that level and its maximum outflow, within the ramp.
void Respaldo(std::string_view lago, bool bajoMinimo, float agua, float cotaMinima, float qr, float caudalMaximo,
              float caudalPrevio, int32_t w, float& inferior, float& superior) {
  inferior = qr;
  if (bajoMinimo) {
    superior = qr;
    return;
  }
  superior = std::min((agua - Volumen(lago, cotaMinima)) / kSemanaHm3, caudalMaximo);
  LimitarRampa(inferior, superior, caudalPrevio, w);
}

// The rule's lower outflow: what brings the lake to the rule's level at the end of the week, no
// less than the base outflow and no more than the rule allows.
float HaciaNivelRegla(std::string_view lago, float agua, float cotaAte, float caudalBase, float tope) {
  return std::min(std::max((agua - Volumen(lago, cotaAte)) / kSemanaHm3, caudalBase), tope);
}

// What the rule of `lago` reports for week w to every plant of that code.
void ReportarRegla(std::string_view lago, int32_t w, float cotaMinima, float cotaAte) {
  auto& r = reporteReglasHidro;
  const Texto<3> codigo(lago);
  for (int32_t p = 1; p <= std::min(datosHidro.NHY, kMaxUsinasAnio); ++p) {
    if (!(datosHidro.AHY(p) == codigo)) continue;
    r.NivelMinimoCentral(w, p) = cotaMinima;
    r.NivelAteCentral(w, p) = cotaAte;
    r.VolumenAteCentral(w, p) = Volumen(lago, cotaAte);
    r.VolumenMinimoCentral(w, p) = Volumen(lago, cotaMinima);
  }
}

// The first hydro system whose site has the code, or 0.
int32_t SistemaDeSitio(std::string_view codigo) {
  const Texto<3> c(codigo);
  const auto& d = datosHidro;
  for (int32_t k = 1; k <= std::min(d.NSY, kMaxUsinasAnio); ++k) {
    const int32_t s = d.ISHSY(k);
    if (s >= 1 && s <= kMaxSitiosHidro && d.ASH(s) == c) return k;
  }
  return 0;
}

void ReglaGeneral(const Texto<3>& codigo, int32_t p, int32_t w, float aporte, float& minimo, float& maximo,
                  int32_t& retorno) {
  const int32_t j = reglas::BuscarEmbalse(codigo);
  const float agua = j > 0 ? bloquesSemana.AguaSemana(reglas::SistemaDeEmbalse(j)) : -1.0f;
  const float base = p > 0 ? datosHidro.PHYBAS(p) : -1.0f;
  float qx = 0.0f;
  float vx = 0.0f;
  if (j > 0) {
    if (!SemanaValida(w)) {
      reglas::ReportarConNota("CALQHY: central " + std::string(codigo.trim()) + ", semana " + std::to_string(w) +
                              ": semana fuera de 1 a 52");
      return SinRegla(aporte, minimo, maximo, retorno);
    }
    qx = restriccionesHidro.CaudalMaximoEmbalse(j, w);
    vx = restriccionesHidro.VolumenMetaEmbalse(j, w);
  }
  if (!(agua > 0.0f && qx > 0.0f && vx > 0.0f)) return SinRegla(aporte, minimo, maximo, retorno);
  // The outflow that brings the reservoir down to its target in the week, capped by the maximum
  // outflow and floored by the plant's base flow.
  retorno = 1;
  minimo = std::max(std::min((agua - vx) / kSemanaHm3, qx / kHoraHm3), base / kHoraHm3);
  maximo = std::max(minimo, qx / kHoraHm3);
}

// The levels of the three lakes, CHO's from its water `aguaCho` of the rule, and what the CHO/PIE
// curves give at them.
struct ParChoPie {
  float cotaPba, cotaCho, cotaPie;
  float regla, siguienteCho, siguientePie;
  int32_t choBajo, pieBajo;
};
ParChoPie EvaluarParChoPie(float aguaCho, int32_t w, int32_t anio) {
  ParChoPie p{};
  p.cotaPba = Cota("PBA", Agua("PBA"));
  p.cotaCho = Cota("CHO", aguaCho);
  p.cotaPie = Cota("PIE", Agua("PIE"));
  ReglaChocPie(p.cotaCho, p.cotaPie, w, anio, p.regla, p.choBajo, p.pieBajo, p.siguienteCho, p.siguientePie);
  return p;
}

void ReglaPie(int32_t w, int32_t anio, float aporte, float caudalPrevio, float& inferior, float& superior) {
  const auto& r = restriccionesHidro;
  const int32_t m = r.IMOTE(w);
  const float vPie = Agua("PIE");
  const ParChoPie par = EvaluarParChoPie(Agua("CHO") + r.QMINPI(m) * kSemanaHm3, w, anio);
  ReportarRegla("PIE", w, r.HPAMIN(w), par.siguientePie);
  if (par.pieBajo == -1 || par.regla == -1.0f) {
    const float qr = r.QMINPI(m) + FactoresBajoNivel(par.cotaCho, par.cotaPba, w).choPie * r.FALRNE(m);
    if (par.cotaPie > r.HPAMIN(w)) {
      Respaldo("PIE", false, vPie, r.HPAMIN(w), qr, r.QMAXPI(m), caudalPrevio, w, inferior, superior);
    } else if (r.QMINEXPI(w) < 0.0f) {
      DetenerPorDatos(textio::TextoLibre(
          "Falta QMINEXPI (Caudal Minimo en Franja Op. Extraord. Aguas Abajo de Piedra), semana:", w));
    } else {
      inferior = superior = r.QMINEXPI(w) > 0.0f ? r.QMINEXPI(w) : qr;
    }
    return;
  }
  const float q0 = 0.7f * aporte + 0.3f * par.regla;
  inferior = HaciaNivelRegla("PIE", vPie, par.siguientePie, r.QMINPI(m), q0);
  superior = r.QMAXPI(m);
}

void ReglaCho(int32_t w, int32_t anio, float caudalPrevio, float& inferior, float& superior) {
  const auto& r = restriccionesHidro;
  const int32_t m = r.IMOTE(w);
  float vCho = Agua("CHO") + r.QMAXPI(m) * kSemanaHm3;
  if (w >= 17 && w <= 22) {
    // PIE's inflow of these weeks goes in as it stands, in m3/s.
    if (const int32_t k = SistemaDeSitio("PIE"); k > 0)
      vCho = Agua("CHO") + bloquesSemana.AporteIncremental(k) / kHoraHm3;
  }
  const ParChoPie par = EvaluarParChoPie(vCho, w, anio);
  ReportarRegla("CHO", w, r.HCHMIN(w), par.siguienteCho);
  if (par.choBajo == -1 || par.regla == -1.0f) {
    const float qr = r.QMINLI(m) + FactoresBajoNivel(par.cotaCho, par.cotaPba, w).choPie * r.FALRNE(m);
    Respaldo("CHO", par.cotaCho < r.HCHMIN(w), vCho, r.HCHMIN(w), qr, r.QMAXCH(m), caudalPrevio, w, inferior,
             superior);
    return;
  }
  inferior = HaciaNivelRegla("CHO", vCho, par.siguienteCho, r.QMINLI(m), par.regla);
  if (w == 18) inferior = std::min(inferior, r.QMAXCH(m));
  superior = r.QMAXCH(m);
}

void ReglaPbaSemana(int32_t w, float caudalPrevio, float& inferior, float& superior) {
  const auto& r = restriccionesHidro;
  const int32_t m = r.IMOTE(w);
  const float vPba = Agua("PBA");
  const float hPba = Cota("PBA", vPba);
  const float hCho = Cota("CHO", Agua("CHO") + r.QMINPI(m) * kSemanaHm3);
  float regla, tPba;
  ReglaPba(hPba, w, regla, tPba);
  ReportarRegla("PBA", w, r.HPBMIN(w), tPba);
  if (regla == -1.0f) {
    const float qr = r.QMINNQ(m) + FactoresBajoNivel(hCho, hPba, w).pba * r.FALRNE(m);
    Respaldo("PBA", hPba < r.HPBMIN(w), vPba, r.HPBMIN(w), qr, r.QMAXPB(m), caudalPrevio, w, inferior, superior);
    return;
  }
  inferior = HaciaNivelRegla("PBA", vPba, tPba, r.QMINNQ(m), regla);
  superior = r.QMAXPB(m);
}

}  // namespace

void CALQHY(std::string_view codigo, int32_t, float aporte, float, float, float, float caudalPrevio, float agua,
            float& minimo, float& maximo, int32_t& retorno) {
  const Texto<3> c(codigo);
  const int32_t w = SemanaActual;
  const int32_t anio = AnioActual;
  const int32_t p = reglas::BuscarCentral(c);
  if (p == 0 || (datosHidro.JHYMIN(p) != 2 && datosHidro.JHYMAX(p) != 2))
    return ReglaGeneral(c, p, w, aporte, minimo, maximo, retorno);

  if (c == "PIE" || c == "CHO" || c == "PBA") {
    const bool par = !(c == "PBA");
    const std::string motivo =
        par ? DatosInutilizables({"PIE", "CHO", "PBA"}, true, w) : DatosInutilizables({"PBA", "CHO"}, false, w);
    if (!motivo.empty()) {
      reglas::ReportarConNota("CALQHY: central " + std::string(c.trim()) + ", semana " + std::to_string(w) + ": " +
                              motivo);
      return SinRegla(aporte, minimo, maximo, retorno);
    }
    float inferior = 0.0f;
    float superior = 0.0f;
    if (c == "PIE") {
      ReglaPie(w, anio, aporte, caudalPrevio, inferior, superior);
    } else if (c == "CHO") {
      ReglaCho(w, anio, caudalPrevio, inferior, superior);
    } else {
      ReglaPbaSemana(w, caudalPrevio, inferior, superior);
    }
    minimo = inferior;
    maximo = std::max(inferior, superior);
    retorno = 1;
  } else if (c == "FAM") {
    minimo = 35.0f;
    const bool bajo = anio == 1998 || (anio == 1999 && w >= 1 && w <= 7) || agua < 184.0f;
    maximo = bajo ? 35.0f : 70.0f;
    retorno = 1;
  } else if (c == "FUT") {
    minimo = 130.0f;
    maximo = anio == 1999 && w >= 8 && w <= 15 ? 130.0f : 520.0f;
    if ((anio == 1998 && w >= 45 && w <= 52) || (anio == 1999 && w >= 1 && w <= 17)) {
      const int32_t k = datosHidro.ISYHY(p);
      if (k >= 1 && k <= kMaxUsinasAnio) bloquesSemana.AporteIncremental(k) -= kHoraHm3;
    }
    retorno = 1;
  }
}

}  // namespace vorda
