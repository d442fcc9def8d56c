// Shared fixture of the interface readers' tests: a fresh directory with the run log started
// and the console captured, the main model as the running program, and the interface files
// opened on units of their own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "common/consola.h"
#include "common/textio/unidades.h"
#include "support/consola_captura.h"
#include "support/fixture.h"

namespace vorda::prueba {

// Units of the four files, as a model would hold them in UnidadesInternos.
inline constexpr int32_t kUnidadGendm = 31;
inline constexpr int32_t kUnidadGenth = 32;
inline constexpr int32_t kUnidadGeneo = 33;
inline constexpr int32_t kUnidadGenhy = 34;

// An interface file written by hand: one text per record, a record of several lines holding
// its inner line ends.
inline std::string Juntar(const std::vector<std::string>& registros) {
  std::string s;
  for (const auto& r : registros) s += r + "\n";
  return s;
}

// The year block of a file whose years do not cover the model's, as it reaches the run log.
inline std::vector<std::string> BloqueAnios(int primero, int ultimo, const std::string& generador, int desde,
                                            int hasta) {
  return {" ERREUR EN LECTURE : ANNEE MANQUANTE", " ANNEE DEBUT VORDA : " + std::to_string(primero),
          " ANNEE FIN   VORDA : " + std::to_string(ultimo),
          " ANNEE DEBUT " + generador + " : " + std::to_string(desde),
          " ANNEE FIN   " + generador + " : " + std::to_string(hasta)};
}
// The same lines as standard output gets them, `veces` times over.
inline std::string SalidaAnios(int primero, int ultimo, const std::string& generador, int desde, int hasta,
                               int veces = 1) {
  std::string s;
  for (int k = 0; k < veces; ++k) s += Juntar(BloqueAnios(primero, ultimo, generador, desde, hasta));
  return s;
}

// The error note of the main model.
inline const std::string kNota = " ERROR EN VORDA";

// The lines of `v`, then those of `mas`.
inline std::vector<std::string> Con(std::vector<std::string> v, const std::vector<std::string>& mas) {
  v.insert(v.end(), mas.begin(), mas.end());
  return v;
}

// The records of a block after a change.
template <class F>
std::vector<std::string> Cambiado(std::vector<std::string> registros, F cambio) {
  cambio(registros);
  return registros;
}

// A reader's report of a fault (`que`, at `donde` in the file) and the error note.
inline std::vector<std::string> Falla(const std::string& lector, const std::string& archivo, const std::string& donde,
                                      const std::string& que, int buscado) {
  return {lector + ": '" + archivo + "', " + donde + " (a\xF1o buscado " + std::to_string(buscado) + "): " + que + ".",
          kNota};
}

// A count of a block refused: the dimension line when the reader checks the count against a
// limit (`limite` >= 0) and it lies outside 0..limit, its error note, then the reader's refusal of
// a count outside 0..`tabla`.
inline std::vector<std::string> CuentaFuera(const std::string& lector, const std::string& archivo, int anio,
                                            const std::string& nombre, int valor, int limite, int tabla) {
  std::vector<std::string> v;
  char b[128];
  if (limite >= 0 && valor > limite) {
    std::snprintf(b, sizeof b, " ERREUR DE DIMENSION SUR LA VARIABLE %6s VALEUR=%4d > DIMENSION=%4d", nombre.c_str(),
                  valor, limite);
    v = {b, kNota};
  }
  if (limite >= 0 && valor < 0) {
    std::snprintf(b, sizeof b, " ERREUR DE DIMENSION SUR LA VARIABLE %6s VALEUR=%4d NEGATIVE", nombre.c_str(), valor);
    v = {b, kNota};
  }
  return Con(v, Falla(lector, archivo, "bloque de " + std::to_string(anio),
                      nombre + " = " + std::to_string(valor) + " fuera de 0 a " + std::to_string(tabla) +
                          "; no se lee el resto del bloque",
                      anio));
}

// The reports of one reader, in the reader's name and its file's, for the wanted year 2027 unless
// said.
struct Informes {
  const char* lector;
  const char* archivo;
  std::vector<std::string> Falla(const std::string& donde, const std::string& que, int buscado = 2027) const {
    return prueba::Falla(lector, archivo, donde, que, buscado);
  }
  std::vector<std::string> Fuera(const std::string& cuenta, int valor, int limite, int tabla) const {
    return CuentaFuera(lector, archivo, 2027, cuenta, valor, limite, tabla);
  }
};

// One case of a reader on a hand-made file.
struct CasoLector {
  const char* nombre;
  std::vector<std::string> registros;
  int32_t anio;
  int32_t primero, ultimo;  // the model's study years
  int32_t estado;
  std::vector<std::string> log;  // lines the run log must hold, in this order, among others
  std::string salida;            // what goes straight to standard output
  int32_t lineas;                // lines of the file read when the reader returns
  std::function<void()> preparar;   // what memory holds before the call
  std::function<void()> comprobar;  // what the records hold after it
};
inline void PrintTo(const CasoLector& c, std::ostream* os) { *os << c.nombre; }
inline std::string NombreCaso(const ::testing::TestParamInfo<CasoLector>& i) { return i.param.nombre; }

class CasoInterfaz : public EnDirectorioTemporal {
 protected:
  void SetUp() override {
    EnDirectorioTemporal::SetUp();
    for (const char* d : {"logs", "internos", "report", "sctd/input", "sctd/output", "sctd/internos", "sctd/logs"})
      std::filesystem::create_directories(d);
    int32_t st = 0;
    inicializarlogger(st);
    ASSERT_EQ(st, 0);
    CapturarConsola();
    OlvidarConsola();
    NumeroPrograma = 5;  // the main model, whose yearly loader calls the readers
  }

  // Opens a hand-made file on a unit for reading.
  static void Abrir(int32_t unidad, const std::string& nombre, const std::string& contenido) {
    EscribirArchivo(nombre, contenido);
    ASSERT_EQ(textio::Abrir(unidad, nombre, "old"), 0);
  }

  using Lector = int32_t (*)(int32_t*, int32_t*, int32_t*, int32_t*);

  // The reader on the case's file, opened on `unidad` as `archivo`.
  void Correr(const CasoLector& c, Lector leer, int32_t unidad, const std::string& archivo) {
    Abrir(unidad, archivo, Juntar(c.registros));
    if (c.preparar) c.preparar();
    int32_t u = unidad, anio = c.anio, primero = c.primero, ultimo = c.ultimo;
    testing::internal::CaptureStdout();
    EXPECT_EQ(leer(&u, &anio, &primero, &ultimo), c.estado);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.salida);
    EXPECT_EQ(textio::NumeroRegistro(unidad), c.lineas);
    const auto log = Log();
    std::size_t i = 0;
    for (const auto& l : log)
      if (i < c.log.size() && l == c.log[i]) ++i;
    EXPECT_EQ(i, c.log.size()) << "missing from the log: " << (i < c.log.size() ? c.log[i] : "");
    if (c.estado == 0 && c.log.empty()) {
      for (const auto& l : log) EXPECT_EQ(l.find("ERR"), std::string::npos) << l;
    }
    if (c.comprobar) c.comprobar();
  }

  // The run log so far (the log is closed to read it).
  std::vector<std::string> Log() {
    textio::Cerrar(kUnidadLog);
    estadoLogger.activo = false;
    return LineasArchivo("logs/log.log");
  }

  // Lines of the log that hold the text.
  std::vector<std::string> LineasCon(const std::string& texto) {
    std::vector<std::string> v;
    for (const auto& l : Log())
      if (l.find(texto) != std::string::npos) v.push_back(l);
    return v;
  }
};

}  // namespace vorda::prueba
