// Helpers of the chronicle tests: the fixture, and blocks written by hand.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/consola.h"
#include "common/cronicas.h"
#include "common/textio/unidades.h"
#include "support/corrida.h"

namespace vorda::prueba {

inline std::string Rellenar(std::string_view s, std::size_t n = 80) {
  std::string r(s);
  r.resize(n < r.size() ? r.size() : n, ' ');
  return r;
}

inline const std::string& Asteriscos80() {
  static const std::string s(80, '*');
  return s;
}

// Right-aligned in w characters.
inline std::string Derecha(std::string_view s, std::size_t w) {
  return s.size() >= w ? std::string(s) : std::string(w - s.size(), ' ') + std::string(s);
}

// A whole integer value under F6.0: the digits and a point, right-aligned in 6.
inline std::string F60(long n) { return Derecha(std::to_string(n) + ".", 6); }

// The header of a block as a file for the readers may hold it (the readers need no padding).
inline std::string Cabecera(std::string_view lineaAnio, std::string_view formato, int p1, int p2, int p3,
                            std::string_view titulo = "TITULO") {
  std::string s = Asteriscos80() + "\n";
  for (int t = 1; t <= 8; ++t) s += std::string(titulo) + " " + std::to_string(t) + "\n";
  s += Asteriscos80() + "\nANNEE\n" + std::string(lineaAnio) + "\nFORMAT DE LECTURE\n" + std::string(formato) + "\n";
  s += "PAS DE TEMPS\n" + std::to_string(p1) + "\nLAC\n" + std::to_string(p2) + "\nALEA\n" + std::to_string(p3) + "\n";
  s += Asteriscos80() + "\n";
  return s;
}

// Writes and reads in a fresh directory, with the run log started so that the error notes land.
class ConLog : public EnCorrida {
 protected:
  // The readers' warnings go to standard output, which the tests read.
  ConLog() : EnCorrida({"logs"}, false) {}
  void SetUp() override {
    EnCorrida::SetUp();
    NumeroPrograma = 3;  // the error notes name GENHY
  }
  // A file with the given text opened on unit 70 for reading.
  int32_t Entrada(const std::string& nombre, std::string_view texto) {
    EscribirArchivo(nombre, texto);
    EXPECT_EQ(textio::Abrir(70, nombre, "old"), 0);
    return 70;
  }
};

inline std::string Lineas(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& l : v) s += l + "\n";
  return s;
}

}  // namespace vorda::prueba
