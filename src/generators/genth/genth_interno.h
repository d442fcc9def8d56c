// GENTH's own working data and the steps of its run, shared by the files of the program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/arreglo.h"
#include "base/texto.h"
#include "generators/genth/datos_termicos.h"

namespace vorda {

// File units of GENTH's files.
inline constexpr int32_t kUnidadSemMes = 38;
inline constexpr int32_t kUnidadParthe = 70;
inline constexpr int32_t kUnidadTerpal = 72;
inline constexpr int32_t kUnidadPgenth = 73;
inline constexpr int32_t kUnidadTergro = 77;
inline constexpr int32_t kUnidadTdispam = 82;
inline constexpr int32_t kUnidadCvpd = 91;
inline constexpr int32_t kUnidadDesTer = 158;
inline constexpr int32_t kUnidadPajgas = 191;
inline constexpr int32_t kUnidadErrCvpd = 201;
inline constexpr int32_t kUnidadAxTer = 555;
inline constexpr int32_t kUnidadMw = 556;
inline constexpr int32_t kUnidadDefMaqTer = 1111;

inline constexpr int kMaxRegionesGas = 25;

// The thermal groups (machines) of "tergro" and what "cvpd" and "tdispam" give them. Year index
// y = year - JANDEB + 1, week w, class c = position of a class code in MICLASE.
struct GruposTermicos {
  int32_t NGRUPOS = 0;  // groups kept, at most 430
  Arreglo<Texto<12>, 1, kMaxGruposTermicos> Nombre;
  Arreglo<int32_t, 1, kMaxGruposTermicos> AnioInicial;  // years of service
  Arreglo<int32_t, 1, kMaxGruposTermicos> AnioFinal;
  Arreglo<float, 1, kMaxGruposTermicos> PMX;      // x 0.001
  Arreglo<float, 1, kMaxGruposTermicos> Consumo;  // specific consumption, x 0.001
  Arreglo<float, 1, kMaxGruposTermicos> FN;
  Arreglo<int32_t, 1, kMaxGruposTermicos> Palier;  // 0 until a machine line of "terpal" names it
  Arreglo<int32_t, 1, kMaxGruposTermicos> ConPrecio;  // 1 when a "cvpd" line names the group
  Arreglo<int32_t, 1, kMaxGruposTermicos, 1, kMaxAniosTermicos> MarcaAnio;
  // First and second "cvpd" value per class; -1.0 means not given.
  Arreglo<float, 1, kMaxClasesCombustible, 1, kMaxGruposTermicos, 1, 52, 1, kMaxAniosTermicos> Costo1;
  Arreglo<float, 1, kMaxClasesCombustible, 1, kMaxGruposTermicos, 1, 52, 1, kMaxAniosTermicos> Costo2;
  // The three "cvpd" values whatever their class.
  Arreglo<float, 1, kMaxGruposTermicos, 1, 52, 1, kMaxAniosTermicos> Valor1;
  Arreglo<float, 1, kMaxGruposTermicos, 1, 52, 1, kMaxAniosTermicos> Valor2;
  Arreglo<float, 1, kMaxGruposTermicos, 1, 52, 1, kMaxAniosTermicos> Valor3;
  Arreglo<float, 1, kMaxAniosTermicos, 1, 52, 1, kMaxGruposTermicos> PotenciaDisponible;  // x 0.001
  Arreglo<float, 1, kMaxAniosTermicos, 1, kMaxGruposTermicos> PotenciaPunta;  // MW, at least 0
};
extern GruposTermicos gruposTermicos;

struct TrabajoGenth {
  int32_t unidadGenth = -1;  // "internos\genth"
  int32_t NCOMBUS = 0;       // COMBUS groups of "pgenth"
  int32_t NANIOS = 0;        // study years, at most 15
  // Keyword group AGAS of "pajgas": the gas regions name the cuplas of gas fuels.
  int32_t KAJUS = 0;
  int32_t NREGIONESGAS = 0;
  Arreglo<Texto<3>, 1, kMaxRegionesGas> RGAS;
  Arreglo<Texto<6>, 1, kMaxRegionesGas> MGAS;
  Arreglo<int32_t, 1, kMaxRegionesGas> IDTEMP;
  // Per palier: the fuel code of each class position named by its last machine line, the label
  // and the type of its lines.
  Arreglo<Texto<3>, 1, kMaxClasesCombustible, 1, kMaxPaliers> ClaseMaquina;
  Arreglo<Texto<4>, 1, kMaxPaliers> Etiqueta;
  Arreglo<Texto<3>, 1, kMaxPaliers> TipoPalier;
  // Working tables of the year.
  Arreglo<float, 1, kMaxPaliers> Capacidad;       // S(p), x 0.001
  Arreglo<float, 1, kMaxPaliers> SumaConsumo;
  Arreglo<float, 1, kMaxPaliers> SumaPunta;
  Arreglo<float, 1, kMaxCombustibles, 1, kMaxPaliers, 1, 52> CostoCombustible1;
  Arreglo<float, 1, kMaxCombustibles, 1, kMaxPaliers, 1, 52> CostoCombustible2;
  Arreglo<float, 1, kMaxCombustibles, 1, kMaxPaliers, 1, 52> CostoCombustible3;
  Arreglo<int32_t, 1, kMaxPaliers> PalierMalo;  // marked by the cost check of any year
  bool traspasoReservado = false;  // the hand-over module was allocated
  // A failure after which the run goes on, as its steps say, but cannot end with 0: required
  // data lost, an output that could not be written.
  int32_t estadoDiferido = 0;
};
extern TrabajoGenth trabajoGenth;

// Closes an output of GENTH through the common check; a failure makes the run fail.
void CerrarSalidaGenth(int32_t unidad);
// A block of lines written straight to the console (standard output) and then to the run log's
// unit.
void EscribirBloqueTermico(const std::vector<std::string>& lineas);
// A line of the file read as 80 characters: cut, or padded with blanks.
std::string AOchentaColumnas(const std::string& registro);
// Log line and error note for a line that cannot be read as its layout.
void ReportarLineaIlegible(std::string_view archivo, int32_t linea, int32_t estado);

// The steps of a run. Readers return 0, or the status with which GENTH ends.
int32_t LeerTergro();
int32_t LeerCvpd();
int32_t LeerTdispam();
int32_t LeerTerpal();
void RegistrarCombustibles();
// Steps 1 to 10 of the yearly computations (up to the fuel letters).
void CalcularAnioTermico(int32_t anio);
void VerificarCostosAnio();

// Listings.
void EscribirCabeceraAxTer();
void EscribirCabeceraMw();
void EscribirFilasAnio(int32_t anio);
void EscribirCierreMw();
void EscribirErroresCvpd();
void EscribirDesTer();

// The class cost of a group; -1.0 (not given) for a class position beyond the table.
float CostoClase(const Arreglo<float, 1, kMaxClasesCombustible, 1, kMaxGruposTermicos, 1, 52, 1, kMaxAniosTermicos>& t,
                 int32_t clase, int32_t g, int32_t w, int32_t y);

}  // namespace vorda
