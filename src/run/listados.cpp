/*
 * Writes the year's text listings of lake volumes and fuel stocks, and the catalogues that
 * describe thermal pairs, hydro plants and lines at the run end. A listing first stores its entity
 * codes in the shared record, then fills the shared cabeceraCronica, and only then hands its table
 * to the common writer. The catalogues run from a small table that pairs a unit and a file name
 * with the function that writes the rows. Counts are cut to the table sizes, and indexes that come
 * from the data go through Elemento.
 */
#include "run/listados.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "common/archivos.h"
#include "common/consola.h"
#include "common/cronicas.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "records/caso.h"
#include "records/corrida.h"
#include "records/estado_corrida.h"
#include "records/existencias.h"
#include "records/hidro.h"
#include "records/sistema.h"
#include "records/termicos.h"
#include "run/archivos_anio.h"
#include "run/archivos_corrida.h"

namespace vorda {

namespace {

constexpr int32_t kUnidadLagos = 86;
constexpr int32_t kUnidadStock = 88;
constexpr int32_t kUnidadCatalogoLineas = 166;  // free at the run end: no other file takes it

// A count from the loaded data, kept inside the table it indexes.
int32_t Acotado(int32_t n, int32_t limite) { return n < 0 ? 0 : (n > limite ? limite : n); }

// Element i of a one-dimensional table, or the blank/zero element when an index from the data
// lies outside it: a code or a row field then shows blanks rather than another entity's value.
template <class T, int Lo, int Hi>
T Elemento(const Arreglo<T, Lo, Hi>& a, int32_t i) {
  // In nested calls, a zero from a missed lookup becomes the next index and is tested again
  // against that table's own bounds. With bounds 1 to 10, an index of 0 or 11 gives T{}.
  return i >= Lo && i <= Hi ? a(i) : T{};
}

// The header of a listing: the case title, then the listing's own titles; steps, entities and
// series as its three dimensions.
void FijarCabecera(std::initializer_list<std::string_view> titulos, std::string_view formato,
                   std::string_view entidad) {
  CabeceraCronica& h = cabeceraCronica;
  // The run's own title takes place 1, so the lakes' two titles fill places 2 and 3 and the count
  // is 3.
  h.NumeroTitulos = 1 + static_cast<int32_t>(titulos.size());
  h.Titulos(1) = parametrosCorrida.AVORDA;
  int32_t t = 1;
  for (std::string_view titulo : titulos) h.Titulos(++t) = titulo;
  h.FormatoLectura = formato;
  h.NombresParametros(1) = "PAS DE TEMPS";
  h.NombresParametros(2) = entidad;
  h.NombresParametros(3) = "ALEA";
}

// One listing: the header already in cabeceraCronica, steps 0..NTE of `n` entities for the
// series 0..NZZ. False when its file could not be opened.
template <int L>
bool EscribirListado(int32_t unidad, const std::string& nombre,
                     const Arreglo<float, 0, 52, 1, L, 0, kMaxSeriesExistencia>& tabla, int32_t n,
                     const Arreglo<Texto<3>, 1, L>& codigos, int32_t& estado) {
  if (AbrirSalida(unidad, nombre, "replace") != 0) {
    estado += 1;
    return false;
  }
  // The extra one is for index 0, which the tables hold as well: NTE 52 gives 53 steps, and NZZ 10
  // gives 11 series.
  const int32_t pasos = Acotado(dimensiones.NTE, 52) + 1;
  const int32_t cronicas = Acotado(dimensiones.NZZ, kMaxSeriesExistencia) + 1;
  // The counts in use come first, and the declared sizes of the table follow as 53, L and
  // kMaxSeriesExistencia + 1. The span is flat and carries no dimensions, so these sizes must
  // change together with the type of tabla.
  EscribirCronicaNombrada(unidad, AnioActual, std::span<const float>(tabla.data(), tabla.size()), pasos, n,
                          cronicas, 53, L, kMaxSeriesExistencia + 1, 1.0f,
                          std::span<const Texto<3>>(codigos.data(), codigos.size()));
  // A failed close is counted but still returns true, so the caller goes on to its next listing;
  // only a failed open stops it.
  if (CerrarSalida(unidad) != 0) estado += 1;
  return true;
}

}  // namespace

// Failures are added to the estado passed in, which is not reset here. After false, the listings
// that follow the failed one are not written.
bool EscribirListadosAnio(int32_t& estado) {
  // Reads the identifier set by AbrirArchivosAnio, which must have run for this year. Case 123 of
  // 2010 without a sub-case gives report/C123_2010_LAGOS.txt.
  const std::string id = IdentificadorArchivos();

  // The lakes, by the codes of their sites.
  VolumenesEmbalses& v = volumenesEmbalses;
  const int32_t nsl = Acotado(dimensiones.NSL, kMaxLagosStock);
  v.NSLLST = nsl;
  // Code k must belong to entity k of the volume table, since the listing gets both by position.
  for (int32_t k = 1; k <= nsl; ++k) v.ASLLST(k) = Elemento(datosHidro.ASH, datosHidro.ISHSL(k));
  if (nsl > 0) {
    FijarCabecera({" TRAJECTOIRE DES LACS EN HM3", " L ALEA NO 0 EST LA MOYENNE "}, "(12(F6.0))", "LAC ");
    if (!EscribirListado(kUnidadLagos, "report/C" + id + "_LAGOS.txt", v.VE, nsl, v.ASLLST, estado)) return false;
  }

  // The stocked fuels, by their fuel codes.
  StockCombustibles& s = stockCombustibles;
  const int32_t ncn = Acotado(dimensiones.NCN, kMaxCombustiblesExistencia);
  s.NCNLST = ncn;
  for (int32_t k = 1; k <= ncn; ++k) s.ACNLST(k) = Elemento(datosTermicos.ACB, datosTermicos.KCBCN(k));
  // Without stocked fuels no file is opened, but NCNLST has already been set to 0.
  if (ncn > 0) {
    FijarCabecera({" EVOLUTION DES STOCK DE COMBUSTIBLES EN TONNES"}, "(8E10.3)", "COMBUSTIBLE");
    if (!EscribirListado(kUnidadStock, "report/C" + id + "_STOCK.txt", s.SCN, ncn, s.ACNLST, estado)) return false;
  }
  return true;
}

void EscribirCatalogosQVTer(int32_t& unidad) {
  static const textio::Formato fila("(A8,';',A3,';',A3,';',A2,';',A2,';')");
  const DatosTermicos& t = datosTermicos;
  textio::EscribirLibre(unidad, "NombTer;Reg;Comb;TipComb;TipMaq;");
  // There is one row per pair, so a palier paired with two fuels appears twice.
  for (int32_t c = 1; c <= Acotado(dimensiones.NTC, kMaxCuplas); ++c) {
    const int32_t u = t.IPCUP(c);
    const int32_t f = t.ICBCUP(c);
    // Goes from the palier to its region, then to the sub-system and its code; a sub-system number
    // outside the table leaves the code blank.
    const Texto<3> sistema = Elemento(datosSistema.ASS, Elemento(indicesRegion.ISSRG, Elemento(indicesRegion.IRGMAQ, u)));
    textio::EscribirFormato(unidad, fila, Elemento(t.ANTH, u), sistema, Elemento(t.ACB, f),
                            Elemento(t.TipoCombustible, f), Elemento(t.ATT, Elemento(t.ITTH, u)));
  }
}

void EscribirCatalogosQVHid(int32_t& unidad) {
  static const textio::Formato fila("(A3,';',A3,';',A3,';',A3,';')");
  const DatosHidro& h = datosHidro;
  textio::EscribirLibre(unidad, "NombHid;Reg;TipCentral;TipEmb;");
  for (int32_t p = 1; p <= Acotado(h.NHY, kMaxUsinasAnio); ++p) {
    const Texto<3> sistema = Elemento(datosSistema.ASS, Elemento(indicesRegion.ISSRG, Elemento(indicesRegion.IRGHY, p)));
    // A plant counts as "Emb" when its ISYHY entry leads to a positive ISLSY value; an entry
    // outside the table reads as 0 and gives "Pas".
    const bool embalse = Elemento(h.ISLSY, h.ISYHY(p)) > 0;
    textio::EscribirFormato(unidad, fila, h.AHY(p), sistema, h.AHYTYP(p), embalse ? "Emb" : "Pas");
  }
}

void EscribirCatalogosQVLin(int32_t& unidad) {
  static const textio::Formato fila("(A6,';',A3,';',A3,';')");
  const DatosSistema& s = datosSistema;
  textio::EscribirLibre(unidad, "NombLin;RegOrig;RegDest;");
  for (int32_t l = 1; l <= Acotado(s.NLI, kMaxLineas); ++l) {
    // The two ends are cut from the line's code by position: ABCXYZ gives ABC and XYZ. The code
    // needs at least three characters, because substr throws when its start lies past the end.
    const std::string_view codigo = s.ALI(l).vista();
    textio::EscribirFormato(unidad, fila, codigo, codigo.substr(0, 3), codigo.substr(3, 3));
  }
}

void EscribirFilaCatalogoQV(int32_t& unidad, const Texto<3>& texto1, int32_t entero1, int32_t entero2,
                            const Texto<3>& texto2, int32_t entero3, const Texto<3>& texto3, float real1,
                            float real2) {
  // The order of the fields must follow the argument list below. I2 has room for -9 to 99, and
  // F13.3 gives three decimals in thirteen characters.
  static const textio::Formato fila("(A3,';',I4,';',I2,';',A3,';',I2,';',A3,';',F13.3,';',F13.3,';')");
  textio::EscribirFormato(unidad, fila, texto1, entero1, entero2, texto2, entero3, texto3, real1, real2);
}

int32_t EscribirCatalogosFinCorrida() {
  UnidadesReporte& r = unidadesReporte;
  struct Catalogo {
    int32_t unidad;
    const char* nombre;
    void (*escribir)(int32_t&);
  };
  const Catalogo catalogos[] = {
      {r.CatalogoTermico, "report/QVterAux.csv", &EscribirCatalogosQVTer},
      {r.CatalogoHidro, "report/QVhidAux.csv", &EscribirCatalogosQVHid},
      {kUnidadCatalogoLineas, "report/QVLinAux.csv", &EscribirCatalogosQVLin},
  };
  int32_t estado = 0;
  // Copied because the table is const while the writers take the unit by non-const reference.
  for (Catalogo c : catalogos) {
    // A failed open ends the loop, so the catalogues after it are not written; a failed close is
    // counted and the loop goes on.
    if (AbrirSalida(c.unidad, c.nombre) != 0) return estado + 1;
    c.escribir(c.unidad);
    if (CerrarSalida(c.unidad) != 0) estado += 1;
  }
  return estado;
}

}  // namespace vorda
