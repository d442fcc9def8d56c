// The energies that the main model dispatched ("sctd/internos/sctdGenMWh"), in the over-cost
// program's own machine lists: a palier's energy split over its machines by their weekly shares,
// a cupla's (a palier burning one fuel) over the machine-fuel pairs of its palier, a hydro plant's
// to every machine of its NEMO and a fictitious plant's also over its small plants, a park's to
// the park. One table per kind, indexed (case position, study-year index, series, week, machine).
#pragma once

#include <cstdint>
#include <string_view>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

// A cell of the thermal and hydro tables that no row has written yet. Once a reader has read the
// whole file the cells still holding it become NaN, the program's mark of a missing value, so
// that no result prices the mark as an energy.
inline constexpr float kMWhSinEscribir = -33.0f;

// One row of the file: case, year, series, type, five labels, 52 weeks (MWh), 12 months and the
// year's total; the line it was read from names it in the messages (0: a row given directly).
struct FilaGenMWh {
  Texto<3> Caso;
  int32_t Anio = 0;
  int32_t Serie = 0;
  Texto<3> Tipo;
  Texto<8> Id1;
  Texto<8> Id2;
  Texto<8> Id3;
  Texto<8> Id4;
  Texto<8> Id5;
  Arreglo<float, 1, 52> Semanas;
  Arreglo<float, 1, 12> Meses;
  float Total = 0.0f;
  int32_t Linea = 0;
};

// A palier burning one fuel, as the "MWhCup" rows name it.
struct CuplaTer {
  Texto<11> Clave;  // palier name (8) and fuel code (3)
  Texto<8> Palier;
  Texto<3> Combustible;
};

// One machine of a cupla's palier with the cupla's fuel.
struct CuplaMaqTer {
  Texto<11> Clave;  // first 8 characters of the machine's name and the fuel code
  Texto<8> Palier;
  Texto<8> Maquina;
  Texto<3> Combustible;
  int32_t IndicePalier = -1;
  int32_t IndiceMaquina = -1;
};

struct EnergiasSctd {
  ArregloDinamico<CuplaTer, 1> CuplasTer;  // capacity 5 x the hand-over's paliers
  int32_t NCuplasTer = 0;
  ArregloDinamico<CuplaMaqTer, 1> CuplasMaqTer;  // capacity 5 x the hand-over's machines
  int32_t NCuplasMaqTer = 0;
  ArregloDinamico<float, 5> MWhMaqTer;       // machine: the hand-over's machines
  ArregloDinamico<float, 5> MWhCuplaMaqTer;  // machine: the entries of CuplasMaqTer
  ArregloDinamico<float, 5> MWhMaqHid;       // machine: MaquinasHid
  ArregloDinamico<float, 5> MWhMaqRen;       // machine: MaquinasRen
  // The file held no energy row (said once in the log).
  bool SinFilas = false;
};
extern EnergiasSctd energiasSctd;

// The readers: each reads the file twice, first the case codes (and the cuplas), then the rows
// into its tables. Status 0, or 1 when the file cannot be opened, a row does not fit its layout
// or a table cannot be allocated (logged). A cell written twice stops the program ("error -33 ").
int32_t LeerGenMWhTer();  // the thermal tables and MWhMaqRen
int32_t LeerGenMWhHid();  // MWhMaqHid

// MWhMaqRen for the case codes held, every cell NaN; false (logged) when it cannot be allocated.
bool ReservarMWhRen();
// One row each; a row without a place in its table is skipped with a log line.
void GuardarMWhRen(const FilaGenMWh& fila);
void GuardarMWhHid(const FilaGenMWh& fila);
void GuardarMWhCuplaTer(const FilaGenMWh& fila);
void GuardarMWhMaqTer(const FilaGenMWh& fila);

// The first hand-over palier (machine) whose 12-character name equals the 8-character name; -1
// after the log line "No existe el palier: " + name + " en TERPAL/TDISPAM.".
int32_t BuscarPalierTer(const Texto<8>& nombre);
int32_t BuscarMaquinaTer(const Texto<8>& nombre);

// The two cupla lists, empty, with their capacities.
bool ReservarCuplasTer();
// Each appends the entry unless one with its key is there; an entry past the capacity is not
// added (logged, with the file's line when one is given).
void AgregarCuplaTer(const CuplaTer& cupla, int32_t linea = 0);
void AgregarCuplaMaqTer(const CuplaMaqTer& entrada);
// The machine-fuel pairs of every cupla's palier, in the order of the cuplas and the machines.
void ArmarCuplasMaqTer();

// A type other than "TER", "HID", "EOL" and "SOL" pauses with the prompt "Error".
void ValidarTipoMaquina(const Texto<3>& caso, int32_t anio, int32_t serie, const Texto<3>& tipo);

// The study-year index of the year; -1 after a log line that begins with `contexto` and says
// that the year is not a study year.
int32_t BuscarAnioSctd(int32_t anio, std::string_view contexto);

// The row of the small plants' shares that a series of that year takes: with the series rotated
// ("gvorda"'s last value), series s of the year that lies d years after the first takes row
// 1 + ((s - 1 + d) mod NZZ); otherwise row s.
int32_t SerieRotada(int32_t anio, int32_t serie);

void LiberarTablasMWhTer();  // the cupla lists, MWhMaqTer and MWhCuplaMaqTer
void LiberarMWhHidRen();     // MWhMaqHid and MWhMaqRen

}  // namespace vorda
