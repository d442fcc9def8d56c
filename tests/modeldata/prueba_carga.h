// Shared pieces of the yearly loader's tests (header only: the loader's folder and its "yearly"
// folder build separate test programs): a run directory with the run log, input files opened on
// the models' units, and the example case after the generators, opened as the main model opens
// it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/archivos.h"
#include "common/consola.h"
#include "common/parametros.h"
#include "common/textio/unidades.h"
#include "entries/drivers.h"
#include "modeldata/carga_anual.h"
#include "records/corrida.h"
#include "records/estado_corrida.h"
#include "records/unidades_internos.h"
#include "support/fixture.h"

namespace vorda::prueba {

// How many times the lines of `bloque` stand one after the other in `log`.
inline int CuentaBloque(const std::vector<std::string>& log, const std::vector<std::string>& bloque) {
  int n = 0;
  for (std::size_t i = 0; i + bloque.size() <= log.size(); ++i) {
    bool igual = true;
    for (std::size_t k = 0; k < bloque.size() && igual; ++k) igual = log[i + k] == bloque[k];
    if (igual) ++n;
  }
  return n;
}

inline std::string Unir(const std::vector<std::string>& lineas) {
  std::string s;
  for (const auto& l : lineas) s += l + "\n";
  return s;
}

// n values v(1)..v(n) as a free-form text, each after the separator.
inline std::string Valores(int n, const std::function<double(int)>& v, const char* separador = " ") {
  std::string s;
  for (int i = 1; i <= n; ++i) s += separador + std::to_string(v(i));
  return s;
}
// n values from `base` up by 1.
inline std::string Serie(int n, double base) {
  return Valores(n, [base](int i) { return base + i - 1; });
}
// An integer as the I4 fields of the blocks write it.
inline std::string I4(int n) {
  const std::string s = std::to_string(n);
  return std::string(s.size() < 4 ? 4 - s.size() : 0, ' ') + s;
}

// The error note of the main model.
inline const std::string kNota = " ERROR EN VORDA";

// A fresh directory with the run log started, as the main model (program 5) runs.
class PruebaCarga : public EnDirectorioTemporal {
 protected:
  void SetUp() override {
    EnDirectorioTemporal::SetUp();
    std::filesystem::create_directories("logs");
    int32_t st = -1;
    inicializarlogger(st);
    ASSERT_EQ(st, 0);
    NumeroPrograma = 5;
  }
  // Ends the run log and starts a fresh one, for what the next step writes.
  void NuevoLog() {
    finalizarlogger();
    std::filesystem::remove("logs/log.log");
    int32_t st = -1;
    inicializarlogger(st);
    ASSERT_EQ(st, 0);
  }
  // The run log's lines so far (the log is ended).
  std::vector<std::string> Log() {
    finalizarlogger();
    return LineasArchivo("logs/log.log");
  }
  // Writes a file and opens it on a unit with status "old", as the models do (a unit that holds
  // the file already is closed first, so that it reads the new contents).
  static void Entrada(int32_t unidad, const std::string& nombre, const std::string& contenido) {
    textio::Cerrar(unidad);
    EscribirArchivo(nombre, contenido);
    ASSERT_EQ(textio::Abrir(unidad, nombre, "old"), 0) << nombre;
  }
};

// The example case in the directory after the five generators of the chain have run in this
// process (the thermal reader needs what GENTH leaves in memory).
class CasoEjemplo : public PruebaCarga {
 protected:
  void SetUp() override {
    PruebaCarga::SetUp();
    CopiarArbol(std::string(VORDA_SOURCE_DIR) + "/examples/basic", ".");
  }

  // Case number 1 (GENDM notes a case of 0 in the run log). A test may change an input first.
  void CorrerGeneradores() {
    const ProgramasCadena c = CadenaDelSistema();
    const std::pair<Programa, int32_t> pasos[] = {{c.GENDM, 2}, {c.GENGAS, 1}, {c.GENHY, 3}, {c.GENTH, 4}, {c.GENEO, 7}};
    for (const auto& [programa, numero] : pasos) {
      int32_t n = numero, caso = 1;
      ASSERT_EQ(programa(&n, &caso), 0) << numero;
    }
    CerrarUnidades();
  }

  // The opens of the main model (modo 1) or the water-value model (modo 0) before their first
  // year: "pvorda" and the run parameters, the interface files, the yearly inputs.
  void AbrirComoModelo(int32_t modo) {
    NumeroPrograma = modo == 1 ? 5 : 6;
    ASSERT_EQ(textio::Abrir(90, "pvorda", "old"), 0);
    parametrosCorrida.ModoPrograma = modo;
    ASSERT_EQ(LeerParametrosCorrida(), 0);
    UnidadesInternos& u = unidadesInternos;
    u.gendm = AbrirArchivoLectura("internos\\gendm");
    u.genhy = AbrirArchivoLectura("internos\\genhy");
    u.genth = AbrirArchivoLectura("internos\\genth");
    u.geneo = AbrirArchivoLectura("internos\\geneo");
    u.gengas = AbrirArchivoLectura("internos\\gengas");
    for (int32_t unidad : {u.gendm, u.genhy, u.genth, u.geneo, u.gengas}) ASSERT_GT(unidad, 1000);
    const std::pair<int32_t, const char*> fijas[] = {{67, "qapprv"}, {75, "scnap"},    {81, "pexmax"},
                                                     {82, "pimmax"}, {83, "pcxmaxipo"}, {84, "xtrmax"},
                                                     {49, "FACT"},   {85, "trcont"},    {109, "inter"}};
    for (const auto& [unidad, nombre] : fijas) ASSERT_EQ(textio::Abrir(unidad, nombre, "old"), 0) << nombre;
  }

  // One year as the models load it: the current year and its first week set first; the water-
  // value model rewinds the demand, thermal, wind and hydro files before each year.
  int32_t Cargar(int32_t anio, bool rebobinar = false) {
    if (rebobinar) {
      const UnidadesInternos& u = unidadesInternos;
      for (int32_t unidad : {u.gendm, u.genth, u.geneo, u.genhy}) textio::Rebobinar(unidad);
    }
    AnioActual = anio;
    SemanaInicial = anio == parametrosCorrida.JANDEB ? parametrosCorrida.JTEDEB : 1;
    return CargarDatosAnuales(AnioActual);
  }

  // The case with the main model's opens, ready for its first year.
  void Preparar(int32_t modo = 1) {
    CorrerGeneradores();
    AbrirComoModelo(modo);
  }
};

}  // namespace vorda::prueba
