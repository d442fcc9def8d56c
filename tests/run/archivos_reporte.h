// The yearly report files of one year of case 7 in 2017, opened as the main model opens them
// (the fixed units with status "unknown", the totals file on a counted unit), and their rows
// read back as fields (the splitting of the shared report fixture).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "common/archivos.h"
#include "common/textio/unidades.h"
#include "records/caso.h"
#include "records/corrida.h"
#include "records/estado_corrida.h"
#include "run/reporte_filas.h"
#include "support/fixture.h"

namespace vorda::prueba {

inline const std::string kRBH = "report/C007_2017rBH.csv";
inline const std::string kRIDBH = "report/C007_2017rIDBH.csv";
inline const std::string kRSE = "report/C007_2017rSE.csv";
inline const std::string kRCBT = "report/C007_2017rCBT.csv";
inline const std::string kRGWH = "report/C007_2017rGWH.csv";
inline const std::string kRTOT = "report/C007_2017rTOT.csv";
inline const std::string kQVHID = "report/QV_C007_2017QVrHID.csv";
inline const std::string kQVBHHI = "report/QV_C007_2017QVrBHHI.csv";
inline const std::string kQVSY1 = "report/QV_C007_2017QVrSY1.csv";
inline const std::string kAPO = "report/C007_APO.csv";

// First value field of each row form: the weekly rows (rIDBH, rSE, rGWH, rCBT) and rBH, the
// totals rows, the QV rows and the block QV rows, and the inflow rows.
inline constexpr std::size_t kSemana1 = 9;
inline constexpr std::size_t kTotal1 = 11;
inline constexpr std::size_t kQV1 = 6;
inline constexpr std::size_t kQVBloque1 = 7;
inline constexpr std::size_t kAporte1 = 7;
// The annual field of a weekly row with months.
inline constexpr std::size_t kAnual = 73;

// Series 1 of two (weights 0.25 and 0.75) of case 7 in 2017, the first and last study year, with
// the report flag set.
inline void PrepararSerieDeReporte() {
  ReportesActivos = true;
  datosCaso.caso = 7;
  IdentificadorCaso = "007_2017____";
  AnioActual = 2017;
  CronicaActual = 1;
  dimensiones.NZZ = 2;
  dimensiones.FZZ(1) = 0.25;
  dimensiones.FZZ(2) = 0.75;
  dimensiones.NTE = 52;
  parametrosCorrida.JANDEB = parametrosCorrida.JANFIN = 2017;
}

// The year's files; the QV and inflow files only when asked, as the main model opens them only
// with its options.
inline void AbrirArchivosReporte(bool qv, bool aportes) {
  const UnidadesReporte& u = unidadesReporte;
  const auto abrir = [](int32_t unidad, const std::string& nombre) {
    ASSERT_EQ(textio::Abrir(unidad, nombre, "unknown", textio::Para::Escribir), 0) << nombre;
  };
  abrir(u.rBH, kRBH);
  abrir(u.rIDBH, kRIDBH);
  abrir(u.rSE, kRSE);
  abrir(u.rCBT, kRCBT);
  abrir(u.rGWH, kRGWH);
  unidadesReporte.rTOT = AbrirArchivoEscritura(kRTOT);
  ASSERT_GT(unidadesReporte.rTOT, 0);
  if (qv) {
    abrir(u.QVrHID, kQVHID);
    abrir(u.QVrBHHI, kQVBHHI);
    abrir(u.QVrSY1, kQVSY1);
  }
  if (aportes) abrir(u.Aportes, kAPO);
}

inline void CerrarArchivosReporte() {
  const UnidadesReporte& u = unidadesReporte;
  for (int32_t unidad : {u.rBH, u.rIDBH, u.rSE, u.rCBT, u.rGWH, u.rTOT, u.QVrHID, u.QVrBHHI, u.QVrSY1, u.Aportes})
    textio::Cerrar(unidad);
}

// The rows of a file, as fields.
inline std::vector<Campos> FilasDe(const std::string& ruta) {
  std::vector<Campos> filas;
  for (const std::string& linea : LineasArchivo(ruta)) filas.push_back(Separar(linea));
  return filas;
}

// The rows whose first fields are `inicio`.
inline std::vector<Campos> Buscar(const std::vector<Campos>& filas, const std::vector<std::string>& inicio) {
  std::vector<Campos> halladas;
  for (const Campos& f : filas) {
    bool iguales = f.size() >= inicio.size();
    for (std::size_t i = 0; iguales && i < inicio.size(); ++i) iguales = f[i] == inicio[i];
    if (iguales) halladas.push_back(f);
  }
  return halladas;
}

// The one row whose first fields are `inicio` (an empty row, and a failure, otherwise).
inline Campos Una(const std::vector<Campos>& filas, const std::vector<std::string>& inicio) {
  const std::vector<Campos> halladas = Buscar(filas, inicio);
  EXPECT_EQ(halladas.size(), 1u) << "rows beginning " << ::testing::PrintToString(inicio);
  return halladas.size() == 1 ? halladas[0] : Campos(200);
}

}  // namespace vorda::prueba
