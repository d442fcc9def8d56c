// End to end: the host program runs the chain on a copy of the example case.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "support/energias_sctd.h"
#include "support/fixture.h"

namespace {

namespace fs = std::filesystem;
using vorda::prueba::LeerArchivo;

std::string Ejecutar(const std::string& orden, int& estado) {
  std::string salida;
  FILE* p = ::popen((orden + " 2>&1").c_str(), "r");
  if (!p) return salida;
  std::array<char, 4096> buf;
  std::size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) salida.append(buf.data(), n);
  estado = ::pclose(p);
  return salida;
}

class CasoBasico : public vorda::prueba::EnDirectorioTemporal {
 protected:
  void SetUp() override {
    EnDirectorioTemporal::SetUp();
    vorda::prueba::CopiarArbol(std::string(VORDA_SOURCE_DIR) + "/examples/basic", "caso");
  }
  std::string Host(const std::string& args, int& st) {
    return Ejecutar(std::string(VORDA_HOST_PATH) + " " + args + " -C caso --lib " + VORDA_LIB_PATH, st);
  }
  // The host with `args` on the copies "caso" and "caso2" at once (two processes): their console
  // and exit statuses. The test has made "caso2".
  static void EnDosCopias(const std::string& args, std::string salida[2], int st[2]) {
    const auto orden = [&args](const char* copia) {
      return std::string(VORDA_HOST_PATH) + " " + args + " -C " + copia + " --lib " + VORDA_LIB_PATH + " 2>&1";
    };
    FILE* p[2] = {::popen(orden("caso").c_str(), "r"), ::popen(orden("caso2").c_str(), "r")};
    for (int i = 0; i < 2; ++i) {
      salida[i].clear();
      st[i] = -1;
      if (!p[i]) continue;
      std::array<char, 4096> buf;
      std::size_t n;
      while ((n = std::fread(buf.data(), 1, buf.size(), p[i])) > 0) salida[i].append(buf.data(), n);
      st[i] = ::pclose(p[i]);
    }
  }
};

TEST_F(CasoBasico, TheChainRunsCleanThroughTheHost) {
  int st = 1;
  const std::string t = Host("tavir", st);
  EXPECT_EQ(st, 0) << t;
  const std::string r = Host("run --reports", st);
  EXPECT_EQ(st, 0) << r;
  for (const char* linea : {" GENDM termina con status:            0\n", " GENGAS termina con status:            0\n",
                            " GENHY termina con status:            0\n", " GENTH termina con status:            0\n",
                            " GENEO termina con status:            0\n", " VORDA termina con status:            0\n"})
    EXPECT_NE(r.find(linea), std::string::npos) << linea << "\n" << r;
  EXPECT_NE(r.find("status: 0\n"), std::string::npos) << r;
  for (const char* f : {"internos/gendm", "sdemt", "errGenDM363.sal", "report/siniDM.csv", "report/GENDM.CSV",
                        "report/BLOHOR.CSV", "report/BLOHORV.CSV", "internos/genth", "report/DES_TER.CSV",
                        "errCPVD.sal", "sctd/internos/sctdGenDefMaqTer", "sctd/internos/sctdGenDatosLibres", "internos/genhy", "report/DES_HID.CSV",
                        "report/C000_DIHID.csv", "sctd/internos/sctdGenDefMaqHid", "internos/gengas", "internos/geneo",
                        "sctd/internos/sctdGenDefMaqRen"})
    EXPECT_TRUE(fs::exists(std::string("caso/") + f)) << f;
  // No program noted an error in the run log.
  const std::string log = LeerArchivo("caso/logs/log.log");
  EXPECT_EQ(log.find("ERROR EN"), std::string::npos) << log;
}

// An integer of a free-form record as the runtime writes it: a field of 12 characters.
std::string I12(int n) {
  const std::string t = std::to_string(n);
  return std::string(12 - t.size(), ' ') + t;
}

// The series line of the console: "VORDA: ", the series (I3), the year (I6), the weeks 1 to 52
// (I3 each), then the series' seconds (F6.1).
std::string LineaSerie(int serie, int anio) {
  char b[32];
  std::snprintf(b, sizeof b, "VORDA: %3d%6d", serie, anio);
  std::string l = b;
  for (int w = 1; w <= 52; ++w) {
    std::snprintf(b, sizeof b, "%3d", w);
    l += b;
  }
  return l;
}

// The text with the seconds of every series masked: they follow the last week's number, in the
// console and in the year logs alike.
std::string SinSegundos(const std::string& texto) {
  static const std::regex segundos(R"((^|\n)(.* 52)( *[0-9]+\.[0-9]|\*{6})(?=\r?\n|$))");
  return std::regex_replace(texto, segundos, "$1$2 ss.s");
}

// Lines of the run log and the year logs that would tell of an error.
bool SinBloqueDeError(const std::string& log) {
  for (const char* t : {"ERROR", "ERREUR", "Error", "Fin por"})
    if (log.find(t) != std::string::npos) return false;
  return true;
}

// The main model after the generators, case 7 with its reports: every series of both years, its
// run-level files, no error noted anywhere.
TEST_F(CasoBasico, TheMainModelRunsEverySeriesOfBothYears) {
  int st = 1;
  const std::string r = Host("run --case 7 --reports", st);
  EXPECT_EQ(st, 0) << r;
  EXPECT_NE(r.find(" VORDA termina con status:            0\n"), std::string::npos) << r;
  EXPECT_NE(r.find(" Logs:  logs/log.log                  con            0 mensajes.\n"), std::string::npos) << r;
  EXPECT_EQ(r.substr(r.size() < 10 ? 0 : r.size() - 10), "status: 0\n");
  // One line per series and year, in that order, the first of 2027 right after GENEO's status.
  std::vector<std::string> series;
  {
    std::istringstream in(r);
    for (std::string l; std::getline(in, l);)
      if (l.rfind("VORDA: ", 0) == 0) series.push_back(l);
  }
  ASSERT_EQ(series.size(), 10u) << r;
  EXPECT_NE(r.find(" GENEO termina con status:            0\nVORDA:   1  2027  1  2  3"), std::string::npos) << r;
  std::size_t i = 0;
  for (int anio : {2027, 2028})
    for (int serie = 1; serie <= 5; ++serie, ++i) {
      const std::string esperado = LineaSerie(serie, anio);
      EXPECT_EQ(series[i].substr(0, esperado.size()), esperado) << i;
      EXPECT_TRUE(std::regex_match(series[i].substr(esperado.size()), std::regex(" *[0-9]+\\.[0-9]")))
          << series[i];
      EXPECT_EQ(series[i].size(), esperado.size() + 6) << series[i];
    }

  const std::string log = LeerArchivo("caso/logs/log.log");
  EXPECT_TRUE(SinBloqueDeError(log)) << log.substr(0, 2000);
  for (const char* anio : {"2027", "2028"}) {
    const std::string f = std::string("caso/logs/VO_C007_") + anio + ".log";
    ASSERT_TRUE(fs::exists(f)) << f;
    const std::string y = LeerArchivo(f);
    EXPECT_TRUE(SinBloqueDeError(y)) << f;
    EXPECT_EQ(y.rfind(std::string("VORDA:   1  ") + anio + "  1", 0), 0u) << f;
    EXPECT_TRUE(fs::exists(std::string("caso/report/C007_") + anio + "rTOT.csv")) << anio;
  }

  // The run summary and the initial state, by hand: years 2027 and 2028, case 7, 5 series, no
  // starting cut (BSKINI 0, BCORTE 0); weeks 1 to 52, series 1 to 5, blocks of 10, 40, 70 and 48
  // hours, the reservoirs ALT and MED.
  EXPECT_EQ(LeerArchivo("caso/gvorda"), " " + I12(2027) + "\n " + I12(2028) + "\n " + I12(7) + "\n " + I12(5) + "\n  T\n");
  const std::string sini = " " + I12(7) + "\n " + I12(2027) + I12(1) + I12(2028) + I12(52) + I12(1) + I12(5) + "\n " +
                           I12(10) + "\n " + I12(40) + "\n " + I12(70) + "\n " + I12(48) + "\n ALT;MED;\n";
  EXPECT_EQ(LeerArchivo("caso/report/sini.csv"), sini);
  EXPECT_EQ(LeerArchivo("caso/report/C007_sini.csv"), sini);
  // The per-case files (KHIMPVAG 1): the same header, weeks Se01 to Se52.
  std::string cabecera = "Caso;Anio;Cronica;IdTipo;IdEntidad;IdConcepto;Unidad;";
  for (int w = 1; w <= 52; ++w) cabecera += (w < 10 ? "Se0" : "Se") + std::to_string(w) + ";";
  EXPECT_EQ(LeerArchivo("caso/report/C007_VORD.csv"), cabecera + "\n");
  const auto apo = vorda::prueba::LineasArchivo("caso/report/C007_APO.csv");
  ASSERT_FALSE(apo.empty());
  EXPECT_EQ(apo[0], cabecera);
  // The over-cost program's energies: its header, the rows after it.
  std::string energias = "Caso;Anio;Izz;Tipo;Id1;Id2;Id3;Id4;RCAL;";
  for (int w = 1; w <= 52; ++w) energias += (w < 10 ? "SE0" : "SE") + std::to_string(w) + ";";
  energias += "ENE;FEB;MAR;ABR;MAY;JUN;JUL;AGO;SET;OCT;NOV;DIC;TOT;";
  const auto gen = vorda::prueba::LineasArchivo("caso/sctd/internos/sctdGenMWh");
  ASSERT_FALSE(gen.empty());
  EXPECT_EQ(gen[0], energias);

  // Sub-case 9999 on the same case: the series weights in place of a simulation, normalised to 1.
  fs::remove("caso/gvorda");
  const std::string z = Host("run --case 7 --subcase 9999 --reports", st);
  EXPECT_EQ(st, 0) << z;
  EXPECT_NE(z.find(" VORDA termina con status:            0\n"), std::string::npos) << z;
  std::string fzz = "Caso;Cronica;FZZ;\n";
  for (int serie = 1; serie <= 5; ++serie) fzz += "   7;   " + std::to_string(serie) + ";0.200000;\n";
  EXPECT_EQ(LeerArchivo("caso/C007_FZZ.csv"), fzz);
  EXPECT_EQ(LeerArchivo("caso/sctd/internos/sctdGenMWh"), energias + "\n");
  EXPECT_FALSE(fs::exists("caso/gvorda"));
  EXPECT_EQ(z.find("VORDA: "), std::string::npos) << z;
}

// Two host runs of the whole chain at once, each on a fresh copy: the same console and the same
// bytes in every file, but the seconds of each series in the console and the year logs.
TEST_F(CasoBasico, TwoRunsOnFreshCopiesGiveTheSameBytes) {
  vorda::prueba::CopiarArbol(std::string(VORDA_SOURCE_DIR) + "/examples/basic", "caso2");
  std::string salida[2];
  int st[2];
  EnDosCopias("run --case 7 --reports", salida, st);
  EXPECT_EQ(st[0], 0) << salida[0];
  EXPECT_EQ(st[1], 0) << salida[1];
  EXPECT_EQ(SinSegundos(salida[0]), SinSegundos(salida[1]));
  EXPECT_NE(SinSegundos(salida[0]).find(LineaSerie(5, 2028) + " ss.s\n"), std::string::npos) << salida[0];
  int archivos = 0, logsAnuales = 0;
  for (const auto& e : fs::recursive_directory_iterator("caso")) {
    if (!e.is_regular_file()) continue;
    const fs::path otro = fs::path("caso2") / fs::relative(e.path(), "caso");
    const std::string nombre = e.path().filename().string();
    if (nombre.rfind("VO_C", 0) == 0) {
      ++logsAnuales;
      EXPECT_EQ(SinSegundos(LeerArchivo(e.path().string())), SinSegundos(LeerArchivo(otro.string()))) << e.path();
    } else {
      EXPECT_EQ(LeerArchivo(e.path().string()), LeerArchivo(otro.string())) << e.path();
    }
    ++archivos;
  }
  EXPECT_EQ(logsAnuales, 2);
  EXPECT_GT(archivos, 60);
}

// The fields of a header line, each followed by ";".
std::string Campos(const std::vector<std::string>& campos) {
  std::string l;
  for (const auto& c : campos) l += c + ";";
  return l;
}
std::string Dos(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
const std::vector<std::string> kMeses = {"ENE", "FEB", "MAR", "ABR", "MAY", "JUN",
                                         "JUL", "AGO", "SET", "OCT", "NOV", "DIC"};

// The yearly report files of case 7 with its reports, both years: their header lines, and the
// series file's one record per series.
TEST_F(CasoBasico, TheYearReportFilesOfBothYears) {
  int st = 1;
  const std::string r = Host("run --case 7 --reports", st);
  ASSERT_EQ(st, 0) << r;
  std::vector<std::string> nueve = {"Caso", "Anio", "Izz", "Tipo", "Id1", "Id2", "Id3", "Id4", "RCAL"};
  std::vector<std::string> tot = {"Caso", "Anio", "Izz", "Tipo", "Id1", "Id2", "Id3", "VAR", "UNI", "RCAL", "Banda"};
  std::vector<std::string> bh = nueve, idbh = nueve, se = nueve, pre = {"Caso", "Anio", "Izz", "Tipo", "Id1", "Id2", "Id3"};
  for (int w = 1; w <= 52; ++w) {
    tot.push_back(Dos(w));
    for (int b = 1; b <= 4; ++b) bh.push_back("SE" + Dos(w) + "_" + std::to_string(b));
    idbh.push_back("SE" + Dos(w));
    se.push_back("SE" + Dos(w));
    pre.push_back("SE" + Dos(w));
  }
  for (const auto& m : kMeses) {
    se.push_back(m);
    pre.push_back(m);
  }
  se.push_back("TOT");
  for (int b = 1; b <= 5; ++b) pre.push_back("TR" + std::to_string(b));
  for (const char* s : {"sem22", "sem11", "sem21"}) pre.push_back(s);
  ASSERT_EQ(tot.size(), 63u);
  ASSERT_EQ(bh.size(), 217u);
  ASSERT_EQ(se.size(), 74u);
  ASSERT_EQ(pre.size(), 79u);
  const std::vector<std::pair<const char*, std::vector<std::string>>> qv = {
      {"CBT", {"Caso", "Anio", "Izz", "Tipo", "NombTer", "Combust", "Sem", "GWhCup", "CosCupG$", "CosCup$", "VolCoCup", "$/MWhCup"}},
      {"TER", {"Caso", "Anio", "Izz", "Merc", "NombTer", "Sem", "EXCEDENT", "SCTD", "GWhSCTD", "SCFZ", "GWhSCFZ", "ENERGIAT"}},
      {"EOL", {"Caso", "Anio", "Izz", "Tipo", "NombEol", "Sem", "EXCEDENT", "SCTD", "GWhSCTD", "SCFZ", "GWhSCFZ", "ENERGIAE"}},
      {"HID", {"Caso", "Anio", "Izz", "Merc", "NombHid", "Sem", "APORTE", "COTA", "TURBINADO", "VAGUA", "VERTIDO", "ENERGIAH", "NivMin", "NivAte"}},
      {"SYS", {"Caso", "Anio", "Izz", "Tipo", "NombSys", "Sem", "CostTER", "CostDEM", "PrecMED", "DemMED", "CostHID", "CostSOB"}},
      {"SY1", {"Caso", "Anio", "Izz", "Tipo", "NombSys", "Sem", "SCTD$ex", "SCTDeex", "SCTDexc", "SCTD$b", "SCTDeba", "SCTDbas"}},
      {"SY2", {"Caso", "Anio", "Izz", "Tipo", "NombSys", "Sem", "CDEM_G", "PMED_G", "CSOB_G"}},
      {"FAL", {"Caso", "Anio", "Izz", "Tipo", "Nombre", "Reg", "Sem", "ENERGIA"}},
      {"GWH", {"Caso", "Anio", "Izz", "Tipo", "Nombre", "Sem", "ENERGIA"}},
      {"PRE", {"Caso", "Anio", "Izz", "Reg", "TipoPre", "BH", "Sem", "Precio"}},
      {"BHSY", {"Caso", "Anio", "Izz", "Tipo", "Reg", "NombSys", "Sem", "BH", "Precio"}},
      {"BHLI", {"Caso", "Anio", "Izz", "Tipo", "NombLin", "Sem", "BH", "POT", "PER", "SCPL$"}},
      {"BHFA", {"Caso", "Anio", "Izz", "Tipo", "Nombre", "Reg", "Sem", "BH", "POT"}},
      {"BHRE", {"Caso", "Anio", "Izz", "Tipo", "Nombre", "Sem", "BH", "POT"}},
      {"BHTE", {"Caso", "Anio", "Izz", "Merc", "Nombre", "Sem", "BH", "POT"}},
      {"BHHI", {"Caso", "Anio", "Izz", "Merc", "NombHid", "Sem", "BH", "APORTE", "TURBINADO", "VERTIDO", "POT"}}};
  for (const char* anio : {"2027", "2028"}) {
    const std::string id = std::string("caso/report/C007_") + anio;
    const auto primera = [](const std::string& f) {
      const auto l = vorda::prueba::LineasArchivo(f);
      return l.empty() ? std::string("(missing or empty)") : l[0];
    };
    EXPECT_EQ(primera(id + "rTOT.csv"), Campos(tot)) << anio;
    EXPECT_EQ(primera(id + "rBH.csv"), Campos(bh)) << anio;
    EXPECT_EQ(primera(id + "rIDBH.csv"), Campos(idbh)) << anio;
    for (const char* f : {"rSE.csv", "rGWH.csv", "rCBT.csv"}) EXPECT_EQ(primera(id + f), Campos(se)) << anio << f;
    EXPECT_EQ(primera(id + "rPRE.csv"), Campos(pre)) << anio;
    // rNZZ: no header, one record per series.
    EXPECT_EQ(vorda::prueba::LineasArchivo(id + "rNZZ.csv").size(), 5u) << anio;
    // The conversion rows right after the headers: 52 times 0.168 GWh per MW-week.
    const auto cbt = vorda::prueba::LineasArchivo(id + "rCBT.csv");
    ASSERT_GE(cbt.size(), 3u) << anio;
    EXPECT_NE(cbt[1].find("TCV"), std::string::npos) << cbt[1];
    EXPECT_NE(cbt[1].find("0.168"), std::string::npos) << cbt[1];
    for (const auto& [x, campos] : qv)
      EXPECT_EQ(primera(std::string("caso/report/QV_C007_") + anio + "QVr" + x + ".csv"), Campos(campos)) << anio << x;
  }
  // Both years' series rows reach the energies for the over-cost program.
  EXPECT_GT(vorda::prueba::LineasArchivo("caso/sctd/internos/sctdGenMWh").size(), 1u);
}

// The year-end listings of both years and the catalogues after the last year.
TEST_F(CasoBasico, TheYearEndListingsAndCatalogues) {
  int st = 1;
  const std::string r = Host("run --case 7 --reports", st);
  ASSERT_EQ(st, 0) << r;
  for (const char* anio : {"2027", "2028"})
    for (const char* f : {"_LAGOS.txt", "_STOCK.txt"}) {
      const std::string ruta = std::string("caso/report/C007_") + anio + f;
      EXPECT_TRUE(fs::exists(ruta)) << ruta;
      EXPECT_FALSE(LeerArchivo(ruta).empty()) << ruta;
    }
  // A free-form header (one blank first), then a fixed row per entity without it.
  const auto ter = vorda::prueba::LineasArchivo("caso/report/QVterAux.csv");
  ASSERT_GE(ter.size(), 2u);
  EXPECT_EQ(ter[0], " NombTer;Reg;Comb;TipComb;TipMaq;");
  // The first cupla: the combined cycle of "NOR" (zone "MER") on the gas "GNA" of class GA.
  EXPECT_EQ(ter[1], "CC_NORTE;MER;GNA;GA;CC;");
  // The dual-fuel turbine has two cuplas: eleven in all.
  EXPECT_EQ(ter.size(), 12u);
  const auto hid = vorda::prueba::LineasArchivo("caso/report/QVhidAux.csv");
  ASSERT_GE(hid.size(), 1u);
  EXPECT_EQ(hid[0], " NombHid;Reg;TipCentral;TipEmb;");
  EXPECT_EQ(hid.size(), 5u);  // HAL, HME, HBA and HPQ
  EXPECT_EQ(LeerArchivo("caso/report/QVLinAux.csv"), " NombLin;RegOrig;RegDest;\nCENSUR;CEN;SUR;\n");
}

// The sub-system codes after the last year (KHIMPVAG 1), one free-form record each.
TEST_F(CasoBasico, TheSubSystemCodesAtTheRunEnd) {
  int st = 1;
  const std::string r = Host("run --case 7 --reports", st);
  ASSERT_EQ(st, 0) << r;
  EXPECT_EQ(LeerArchivo("caso/report/C007_RCAL.csv"), " MER\n AIS\n");
}

TEST_F(CasoBasico, TwoHostRunsGiveTheSameFiles) {
  int st;
  Host("run", st);
  ASSERT_EQ(st, 0);
  const char* archivos[] = {"caso/internos/gendm", "caso/internos/genth", "caso/sctd/internos/sctdGenDatosLibres",
                            "caso/internos/genhy", "caso/internos/gengas", "caso/internos/geneo"};
  std::vector<std::string> primero;
  for (const char* f : archivos) primero.push_back(LeerArchivo(f));
  Host("run", st);
  ASSERT_EQ(st, 0);
  for (std::size_t i = 0; i < primero.size(); ++i) {
    EXPECT_FALSE(primero[i].empty()) << archivos[i];
    EXPECT_EQ(LeerArchivo(archivos[i]), primero[i]) << archivos[i];
  }
}


// The water-value model through the host, on two copies of the case at once (two processes): the
// files of the first checked, every file of both the same bytes.
TEST_F(CasoBasico, TavirWritesTheWaterValuesTheSameInTwoProcesses) {
  vorda::prueba::CopiarArbol(std::string(VORDA_SOURCE_DIR) + "/examples/basic", "caso2");
  std::string salida[2];
  int st[2];
  EnDosCopias("tavir", salida, st);
  EXPECT_EQ(st[0], 0) << salida[0];
  EXPECT_EQ(st[1], 0) << salida[1];
  EXPECT_EQ(salida[0], salida[1]);
  const std::string& s = salida[0];
  EXPECT_NE(s.find("\nTAVIR:  2028" + std::string(252, ' ') + "2027\nstatus: 0\n"), std::string::npos) << s;
  // Nothing to report: no message of the model on the console, so none on the log's unit either.
  for (const char* t : {" ERREUR", " ATTENTION", "DIMINUER", "AGREGAR", "CorridaPreviaEtapa"})
    EXPECT_EQ(s.find(t), std::string::npos) << t;
  EXPECT_FALSE(fs::exists("caso/fort.999"));

  // "cvb": the blocks of 2028 and 2027, one group of ALT and MED (10 intervals of 240 and 90 hm3,
  // 121 states), the values of weeks 1 to 52.
  const std::vector<std::string> cvb = vorda::prueba::LineasArchivo("caso/cvb");
  std::size_t l = 0;
  const auto registro = [&](std::size_t n) {
    std::vector<double> v;
    while (v.size() < n && l < cvb.size()) {
      std::istringstream in(cvb[l++]);
      double x;
      while (in >> x) v.push_back(x);
    }
    return v;
  };
  for (const int anio : {2028, 2027}) {
    EXPECT_EQ(registro(5), (std::vector<double>{double(anio), 2027, 2028, 1, 52})) << anio;
    EXPECT_EQ(registro(1), std::vector<double>{1});
    EXPECT_EQ(registro(1), std::vector<double>{2});
    ASSERT_LT(l, cvb.size());
    EXPECT_EQ(cvb[l++], "ALTMED");
    EXPECT_EQ(registro(2), (std::vector<double>{10, 10}));
    EXPECT_EQ(registro(2), (std::vector<double>{240, 90}));
    EXPECT_EQ(registro(1), std::vector<double>{121});
    EXPECT_EQ(registro(2), (std::vector<double>{0, 121}));
    EXPECT_EQ(registro(2), (std::vector<double>{1, 11}));
    const std::vector<double> v = registro(52 * 121);
    ASSERT_EQ(v.size(), 52u * 121u);
    for (int k = 1; k <= 52; ++k) {
      // Values relative to both reservoirs full; water held is worth something.
      EXPECT_EQ(v[static_cast<std::size_t>(k * 121 - 1)], 0.0) << anio << " " << k;
      EXPECT_GT(v[static_cast<std::size_t>((k - 1) * 121)], 0.0) << anio << " " << k;
    }
  }
  EXPECT_EQ(l, cvb.size());

  // "kvbvo": per year a block along each reservoir, HAL's (ALT) then HME's (MED).
  std::vector<std::string> bloques, anios;
  const std::vector<std::string> kvbvo = vorda::prueba::LineasArchivo("caso/kvbvo");
  for (std::size_t i = 0; i < kvbvo.size(); ++i) {
    if (kvbvo[i].rfind(" VALEURS DE L EAU DU RESERVOIR ", 0) == 0) bloques.push_back(kvbvo[i].substr(31, 3));
    if (kvbvo[i] == "ANNEE" && i + 1 < kvbvo.size()) anios.push_back(kvbvo[i + 1].substr(0, 4));
  }
  EXPECT_EQ(bloques, (std::vector<std::string>{"HAL", "HME", "HAL", "HME"}));
  EXPECT_EQ(anios, (std::vector<std::string>{"2028", "2028", "2027", "2027"}));
  // The rows: 2 years x 2 axes x 10 points x 11 points of the other x 52 weeks.
  EXPECT_EQ(vorda::prueba::LineasArchivo("caso/report/KVBOMWh.CSV").size(), 22880u);
  EXPECT_EQ(vorda::prueba::LineasArchivo("caso/fort.137").size(), 22880u);
  // The preparatory pass: 21 dispatches a week, one line each in the dispatch's peak-power trace.
  EXPECT_EQ(vorda::prueba::LineasArchivo("caso/fort.55").size(), 2184u);

  int archivos = 0;
  for (const auto& e : fs::recursive_directory_iterator("caso")) {
    if (!e.is_regular_file()) continue;
    const fs::path otro = fs::path("caso2") / fs::relative(e.path(), "caso");
    EXPECT_EQ(LeerArchivo(e.path().string()), LeerArchivo(otro.string())) << e.path();
    ++archivos;
  }
  EXPECT_GT(archivos, 50);
}

// The over-cost program after the main model: "vorda sctd" on what the chain left.
class CasoBasicoSctd : public CasoBasico {
 protected:
  void SetUp() override {
    CasoBasico::SetUp();
    int st = 1;
    const std::string r = Host("run --case 7 --reports", st);
    ASSERT_EQ(st, 0) << r;
    // While the main model does not write it, the run summary of case 7 with its 5 series.
    if (!fs::exists("caso/gvorda")) vorda::prueba::EscribirArchivo("caso/gvorda", " 2027\n 2028\n 7\n 5\n T\n");
    // While the main model writes no energy rows (its file holds the header alone), the case's
    // energies of every palier, cupla, hydro plant and park in each year and series (280 rows), as
    // that model lays them out.
    if (vorda::prueba::LineasArchivo("caso/sctd/internos/sctdGenMWh").size() <= 1) {
      EscribirEnergias();
      energiasDeLaPrueba_ = true;
    }
  }
  // The weekly MWh of an entity: its base, 100 more in each series, 10 more in 2028, plus the
  // week's number.
  static float Energia(float base, int anio, int serie, int semana) {
    return base + 100.0f * static_cast<float>(serie) + 10.0f * static_cast<float>(anio - 2027) +
           static_cast<float>(semana);
  }
  struct Entidad {
    const char* tipo;
    const char* id1;
    const char* id2;
    const char* id3;
    std::vector<float> bases;  // one entity, or a palier: the sum of its cuplas
  };
  static std::vector<Entidad> Entidades() {
    // The paliers' names of the "#" lines of "terpal", their fuels, the hydro plants of "pgenhy"
    // (the fictitious one standing for the small plants of "hyfic") and the parks of "pgeneo".
    const std::vector<std::tuple<const char*, std::vector<std::pair<const char*, float>>>> paliers = {
        {"CC_NORTE", {{"GNA", 70000.0f}}}, {"CC_CENTR", {{"GNA", 45000.0f}}},
        {"TG_SUR", {{"GNA", 12000.0f}, {"DOL", 3000.0f}}}, {"TG_NORTE", {{"GNA", 15000.0f}}},
        {"TV_CENTR", {{"FOL", 20000.0f}}}, {"TV_SUR", {{"FOL", 18000.0f}}}, {"DI_SUR", {{"DOL", 2000.0f}}},
        {"DI_NORTE", {{"DOL", 1500.0f}}}, {"CA_SUR", {{"CAR", 40000.0f}}}, {"NU_CENTR", {{"URA", 100000.0f}}}};
    std::vector<Entidad> e;
    for (const auto& [palier, cuplas] : paliers) {
      Entidad p{"TER", palier, "ENERGIA", "MWh", {}};
      for (const auto& [combustible, base] : cuplas) p.bases.push_back(base);
      e.push_back(p);
    }
    for (const auto& [palier, cuplas] : paliers)
      for (const auto& [combustible, base] : cuplas) e.push_back({"TER", palier, combustible, "MWhCup", {base}});
    for (const auto& [nemo, base] : std::vector<std::pair<const char*, float>>{
             {"ALTO", 60000.0f}, {"MEDIO", 35000.0f}, {"BAJO", 9000.0f}, {"###HPQ", 5000.0f}})
      e.push_back({"HID", nemo, "ENERGIA", "MWh", {base}});
    e.push_back({"EOL", "EOLSUR01", "ENERGIA", "MWh", {15000.0f}});
    e.push_back({"EOL", "EOLCEN01", "ENERGIA", "MWh", {9000.0f}});
    e.push_back({"SOL", "SOLNOR01", "ENERGIA", "MWh", {2500.0f}});
    return e;
  }
  static void EscribirEnergias() {
    std::vector<vorda::prueba::FilaEnergia> filas;
    for (int anio = 2027; anio <= 2028; ++anio)
      for (int serie = 1; serie <= 5; ++serie)
        for (const Entidad& e : Entidades()) {
          vorda::prueba::FilaEnergia f{"007", anio, serie, e.tipo, e.id1, e.id2, e.id3, {}};
          for (int w = 1; w <= 52; ++w)
            for (float base : e.bases) f.semanas[static_cast<std::size_t>(w - 1)] += Energia(base, anio, serie, w);
          filas.push_back(f);
        }
    ASSERT_EQ(filas.size(), 280u);
    vorda::prueba::EscribirGenMWh(filas, "caso/sctd/internos/sctdGenMWh");
  }
  // The weights of "sem_mes" for a year of 365 days: (week, month) -> weight.
  static std::map<std::pair<int, int>, float> Pesos365() {
    std::map<std::pair<int, int>, float> peso;
    std::ifstream f(std::string(VORDA_SOURCE_DIR) + "/examples/basic/sem_mes");
    std::string linea;
    std::getline(f, linea);
    int w, m, dias;
    float x;
    while (f >> w >> m >> dias >> x)
      if (dias == 365) peso[{w, m}] = x;
    return peso;
  }
  // The monthly weighted sums of 52 weekly values, in single precision and in week order.
  static std::vector<float> SumasMensuales(const std::function<float(int)>& semana) {
    static const auto peso = Pesos365();
    std::vector<float> v(12, 0.0f);
    for (int m = 1; m <= 12; ++m)
      for (int w = 1; w <= 52; ++w) {
        const auto it = peso.find({w, m});
        v[static_cast<std::size_t>(m - 1)] = v[static_cast<std::size_t>(m - 1)] + semana(w) * (it == peso.end() ? 0.0f : it->second);
      }
    return v;
  }
  // A result row's 12 values, by its year, series, machine, id1, concept and unit label (each
  // without its blanks).
  static std::vector<float> FilaDe(const std::vector<std::string>& filas, int anio, int serie,
                                   const std::string& maquina, const std::string& id1, const std::string& concepto,
                                   const std::string& etiqueta) {
    auto limpio = [](std::string x) {
      x.erase(0, x.find_first_not_of(' '));
      x.erase(x.find_last_not_of(' ') + 1);
      return x;
    };
    for (const auto& l : filas) {
      std::vector<std::string> c;
      std::istringstream in(l);
      std::string x;
      while (std::getline(in, x, ';')) c.push_back(limpio(x));
      if (c.size() < 20 || c[1] != std::to_string(anio) || c[2] != std::to_string(serie) || c[4] != maquina ||
          c[5] != id1 || c[6] != concepto || c[7] != etiqueta)
        continue;
      std::vector<float> v;
      for (std::size_t i = 8; i < 20; ++i) v.push_back(std::stof(c[i]));
      return v;
    }
    return {};
  }
  bool energiasDeLaPrueba_ = false;
  // The values after `clave` (a line's leading fields) in a file of the example.
  static std::vector<float> Registro(const std::string& archivo, const std::string& clave, int n) {
    std::ifstream f(std::string(VORDA_SOURCE_DIR) + "/examples/basic/" + archivo);
    std::string linea;
    while (std::getline(f, linea)) {
      if (linea.rfind(clave, 0) != 0) continue;
      std::istringstream in(linea.substr(clave.size()));
      std::vector<float> v;
      float x;
      while (static_cast<int>(v.size()) < n) {
        if (in >> x) {
          v.push_back(x);
        } else if (std::getline(f, linea)) {
          in.clear();
          in.str(linea);
        } else {
          break;
        }
      }
      return v;
    }
    return {};
  }
  // A result row's 12 values, by its year, machine and unit label.
  static std::vector<float> Fila(const std::vector<std::string>& filas, const std::string& anio,
                                 const std::string& maquina, const std::string& etiqueta) {
    for (const auto& l : filas) {
      std::vector<std::string> c;
      std::istringstream in(l);
      std::string x;
      while (std::getline(in, x, ';')) c.push_back(x);
      if (c.size() < 20 || c[1] != anio || c[4] != maquina || c[7] != etiqueta) continue;
      std::vector<float> v;
      for (std::size_t i = 8; i < 20; ++i) v.push_back(std::stof(c[i]));
      return v;
    }
    return {};
  }
};

TEST_F(CasoBasicoSctd, TheOverCostProgramPricesEveryMachine) {
  int st = 1;
  const std::string s = Host("sctd", st);
  EXPECT_EQ(st, 0) << s;
  EXPECT_EQ(s, " CalcularCVterCupla\n CalcularRemTerMWh\n CalcularRemHidMWh\nstatus: 0\n");
  const auto filas = vorda::prueba::LineasArchivo("caso/sctd/output/C007_sctdRes.csv");
  // The header; 147 rows of fixed costs and HRP; the variable costs of the 15 machine-fuel pairs
  // (one unit-cost row a year, two rows a series: 22 each); the remunerations of the 14 thermal
  // machines (4 unit-value rows a year, 4 amounts a series: 48 each), of the 7 hydro machines of
  // their own or small (5 and 7 a series: 80 each) and the fictitious plant (its energy: 10), and
  // of the 3 parks (5 and 6 a series: 70 each).
  ASSERT_EQ(filas.size(), 1929u);
  std::map<std::string, int> porTipo;
  for (std::size_t i = 1; i < filas.size(); ++i) ++porTipo[filas[i].substr(15, 3)];
  EXPECT_EQ(porTipo, (std::map<std::string, int>{{"EOL", 12 + 140}, {"SOL", 6 + 70}, {"TER", 84 + 330 + 672},
                                                 {"HID", 42 + 570}, {"HRP", 2}}));
  EXPECT_EQ(filas[147].substr(0, 66), "   7;2027;   0;TER;CCN1TG1 ;GNA         ;CV          ;coCV-$/MWh  ");
  EXPECT_EQ(filas[147 + 330].substr(0, 66), "   7;2027;   0;TER;CCN1TG1 ;-           ;RAGD        ;coRAGD-$/MWh");
  EXPECT_EQ(filas[147 + 330 + 672].substr(0, 66), "   7;2027;   0;HID;ALTO    ;-           ;RCV_        ;coRCV-$/MWh ");
  EXPECT_EQ(filas[147 + 330 + 672 + 570].substr(0, 66),
            "   7;2027;   0;EOL;EOLSUR01;-           ;RCV_        ;coRCV-$/MWh ");
  EXPECT_EQ(filas[1].substr(0, 27), "   7;2027;   0;EOL;EOLSUR01");
  EXPECT_EQ(LeerArchivo("caso/sctd/output/sctdResV.csv"), "Caso;A\xF1o;izz;Tipo; Maquina;id1;id2; id3;Mes;Valor\n");
  EXPECT_TRUE(fs::exists("caso/sctd/logs/C007_sctdLogs.log"));
  EXPECT_EQ(LeerArchivo("caso/sctd/logs/C007_sctdLogs.log"), "");
  EXPECT_EQ(vorda::prueba::LineasArchivo("caso/sctd/internos/sctdGenDefMaqHidChicas").size(), 4u);

  // A park's available power is its record of "sctdDispMaqRen".
  EXPECT_EQ(Fila(filas, "2027", "EOLSUR01", "MW          "), Registro("sctd/input/sctdDispMaqRen", "EOLSUR01 2027", 12));
  // A thermal machine's: the mean of its weeks of "tdispam" (handed over x 0.001) weighted by
  // the weights of "sem_mes" for a year of 365 days, month by month (in January its four weeks and
  // a part of the fifth, in March its maintenance at half power); its fixed cost HRP x 12 $/MWh x
  // that power.
  const std::vector<float> semanas = Registro("tdispam", "CCN1TG1  2027", 52);
  const std::vector<float> horas = Registro("sctd/input/sctdHRP", "2027", 12);
  ASSERT_EQ(semanas.size(), 52u);
  ASSERT_EQ(horas.size(), 12u);
  const auto peso = Pesos365();
  const std::vector<float> potencia = Fila(filas, "2027", "CCN1TG1 ", "MW          ");
  const std::vector<float> fijos = Fila(filas, "2027", "CCN1TG1 ", "$FIJOS      ");
  ASSERT_EQ(potencia.size(), 12u);
  ASSERT_EQ(fijos.size(), 12u);
  for (int m = 1; m <= 12; ++m) {
    float suma = 0.0f, pesos = 0.0f;
    for (int w = 1; w <= 52; ++w) {
      const auto it = peso.find({w, m});
      if (it == peso.end()) continue;
      pesos = pesos + it->second;
      suma = suma + (semanas[static_cast<std::size_t>(w - 1)] * 0.001f * 1000.0f) * it->second;
    }
    const float media = suma / pesos;
    EXPECT_NEAR(potencia[static_cast<std::size_t>(m - 1)], media, 0.0005f) << m;
    EXPECT_NEAR(fijos[static_cast<std::size_t>(m - 1)], (horas[static_cast<std::size_t>(m - 1)] * 12.0f) * media,
                0.0005f + 1e-6f * fijos[static_cast<std::size_t>(m - 1)])
        << m;
  }
  EXPECT_LT(potencia[2], 232.5f);  // the maintenance weeks weigh in March

  // From the rows alone, whoever wrote the energies: in every month the small plants' energy is
  // their fictitious plant's, and a cupla's machines' energy the weighted sum of its row's weeks.
  for (int anio : {2027, 2028})
    for (int serie = 1; serie <= 5; ++serie) {
      const auto ficticia = FilaDe(filas, anio, serie, "###HPQ", "HPQ", "MWhDesp", "MWh");
      ASSERT_EQ(ficticia.size(), 12u) << anio << " " << serie;
      std::vector<float> chicas(12, 0.0f);
      for (const char* nemo : {"PCHRC1", "PCHRC2", "PCHVAL", "PCHCAN"}) {
        const auto v = FilaDe(filas, anio, serie, nemo, "HPQ", "MWhDesp", "MWh");
        ASSERT_EQ(v.size(), 12u) << nemo;
        for (std::size_t m = 0; m < 12; ++m) chicas[m] = chicas[m] + v[m];
      }
      std::vector<float> maquinas(12, 0.0f);
      for (const char* maquina : {"CCN1TG1", "CCN1TG2", "CCN1TV1"}) {
        const auto v = FilaDe(filas, anio, serie, maquina, "GNA", "MWhDesp", "MWh");
        ASSERT_EQ(v.size(), 12u) << maquina;
        for (std::size_t m = 0; m < 12; ++m) maquinas[m] = maquinas[m] + v[m];
      }
      for (std::size_t m = 0; m < 12; ++m) {
        EXPECT_NEAR(chicas[m], ficticia[m], 0.002f + 2e-6f * ficticia[m]) << anio << " " << serie << " " << m;
        if (!energiasDeLaPrueba_ || anio != 2027) continue;
        const float cupla = SumasMensuales([&](int w) { return Energia(70000.0f, anio, serie, w); })[m];
        EXPECT_NEAR(maquinas[m], cupla, 0.002f + 2e-6f * cupla) << serie << " " << m;
      }
    }
  // The own machines' shares are whole.
  EXPECT_EQ(FilaDe(filas, 2028, 3, "ALTO", "HAL", "Proporci\xF3n", "%prop"), std::vector<float>(12, 1.0f));

  if (energiasDeLaPrueba_) {
    // By hand from the rows the test wrote. The nuclear unit is its palier's only machine: its
    // cupla's energy is the row's, its variable cost CVNU 11.5 $/MWh (TER_BASE), its RAGD 2.5.
    const auto nuclear = [](int w) { return Energia(100000.0f, 2027, 2, w); };
    EXPECT_EQ(FilaDe(filas, 2027, 0, "NUC1NU1", "URA", "CV", "coCV-$/MWh"), std::vector<float>(12, 11.5f));
    EXPECT_EQ(FilaDe(filas, 2027, 2, "NUC1NU1", "URA", "MWhDesp", "MWh"), SumasMensuales(nuclear));
    EXPECT_EQ(FilaDe(filas, 2027, 2, "NUC1NU1", "URA", "CV", "$CV"),
              SumasMensuales([&](int w) { return nuclear(w) * 11.5f; }));
    EXPECT_EQ(FilaDe(filas, 2027, 2, "NUC1NU1", "-", "RAGD", "$RAGD"),
              SumasMensuales([&](int w) { return nuclear(w) * 2.5f; }));
    // The dual-fuel turbine's two pairs (TER_PUNTA): gas at CVGN 84, diesel at CVBD 165.
    EXPECT_EQ(FilaDe(filas, 2027, 0, "TGS1TG1", "GNA", "CV", "coCV-$/MWh"), std::vector<float>(12, 84.0f));
    EXPECT_EQ(FilaDe(filas, 2027, 0, "TGS1TG1", "DOL", "CV", "coCV-$/MWh"), std::vector<float>(12, 165.0f));
    // The wind park in the south: RCV 5 $/MWh on its energy.
    const auto viento = [](int w) { return Energia(15000.0f, 2027, 4, w); };
    EXPECT_EQ(FilaDe(filas, 2027, 4, "EOLSUR01", "-", "MWhDesp", "MWh"), SumasMensuales(viento));
    EXPECT_EQ(FilaDe(filas, 2027, 4, "EOLSUR01", "-", "RCV_", "$RCV"),
              SumasMensuales([&](int w) { return viento(w) * 5.0f; }));
    // A reservoir plant of its own takes its row whole: RCV 3 $/MWh (HID_EMB).
    EXPECT_EQ(FilaDe(filas, 2027, 1, "ALTO", "-", "RCV_", "$RCV"),
              SumasMensuales([&](int w) { return Energia(60000.0f, 2027, 1, w) * 3.0f; }));
  }
  // The peaking turbine TGN1TG2 joins the base units from week 27 of 2028.
  const auto ragd = FilaDe(filas, 2028, 0, "TGN1TG2", "-", "RAGD", "coRAGD-$/MWh");
  ASSERT_EQ(ragd.size(), 12u);
  EXPECT_EQ(ragd[0], 3.5f);
  EXPECT_EQ(ragd[11], 2.5f);

  // A second run leaves the same files.
  std::vector<std::string> antes;
  const char* archivos[] = {"caso/sctd/output/C007_sctdRes.csv", "caso/sctd/output/sctdResV.csv",
                            "caso/sctd/internos/sctdGenDefMaqHidChicas", "caso/sctd/logs/C007_sctdLogs.log"};
  for (const char* f : archivos) antes.push_back(LeerArchivo(f));
  Host("sctd", st);
  EXPECT_EQ(st, 0);
  for (std::size_t i = 0; i < antes.size(); ++i) EXPECT_EQ(LeerArchivo(archivos[i]), antes[i]) << archivos[i];
}

}  // namespace

#include "entries/drivers.h"
#include "records/unidades_internos.h"

namespace {

TEST_F(CasoBasico, TwoChainsInOneProcessGiveTheSameFiles) {
  fs::current_path("caso");
  const char* archivos[] = {"internos/gendm", "internos/gengas", "internos/genhy", "internos/genth",
                            "internos/geneo", "sctd/internos/sctdGenDatosLibres", "sctd/internos/sctdGenDefMaqTer",
                            "sctd/internos/sctdGenDefMaqHid", "sctd/internos/sctdGenDefMaqRen", "report/DES_TER.CSV",
                            "gvorda", "report/sini.csv", "report/C000_2027rTOT.csv", "report/C000_2028rTOT.csv",
                            "sctd/internos/sctdGenMWh"};
  double estado = 1;
  ::vordadll(0, 0, &estado, 1);
  EXPECT_EQ(estado, 0.0);
  std::vector<std::string> primero;
  for (const char* f : archivos) primero.push_back(LeerArchivo(f));
  // Each generator left the unit of its interface file for the models.
  const auto& u = vorda::unidadesInternos;
  for (int32_t unidad : {u.gendm, u.genth, u.genhy, u.geneo, u.gengas}) EXPECT_GT(unidad, 1000);
  ::vordadll(0, 0, &estado, 1);
  EXPECT_EQ(estado, 0.0);
  for (std::size_t i = 0; i < primero.size(); ++i) {
    EXPECT_FALSE(primero[i].empty()) << archivos[i];
    EXPECT_EQ(LeerArchivo(archivos[i]), primero[i]) << archivos[i];
  }
  EXPECT_TRUE(fs::exists("logs/log01.log"));  // the second run's log
  fs::current_path("..");
}

}  // namespace
