// What the tests of the weekly preparation share: a run directory with the run log, a small
// system put straight into the records (three regions in two of three zones, two load blocks,
// three paliers, four fuels, two parks), a small hydro topology, and the capture of what reaches
// standard output.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "modeldata/prueba_carga.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/hidro.h"
#include "records/modelo_principal.h"
#include "records/renovables.h"
#include "records/sistema.h"
#include "records/termicos.h"
#include "support/casos.h"

namespace vorda::prueba {

// The lines that a call writes to standard output.
inline std::vector<std::string> Salida(const std::function<void()>& llamada) {
  testing::internal::CaptureStdout();
  llamada();
  std::istringstream in(testing::internal::GetCapturedStdout());
  std::vector<std::string> v;
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

// Week 5 of 2027, series 2, demand chronicle 3, thermal 3, fuel 4, gas 2, wind 2, hydro 1,
// inflow chronicle 3, slot 1.
//
// Demand (GW) of blocks 1 (100 h) and 2 (68 h) of the 168-hour step: NOR 1.0, 0.8 and CEN 2.0,
// 1.5 in zone 1; SUR 0.5, 0.4 in zone 2; zone 3 has no region.
// Paliers: 1 "CC_NORTE_A12" (CCN1, type CC, NOR), 2 "TG_SUR" (TGS1, type TG, SUR), 3 "NUCLEAR"
// (NUC1, no type, CEN); available 0.3, 0.1, 0.4 GW in PTHTD and 0.25, 0.08, 0.35 in PTHUSO;
// temperature limits 5 and 30 degrees with slopes 0, and every temperature 0.
// Fuels: 1 "FOL" stocked (stock 1), 2 "GNA" gas (gas slot 1), 3 "URA" neither, 4 "FOX" stocked
// whose stock position lies outside its table.
// Cuplas: CCN1-GNA, TGS1-GNA, TGS1-FOL, NUC1-URA. Parks 1 and 2 as units 4 and 5.
class CasoSemana : public PruebaCarga {
 protected:
  void SetUp() override {
    PruebaCarga::SetUp();
    AnioActual = 2027;
    SemanaActual = 5;
    CronicaActual = 2;
    SemanaInicial = 1;
    CronicasActuales& c = cronicasActuales;
    c.JZZDM = 3;
    c.JZZTH = 3;
    c.JZZCN = 4;
    c.JZZGA = 2;
    c.JZZVI = 2;
    c.JZZHY = 1;
    c.CronicaAporte = 3;
    c.JZKENT = 1;
    parametrosCorrida.JZKENT = 1;

    DatosDemanda& d = datosDemanda;
    d.NRG = 3;
    d.NPO = 2;
    d.NHE(1) = 100;
    d.NHE(2) = 68;
    d.HorasPaso = 168;
    d.ARG(0) = "SIN";
    d.ARG(1) = "NOR";
    d.ARG(2) = "CEN";
    d.ARG(3) = "SUR";
    const float demanda[2][3] = {{1.0f, 2.0f, 0.5f}, {0.8f, 1.5f, 0.4f}};
    for (int b = 1; b <= 2; ++b)
      for (int r = 1; r <= 3; ++r) d.DemandaBloque(5, b, r, 3) = demanda[b - 1][r - 1];
    DatosSistema& s = datosSistema;
    s.NSS = 3;
    s.NLI = 1;
    indicesRegion.ISSRG(1) = 1;
    indicesRegion.ISSRG(2) = 1;
    indicesRegion.ISSRG(3) = 2;

    Dimensiones& n = dimensiones;
    n.NTH = 3;
    n.NTC = 4;
    n.NCB = 4;
    n.NTT = 2;
    DatosTermicos& t = datosTermicos;
    t.JPAM = 1;
    t.ATT(1) = "CC ";
    t.ATT(2) = "TG ";
    const char* nombres[] = {"CC_NORTE_A12", "TG_SUR", "NUCLEAR"};
    const char* codigos[] = {"CCN1", "TGS1", "NUC1"};
    const char* regiones[] = {"NOR", "SUR", "CEN"};
    const int tipos[] = {1, 2, 0};
    const int regionMaquina[] = {1, 3, 2};
    const float pthtd[] = {0.3f, 0.1f, 0.4f}, pthuso[] = {0.25f, 0.08f, 0.35f};
    for (int p = 1; p <= 3; ++p) {
      t.ANTH(p) = nombres[p - 1];
      t.ATH(p) = codigos[p - 1];
      t.ARGTH(p) = regiones[p - 1];
      t.ITTH(p) = tipos[p - 1];
      indicesRegion.IRGMAQ(p) = regionMaquina[p - 1];
      t.PTHTD(5, p) = pthtd[p - 1];
      t.PTHUSO(5, p, 3, 1) = pthuso[p - 1];
      temperaturaPalier.LimiteInferior(p) = 5.0f;
      temperaturaPalier.LimiteSuperior(p) = 30.0f;
    }
    const char* combustibles[] = {"FOL", "GNA", "URA", "FOX"};
    const int tiposCombustible[] = {2, 1, 0, 2};
    for (int k = 1; k <= 4; ++k) {
      t.ACB(k) = combustibles[k - 1];
      t.ITCB(k) = tiposCombustible[k - 1];
    }
    t.ICBCN(1) = 1;
    t.ICBGA(2) = 1;
    t.ICBCN(4) = 25;
    const int maquinas[] = {1, 2, 2, 3}, combustiblesCupla[] = {2, 2, 1, 3};
    for (int c = 1; c <= 4; ++c) {
      t.IPCUP(c) = maquinas[c - 1];
      t.ICBCUP(c) = combustiblesCupla[c - 1];
    }

    DatosRenovables& e = datosRenovables;
    e.NEO = 2;
    e.E(5, 1, 1, 2) = 0.05f;
    e.E(5, 2, 1, 2) = 0.08f;
    e.E(5, 1, 2, 2) = -0.01f;
    e.E(5, 2, 2, 2) = -0.02f;
  }
};

// A hydro system of the hydro tests: one site and one plant of the same code, each system with
// its own inflow point; a reservoir position when `embalse`, `abajo` the downstream system.
struct SistemaPrueba {
  std::string codigo;
  std::string tipo = "TUR";
  bool embalse = false;
  int32_t abajo = 0;
  float aporte = 0.0f;  // natural inflow of week 5, chronicle 3, hm3 per hour
};

// Systems, sites, plants and inflow points 1..n in order; reservoirs and controlled plants
// numbered in the order of the systems that have one; one available turbine of 1 GW power and
// 1 hm3 per hour; production coefficient 1 (ZHY).
inline void ArmarHidro(const std::vector<SistemaPrueba>& sistemas) {
  DatosHidro& h = datosHidro;
  h.NSY = h.NHY = h.NSH = static_cast<int32_t>(sistemas.size());
  h.NSL = 0;
  h.JANDZH = 2019;
  for (int32_t k = 1; k <= h.NSY; ++k) {
    const SistemaPrueba& s = sistemas[k - 1];
    h.ASH(k) = s.codigo;
    h.AHY(k) = s.codigo;
    h.AHYTYP(k) = s.tipo;
    h.ISHSY(k) = k;
    h.IHYSY(1, k) = k;
    h.ISYHY(k) = k;
    h.ISYSH(k) = k;
    h.ISHAP(k) = k;
    h.ISYINFSY(k) = s.abajo;
    h.QAP(5, k, 3) = s.aporte;
    h.XNTUDI(5, k, 1) = 1.0f;
    h.PTU(k) = 1.0f;
    h.QTUMAX(k) = 1.0f;
    h.PHYMAX(k) = 10.0f;
    h.ZHY(k) = 1.0f;
    h.XHYARG(k) = 1.0f;
    if (s.embalse) {
      ++h.NSL;
      h.ISLSY(k) = h.NSL;
      h.ISLSH(k) = h.NSL;
      h.ISHSL(h.NSL) = k;
      h.ISYSL(h.NSL) = k;
      h.IHLHY(k) = h.NSL;
    }
  }
  dimensiones.NSL = h.NSL;
}

}  // namespace vorda::prueba
