// What the over-cost program's tests share: a run directory with the program's folders; the
// hand-over module, "gvorda"'s values and the week-to-month weights set in memory; the inputs
// written as files; the over-cost log and standard output read back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/fixture.h"

namespace vorda::prueba {

class CasoSctd : public EnDirectorioTemporal {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The hand-over module of the study years primero..ultimo with these thermal machines (each
  // on a palier of its own) and F = potenciaMW x 0.001 in every week; HRP stays NaN.
  static void Modulo(int32_t primero, int32_t ultimo, const std::vector<std::string>& maquinas,
                     float potenciaMW = 0.0f);
  struct MaquinaPrueba {
    std::string nombre;
    int32_t palier;
    float participacion = 1.0f;
  };
  // The hand-over of the study years primero..ultimo with these paliers and machines, each
  // machine's share of its palier the same in every week.
  static void ModuloPaliers(int32_t primero, int32_t ultimo, const std::vector<std::string>& paliers,
                            const std::vector<MaquinaPrueba>& maquinas);
  struct PlantaPrueba {
    std::string ahy;
    std::string nemo;  // "###" and the code: a fictitious plant
    int32_t tipoProporcion;
    float proporcion;
  };
  // MaquinasHid with these plants, each share `proporcion` in every series of "gvorda" and week;
  // no classification.
  static void Plantas(const std::vector<PlantaPrueba>& plantas);
  // MaquinasRen with these parks (type and name); no classification.
  static void Parques(const std::vector<std::pair<std::string, std::string>>& parques);
  // The result units on "res.csv" and "resV.csv" (no headers; open ones closed first); Resultados
  // closes them and gives the rows.
  static void AbrirResultados();
  static std::vector<std::string> Resultados();
  // Both calendars: week w weighs 1.0 in month (w - 1) / 4 + 1, weeks 49 to 52 in December.
  static void PesosPorCuatroSemanas();
  static void Gvorda(int32_t primero, int32_t ultimo, int32_t caso, int32_t nzz, bool rotar = false);
  // The log file of the case, closed first.
  static std::vector<std::string> LogSctd();
  // Standard output from here on, and what it received since.
  static void CapturarSalida();
  static std::string SalidaCapturada();
  // A file under sctd/input (or any path with a folder).
  static void Entrada(const std::string& nombre, const std::string& contenido);
};

// n values of a free-form record, " v v ... v".
std::string Repetido(const std::string& valor, int n);

// Twelve months of one value; January, the months between and December; January to April, May,
// June to November and December.
std::vector<float> Doce(float v);
std::vector<float> Meses(float enero, float resto, float diciembre);
std::vector<float> DesdeMayo(float hastaAbril, float mayo, float resto, float diciembre);

// The fields of a result row split at ';' (the last, empty field after the final ';' left out).
std::vector<std::string> Campos(const std::string& fila);
// The 12 monthly values of a result row.
std::vector<float> ValoresFila(const std::string& fila);

}  // namespace vorda::prueba
