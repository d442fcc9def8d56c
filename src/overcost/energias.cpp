/*
 * Loads the weekly energies of the generation file into tables indexed by case, year, series, week
 * and machine. Each reader goes over the file twice: the first pass collects the cases (and the
 * palier-fuel pairs, for the thermal reader) that fix the table sizes, the second stores the
 * values. Thermal rows come per palier and are split over its machines by their shares; hydro rows
 * go to the plant and, for a fictitious one, also to its small plants. Cells start with a mark
 * that reveals a second write, and the marks left at the end become NaN. The machine lists, year
 * list and series count must be loaded before a reader runs.
 */
#include "overcost/energias.h"

#include <limits>
#include <span>
#include <string>

#include "common/parada.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "generators/handover/modulo_vorda.h"
#include "overcost/archivos_sctd.h"
#include "overcost/calendario.h"
#include "overcost/casos_hrp.h"
#include "overcost/log_sctd.h"
#include "overcost/maquinas_hid.h"
#include "overcost/maquinas_ren.h"

namespace vorda {

constinit EnergiasSctd energiasSctd;

namespace {

// Sets the total capacity of a list, not a quota per palier: with 3 paliers there is room for 15
// cuplas, however they are spread among them.
constexpr int32_t kCuplasPorPalier = 5;

std::string_view Archivo() { return NombreEntradaSctd(EntradaSctd::GenMWh); }

// Columns 1 to 44: what the first pass needs of every row.
const textio::Formato& FormatoCabecera() {
  // Id1 falls in columns 19 to 26, Id2 in 28 to 35 and Id3 in 37 to 44. Being a function static,
  // the format is built once, on first use.
  static const textio::Formato f("(A3,1X,I4,1X,I4,1X,A3,3(1X,A8))");
  return f;
}
// The rest, from column 46; only a row that is stored is read this far.
const textio::Formato& FormatoValores() {
  // Each week takes 16 columns, so week w starts at column 64 + 16 x (w - 1): week 1 at 64, week 2
  // at 80.
  static const textio::Formato f("(45X,2(A8,1X),52(F15.3,1X),13(F16.3,1X))");
  return f;
}

// Prefix for the messages about a skipped row; the caller appends the reason. A line number of 0
// means that it is unknown.
std::string EnLinea(int32_t linea) {
  std::string s = "En ";
  s.append(Archivo());
  if (linea > 0) s.append(": Salteo la linea ").append(std::to_string(linea)).append(".");
  else s.append(": Salteo una fila.");
  return s;
}

// The case position and the study-year index of the row in the table; false, with a log line,
// when the row has no place there.
bool UbicarFila(const FilaGenMWh& f, const ArregloDinamico<float, 5>& t, int32_t& c, int32_t& y) {
  // c and y are usable only when the result is true; on an early return c may not have been set at
  // all.
  y = BuscarAnioSctd(f.Anio, EnLinea(f.Linea));
  if (y < 1) return false;
  if (f.Serie < 1 || f.Serie > datosGvorda.NZZ) {
    EscribirLogSctd(EnLinea(f.Linea) + " La serie " + std::to_string(f.Serie) + " no esta en 1.." +
                    std::to_string(datosGvorda.NZZ) + ".");
    return false;
  }
  c = IndiceCaso(f.Caso);
  if (c < 1) {
    EscribirLogSctd(EnLinea(f.Linea) + " El caso " + std::string(f.Caso.vista()) + " no entra en la lista de " +
                    std::to_string(kCapacidadListaCasos) + " casos.");
    return false;
  }
  // A table takes the codes that its reader's first pass met; one not read yet has no cells.
  if (c > t.Hi(0) || y > t.Hi(1) || f.Serie > t.Hi(2)) {
    EscribirLogSctd(EnLinea(f.Linea) + " La tabla de energias no tiene lugar para la fila.");
    return false;
  }
  return true;
}

// Never returns: a repeated energy ends the run rather than being added to the earlier one or
// replacing it.
[[noreturn]] void DetenerPorCeldaEscrita(const FilaGenMWh& f) {
  std::string s = "En ";
  s.append(Archivo()).append(": la linea ").append(std::to_string(f.Linea));
  s.append(" escribe de nuevo una energia ya escrita: caso ").append(f.Caso.trim());
  s.append(", anio ").append(std::to_string(f.Anio)).append(", serie ").append(std::to_string(f.Serie));
  s.append(", tipo ").append(f.Tipo.trim()).append(", id1 ").append(f.Id1.trim()).append(".");
  EscribirLogSctd(s);
  DetenerSctd(textio::TextoLibre("error -33 "));
}

// The row's 52 weeks of one machine, week w the row's value times factor(w), each after the
// duplicate test: a cell that holds anything but the mark (NaN included) was written by an
// earlier row.
template <class F>
void EscribirSemanas(ArregloDinamico<float, 5>& t, int32_t c, int32_t y, const FilaGenMWh& f, int32_t m, F factor) {
  // Walks the cells by pointer, so the indexes must already be in range, which UbicarFila ensures
  // for case, year and series. The first index varies fastest: with 2 cases, 3 years and 40
  // series, consecutive weeks lie 240 floats apart.
  float* celda = &t(c, y, f.Serie, 1, m);
  // The weeks of one cell row lie a whole (case, year, series) block apart.
  const std::size_t paso = t.Desplazamiento(1, 1, 1, 2, 1) - t.Desplazamiento(1, 1, 1, 1, 1);
  for (int32_t w = 1; w <= kSemanasSctd; ++w, celda += paso) {
    if (*celda != kMWhSinEscribir) DetenerPorCeldaEscrita(f);
    *celda = factor(w);
  }
}

// Texts of one length compare as the blank-padded texts they are.
template <std::size_t N>
bool Iguales(const Texto<N>& a, const Texto<N>& b) {
  return a.vista() == b.vista();
}

// Must wait until the second pass has ended: the duplicate test takes NaN for a written value, so
// converting earlier would stop the run at the first valid row.
void MarcarFaltantes(ArregloDinamico<float, 5>& t) {
  float* v = t.data();
  for (std::size_t i = 0; i < t.size(); ++i)
    if (v[i] == kMWhSinEscribir) v[i] = std::numeric_limits<float>::quiet_NaN();
}

// One pass over the rows after the header: porFila(fila, valores) for each, where valores()
// reads the rest of the row (false when it does not fit). Status 0, or 1 when a row cannot be
// read (logged with its line) or porFila says so.
template <class F>
int32_t RecorrerFilas(int32_t u, F porFila) {
  // Rewinding lets the same open unit serve both passes, and the hydro reader after the thermal
  // one.
  textio::Rebobinar(u);
  // Without a header to skip there are no rows to visit, and this counts as success.
  if (!SaltarEncabezadoSctd(u)) return 0;
  std::string registro;
  // One object serves all rows, so its weeks, months and total still hold an earlier row's values
  // until valores() has returned true for the current one.
  FilaGenMWh f;
  for (;;) {
    int st = textio::LeerRegistro(u, registro);
    if (st == -1) return 0;
    const int32_t linea = textio::NumeroRegistro(u);
    // The header is parsed only if the record was read; either failure then goes through the same
    // message and ends the pass.
    if (st == 0)
      st = textio::LeerFormatoTexto(registro, FormatoCabecera(), f.Caso, f.Anio, f.Serie, f.Tipo, f.Id1, f.Id2,
                                    f.Id3);
    if (st != 0) {
      LoguearRegistroIlegible(Archivo(), linea, st);
      return 1;
    }
    f.Linea = linea;
    // Refers to the current record, so porFila must call it before returning and not keep it for
    // later.
    auto valores = [&] {
      textio::Lector l(registro, FormatoValores());
      l >> f.Id4 >> f.Id5 >> std::span<float>(f.Semanas.data(), f.Semanas.size())
        >> std::span<float>(f.Meses.data(), f.Meses.size()) >> f.Total;
      const int e = l.Terminar();
      if (e != 0) LoguearRegistroIlegible(Archivo(), linea, e);
      return e == 0;
    };
    if (!porFila(f, valores)) return 1;
  }
}

// Takes its size from listaCasos.Cantidad, so it has to follow the first pass. With 2 cases, 3
// years, 40 series, 52 weeks and 100 machines a table has 1,248,000 floats.
bool ReservarMWh(ArregloDinamico<float, 5>& t, int32_t maquinas, float inicial, std::string_view nombre) {
  return ReservarTablaSctd(t, {1, listaCasos.Cantidad, 1, listaAnios.Cantidad, 1, datosGvorda.NZZ, 1, kSemanasSctd, 1,
                               maquinas},
                           inicial, nombre);
}

// The first reader that finds no energy row says so.
void AvisarSinFilas() {
  EnergiasSctd& e = energiasSctd;
  // An empty case list stands for a file without rows, since both first passes register the case
  // of every row. SinFilas keeps the other reader from repeating the message, until
  // LiberarTablasMWhTer resets it.
  if (listaCasos.Cantidad > 0 || e.SinFilas) return;
  e.SinFilas = true;
  std::string s = "En ";
  s.append(Archivo()).append(": no hay filas de energia.");
  EscribirLogSctd(s);
}

void LoguearID3(const FilaGenMWh& f) {
  std::string s = "Error en: ";
  s.append(Archivo()).append(", TER. No conosco el ID3: ").append(f.Id3.vista());
  EscribirLogSctd(s);
}

// With 3 paliers the text ends in "Pasa el limite de 5 x N2 = 15 cuplas."
std::string LimiteExcedido(std::string_view que, std::string_view clave, std::string_view donde, int32_t capacidad,
                           std::string_view cuenta, std::string_view unidades) {
  std::string s = "En ";
  s.append(Archivo()).append(": Salteo ").append(que).append(" ").append(SinBlancosFinales(clave)).append(donde);
  s.append(". Pasa el limite de 5 x ").append(cuenta).append(" = ").append(std::to_string(capacidad));
  s.append(" ").append(unidades).append(".");
  return s;
}

// Both parts are padded to full width before joining, so "AB" with "C" and "A" with "BC" give
// different keys.
Texto<11> Clave(std::string_view ocho, std::string_view tres) {
  std::string s(Texto<8>(ocho).vista());
  s.append(Texto<3>(tres).vista());
  return Texto<11>(s);
}

// Returns the position from 1, or -1 after logging. The 8-character name is padded to 12 and
// compared whole, so a listed name that goes on beyond 8 characters does not match.
int32_t BuscarConMensaje(const ArregloDinamico<Texto<12>, 1>& nombres, const Texto<8>& nombre) {
  const Texto<12> buscado(nombre);
  for (int32_t i = 1; i <= static_cast<int32_t>(nombres.size()); ++i)
    if (Iguales(nombres(i), buscado)) return i;
  std::string s = "No existe el palier: ";
  s.append(nombre.vista()).append(" en TERPAL/TDISPAM.");
  EscribirLogSctd(s);
  return -1;
}

}  // namespace

int32_t BuscarPalierTer(const Texto<8>& nombre) { return BuscarConMensaje(moduloVorda.NombresPaliers, nombre); }
int32_t BuscarMaquinaTer(const Texto<8>& nombre) { return BuscarConMensaje(moduloVorda.NombresMaquinas, nombre); }

// NPAL and NMAQ must be known by now. The counts go to 0 first, so a failed allocation does not
// leave old counts over new or empty lists.
bool ReservarCuplasTer() {
  EnergiasSctd& e = energiasSctd;
  e.NCuplasTer = 0;
  e.NCuplasMaqTer = 0;
  if (!ReservarTablaSctd(e.CuplasTer, {1, kCuplasPorPalier * moduloVorda.NPAL}, CuplaTer{}, "CuplasTer")) return false;
  return ReservarTablaSctd(e.CuplasMaqTer, {1, kCuplasPorPalier * moduloVorda.NMAQ}, CuplaMaqTer{}, "CuplasMaqTer");
}

// A cupla already listed is ignored silently, which is the normal case, as the same pair returns
// for other years and series. One that finds the list full is dropped and, not being listed, is
// logged again each time it reappears.
void AgregarCuplaTer(const CuplaTer& cupla, int32_t linea) {
  EnergiasSctd& e = energiasSctd;
  for (int32_t i = 1; i <= e.NCuplasTer; ++i)
    if (e.CuplasTer(i).Clave == cupla.Clave) return;
  const auto capacidad = static_cast<int32_t>(e.CuplasTer.size());
  if (e.NCuplasTer >= capacidad) {
    const std::string donde = linea > 0 ? " de la linea " + std::to_string(linea) : "";
    EscribirLogSctd(LimiteExcedido("la cupla", cupla.Clave, donde, capacidad, "N2", "cuplas"));
    return;
  }
  e.CuplasTer(++e.NCuplasTer) = cupla;
}

// Follows the same rules as AgregarCuplaTer, without a line number, since an entry comes from
// crossing the lists and not directly from a row.
void AgregarCuplaMaqTer(const CuplaMaqTer& entrada) {
  EnergiasSctd& e = energiasSctd;
  for (int32_t i = 1; i <= e.NCuplasMaqTer; ++i)
    if (e.CuplasMaqTer(i).Clave == entrada.Clave) return;
  const auto capacidad = static_cast<int32_t>(e.CuplasMaqTer.size());
  if (e.NCuplasMaqTer >= capacidad) {
    EscribirLogSctd(LimiteExcedido("la maquina y combustible", entrada.Clave, "", capacidad, "N1", "entradas"));
    return;
  }
  e.CuplasMaqTer(++e.NCuplasMaqTer) = entrada;
}

// Expands each cupla into one entry per machine of its palier: a palier of 3 machines with 2 fuels
// gives 6 entries. It needs the finished list of the first pass, and its count sizes
// MWhCuplaMaqTer.
void ArmarCuplasMaqTer() {
  const EnergiasSctd& e = energiasSctd;
  const ModuloVorda& mv = moduloVorda;
  for (int32_t i = 1; i <= e.NCuplasTer; ++i) {
    const CuplaTer cupla = e.CuplasTer(i);
    const int32_t p = BuscarPalierTer(cupla.Palier);
    for (int32_t m = 1; m <= mv.NMAQ; ++m) {
      if (mv.PalierDeMaquina(m) != p) continue;
      CuplaMaqTer entrada;
      entrada.Maquina = mv.NombresMaquinas(m).Sub(1, 8);
      entrada.Clave = Clave(entrada.Maquina, cupla.Combustible);
      entrada.Palier = cupla.Palier;
      entrada.Combustible = cupla.Combustible;
      entrada.IndicePalier = p;
      entrada.IndiceMaquina = m;
      AgregarCuplaMaqTer(entrada);
    }
  }
}

void GuardarMWhCuplaTer(const FilaGenMWh& f) {
  EnergiasSctd& e = energiasSctd;
  BuscarPalierTer(f.Id1);  // for its message: the entries carry their palier
  int32_t c, y;
  if (!UbicarFila(f, e.MWhCuplaMaqTer, c, y)) return;
  // Cut to 3 characters as in the first pass; otherwise the fuel would not match the stored
  // entries.
  const Texto<3> combustible(f.Id2.Sub(1, 3));
  for (int32_t r = 1; r <= e.NCuplasMaqTer; ++r) {
    const CuplaMaqTer& entrada = e.CuplasMaqTer(r);
    if (!Iguales(entrada.Palier, f.Id1) || !Iguales(entrada.Combustible, combustible)) continue;
    int32_t m = BuscarMaquinaTer(entrada.Maquina);
    // A name of more than 8 characters is not found again by its first 8; the entry knows it.
    if (m < 0) m = entrada.IndiceMaquina;
    // The last index is the entry r, not the machine, because a machine has one entry per fuel. A
    // week of 1000 MWh with a share of 0.4 stores 400.
    EscribirSemanas(e.MWhCuplaMaqTer, c, y, f, r,
                    [&](int32_t w) { return f.Semanas(w) * moduloVorda.ParticipacionMaquina(y, w, m); });
  }
}

void GuardarMWhMaqTer(const FilaGenMWh& f) {
  EnergiasSctd& e = energiasSctd;
  const ModuloVorda& mv = moduloVorda;
  const int32_t p = BuscarPalierTer(f.Id1);
  int32_t c, y;
  if (!UbicarFila(f, e.MWhMaqTer, c, y)) return;
  for (int32_t m = 1; m <= mv.NMAQ; ++m) {
    if (mv.PalierDeMaquina(m) != p) continue;
    // Here the last index is the machine itself. Each week uses its own share, so the split may
    // change during the year.
    EscribirSemanas(e.MWhMaqTer, c, y, f, m, [&](int32_t w) { return f.Semanas(w) * mv.ParticipacionMaquina(y, w, m); });
  }
}

bool ReservarMWhRen() {
  // Starts as NaN instead of the mark: without a duplicate test, missing cells already have their
  // final value and need no MarcarFaltantes.
  return ReservarMWh(energiasSctd.MWhMaqRen, datosRenSctd.NR, std::numeric_limits<float>::quiet_NaN(), "MWhMaqRen");
}

void GuardarMWhRen(const FilaGenMWh& f) {
  EnergiasSctd& e = energiasSctd;
  // The park is looked up before the year, series and case, so a row with an unknown park gives
  // only this message.
  const int32_t r = BuscarIndiceMaqRen(f.Id1);
  if (r < 0) {
    std::string s = EnLinea(f.Linea);
    s.append(" El parque ").append(f.Id1.trim()).append(" no esta en ");
    s.append(NombreEntradaSctd(EntradaSctd::GenDefMaqRen)).append(".");
    EscribirLogSctd(s);
    return;
  }
  int32_t c, y;
  if (!UbicarFila(f, e.MWhMaqRen, c, y)) return;
  // No duplicate test: a later row of the same park replaces the earlier one.
  for (int32_t w = 1; w <= kSemanasSctd; ++w) e.MWhMaqRen(c, y, f.Serie, w, r) = f.Semanas(w);
}

void GuardarMWhHid(const FilaGenMWh& f) {
  EnergiasSctd& e = energiasSctd;
  DatosHidSctd& h = datosHidSctd;
  int32_t c, y;
  if (!UbicarFila(f, e.MWhMaqHid, c, y)) return;
  const std::string_view nemo = f.Id1.Sub(1, 6);
  // The rotated series only selects the small plants' proportions; the energies stay under the
  // series given in the row.
  const int32_t k = SerieRotada(f.Anio, f.Serie);
  for (int32_t i = 1; i <= h.NH; ++i) {
    const MaquinaHid& planta = h.MaquinasHid(i);
    if (planta.NEMO.vista() != nemo) continue;
    EscribirSemanas(e.MWhMaqHid, c, y, f, i, [&](int32_t w) { return f.Semanas(w); });
    if (!planta.Ficticia) continue;
    // The fictitious plant keeps the full energy as well, so adding it to its small plants counts
    // that energy twice. The search does not exclude the plant itself: it relies on its
    // TipoProporcion being 0 or less, as otherwise its cells would be written a second time and
    // stop the run.
    for (int32_t j = 1; j <= h.NH; ++j) {
      const MaquinaHid& chica = h.MaquinasHid(j);
      if (!(chica.AHY == planta.AHY) || chica.TipoProporcion <= 0) continue;
      EscribirSemanas(e.MWhMaqHid, c, y, f, j, [&](int32_t w) { return chica.Proporcion(k, w) * f.Semanas(w); });
    }
  }
}

// Also loads the renewable energies, from the "EOL" and "SOL" rows of the same second pass, so the
// list of parks must be read beforehand.
int32_t LeerGenMWhTer() {
  EnergiasSctd& e = energiasSctd;
  LiberarTablasMWhTer();
  const int32_t u = UnidadEntradaSctd(EntradaSctd::GenMWh);
  if (u < 0) return 1;
  if (!ReservarCuplasTer()) return 1;
  int32_t st = RecorrerFilas(u, [](const FilaGenMWh& f, auto&) {
    // Registers the case of every row, whatever its type, so the case dimension is complete before
    // any table is reserved.
    AgregarCaso(f.Caso);
    if (f.Tipo.vista() == "TER" && f.Id3 == "MWhCup") {
      CuplaTer cupla;
      cupla.Clave = Clave(f.Id1, f.Id2.Sub(1, 3));
      cupla.Palier = f.Id1;
      cupla.Combustible = f.Id2.Sub(1, 3);
      AgregarCuplaTer(cupla, f.Linea);
    }
    return true;
  });
  if (st != 0) return 1;
  ArmarCuplasMaqTer();
  AvisarSinFilas();
  if (!ReservarMWh(e.MWhMaqTer, moduloVorda.NMAQ, kMWhSinEscribir, "MWhMaqTer") ||
      !ReservarMWh(e.MWhCuplaMaqTer, e.NCuplasMaqTer, kMWhSinEscribir, "MWhCuplaMaqTer") || !ReservarMWhRen())
    return 1;
  st = RecorrerFilas(u, [](const FilaGenMWh& f, auto& valores) {
    if (f.Tipo.vista() == "TER") {
      const bool cupla = f.Id3 == "MWhCup";
      if (!cupla && !(f.Id3 == "MWh")) {
        // A thermal row with another label is logged and skipped without reading its values, and
        // the pass goes on.
        LoguearID3(f);
        return true;
      }
      if (!valores()) return false;
      cupla ? GuardarMWhCuplaTer(f) : GuardarMWhMaqTer(f);
    } else if (f.Tipo == "EOL" || f.Tipo == "SOL") {
      if (!valores()) return false;
      GuardarMWhRen(f);
    }
    return true;
  });
  if (st != 0) return 1;
  // Reached only after a complete pass; when a row fails, the two thermal tables keep their marks.
  MarcarFaltantes(e.MWhMaqTer);
  MarcarFaltantes(e.MWhCuplaMaqTer);
  return 0;
}

// Frees only its own table, leaving the thermal and renewable ones as they are; the number of
// plants must be known before it runs.
int32_t LeerGenMWhHid() {
  EnergiasSctd& e = energiasSctd;
  e.MWhMaqHid.Liberar();
  const int32_t u = UnidadEntradaSctd(EntradaSctd::GenMWh);
  if (u < 0) return 1;
  int32_t st = RecorrerFilas(u, [](const FilaGenMWh& f, auto&) {
    AgregarCaso(f.Caso);
    return true;
  });
  if (st != 0) return 1;
  AvisarSinFilas();
  if (!ReservarMWh(e.MWhMaqHid, datosHidSctd.NH, kMWhSinEscribir, "MWhMaqHid")) return 1;
  st = RecorrerFilas(u, [](const FilaGenMWh& f, auto& valores) {
    // Rows of other types leave before valores(), so a bad number in one of them does not make the
    // hydro reading fail.
    if (f.Tipo.vista() != "HID") return true;
    if (!(f.Id3 == "MWh")) {
      LoguearID3(f);
      return true;
    }
    if (!valores()) return false;
    GuardarMWhHid(f);
    return true;
  });
  if (st != 0) return 1;
  MarcarFaltantes(e.MWhMaqHid);
  return 0;
}

// Only the fourth argument is examined; the four known codes return without any effect.
void ValidarTipoMaquina(const Texto<3>&, int32_t, int32_t, const Texto<3>& tipo) {
  if (tipo == "TER" || tipo == "HID" || tipo == "EOL" || tipo == "SOL") return;
  EsperarLinea("Error");
}

// Returns the position from 1, or -1 after logging; contexto opens the message so that the log
// shows who asked.
int32_t BuscarAnioSctd(int32_t anio, std::string_view contexto) {
  const int32_t y = BuscarIndiceAnio(anio);
  if (y >= 1) return y;
  std::string s(contexto);
  s.append(" El anio ").append(std::to_string(anio)).append(" no esta entre los anios ");
  s.append(std::to_string(listaAnios.AnioInicial)).append(" a ").append(std::to_string(listaAnios.AnioFinal)).append(".");
  EscribirLogSctd(s);
  return -1;
}

int32_t SerieRotada(int32_t anio, int32_t serie) {
  const DatosGvorda& g = datosGvorda;
  // The test on NZZ also protects the remainders below from a division by zero.
  if (!g.RotarSeries || g.NZZ < 1) return serie;
  // In 0..NZZ-1 also for a year before the first.
  const int64_t n = g.NZZ;
  // With 40 series, series 39 two years after the first gives d = 2 and 1 + (38 + 2) % 40 = 1. One
  // year before the first, d = 39 and series 1 becomes 40. The 64-bit type keeps the subtraction
  // from overflowing.
  const int64_t d = ((static_cast<int64_t>(anio) - g.AnioInicial) % n + n) % n;
  return static_cast<int32_t>(1 + ((serie - 1 + d) % n + n) % n);
}

// Each count is reset with its list, because the loops run up to the count and would otherwise
// index freed cells.
void LiberarTablasMWhTer() {
  EnergiasSctd& e = energiasSctd;
  e.CuplasTer.Liberar();
  e.NCuplasTer = 0;
  e.CuplasMaqTer.Liberar();
  e.NCuplasMaqTer = 0;
  e.MWhMaqTer.Liberar();
  e.MWhCuplaMaqTer.Liberar();
  e.SinFilas = false;
}

// The renewable table is released here although the thermal reader fills it, so
// LiberarTablasMWhTer alone does not free it.
void LiberarMWhHidRen() {
  EnergiasSctd& e = energiasSctd;
  e.MWhMaqHid.Liberar();
  e.MWhMaqRen.Liberar();
}

}  // namespace vorda
