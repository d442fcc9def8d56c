// The series report: the rows that each simulated series of a year leaves in the yearly report
// files, and the weighted means over the series that follow the last series of the year.
//
// One call writes its table families in a fixed order; each family loops over its entities and
// writes its row groups (power rows per load block and their block row, weekly rows with months
// and year and their rTOT copies, the weighted means, the long-format QV rows) through the shared
// helpers below, so every family composes its rows the same way.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

// The weighted means over the series of the current year, one 52-week array per entity and
// concept (week first, so that each entity's weeks lie together). Summed in 64 bits and stored
// as 32-bit values; cleared by the main model at each year start.
struct MediasReporte {
  // Exchanges, deficits, losses and demand.
  Arreglo<float, 1, 52, 1, 15, 1, 2> Exportacion;      // (w, interconnection, kind)
  Arreglo<float, 1, 52, 1, 15, 1, 2> Importacion;      // (w, interconnection, kind)
  Arreglo<float, 1, 52, 1, 1> DeficitTS;               // (w, TS entry)
  Arreglo<float, 1, 52, 1, 4, 1, 25> Deficit;          // (w, tranche, sub-system)
  Arreglo<float, 1, 52> PerdidaTotal;                  // (w)
  Arreglo<float, 1, 52, 1, 30> PerdidaHidRegion;       // (w, region)
  Arreglo<float, 1, 52> DemandaTotal;                  // (w)
  // Thermal machines and parks: the energy (ET of an "INT" machine) and the "INT" energy EI.
  Arreglo<float, 1, 52, 1, 200> EnergiaMaquina;        // (w, machine)
  Arreglo<float, 1, 52, 1, 200> EnergiaINTMaquina;     // (w, machine)
  // Machine-fuel pairs.
  Arreglo<float, 1, 52, 1, 600> EnergiaCupla;          // (w, pair) "GWhCup"
  Arreglo<float, 1, 52, 1, 600> CostoCuplaG;           // (w, pair) "$CosCupG"
  Arreglo<float, 1, 52, 1, 600> CostoCupla;            // (w, pair) "$CosCup"
  Arreglo<float, 1, 52, 1, 600> VolumenCupla;          // (w, pair) "VolCoCup", as stored
  Arreglo<float, 1, 52, 1, 600> CostoUnitarioCupla;    // (w, pair) "$/MWhCup"
  // Hydro plants and sites.
  Arreglo<float, 1, 52, 1, 36> E1Central;              // (w, plant)
  Arreglo<float, 1, 52, 1, 36> E2Central;              // (w, plant)
  Arreglo<float, 1, 52, 1, 36> EnergiaHidro;           // (w, plant)
  Arreglo<float, 1, 52, 1, 36> AporteCentral;          // (w, plant) inflow volume
  Arreglo<float, 1, 52, 1, 36> TurbinadoCentral;       // (w, plant) turbined volume
  Arreglo<float, 1, 52, 1, 36> VertidoCentral;         // (w, plant) spilled volume
  Arreglo<float, 1, 52, 1, 36> ValorAguaCentral;       // (w, plant) the QV water value
  Arreglo<float, 1, 52, 1, 36> VolumenLagoCentral;     // (w, plant) the QV lake volume
  Arreglo<float, 1, 52, 1, 36> ValorAguaSitio;         // (w, site) the "VAGUA" rows
  // Fuel energy, reserves and zone deficits.
  Arreglo<float, 1, 52, 1, 70> EnergiaDespachada;      // (w, fuel) "ENE_DESPA"
  Arreglo<float, 1, 52, 1, 25, 1, 10> EnergiaReserva;  // (w, zone, fuel group) "ENE_RESER"
  Arreglo<float, 1, 52, 1, 25, 1, 5> ReservaPico;      // (w, zone, unit type) "RESER_PI"
  Arreglo<float, 1, 52, 1, 25, 1, 5> DeficitZona;      // (w, zone, load block) "FAL" "REG"
};
extern MediasReporte mediasReporte;

// Clears every weighted mean: once per study year, before its first series.
void LimpiarMediasReporte();

// What every table of one call shares.
struct MarcoReporte {
  Texto<3> caso;            // the case column: the case number in three digits
  int32_t anio = 0;         // the year column
  int32_t serie = 0;        // the series column of the series rows
  bool ultima = false;      // the last series of the year: the mean rows (series 0) follow
  bool qv = false;          // the long-format QV files are open (report flag and QV option)
  int32_t primeraQV = 1;    // week window of the QV rows
  int32_t ultimaQV = 52;
  int32_t npo = 0;          // load blocks of the week
};
MarcoReporte FormarMarcoReporte(int32_t anio);

// Writes the rows of the series CronicaActual of the year, and after the last series the means.
void EscribirResultadosCronica(int32_t& anio);

// The table families, in the order of one call.
void EscribirTablasIntercambio(const MarcoReporte& marco);
void EscribirTablasDeficitTS(const MarcoReporte& marco);
void EscribirTablasDeficit(const MarcoReporte& marco);
void EscribirTablasLineas(const MarcoReporte& marco);
void EscribirTablasPerdidas(const MarcoReporte& marco);
void EscribirTablasDemanda(const MarcoReporte& marco);  // per region, then the total
void EscribirTablasPrecios(const MarcoReporte& marco);
void EscribirTablasTermicas(const MarcoReporte& marco);
void EscribirTablasParques(const MarcoReporte& marco);
void EscribirTablasCuplas(const MarcoReporte& marco);
void EscribirTablasCombustibleReserva(const MarcoReporte& marco);  // "ENE_DESPA", "ENE_RESER"
void EscribirTablasHidro(const MarcoReporte& marco);               // plants, then sites
void EscribirTablasReservaSistema(const MarcoReporte& marco);      // "RESER_PI", "FAL" "REG", QVrSY1

// ---- Composition helpers ----

// Block values of one entity and concept, V(week, block), week fastest: its first 52 x 4 values
// are the rBH row's layout.
using BloquesReporte = Arreglo<float, 1, 52, 1, 5>;

// The rows of the power of one entity per load block: for each block an rIDBH row (labels
// rotulo1, concepto, the block digit, rotulo4, rcal; code "#") and an rTOT row (the six texts,
// integer b); then, when conBH, the rBH row from the block buffer.
struct FilasBloque {
  Texto<3> tipo;
  std::string_view rotulo1, concepto, rotulo4, rcal;  // rIDBH
  std::string_view total[6];                          // rTOT texts after the type
  std::string_view bh[5];                             // rBH labels
  bool conBH = true;
  bool conTotalBloques = true;  // the rTOT row of each block (a flow has one rTOT row for the week)
};
// The labels of most tables: rIDBH (id1, concept, block digit, unit text, rcal), rTOT (id1, "--",
// "--", concept, unit text, rcal), rBH (id1, concept, unit text, "---", rcal).
FilasBloque FilasBloqueComunes(const Texto<3>& tipo, std::string_view id1, std::string_view concepto,
                               std::string_view unidadTexto, std::string_view rcal);
// Blocks above NPO are set to 0 first, so the rBH row and any later QV row hold 0 there.
void EscribirPotenciasBloque(const MarcoReporte& marco, const FilasBloque& filas, BloquesReporte& v);

// A weekly row with months and year (rGWH, rSE, rCBT) and its rTOT copy (integer 0).
struct FilaSemanalReporte {
  int32_t unidad = 0;
  Texto<3> tipo;
  std::string_view rotulos[5];
  Texto<1> codigo;
  std::string_view total[6];  // rTOT texts after the type
  bool totalEnMillones = false;  // the rTOT row in millions ("MM$")
};
// The labels of most tables: (id1, concept, unit text, "---", rcal), and in rTOT (id1, "--", "--",
// concept, unit text, rcal).
FilaSemanalReporte FilaSemanalComun(int32_t unidad, const Texto<3>& tipo, std::string_view id1,
                                    std::string_view concepto, std::string_view unidadTexto, std::string_view rcal,
                                    const Texto<1>& codigo);
// Only the weekly row, from a copy of x (the fuel report's writer may change its buffer).
void EscribirSemanalReporte(const MarcoReporte& marco, const FilaSemanalReporte& fila, int32_t serie,
                            const float* x);
// Only the rTOT row, integer 0.
void EscribirTotalReporte(const MarcoReporte& marco, const FilaSemanalReporte& fila, int32_t serie,
                          const float* x);
// The weekly row, then the rTOT row from the row buffer as the weekly writer left it.
void EscribirSemanalYTotal(const MarcoReporte& marco, const FilaSemanalReporte& fila, int32_t serie,
                           const float* x);
// media(w) += FZZ(serie) x x(w) for w = desde..hasta, in 64 bits, stored as 32.
void AcumularMedia(const MarcoReporte& marco, float* media, const float* x, int32_t desde = 1, int32_t hasta = 52);
// After the last series: the weekly row and its rTOT copy from the mean, series 0.
void EscribirMediaSemanal(const MarcoReporte& marco, const FilaSemanalReporte& fila, const float* media);
// The series rows, the accumulation, then the mean rows: the common sequence of most tables.
void EscribirSemanalConMedia(const MarcoReporte& marco, const FilaSemanalReporte& fila, const float* x,
                             float* media);

// QV rows over the week window; nothing unless the QV files are open. The arrays are 52 weeks.
void EscribirQV(const MarcoReporte& marco, int32_t unidad, int32_t serie, const Texto<3>& tipo,
                std::string_view rotulo, std::initializer_list<const float*> v);
void EscribirQVDoble(const MarcoReporte& marco, int32_t unidad, int32_t serie, const Texto<3>& tipo,
                     std::string_view rotulo1, std::string_view rotulo2, std::initializer_list<float*> v);
void EscribirQVBloque(const MarcoReporte& marco, int32_t unidad, const Texto<3>& tipo, std::string_view rotulo,
                      int32_t bloque, std::initializer_list<const float*> v);
void EscribirQVBloqueDoble(const MarcoReporte& marco, int32_t unidad, const Texto<3>& tipo,
                           std::string_view rotulo1, std::string_view rotulo2, int32_t bloque,
                           std::initializer_list<const float*> v);
// One block QV row of one value per load block 1..NPO, from the block buffer.
void EscribirQVBloques(const MarcoReporte& marco, int32_t unidad, const Texto<3>& tipo, std::string_view rotulo,
                       const BloquesReporte& v);

// 52 zeros for the value columns that a row leaves empty.
const float* CerosReporte();
// The load block number as one character.
std::string_view DigitoBloque(int32_t b);
// The code of the sub-system of region r (r 0 counts as the first sub-system); blank when the
// region or its sub-system is outside the tables.
Texto<3> RcalRegion(int32_t r);

}  // namespace vorda
