// The reader of the hydro rule files "calqhy" and "atechopba".
#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "base/arreglo.h"
#include "base/texto.h"
#include "common/consola.h"
#include "common/numericos.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "modeldata/hydrorules/reglas_hidro.h"
#include "modeldata/hydrorules/reglas_interno.h"
#include "records/hidro.h"
#include "records/restricciones_hidro.h"

namespace vorda {

namespace reglas {

namespace {

bool EnTabla(int32_t i, int32_t hasta) { return i >= 1 && i <= hasta; }

}  // namespace

int32_t SitioDeEmbalse(int32_t j) { return datosHidro.ISHSL(j); }
int32_t SistemaDeEmbalse(int32_t j) { return datosHidro.ISYSL(j); }

int32_t CentralDeEmbalse(int32_t j) {
  const int32_t p = datosHidro.IHYSY(1, SistemaDeEmbalse(j));
  return EnTabla(p, std::min(datosHidro.NHY, kMaxUsinasAnio)) ? p : 0;
}

int32_t BuscarEmbalse(std::string_view codigo) {
  const Texto<3> c(codigo);
  const auto& d = datosHidro;
  for (int32_t j = 1; j <= std::min(d.NSL, kMaxEmbalses); ++j) {
    if (!EnTabla(d.ISHSL(j), kMaxSitiosHidro) || !EnTabla(d.ISYSL(j), kMaxUsinasAnio)) continue;
    if (d.ASH(d.ISHSL(j)) == c) return j;
  }
  return 0;
}

int32_t BuscarCentral(std::string_view codigo) {
  const Texto<3> c(codigo);
  for (int32_t p = 1; p <= std::min(datosHidro.NHY, kMaxUsinasAnio); ++p) {
    if (datosHidro.AHY(p) == c) return p;
  }
  return 0;
}

int32_t BuscarSitio(std::string_view codigo) {
  const Texto<3> c(codigo);
  for (int32_t s = 1; s <= std::min(datosHidro.NSH, kMaxSitiosHidro); ++s) {
    if (datosHidro.ASH(s) == c) return s;
  }
  return 0;
}

void ReportarConNota(std::string_view mensaje) {
  BufferMensaje = mensaje;
  EscribirLineaLog(BufferMensaje.vista());
  LoguearErrorPrograma();
}

}  // namespace reglas

namespace {

using reglas::ReportarConNota;

constexpr std::size_t kLargoCalqhy = 500;
constexpr std::size_t kLargoAtechopba = 250;

// The related code of the last "calqhy" line read: a line that leaves it out keeps the previous
// line's, also from one call to the next.
constinit Texto<8> codigoRelacionado;

using Valores = Arreglo<float, 1, 100>;

std::string Nombre(int32_t unidad) { return unidad == kUnidadCalqhy ? "calqhy" : "atechopba"; }
std::string Linea(int32_t unidad) { return std::to_string(textio::NumeroRegistro(unidad)); }

// One record of the file as text, cut at the length the file's lines may have. 0, -1 at its end,
// or the read error (reported).
int LeerLinea(int32_t unidad, std::size_t largo, std::string& texto) {
  const int st = textio::LeerRegistro(unidad, texto);
  if (st > 0) {
    ReportarConNota("Error al leer '" + Nombre(unidad) + "' en la linea " +
                    std::to_string(textio::NumeroRegistro(unidad) + 1) + ", con error: " + std::to_string(st));
  }
  if (st != 0) return st;
  if (texto.size() > largo) {
    ReportarConNota("'" + Nombre(unidad) + "' linea " + Linea(unidad) + ": mas de " + std::to_string(largo) +
                    " caracteres; se leen los primeros " + std::to_string(largo));
    texto.resize(largo);
  }
  return 0;
}

void ReportarIlegible(int32_t unidad) {
  ReportarConNota("Error al leer '" + Nombre(unidad) + "' en la linea " + Linea(unidad) +
                  "; no se lee el resto del archivo");
}

// A "calqhy" line whose count does not fit its table; `que` names the section and code.
void ReportarCuenta(std::string_view que, int32_t n, int32_t limite, std::string_view efecto) {
  ReportarConNota("'calqhy' linea " + Linea(kUnidadCalqhy) + ": " + std::string(que) + " da " + std::to_string(n) +
                  " valores, mas que los " + std::to_string(limite) + " de su tabla; " + std::string(efecto));
}

// A rejected production-coefficient curve: the reading stops with status 1.
int32_t RechazarCurva(std::string_view texto, const Texto<3>& codigo) {
  LoguearErrorConMensaje(std::string(texto) + std::string(codigo.vista()));
  return 1;
}

void CargarVariable(const Texto<8>& clave, const Valores& v) {
  auto& r = restriccionesHidro;
  using Semanal = Arreglo<float, 1, kReglasSemanas> RestriccionesHidro::*;
  using Periodico = Arreglo<float, 1, kReglasPeriodos> RestriccionesHidro::*;
  static constexpr std::pair<const char*, Semanal> kSemanales[] = {
      {"QMINEXPI", &RestriccionesHidro::QMINEXPI},
      {"HCHMIN", &RestriccionesHidro::HCHMIN},
      {"HPBMIN", &RestriccionesHidro::HPBMIN},
      {"HPAMIN", &RestriccionesHidro::HPAMIN}};
  static constexpr std::pair<const char*, Periodico> kPeriodicos[] = {
      {"QMINLI", &RestriccionesHidro::QMINLI}, {"QMAXPI", &RestriccionesHidro::QMAXPI},
      {"QMINPI", &RestriccionesHidro::QMINPI}, {"QMAXCH", &RestriccionesHidro::QMAXCH},
      {"QMINNQ", &RestriccionesHidro::QMINNQ}, {"QMAXPB", &RestriccionesHidro::QMAXPB},
      {"FALRNE", &RestriccionesHidro::FALRNE}};
  if (clave == "IMOTE") {
    for (int32_t w = 1; w <= kReglasSemanas; ++w) r.IMOTE(w) = TruncarEntero(v(w));
    return;
  }
  for (const auto& [nombre, campo] : kSemanales) {
    if (clave == nombre) {
      for (int32_t w = 1; w <= kReglasSemanas; ++w) (r.*campo)(w) = v(w);
      return;
    }
  }
  for (const auto& [nombre, campo] : kPeriodicos) {
    if (clave == nombre) {
      for (int32_t m = 1; m <= kReglasPeriodos; ++m) (r.*campo)(m) = v(m);
      return;
    }
  }
  if (clave == "PORC") r.PORC = v(1);
}

// One production-coefficient curve of a REN line: 0, or 1 when the curve is rejected.
int32_t CargarCurva(const Texto<3>& codigo, int32_t n, const Valores& v) {
  auto& f = familiasRendimiento;
  const Texto<3> relacionado(codigoRelacionado.vista());
  const int32_t j = reglas::BuscarEmbalse(codigo);
  const bool deVolumen = j > 0;
  const int32_t p = deVolumen ? reglas::CentralDeEmbalse(j) : reglas::BuscarCentral(codigo);
  if (p == 0) return 0;  // as the other table lines whose code is not found
  if (relacionado.EnBlanco()) return RechazarCurva("ERROR  falta emb rel en REND en ", codigo);
  const int32_t i = deVolumen ? reglas::BuscarEmbalse(relacionado) : reglas::BuscarCentral(relacionado);
  if (i == 0) return RechazarCurva("ERROR  nombre emb rel en REND en ", codigo);
  if (n != (deVolumen ? f.NumPuntosVolumen(p) : f.NumPuntosCaudal(p)))
    return RechazarCurva("ERROR  midim en rend <> \tNFCVSL EN ", codigo);
  if (f.NumCurvas(p) >= kCurvasFamilia)
    return RechazarCurva("ERROR  en cantidad de niveles en tabla relacionada en ", codigo);
  // A flow curve's bound, as written, is compared with the slot it is about to fill, which still
  // holds its default -1.0: only a bound of -1.0 or less (one not given included) is out of order.
  if (!deVolumen && v(1) <= -1.0f)
    return RechazarCurva("ERROR en volu.tabla relacionada fuera de orden  en ", codigo);
  const int32_t c = ++f.NumCurvas(p);
  if (deVolumen) {
    f.EmbalseRelacionado(p) = i;
    f.LimiteCurvaVolumen(c, p) = v(1);
  } else {
    f.CentralRelacionada(p) = i;
    f.LimiteCurvaCaudal(c, p) = v(1) * 0.0036f;
  }
  // n equals a stored point count, which is at most the family's 40 points.
  for (int32_t k = 1; k <= n; ++k) f.Coeficientes(k, c, p) = v(k + 1);
  return 0;
}

// One table line (QXC, VXC, COT, VOL, CAU, REN) of the year: 0, or 1 for a rejected curve.
int32_t CargarTabla(const Texto<3>& seccion, const Texto<8>& clave, int32_t n, const Valores& v) {
  if (!(seccion == "QXC" || seccion == "VXC" || seccion == "COT" || seccion == "VOL" || seccion == "CAU" ||
        seccion == "REN"))
    return 0;
  const Texto<3> codigo(clave.vista());
  const std::string que = std::string(seccion.vista()) + " " + std::string(clave.trim());
  if (seccion == "REN") return CargarCurva(codigo, n, v);
  if (seccion == "CAU") {
    const int32_t p = reglas::BuscarCentral(codigo);
    if (p == 0) return 0;
    if (n > kPuntosFamilia) {
      ReportarCuenta(que, n, kPuntosFamilia, "se ignora la linea");
      return 0;
    }
    familiasRendimiento.NumPuntosCaudal(p) = n;
    for (int32_t k = 1; k <= n; ++k) familiasRendimiento.PuntosCaudal(k, p) = v(k) * 0.0036f;
    return 0;
  }
  const int32_t j = reglas::BuscarEmbalse(codigo);
  if (j == 0) return 0;
  auto& r = restriccionesHidro;
  if (seccion == "QXC" || seccion == "VXC") {
    if (n > kReglasSemanas) {
      ReportarCuenta(que, n, kReglasSemanas, "se ignora la linea");
      return 0;
    }
    const bool caudal = seccion == "QXC";
    for (int32_t w = 1; w <= n; ++w) {
      if (caudal) {
        r.CaudalMaximoEmbalse(j, w) = v(w) * 0.0036f;
      } else {
        r.VolumenMetaEmbalse(j, w) = v(w);
      }
    }
    return 0;
  }
  const bool cotas = seccion == "COT";
  if (n > kPuntosCotaVolumen) {
    ReportarCuenta(que, n, kPuntosCotaVolumen, "se ignora la linea");
    return 0;
  }
  if (!cotas) {
    // The plant's curve family holds fewer points than the site's level/volume table.
    const int32_t p = reglas::CentralDeEmbalse(j);
    if (p > 0 && n > kPuntosFamilia) {
      ReportarCuenta(que, n, kPuntosFamilia, "la central no toma sus puntos, solo la tabla cota-volumen del sitio");
    } else if (p > 0) {
      familiasRendimiento.NumPuntosVolumen(p) = n;
      for (int32_t k = 1; k <= n; ++k) familiasRendimiento.PuntosVolumen(k, p) = v(k);
    }
  }
  auto& tabla = cotas ? tablaCotaVolumen.Cotas : tablaCotaVolumen.Volumenes;
  const int32_t s = reglas::SitioDeEmbalse(j);
  tabla(0, s) = static_cast<float>(n);
  for (int32_t k = 1; k <= n; ++k) tabla(k, s) = v(k);
  return 0;
}

// The conversion takes the level table's count for both tables of a site.
void AvisarCuentasDistintas() {
  for (int32_t s = 1; s <= kReglasSitios; ++s) {
    const float nc = tablaCotaVolumen.Cotas(0, s);
    const float nv = tablaCotaVolumen.Volumenes(0, s);
    if (nc == nv) continue;
    const Texto<3> sitio = s <= std::min(datosHidro.NSH, kMaxSitiosHidro) ? datosHidro.ASH(s) : Texto<3>();
    BufferMensaje = "Sitio " + std::string(sitio.trim()) + " de 'calqhy': COT da " +
                    std::to_string(TruncarEntero(nc)) + " puntos y VOL " + std::to_string(TruncarEntero(nv)) +
                    "; la tabla cota-volumen toma los de COT";
    EscribirLineaLog(BufferMensaje.vista());
  }
}

// Reads "calqhy" for the year (a year of 0 becomes the first non-zero first year of the file).
// 0 at the end of the file or at a line that cannot be parsed; 1 for a rejected curve or a file
// that cannot be read.
int32_t LeerCalqhy(int32_t& anio) {
  textio::Rebobinar(kUnidadCalqhy);
  std::string texto;
  for (;;) {
    Valores v;
    v.Llenar(-1.0f);
    Texto<3> seccion("---");
    Texto<8> clave;
    int32_t primero = 0;
    int32_t ultimo = 0;
    int32_t n = -1;
    const int st = LeerLinea(kUnidadCalqhy, kLargoCalqhy, texto);
    if (st == -1) break;
    if (st > 0) return 1;
    textio::LectorLibre lector(texto);
    lector >> seccion >> clave >> codigoRelacionado >> primero >> ultimo >> n >> std::span<float>(v.d);
    const int estado = lector.Terminar();  // -1: the line ends early and is used with what it gives
    if (anio == 0) anio = primero;
    if (estado > 0) {
      ReportarIlegible(kUnidadCalqhy);
      break;
    }
    if (anio < primero || anio > ultimo) continue;
    if (seccion == "VAR") {
      CargarVariable(clave, v);
    } else if (CargarTabla(seccion, clave, n, v) != 0) {
      return 1;
    }
  }
  AvisarCuentasDistintas();
  return 0;
}

// An "atechopba" row outside its table, or not given (-1).
void ReportarFila(const Texto<8>& clave, int32_t n, int32_t limite) {
  ReportarConNota("'atechopba' linea " + Linea(kUnidadAtechopba) + ": " + std::string(clave.trim()) + " fila " +
                  std::to_string(n) + " fuera de 1 a " + std::to_string(limite) + "; se ignora la linea");
}

void CargarReglaEmbalse(const Texto<8>& clave, int32_t n, const Valores& v) {
  auto& e = reglasEmbalses;
  using Niveles = Arreglo<float, 1, 13, 1, kCurvasNivel> ReglasEmbalses::*;
  using Caudales = Arreglo<float, 1, kCurvasNivel, 1, kCurvasPieTabla> ReglasEmbalses::*;
  static constexpr std::pair<const char*, Niveles> kNiveles[] = {{"HCHLIM", &ReglasEmbalses::HCHLIM},
                                                                 {"HPALIM", &ReglasEmbalses::HPALIM},
                                                                 {"HPALI2", &ReglasEmbalses::HPALI2},
                                                                 {"HPBLIM", &ReglasEmbalses::HPBLIM}};
  static constexpr std::pair<const char*, Caudales> kCaudales[] = {
      {"QSLCHO", &ReglasEmbalses::QSLCHO}, {"QSLCH2", &ReglasEmbalses::QSLCH2}, {"QSLCH3", &ReglasEmbalses::QSLCH3},
      {"QSLCH4", &ReglasEmbalses::QSLCH4}, {"QSLCHV", &ReglasEmbalses::QSLCHV}};
  for (const auto& [nombre, campo] : kNiveles) {
    if (!(clave == nombre)) continue;
    if (n < 1 || n > 13) return ReportarFila(clave, n, 13);
    for (int32_t k = 1; k <= kCurvasNivel; ++k) (e.*campo)(n, k) = v(k);
    return;
  }
  // A row of the file is one PIE curve, its values the CHO curves.
  for (const auto& [nombre, campo] : kCaudales) {
    if (!(clave == nombre)) continue;
    if (n < 1 || n > kCurvasPieTabla) return ReportarFila(clave, n, kCurvasPieTabla);
    for (int32_t k = 1; k <= kCurvasNivel; ++k) (e.*campo)(k, n) = v(k);
    return;
  }
  if (clave == "QSLPBA") {
    for (int32_t k = 1; k <= kCurvasNivel; ++k) e.QSLPBA(k) = v(k);
  } else if (clave == "NRSM") {
    for (int32_t m = 1; m <= 13; ++m) e.NRSM(m) = TruncarEntero(v(m));
  } else if (clave == "NCHNIV") {
    e.NCHNIV = TruncarEntero(v(1));
  } else if (clave == "NPANIV") {
    e.NPANIV = TruncarEntero(v(1));
  } else if (clave == "NPBNIV") {
    e.NPBNIV = TruncarEntero(v(1));
  }
}

int32_t LeerAtechopba(int32_t anio) {
  textio::Rebobinar(kUnidadAtechopba);
  std::string texto;
  for (;;) {
    Valores v;
    v.Llenar(-1.0f);
    Texto<8> clave;
    int32_t primero = 0;
    int32_t ultimo = 0;
    int32_t n = -1;
    const int st = LeerLinea(kUnidadAtechopba, kLargoAtechopba, texto);
    if (st == -1) return 0;
    if (st > 0) return 1;
    textio::LectorLibre lector(texto);
    lector >> clave >> primero >> ultimo >> n >> std::span<float>(v.d);
    const int estado = lector.Terminar();
    if (anio < primero || anio > ultimo) continue;
    if (estado > 0) {
      ReportarIlegible(kUnidadAtechopba);
      return 0;
    }
    CargarReglaEmbalse(clave, n, v);
  }
}

}  // namespace

int32_t LeerRestriccionesHidro(int32_t anio) {
  restriccionesHidro = RestriccionesHidro::Inicial();
  tablaCotaVolumen = TablaCotaVolumen{};
  familiasRendimiento = FamiliasRendimiento::Inicial();
  reglasEmbalses = ReglasEmbalses{};
  int32_t y = anio;
  if (LeerCalqhy(y) != 0) return 1;
  return LeerAtechopba(y);
}

}  // namespace vorda
