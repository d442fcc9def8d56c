// GENHY's working records and the steps of the program, shared by its sources and its tests.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/arreglo.h"
#include "base/texto.h"
#include "common/textio/unidades.h"
#include "records/hidro.h"

namespace vorda {

// File units of GENHY's inputs and outputs.
namespace unidades_genhy {
inline constexpr int kPgenhy = 60;
inline constexpr int kQhyap = 61;
inline constexpr int kNtuent = 62;
inline constexpr int kVslmax = 63;
inline constexpr int kQhlmin = 64;
inline constexpr int kQhlmax = 65;
inline constexpr int kHyfic = 66;
inline constexpr int kHdispam = 82;
inline constexpr int kDesHid = 158;
inline constexpr int kDihid = 203;
inline constexpr int kMaquinas = 1205;
}  // namespace unidades_genhy

// Plant names one "hyfic" site may carry: the fictitious plant of a site stands for a handful
// of small plants; a site that names more is refused.
inline constexpr int kMaxCentralesFicticias = 20;

// Status of a step that stopped the program: its messages are written.
inline constexpr int32_t kGenhyFalla = 1;

// Years of a chronicle file held in memory (the reader reads again only outside them).
struct AniosEnMemoria {
  int32_t primero = 0;
  int32_t ultimo = -1;
};

// What GENHY keeps from one phase to the next within a call.
struct EstadoGenhy {
  int32_t UnidadInternos = -1;  // "internos\genhy", from the unit counter; -1 while not open
  bool ListadoAbierto = false;  // "REPORT/DES_HID.CSV" on unit 158
  bool ListadoFallido = false;  // its open failed (reported once)
  int32_t EstadoDiferido = 0;   // a failure that lets the run go on but not end as a success

  // Inflow sites: 1 for an entry made by "hyfic"; "qhyap" records and highest series per site.
  Arreglo<int32_t, 1, kMaxSitiosAporte> BSHFIC;
  Arreglo<int32_t, 1, kMaxSitiosAporte> NREGAP;
  Arreglo<int32_t, 1, kMaxSitiosAporte> NZHMAXAP;

  // Fictitious plants of each "hyfic" site: names, descriptions, records, highest series, and
  // the values as read (for the report only).
  Arreglo<int32_t, 1, kMaxSitiosAporte> NFIC;
  Arreglo<Texto<8>, 1, kMaxCentralesFicticias, 1, kMaxSitiosAporte> AFIC;
  Arreglo<Texto<25>, 1, kMaxCentralesFicticias, 1, kMaxSitiosAporte> ADESFIC;
  Arreglo<int32_t, 1, kMaxCentralesFicticias, 1, kMaxSitiosAporte> NREGFIC;
  Arreglo<int32_t, 1, kMaxCentralesFicticias, 1, kMaxSitiosAporte> NZHMAXFIC;
  Arreglo<float, 1, kSemanasHidro, 1, kMaxSeriesAporte, 1, kMaxCentralesFicticias, 1, kMaxSitiosAporte> XFIC;

  // Availability of the year's plants ("hdispam"), fraction 0..1, and whether a record gave it.
  Arreglo<float, 1, kSemanasHidro, 1, kMaxUsinasAnio> XDISP;
  Arreglo<int32_t, 1, kMaxUsinasAnio> BDISP;

  // Groups numbered in the year's valley step: the start of the year's turbine draws.
  int32_t GruposNumerados = 0;

  AniosEnMemoria anosNtuent, anosVslmax, anosQhlmin, anosQhlmax;
};
extern EstadoGenhy estadoGenhy;

// Steps of the program, in their order. Each returns 0, or kGenhyFalla when it stopped the
// program (its messages are written).
int32_t LeerParametrosGenhy(int32_t unidad);       // keyword group PGENHY
int32_t LeerSitios(int32_t unidad);                // every SITIO group
void EncadenarSitios();                            // downstream sites and the loop check
int32_t LeerHyfic(int32_t unidad);                 // fictitious plants
int32_t LeerQhyap(int32_t unidad);                 // inflow series
int32_t EscribirReporteFicticias();                // report/C<case>_DIHID.csv, when KFIC > 0
void VerificarAportes();                           // sites without inflows, incremental inflows
int32_t LeerUsinas(int32_t unidad, int32_t& cuenta);  // every USINA group, the listing, the machine list
int32_t ArmarTopologiaAnual(int32_t anio);         // plants in service, groups, kinds, valleys
int32_t LeerLimitesAnuales(int32_t anio);          // "ntuent", "vslmax", "qhlmin", "qhlmax"
int32_t LeerDisponibilidad(int32_t anio);          // "hdispam"
void CalcularTurbinas(int32_t anio);               // expected and drawn available turbines
void EscribirGenhy(int32_t unidad, int32_t anio);  // the year's block of "internos\genhy"

// The classification of a "qhyap" or "hyfic" record by its year field Y and series S: all
// series (S = 1, Y = 0), one series S, or an invalid pair.
enum class SerieRegistro { Todas, Una, Invalida };
SerieRegistro ClasificarSerie(int32_t Y, int32_t S);

// A block of lines ("\n" between them) written to standard output and then straight to the run
// log; with the error note when `conNota`.
void EscribirBloqueError(std::string_view texto, bool conNota = true);
// The same lines to standard output only (warnings).
void EscribirBloqueConsola(std::string_view texto);

// Opens a file of a fixed unit; a failure is reported with the file's name and unit.
bool AbrirEntradaGenhy(int32_t unidad, std::string_view nombre, std::string_view estado,
                       textio::Para para = textio::Para::Leer);

// A count from input, held within 0..limite before it walks a table.
inline int Acotar(int32_t n, int limite) { return n < 0 ? 0 : (n > limite ? limite : n); }

}  // namespace vorda
