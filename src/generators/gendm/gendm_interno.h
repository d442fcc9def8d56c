// GENDM's working records and the steps of the program, shared by its sources and its tests.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/arreglo.h"
#include "base/texto.h"
#include "records/demanda.h"

namespace vorda::textio {
class GrupoClave;
}

namespace vorda {

// File units of GENDM's inputs and outputs.
namespace unidades_gendm {
inline constexpr int kFact = 49;
inline constexpr int kPgendm = 50;
inline constexpr int kTsean = 51;
inline constexpr int kPdmtyp = 52;
inline constexpr int kEdm = 53;
inline constexpr int kEsrmo = 54;
inline constexpr int kAgentes = 56;
inline constexpr int kHistorico = 57;
inline constexpr int kPvorda = 90;
inline constexpr int kAjusde = 91;
inline constexpr int kDeltat = 92;
inline constexpr int kCofcua = 94;
inline constexpr int kTemphi = 95;
inline constexpr int kAgcofcua = 140;
inline constexpr int kBlohor = 146;
inline constexpr int kBlohorv = 147;
inline constexpr int kPdembh = 148;
inline constexpr int kAgfact = 149;
inline constexpr int kErrores = 363;
inline constexpr int kSdemt = 568;
inline constexpr int kSiniDM = 767;
inline constexpr int kGendmCsv = 16;
}  // namespace unidades_gendm

// Items of keyword group PGENDM ("pgendm") that live only in GENDM (NRG, ARG, NPO, NHE and NZD
// are read straight into DatosDemanda, NTE into Dimensiones). Those without a default keep the value of
// the previous read in the process.
struct ParametrosGendm {
  int32_t NAN_ = 0;  // NAN: the plain name is the math library's macro
  int32_t LDADEB = 0;  // yymmdd
  int32_t NTY = 0;
  Arreglo<int32_t, 1, 7> JTYOR;
  int32_t JTYSL = 0;
  int32_t JTYFE = 0;
  int32_t NSR = 0;
  Arreglo<Texto<8>, 1, 300> ASR;
  Arreglo<Texto<8>, 1, 300> ARGSR;
  Arreglo<int32_t, 1, 300> LDACNX;
  Arreglo<float, 1, 300> XDMTYP;
  int32_t BTSEAN = 0;
  int32_t NSA = 0;
  Arreglo<int32_t, 1, 12> JSADEB;
  Arreglo<int32_t, 1, 300> LDAFE;  // kept
  Arreglo<int32_t, 1, 150> LDASL;  // kept
  Arreglo<float, 1, 300> XDMSIG;
  int32_t BCOUPE = 0;
  int32_t BMOENE = 0;  // also the switch of the monthly path, year by year
  float PDMPRV = 0.0f;
  float XDMPRV = 0.0f;
  int32_t BADETE = 0;  // kept
  int32_t BMONOT = 0;  // kept
  int32_t BSORTO = 0;  // kept
  Arreglo<Texto<1>, 1, 24> BLOHOR;  // kept
  int32_t BOPTIM = 0;
  Texto<3> COMAHUE;
  int32_t KHIMPBH = 0;
  int32_t KHIMPZLK = 0;
  int32_t KAGENTES = 0;  // kept
  int32_t KPDEMBH = 0;   // kept
  Arreglo<int32_t, 1, 30> ARGTEMPHI;  // kept
};
extern ParametrosGendm parametrosGendm;

// GENDM's own copies of the items of PVORDA that do not live in Dimensiones: it uses the years
// and weeks; the others are read so that the group that the models read is read here alike.
struct PvordaGendm {
  Texto<80> AVORDA;
  int32_t BCORTE = 0, BZZECR = 0, BSKINI = 0, BAPPRV = 0;
  int32_t JANDEB = 0, JANFIN = 0, JTEDEB = 0, JTEFIN = 0, JANFOP = 0;
  float TVOBLI = 0.0f;
  int32_t SEMAYU = 0, ANOAYU = 0;
  Arreglo<Texto<3>, 1, 20> ACN;
  Arreglo<float, 1, 20> SCNDEB;
  Arreglo<Texto<3>, 1, 10> ASL;
  Arreglo<float, 1, 10> VSLDEB;
  Arreglo<float, 1, 10> VSLDEBM;
  int32_t JZKCB = 0, JZKENT = 0, JTRMAX = 0;
  int32_t ITEVER = 0, IXXVER = 0, IZHOPT = 0, IZZVER = 0;
  Arreglo<Texto<60>, 1, 5> AVORDL;
  Arreglo<Texto<3>, 1, 60> AEM;
  int32_t NCBCB = 0;
  Arreglo<Texto<3>, 1, 20> ACBCB;
  Arreglo<int32_t, 1, 20> JSECBD, JSECBH, JANCBD, JANCBH;
  Arreglo<float, 1, 20> XCBCB;
  Texto<3> ACBEXC;
  int32_t KHIMP = 0, K8IMP = 0, K126IMP = 0, KDECIMP = 0, KR8IMP = 0, K240IMP = 0;
  float HRPMINPI = 0.0f;
  int32_t KHIMP_GASFIRME = 0, KHIMP_ALL = 0, KHIMP_ZLK = 0, KHIMPVAG = 0, KHIMPKVBO = 0;
  int32_t KHRES = 0, KHRESE = 0, KMES = 0, KHSCLD = 0, KQVREPORT = 0, KHIMPTOT = 0, KFRIESGO = 0;
};
extern PvordaGendm pvordaGendm;

// Agents: outside the agents variant every sector is its own agent.
struct AgentesDemanda {
  int32_t NumeroAgentes = 0;
  // Sized for the sectors: outside the agents variant every sector (up to 300) is its own agent,
  // while the agents variant itself is refused above 200 agents.
  Arreglo<Texto<8>, 1, 300> NombreAgente;
  Arreglo<int32_t, 1, 300> SectoresAgente;
  Arreglo<int32_t, 1, 300, 1, 5> SectorAgente;
  Arreglo<int32_t, 1, 300> AgenteSector;
  Arreglo<float, 1, 300> ParticipacionSector;  // percent of the agent
  Arreglo<int32_t, 1, 300> IndiceCoeficienteSector;
  Arreglo<int32_t, 1, 300> NumeroSerieTemperatura;
  Arreglo<float, 1, 300> DivisorSector;
  Arreglo<int32_t, 1, 300> IndiceAgfactSector;
};
extern AgentesDemanda agentesDemanda;

// Per-sector tables and the calendar of the current year.
struct SectoresDemanda {
  Arreglo<int32_t, 1, 300> RegionSector;  // 0: the sector's region is unknown
  Arreglo<int32_t, 1, 300> DiaConexionSector;
  Arreglo<float, 1, 24, 1, 7, 1, 12, 1, 300> PerfilTipicoSector;
  Arreglo<float, 1, 24, 1, 7, 1, 12, 1, 300> PerfilHorario;
  Arreglo<float, 1, 52, 1, 300> CoeficienteSemana;
  Arreglo<float, 1, 52, 1, 7, 1, 300> CoeficienteTipoDia;
  Arreglo<float, 1, 15, 1, 300> EnergiaAnualSector;
  Arreglo<Texto<8>, 1, 300> NombreEdmSector;
  Arreglo<float, 1, 16, 1, 300> TasaCrecimientoSector;
  Arreglo<int32_t, 1, 300> SemanaConexionSector;
  Arreglo<float, 1, 24, 1, 366, 1, 300> DemandaHorariaSector;  // GW
  int32_t NumeroAniosEdm = 0;
};
extern SectoresDemanda sectoresDemanda;

struct CalendarioDemanda {
  int32_t DiasAnio = 0;
  Arreglo<int32_t, 1, 366> SemanaDia;
  Arreglo<int32_t, 1, 366> TipoDia;
  Arreglo<int32_t, 1, 52> TemporadaSemana;
  int32_t NumeroDiasLDAFE = 0;
  Arreglo<int32_t, 1, 300> DiasLDAFE;
  int32_t NumeroDiasLDASL = 0;
  Arreglo<int32_t, 1, 150> DiasLDASL;
  int32_t HorasAnio = 0;   // NTEDM x HorasPaso
  int32_t RegionComahue = 0;  // 0 when no region has the code COMAHUE
};
extern CalendarioDemanda calendarioDemanda;

// Inputs read year by year.
struct EntradasAnuales {
  Arreglo<float, 1, 12, 1, 300> EnergiaMensualSector;
  int32_t MesesEnergia = 0;
  Arreglo<float, 0, 52> FactorDemandaSemana;
  Arreglo<float, 1, 100, 1, 13> FactorAgfact;
  Arreglo<int32_t, 0, 100> AgfactDefinido;
  Arreglo<float, 1, 52, 1, 5> HistoricoSemanaBloque;
};
extern EntradasAnuales entradasAnuales;

// The temperature model (BADETE = 2).
struct ModeloTemperatura {
  Arreglo<float, 1, 300, 0, 100, 1, 52> TemperaturaSerie;  // (series, chronicle, week)
  Arreglo<int32_t, 1, 12, 1, 300> SerieTemperaturaSector;
  Arreglo<float, 1, 12, 1, 300> CoeficienteCuadratico;
  Arreglo<float, 1, 12, 1, 300> CoeficienteLineal;
  Arreglo<float, 1, 12, 1, 300> TemperaturaReferencia;
  Arreglo<float, 1, 12, 1, 300> DivisorCoeficientes;
  Arreglo<float, 1, 12, 1, 300> UmbralTemperatura;
  Arreglo<float, 1, 12, 1, 300> FactorSobreUmbral;
  Arreglo<float, 1, 300> CoeficienteDefinido;
  // The sets of "agcofcua": a, b, r, d per set and season.
  Arreglo<float, 1, 4, 1, 300, 1, 12> CoeficientesConjunto;
  Arreglo<float, 1, 52, 1, 300, 1, 100> FactorTemperatura;
  Arreglo<float, 1, 52, 1, 300, 1, 100> FactorUmbral;
};
extern ModeloTemperatura modeloTemperatura;

// The hours of the current year.
struct HorasDemanda {
  Arreglo<float, 1, 8784> DemandaHorariaTotal;
  Arreglo<int32_t, 1, 8784> OrdenHorasSemana;
  Arreglo<int32_t, 1, 24, 1, 366> BloqueHora;  // 0: the hour is in no block
  // GWh by agent, week, block and series; only the per-agent block report reads it.
  Arreglo<float, 1, 300, 1, 52, 1, 5, 0, 100> DemandaAgenteBloque;
  int32_t EstadoAleatorio = 0;
};
extern HorasDemanda horasDemanda;

struct ReportesDemanda {
  Arreglo<int32_t, 1, 52, 0, 5, 1, 3> HorasClaseBloque;
  Arreglo<float, 1, 52, 1, 5, 1, 3> FraccionClaseBloque;
};
extern ReportesDemanda reportesDemanda;

// What the frame of the program keeps for its steps.
struct EstadoGendm {
  int32_t UnidadInternos = -1;  // "internos\gendm", from the unit counter
  Texto<3> TextoCaso;           // the case number in three digits, for report names
  bool ReportesBloque = false;  // BLOHOR.CSV and BLOHORV.CSV are open
  // A failure after which the run goes on, as the program's steps say, but cannot end with 0:
  // an output that could not be opened or written, required input data lost.
  bool FallaPendiente = false;
};
extern EstadoGendm estadoGendm;
// Closes an output of GENDM through the common check; a failure makes the run fail.
void CerrarSalidaGendm(int unidad);
// A data file whose records the run needs and that holds none: reported by name, status -1.
int32_t ArchivoVacioGendm(std::string_view archivo);
// The same for a file whose emptiness the later steps report in their own words: the run goes
// on and fails at its end.
void ArchivoVacioConFallaPendiente(std::string_view archivo);

// The value of sector j at hour number n = 24 (day - 1) + hour of the year.
inline float& ValorHora(int n, int j) {
  auto& t = sectoresDemanda.DemandaHorariaSector;
  VORDA_INDICE(1, n, 1, 8784);
  return t.d[t.Desplazamiento(1, 1, j) + static_cast<std::size_t>(n - 1)];
}

// Keyword group PVORDA as GENDM reads it: the shared items straight into the run parameters,
// the others into GENDM's copies; no default is set before the read.
void VincularPvorda(textio::GrupoClave& g);
// The model series count NZZ of the last read.
int32_t NumeroSeriesModelo();

// Steps of the program. Each returns 0, or -1 when it stopped the program (its messages are
// written).
int32_t LeerEntradasDemanda();                 // keyword groups, checks, sector files
int32_t LeerAgentes();                         // the agents variant's "agentes"
void VerificarParticipaciones();
int32_t LeerEntradasTemperatura();             // "temphi" and "cofcua"/"agcofcua"
int32_t PrepararSectores();                    // once per run, before the years
int32_t CalcularFactoresTemperatura();
int32_t LeerEntradasAnio(int32_t anio);        // "esrmo", "fact", "agfact"
void LeerHistorico(int32_t anio);
void ArmarCalendario(int32_t primerDia);
void CalcularSemanasConexion(int32_t primerDia);
void CalcularFactoresCrecimiento(int32_t iy, int32_t ie, int32_t j);
int32_t CalcularAnio(int32_t anio, int32_t iy);  // the demand series of the year
void ConstruirSeriesTemperatura(bool conAgentes);
void EscribirGendm(int32_t unidad, int32_t anio, int32_t BCOUPE);

// Reports.
void AbrirReportesBloque();
void EscribirSiniDM();
void AbrirReportePorAgente(int32_t anio);
void EscribirReportePorAgente(int32_t anio);
void EscribirReportesBloque(int32_t anio);
void EscribirGendmCsv(int32_t anio);
bool ReportePorAgenteActivo(int32_t anio);

// The run log line, then the error note: the common ending of GENDM's input errors.
void LoguearErrorGendm(std::string_view mensaje);

}  // namespace vorda
