// Shared helpers of the gas generator tests: a run directory with the log started and the console
// captured, small input files written by the test itself, and the lines of "internos\gengas"
// taken apart.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/consola.h"
#include "common/textio/unidades.h"
#include "generators/gengas/gengas.h"
#include "support/consola_captura.h"
#include "support/corrida.h"

namespace vorda::prueba {

class CasoGengas : public EnCorrida {
 protected:
  // GENGAS through its exported entry, as the drivers call it.
  static int32_t Correr() {
    int32_t numero = 1;
    return ::GENGAS(&numero);
  }

  // Console lines sent to the host, without the carriage return and the blanks that pad them.
  static std::vector<std::string> Consola() {
    std::vector<std::string> v;
    for (std::string s : LlamadasConsola()) {
      if (!s.empty() && s.back() == '\r') s.pop_back();
      while (!s.empty() && s.back() == ' ') s.pop_back();
      v.push_back(s);
    }
    return v;
  }
};

// 52 weekly values: v in every week, the entries of `semanas` in theirs.
inline std::string Semanas(double v, const std::map<int, double>& semanas = {}) {
  std::string s;
  for (int w = 1; w <= 52; ++w) {
    const auto it = semanas.find(w);
    char b[32];
    std::snprintf(b, sizeof b, " %g", it == semanas.end() ? v : it->second);
    s += b;
  }
  return s;
}

// A line of "internos\gengas" taken apart at its tabs: year, chronicle, region, 52 values and the
// empty field after the last tab.
inline std::vector<std::string> Campos(const std::string& linea) {
  std::vector<std::string> v;
  std::size_t i = 0;
  for (;;) {
    const std::size_t j = linea.find('\t', i);
    v.push_back(linea.substr(i, j == std::string::npos ? std::string::npos : j - i));
    if (j == std::string::npos) break;
    i = j + 1;
  }
  return v;
}

// A value in the F14.3 field of the interface file.
inline std::string F143(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%14.3f", v);
  return b;
}

}  // namespace vorda::prueba
