// The demand reader on hand-made blocks of "internos\gendm".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "modeldata/interface/interfaz_prueba.h"
#include "modeldata/interface/lectores.h"
#include "records/demanda.h"

namespace vorda {
namespace {

using prueba::Juntar;
using prueba::Cambiado;
using prueba::Con;
using prueba::kNota;
using prueba::kUnidadGendm;

// Two regions, two weeks, two load blocks of 100 and 68 hours, the mean and one series. A demand
// value spells its indexes: 1000 x series + 100 x region + 10 x block + week.
std::vector<std::string> Bloque(int anio, int desde = 2027, int hasta = 2028) {
  return {" " + std::to_string(anio) + " " + std::to_string(desde) + " " + std::to_string(hasta) + " 0",
          " 2 2 2 1",
          " 100 68",
          " 168",
          "SINNORSUR",
          " 0.05 0.04",
          " 111 112 121 122 211 212 221 222\n 1111 1112 1121 1122 1211 1212 1221 1222"};
}

std::vector<std::string> DosBloques() {
  auto v = Bloque(2027);
  auto b = Bloque(2028);
  b[1] = " 1 2 2 0";  // one region and the mean alone in the second year
  b[2] = " 90 78";
  b[4] = "SINCEN";
  b[5] = " 0.07";
  b[6] = " 3 4 5 6";
  v.insert(v.end(), b.begin(), b.end());
  return v;
}

using Caso = prueba::CasoLector;

class LeerGendmCaso : public prueba::CasoInterfaz, public ::testing::WithParamInterface<Caso> {};

TEST_P(LeerGendmCaso, Lee) {
  datosDemanda.NRG = -5;  // what an earlier year left
  Correr(GetParam(), &LeerGendm, kUnidadGendm, "internos/gendm");
}

// What the reader writes for a fault: its line and the error note.
const prueba::Informes kGendm{"LeerGendm", "internos\\gendm"};

INSTANTIATE_TEST_SUITE_P(
    Casos, LeerGendmCaso,
    ::testing::Values(
        Caso{"PrimerAnio", Bloque(2027), 2027, 2027, 2028, 0, {}, "", 8, nullptr,
             [] {
               const DatosDemanda& d = datosDemanda;
               EXPECT_EQ(d.PrimerAnio, 2027);
               EXPECT_EQ(d.UltimoAnio, 2028);
               EXPECT_EQ(d.NRG, 2);
               EXPECT_EQ(d.NTEDM, 2);
               EXPECT_EQ(d.NPO, 2);
               EXPECT_EQ(d.NZD, 1);
               EXPECT_EQ(d.NHE(1), 100);
               EXPECT_EQ(d.NHE(2), 68);
               EXPECT_EQ(d.HorasPaso, 168);
               EXPECT_EQ(d.ARG(0).str() + d.ARG(1).str() + d.ARG(2).str(), "SINNORSUR");
               EXPECT_EQ(d.DesvioRegion(2), 0.04f);
               EXPECT_EQ(d.DemandaBloque(1, 1, 1, 0), 111.0f);
               EXPECT_EQ(d.DemandaBloque(2, 1, 1, 0), 112.0f);
               EXPECT_EQ(d.DemandaBloque(1, 2, 1, 0), 121.0f);
               EXPECT_EQ(d.DemandaBloque(2, 2, 2, 0), 222.0f);
               EXPECT_EQ(d.DemandaBloque(1, 1, 1, 1), 1111.0f);
               EXPECT_EQ(d.DemandaBloque(2, 2, 2, 1), 1222.0f);
             }},
        // The first block is read in full, then overwritten by the second.
        Caso{"SegundoAnio", DosBloques(), 2028, 2027, 2028, 0, {}, "", 15, nullptr,
             [] {
               const DatosDemanda& d = datosDemanda;
               EXPECT_EQ(d.NRG, 1);
               EXPECT_EQ(d.NZD, 0);
               EXPECT_EQ(d.NHE(1), 90);
               EXPECT_EQ(d.ARG(1).str(), "CEN");
               EXPECT_EQ(d.DesvioRegion(1), 0.07f);
               EXPECT_EQ(d.DemandaBloque(1, 1, 1, 0), 3.0f);
               EXPECT_EQ(d.DemandaBloque(2, 2, 1, 0), 6.0f);
               EXPECT_EQ(d.DemandaBloque(2, 2, 2, 0), 222.0f);  // left from the first block
             }},
        // A file of 2016-2020 for a model of 2015-2020: the year block once, nothing read after
        // the first header.
        Caso{"AniosNoCubiertos", Bloque(2016, 2016, 2020), 2016, 2015, 2020, 1,
             Con(prueba::BloqueAnios(2015, 2020, "GENDM", 2016, 2020), {kNota}),
             prueba::SalidaAnios(2015, 2020, "GENDM", 2016, 2020), 1, nullptr,
             [] { EXPECT_EQ(datosDemanda.NRG, -5); }},
        Caso{"AnioFinalNoCubierto", Bloque(2027), 2027, 2027, 2029, 1,
             Con(prueba::BloqueAnios(2027, 2029, "GENDM", 2027, 2028), {kNota}),
             prueba::SalidaAnios(2027, 2029, "GENDM", 2027, 2028), 1, nullptr, nullptr},
        Caso{"RegionesDeMas", Cambiado(Bloque(2027), [](auto& v) { v[1] = " 31 2 2 1"; }), 2027, 2027, 2028, 1,
             kGendm.Fuera("NRG", 31, 30, 30),
             "", 2, nullptr, nullptr},
        Caso{"BloquesNegativos", Cambiado(Bloque(2027), [](auto& v) { v[1] = " 2 2 -1 1"; }), 2027, 2027, 2028, 1,
             kGendm.Fuera("NPO", -1, 5, 5),
             "", 2, nullptr, nullptr},
        Caso{"FinEnElBloque", Cambiado(Bloque(2027), [](auto& v) { v.resize(5); }), 2027, 2027, 2028, 1,
             kGendm.Falla("bloque de 2027", "el archivo termina en el registro 6 (DesvioRegion), l\xEDnea 5"), "", 5,
             nullptr, nullptr},
        Caso{"RegistroIlegible", Cambiado(Bloque(2027), [](auto& v) { v[3] = " 16x"; }), 2027, 2027, 2028, 1,
             kGendm.Falla("bloque de 2027", "no se puede leer el registro 4 (HorasPaso), l\xEDnea 4 (estado 5010)"), "", 4,
             nullptr, nullptr},
        Caso{"AnioAusente", DosBloques(), 2029, 2027, 2028, 1,
             kGendm.Falla("tras el bloque de 2028", "el archivo termina sin el bloque de ese a\xF1o", 2029), "", 15, nullptr,
             nullptr},
        Caso{"ArchivoVacio", {}, 2027, 2027, 2028, 1,
             kGendm.Falla("al comienzo", "el archivo no tiene ning\xFAn bloque"), "", 0, nullptr, nullptr}),
    prueba::NombreCaso);

}  // namespace
}  // namespace vorda
