// Shared helpers of the wind and solar generator tests: a run directory with the working folders,
// the log started and the console captured; a small case worked by hand; a demand hour order set
// in memory as GENDM leaves it; and the values of "internos\geneo" read back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/consola.h"
#include "records/caso.h"
#include "common/textio/unidades.h"
#include "records/demanda.h"
#include "generators/geneo/geneo.h"
#include "support/consola_captura.h"
#include "support/corrida.h"

namespace vorda::prueba {

class CasoGeneo : public EnCorrida {
 protected:
  void SetUp() override {
    EnCorrida::SetUp();
    datosCaso.caso = 0;  // as in a fresh process: the report names carry "000"
  }

  static int32_t Correr() {
    int32_t numero = 7;
    return ::GENEO(&numero);
  }

  // Console calls as the host gets them, without the carriage return and the padding blanks of a
  // line (a text without line end keeps its blanks).
  static std::vector<std::string> Consola() {
    std::vector<std::string> v;
    for (std::string s : LlamadasConsola()) {
      if (!s.empty() && s.back() == '\r') {
        s.pop_back();
        while (!s.empty() && s.back() == ' ') s.pop_back();
      }
      v.push_back(s);
    }
    return v;
  }
};

// 52 (or n) values: v in every week, the entries of `semanas` in theirs.
inline std::string Valores52(double v, const std::map<int, double>& semanas = {}, int n = 52) {
  std::string s;
  for (int w = 1; w <= n; ++w) {
    const auto it = semanas.find(w);
    char b[32];
    std::snprintf(b, sizeof b, " %g", it == semanas.end() ? v : it->second);
    s += b;
  }
  return s;
}

// The typical day of the small case: the profile sums to 32, so the normalised hours are 0.5
// (hour 19), 0.25 (hour 20) and 0.125 (hours 1 and 24), and with a weekly speed of 2 m/s the
// hourly speeds are 24, 12, 6 and 6 m/s; every other hour is calm.
inline std::string PerfilChico() {
  std::string s;
  for (int h = 1; h <= 24; ++h) s += h == 19 ? " 16" : h == 20 ? " 8" : (h == 1 || h == 24) ? " 4" : " 0";
  return s;
}

// One wind park "PARQ1" in "AAA", study year 2030, one series, a speed of 2 m/s in every week,
// the typical day above in every week, one group of 100 MW at 50 %, and a straight curve from
// (0 m/s, 0) to (32 m/s, 3200), so the hours 19, 20, 1 and 24 give 2400, 1200, 600 and 600.
inline void EscribirCasoChico() {
  EscribirArchivo("pgeneo",
                  " &PGENEO JANDEB = 2030, JANFIN = 2030, NZE = 1 /\n"
                  " &PARQEO AEO = 'PARQ1', ARGEO = 'AAA', TIRNVBL = 'EOL', NAE = 2, PAE = 1500, PGEMAX = 3000,\n"
                  "         KEO = 4, KEOG = 2, KEOC = 1, PREQ240 = 2.9, FN = 2, INCERTI = 0.5 /\n");
  EscribirArchivo("veosem", "PARQUE K SERIE\nPARQ1 0 1.0" + Valores52(2.0) + "\n");
  std::string t = "PARQUE SEMANA\n";
  for (int w = 1; w <= 52; ++w) t += "PARQ1 " + std::to_string(w) + PerfilChico() + "\n";
  EscribirArchivo("veotyp", t);
  EscribirArchivo("edispam", "PARQUE GRUPO\nPARQ1 G1 2030 100" + Valores52(50.0) + "\n");
  EscribirArchivo("calvpt",
                  "PARQUE\n"
                  "PARQ1 1 2030 52 2030 VTO 2 0 32\n"
                  "PARQ1 1 2030 52 2030 POT 2 0 3200\n");
}

// GENDM's hour order and block counts as it leaves them in memory: for each year slot its year
// and the hour numbers of the positions from 1 on.
inline void FijarOrdenHoras(int32_t ntedm, const std::vector<int32_t>& nhe, const std::vector<int32_t>& anios,
                            const std::vector<std::vector<float>>& horas) {
  DatosDemanda& d = datosDemanda;
  d.NTEDM = ntedm;
  d.NPO = static_cast<int32_t>(nhe.size());
  d.HorasPaso = 0;
  d.NHE.Llenar(0);
  for (std::size_t b = 0; b < nhe.size(); ++b) {
    d.NHE(static_cast<int32_t>(b + 1)) = nhe[b];
    d.HorasPaso += nhe[b];
  }
  OrdenHorasDemanda& o = ordenHorasDemanda;
  o.NumeroAnios = static_cast<int32_t>(anios.size());
  o.Anios.Llenar(0);
  o.HoraPosicion.Llenar(0.0f);
  for (std::size_t k = 0; k < anios.size(); ++k) {
    o.Anios(static_cast<int32_t>(k + 1)) = anios[k];
    for (std::size_t i = 0; i < horas[k].size(); ++i)
      o.HoraPosicion(static_cast<int32_t>(k + 1), static_cast<int32_t>(i + 1)) = horas[k][i];
  }
}

// Every blank-separated value of a text, in order.
inline std::vector<std::string> Palabras(const std::string& texto) {
  std::vector<std::string> v;
  std::istringstream in(texto);
  std::string w;
  while (in >> w) v.push_back(w);
  return v;
}

// One yearly block of "internos\geneo" read back by the order of its records: the energies
// E(week, block, park, series), week fastest, and the fields before them.
struct BloqueGeneo {
  int anio = 0, primero = 0, ultimo = 0, nteeo = 0, neo = 0, nzv = 0, bloques = 0;
  std::vector<std::string> codigos, nombres, regiones, tipos;
  std::vector<std::string> nae, pae, preq, keo, keog, keoc, incerti;
  std::vector<float> E;
  float Energia(int w, int b, int p, int s) const {
    return E.at(static_cast<std::size_t>((((s - 1) * neo + (p - 1)) * bloques + (b - 1)) * nteeo + (w - 1)));
  }
};

// The blocks of the file: the code records by their fixed fields, the list records by their values.
inline std::vector<BloqueGeneo> LeerBloques(const std::string& ruta) {
  const auto lineas = LineasArchivo(ruta);
  std::vector<BloqueGeneo> r;
  std::size_t i = 0;
  std::vector<std::string> pendientes;  // values of the current list record not yet taken
  auto valores = [&](std::size_t n) {
    std::vector<std::string> v;
    while (v.size() < n) {
      if (pendientes.empty()) {
        pendientes = Palabras(lineas.at(i++));
        continue;
      }
      v.push_back(pendientes.front());
      pendientes.erase(pendientes.begin());
    }
    pendientes.clear();  // a list record ends with its last value
    return v;
  };
  auto campos = [&](int n, std::size_t ancho) {
    const std::string& l = lineas.at(i++);
    std::vector<std::string> v;
    for (int k = 0; k < n; ++k) {
      std::string c = l.substr(static_cast<std::size_t>(k) * ancho, ancho);
      while (!c.empty() && c.back() == ' ') c.pop_back();
      while (!c.empty() && c.front() == ' ') c.erase(c.begin());
      v.push_back(c);
    }
    return v;
  };
  while (i < lineas.size()) {
    BloqueGeneo b;
    auto cabecera = valores(3);
    b.anio = std::stoi(cabecera[0]);
    b.primero = std::stoi(cabecera[1]);
    b.ultimo = std::stoi(cabecera[2]);
    auto cuentas = valores(4);
    b.nteeo = std::stoi(cuentas[0]);
    b.neo = std::stoi(cuentas[1]);
    b.nzv = std::stoi(cuentas[2]);
    b.bloques = std::stoi(cuentas[3]);
    const auto n = static_cast<std::size_t>(b.neo);
    b.codigos = campos(b.neo, 4);
    b.nombres = campos(b.neo, 8);
    b.regiones = campos(b.neo, 3);
    b.tipos = campos(b.neo, 3);
    for (auto* lista : {&b.nae, &b.pae, &b.preq, &b.keo, &b.keog, &b.keoc, &b.incerti}) *lista = valores(n);
    for (const auto& e : valores(static_cast<std::size_t>(b.nteeo * b.bloques * b.neo * b.nzv)))
      b.E.push_back(std::stof(e));
    r.push_back(std::move(b));
  }
  return r;
}

}  // namespace vorda::prueba
