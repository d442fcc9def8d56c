// The weekly tables of the current study year that the models' yearly loader fills from the
// yearly input files: gas values per gas region, supplies of the stocked fuels, replacement values
// of the hydro sites, line transfer values, the factor tables of "FACT", and the weekly values per
// palier, interconnection and hydro plant of "trcont" and "inter".
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

// Capacities of the tables.
inline constexpr int32_t kSemanasAnuales = 52;
inline constexpr int32_t kCronicasAnuales = 100;    // chronicles 1..100 of the gas, fuel and site tables
inline constexpr int32_t kMaxRegionesGas = 25;      // gas slots of XGAS
inline constexpr int32_t kMaxCodigosGasLeidos = 60; // AGASLU
inline constexpr int32_t kMaxCombustiblesStockTabla = 20;  // stocked fuels of XSCNAP
inline constexpr int32_t kMaxCodigosQapprv = 36;    // AQAPPRV
inline constexpr int32_t kMaxSitiosQapprv = 36;     // IQAPSH
inline constexpr int32_t kMaxAniosEstudio = 15;     // study years of the "xtrmax" year tables
inline constexpr int32_t kMaxDireccionesLinea = 50; // 2 directions of 25 lines

// Gas values per week, gas slot and chronicle of the year, from "internos\gengas", in the order
// of the "GAS" fuels of the thermal data. -1.0 where the file gives nothing.
struct TablaGas {
  Arreglo<float, 1, kSemanasAnuales, 1, kMaxRegionesGas, 1, kCronicasAnuales> XGAS;
  // Gas-region codes in the order the year's records name them, then reordered; "---" when free.
  Arreglo<Texto<3>, 1, kMaxCodigosGasLeidos> AGASLU;
};
extern TablaGas tablaGas;

// Weekly supply of each stocked fuel ("CN." fuels of the thermal data, by their position among
// them) per chronicle, from "scnap". Never cleared: what a year does not give keeps an earlier
// year's values. The highest chronicle met, NZCN, is a shared count of Dimensiones.
struct TablaScnap {
  Arreglo<float, 1, kSemanasAnuales, 1, kMaxCombustiblesStockTabla, 1, kCronicasAnuales> XSCNAP;
};
extern TablaScnap tablaScnap;

// Weekly replacement values of "qapprv" (x 0.0036: hm3 per hour) per code slot and chronicle,
// -1.0 where the file gives none; the codes in the order the file first names them, "---" when
// free; per hydro site its slot, 0 for none (all 0 when the file is not read).
struct TablaQapprv {
  Arreglo<float, 1, kSemanasAnuales, 1, kMaxCodigosQapprv, 1, kCronicasAnuales> XQAPPRV;
  Arreglo<Texto<3>, 1, kMaxCodigosQapprv> AQAPPRV;
  Arreglo<int32_t, 1, kMaxSitiosQapprv> IQAPSH;
};
extern TablaQapprv tablaQapprv;

// The four values of "xtrmax" for the current year (value, week, sub-system, line direction);
// line direction 2 x (line - 1) + direction. 0 when the file is not read.
struct TablaXtrmax {
  Arreglo<float, 1, 4, 1, kSemanasAnuales, 1, 25, 1, kMaxDireccionesLinea> XTRLIM;
};
extern TablaXtrmax tablaXtrmax;

// The fourteen factor tables of "FACT", entries 0..52 each: entry 0, when not 0, holds for every
// week, else entry w for week w. A table that the year's records do not give keeps its values.
inline constexpr int32_t kTablasFact = 14;
struct ClaveFact {
  std::string_view clave;
  std::string_view subclave;
};
// The key and sub-key of each table, in the tables' order, and the table numbers by name.
inline constexpr std::array<ClaveFact, kTablasFact> kClavesFact{{
    {"GAS", "TOT"}, {"CVP", "DO"},  {"CVP", "FO"},  {"CVP", "CA"},  {"CVP", "GA"},
    {"CVP", "UR"},  {"TER", "ECC"}, {"TER", "ETV"}, {"TER", "ETG"}, {"TER", "ENU"},
    {"TER", "PCC"}, {"TER", "PTV"}, {"TER", "PTG"}, {"TER", "PNU"},
}};
inline constexpr int32_t kFactGasTot = 1, kFactCvpDo = 2, kFactCvpFo = 3, kFactCvpCa = 4, kFactCvpGa = 5,
                         kFactCvpUr = 6, kFactTerEcc = 7, kFactTerEtv = 8, kFactTerEtg = 9, kFactTerEnu = 10,
                         kFactTerPcc = 11, kFactTerPtv = 12, kFactTerPtg = 13, kFactTerPnu = 14;
struct FactoresFact {
  Arreglo<float, 0, 52, 1, kTablasFact> FACT;  // (entry, table)
};
extern FactoresFact factoresFact;

// Weekly values of "trcont" per palier and interconnection (x 0.001); entry 0 of every
// interconnection and week is 900000.0.
struct TablaTrcont {
  Arreglo<float, 0, 200, 1, 15, 1, kSemanasAnuales> XTRCONT;
};
extern TablaTrcont tablaTrcont;

// Weekly values of "inter" per thermal palier and per hydro plant (x 0.001), -1.0 where the file
// gives none.
struct TablaInter {
  Arreglo<float, 1, 200, 1, kSemanasAnuales> XINTTH;
  Arreglo<float, 1, 36, 1, kSemanasAnuales> XINTHY;
};
extern TablaInter tablaInter;

}  // namespace vorda
