// Shared fixture of the series report tests: the report files opened on their units as the main
// model opens them, in a temporary folder, and the rows read back as fields.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/textio/unidades.h"
#include "records/caso.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/sistema.h"
#include "run/reporte_marco.h"
#include "support/fixture.h"

namespace vorda::prueba {

// One row: its ';'-separated fields without their surrounding blanks (the last, empty field after
// the final ';' is dropped).
using Campos = std::vector<std::string>;

inline std::string SinBlancos(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

inline Campos Separar(const std::string& linea) {
  Campos c;
  std::string campo;
  for (char ch : linea) {
    if (ch == ';') {
      c.push_back(SinBlancos(campo));
      campo.clear();
    } else {
      campo += ch;
    }
  }
  if (!campo.empty()) c.push_back(SinBlancos(campo));
  return c;
}

// Fields from..to (0-based, inclusive) joined by '|': the identity of a row.
inline std::string Clave(const Campos& c, std::size_t desde, std::size_t hasta) {
  std::string s;
  for (std::size_t i = desde; i <= hasta && i < c.size(); ++i) s += (i > desde ? "|" : "") + c[i];
  return s;
}

// The identity fields of each report form: series to RCAL for the weekly and block rows, series
// to the block number for rTOT, series to the week (and block) for the QV rows.
inline constexpr std::size_t kPrimeraSemana = 9;      // rIDBH, rGWH, rSE, rCBT, rBH
inline constexpr std::size_t kPrimeraSemanaTot = 11;  // rTOT

class EnReporte : public EnDirectorioTemporal {
 protected:
  struct Archivo {
    int32_t unidad;
    const char* nombre;
  };

  void SetUp() override {
    EnDirectorioTemporal::SetUp();
    ReportesActivos = true;
    parametrosCorrida.KQVREPORT = 1;
    parametrosCorrida.JANDEB = 2016;
    parametrosCorrida.JANFIN = 2018;
    SemanaInicial = 1;
    SemanaFinal = 52;
    IdentificadorCaso = "007_2017____";
    dimensiones.NZZ = 2;
    dimensiones.FZZ(1) = 0.25;
    dimensiones.FZZ(2) = 0.75;
    dimensiones.NTE = 52;
    CronicaActual = 1;
    datosDemanda.NPO = 3;
    datosDemanda.NHE(1) = 10;
    datosDemanda.NHE(2) = 50;
    datosDemanda.NHE(3) = 108;
    unidadesReporte.rTOT = 1001;
  }

  // One series of weight 1 (its mean rows follow it) and two sub-systems, "SIN" for region 1 (and
  // for a unit without region) and "URS" for region 2.
  static void UnaSerieDosZonas() {
    dimensiones.NZZ = 1;
    dimensiones.FZZ(1) = 1.0;
    datosSistema.NSS = 2;
    datosSistema.ASS(1) = "SIN";
    datosSistema.ASS(2) = "URS";
    indicesRegion.ISSRG(0) = 1;
    indicesRegion.ISSRG(1) = 1;
    indicesRegion.ISSRG(2) = 2;
  }

  // The files of the year, each on its unit; the QV files only where the main model opens them.
  void Abrir() {
    const UnidadesReporte& u = unidadesReporte;
    const Archivo anuales[] = {{u.rBH, "rBH.csv"},   {u.rIDBH, "rIDBH.csv"}, {u.rSE, "rSE.csv"},
                               {u.rCBT, "rCBT.csv"}, {u.rGWH, "rGWH.csv"},   {u.rTOT, "rTOT.csv"}};
    const Archivo qv[] = {{u.QVrCBT, "QVrCBT.csv"},   {u.QVrHID, "QVrHID.csv"},   {u.QVrTER, "QVrTER.csv"},
                          {u.QVrEOL, "QVrEOL.csv"},   {u.QVrSYS, "QVrSYS.csv"},   {u.QVrSY1, "QVrSY1.csv"},
                          {u.QVrSY2, "QVrSY2.csv"},   {u.QVrFAL, "QVrFAL.csv"},   {u.QVrGWH, "QVrGWH.csv"},
                          {u.QVrPRE, "QVrPRE.csv"},   {u.QVrBHHI, "QVrBHHI.csv"}, {u.QVrBHLI, "QVrBHLI.csv"},
                          {u.QVrBHSY, "QVrBHSY.csv"}, {u.QVrBHFA, "QVrBHFA.csv"}, {u.QVrBHRE, "QVrBHRE.csv"},
                          {u.QVrBHTE, "QVrBHTE.csv"}};
    for (const Archivo& a : anuales) {
      if (!ReportesActivos && a.unidad != u.rTOT) continue;
      ASSERT_EQ(textio::Abrir(a.unidad, a.nombre, "replace", textio::Para::Escribir), 0) << a.nombre;
      abiertas_.push_back(a.unidad);
    }
    if (parametrosCorrida.KQVREPORT > 0 && ReportesActivos) {
      for (const Archivo& a : qv) {
        ASSERT_EQ(textio::Abrir(a.unidad, a.nombre, "replace", textio::Para::Escribir), 0) << a.nombre;
        abiertas_.push_back(a.unidad);
      }
    }
  }

  void Cerrar() {
    for (int32_t u : abiertas_) EXPECT_EQ(textio::Cerrar(u), 0);
    abiertas_.clear();
  }

  // Every row of a file, as fields.
  static std::vector<Campos> Filas(const std::string& nombre) {
    std::vector<Campos> filas;
    for (const std::string& l : LineasArchivo(nombre)) filas.push_back(Separar(l));
    return filas;
  }
  // The identities of the rows of a file, in file order.
  static std::vector<std::string> Claves(const std::string& nombre, std::size_t desde, std::size_t hasta) {
    std::vector<std::string> claves;
    for (const Campos& c : Filas(nombre)) claves.push_back(Clave(c, desde, hasta));
    return claves;
  }
  // The row whose identity is `clave`; fails the test when there is none.
  static Campos Fila(const std::string& nombre, std::size_t desde, std::size_t hasta, const std::string& clave) {
    for (const Campos& c : Filas(nombre))
      if (Clave(c, desde, hasta) == clave) return c;
    ADD_FAILURE() << "no row " << clave << " in " << nombre;
    return {};
  }
  static std::string Campo(const Campos& c, std::size_t i) { return i < c.size() ? c[i] : "<none>"; }

  // Writes one call of a family (or of several) into freshly opened files.
  template <class F>
  void Escribir(F familia) {
    Abrir();
    familia(Marco());
    Cerrar();
  }
  // Each row as "identity = the field semana" (the identity runs from the series to `hasta`).
  static std::vector<std::string> Vistas(const std::string& archivo, std::size_t hasta, std::size_t semana) {
    std::vector<std::string> v;
    for (const Campos& f : Filas(archivo)) v.push_back(Clave(f, 2, hasta) + " = " + Campo(f, semana));
    return v;
  }
  // The QV rows in runs of one identity: "identity xN = fields desde..fin of its first row".
  static std::vector<std::string> Tramos(const std::string& archivo, std::size_t hasta, std::size_t desde,
                                         std::size_t fin) {
    std::vector<std::string> v;
    std::string anterior, valores;
    int n = 0;
    auto cerrar = [&] {
      if (n > 0) v.push_back(anterior + " x" + std::to_string(n) + " = " + valores);
    };
    for (const Campos& f : Filas(archivo)) {
      const std::string k = Clave(f, 2, hasta);
      if (k != anterior) {
        cerrar();
        anterior = k;
        n = 0;
        valores = Clave(f, desde, fin);
      }
      ++n;
    }
    cerrar();
    return v;
  }

  MarcoReporte Marco() const { return FormarMarcoReporte(2017); }

 private:
  std::vector<int32_t> abiertas_;
};

}  // namespace vorda::prueba
