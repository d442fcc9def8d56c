// Inputs read again for each study year: the monthly energies ("esrmo"), the demand factors of
// "fact", the agents' monthly corrections ("agfact") and the yearly history files.
#include <string>

#include "common/consola.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "generators/gendm/gendm_interno.h"

namespace vorda {

namespace u = unidades_gendm;
using textio::LectorLibre;

// Filled again for each year; CalcularFactoresCrecimiento takes the monthly energies and position
// 0 of FactorDemandaSemana from here.
EntradasAnuales entradasAnuales;

namespace {

// Returns -1 so that a reader can log and fail in one statement.
int32_t ErrorDeLectura(const char* archivo, int unidad) {
  LoguearErrorGendm("GENDM: Error al leer '" + std::string(archivo) + "' en la linea " +
                    std::to_string(textio::NumeroRegistro(unidad)) + ".");
  return -1;
}

// Scans the whole file for each year and passes over the rows of other years. BMOENE drops to 0
// and returns to 1 when a row of the year names an agent with sectors; while it is 0,
// CalcularFactoresCrecimiento leaves the annual energies unscaled by month.
int32_t LeerEnergiasMensuales(int32_t anio) {
  auto& E = entradasAnuales;
  auto& P = parametrosGendm;
  const auto& A = agentesDemanda;
  const char* archivo = P.KAGENTES == 1 ? "agesrmo" : "esrmo";
  E.MesesEnergia = 12;
  P.BMOENE = 0;
  E.EnergiaMensualSector.Llenar(0.0f);
  textio::Rebobinar(u::kEsrmo);
  std::string titulo;
  // Asked for (BMOENE 1) and empty, every monthly energy would be 0.
  if (textio::LeerRegistro(u::kEsrmo, titulo) != 0) return ArchivoVacioGendm(archivo);
  for (int32_t leidos = 0;; ++leidos) {
    Texto<8> nombre;
    int32_t a_ = 0;
    Arreglo<float, 1, 12> v;
    LectorLibre l(u::kEsrmo);
    l >> nombre >> a_ >> std::span<float>(v.data(), 12);
    const int st = l.Terminar();
    // A negative status is the end of the file: before the first row it means a file with nothing
    // but its title, after it the normal end.
    if (st < 0 && leidos == 0) return ArchivoVacioGendm(archivo);
    if (st < 0) break;
    if (st > 0) return ErrorDeLectura(archivo, u::kEsrmo);
    if (a_ != anio) continue;
    int32_t a = 0;
    for (int32_t k = 1; k <= A.NumeroAgentes && a == 0; ++k)
      if (A.NombreAgente(k) == nombre) a = k;
    // An unknown agent is logged and its row dropped; the reading goes on.
    if (a == 0) {
      textio::ComponerLibre(BufferMensaje, "error en region. ", "esrmo", u::kEsrmo, nombre.trim());
      EscribirLineaLog(BufferMensaje.vista());
      LoguearErrorPrograma();
      continue;
    }
    for (int32_t i = 1; i <= A.SectoresAgente(a); ++i) {
      const int32_t k = A.SectorAgente(a, i);
      // The share is a percentage: a month of 200 GWh for an agent gives 50 to a sector with share
      // 25.
      for (int m = 1; m <= 12; ++m) E.EnergiaMensualSector(m, k) = v(m) * A.ParticipacionSector(k) / 100.0f;
    }
    if (A.SectoresAgente(a) >= 1) P.BMOENE = 1;
  }
  return 0;
}

int32_t LeerFactores(int32_t anio) {
  auto& E = entradasAnuales;
  textio::Rebobinar(u::kFact);
  std::string titulo;
  if (textio::LeerRegistro(u::kFact, titulo) != 0) return 0;
  for (;;) {
    Texto<3> clave, subclave;
    int32_t a_ = 0;
    // Position 0 is the factor for the whole year, which is applied as 1 + factor: 0.02 raises the
    // monthly energies by 2 %. Positions 1 to 52 are the weeks.
    Arreglo<float, 0, 52> v;
    LectorLibre l(u::kFact);
    l >> clave >> subclave >> a_ >> std::span<float>(v.data(), 53);
    const int st = l.Terminar();
    if (st < 0) break;
    if (st > 0) return ErrorDeLectura("fact", u::kFact);
    // The other rows serve the models.
    if (clave == "DEM" && subclave == "TOT" && a_ == anio)
      for (int w = 0; w <= 52; ++w) E.FactorDemandaSemana(w) = v(w);
  }
  return 0;
}

int32_t LeerAgfact(int32_t anio) {
  auto& E = entradasAnuales;
  textio::Rebobinar(u::kAgfact);
  std::string titulo;
  if (textio::LeerRegistro(u::kAgfact, titulo) != 0) return 0;
  for (;;) {
    Texto<30> nombre;
    int32_t fila = 0, a_ = 0;
    // Position 1 is the annual correction and 2 to 13 are the months, so month m sits at m + 1.
    Arreglo<float, 1, 13> v;
    LectorLibre l(u::kAgfact);
    l >> nombre >> fila >> a_ >> std::span<float>(v.data(), 13);
    const int st = l.Terminar();
    if (st < 0) break;
    if (st > 0) return ErrorDeLectura("agfact", u::kAgfact);
    if (a_ != anio) continue;
    if (fila > 100) {
      textio::ComponerLibre(BufferMensaje, "error en region, indice mayor a 100. ", "AGFACT", u::kAgfact, fila);
      EscribirLineaLog(BufferMensaje.vista());
      LoguearErrorPrograma();
      return -1;
    }
    if (fila < 1) {
      LoguearErrorGendm("GENDM: 'agfact' linea " + std::to_string(textio::NumeroRegistro(u::kAgfact)) +
                        ": la fila " + std::to_string(fila) + " esta fuera de 1 a 100.");
      return -1;
    }
    for (int i = 1; i <= 13; ++i) E.FactorAgfact(fila, i) = v(i);
    E.AgfactDefinido(fila) = 1;
  }
  return 0;
}

}  // namespace

// The energies must be read before the corrections, because the last loop multiplies them in
// place.
int32_t LeerEntradasAnio(int32_t anio) {
  auto& E = entradasAnuales;
  const auto& P = parametrosGendm;
  const auto& A = agentesDemanda;
  if (P.BMOENE != 1) return 0;
  if (LeerEnergiasMensuales(anio) != 0) return -1;
  if (LeerFactores(anio) != 0) return -1;
  E.AgfactDefinido.Llenar(0);
  // Index 0 means that a sector has no correction. Marking row 0 as defined keeps such sectors
  // from being reported as errors below; the loop then leaves their energies alone.
  E.AgfactDefinido(0) = 1;
  E.FactorAgfact.Llenar(0.0f);
  if (P.KAGENTES == 1 && LeerAgfact(anio) != 0) return -1;
  for (int32_t s = 1; s <= P.NSR; ++s) {
    const int32_t r = A.IndiceAgfactSector(s);
    // A sector that points to an absent row is logged and keeps its uncorrected energies.
    if (E.AgfactDefinido(r) != 1) {
      textio::ComponerLibre(BufferMensaje, "Error en agfact y agentes, indice \"", r, "\"no existe. Agente: ",
                            A.NombreAgente(A.AgenteSector(s)));
      EscribirLineaLog(BufferMensaje.vista());
      LoguearErrorPrograma();
      continue;
    }
    if (r == 0) continue;
    // An annual factor of 0 gives way to the twelve monthly ones.
    for (int m = 1; m <= 12; ++m) {
      const float x = E.FactorAgfact(r, 1) == 0.0f ? E.FactorAgfact(r, m + 1) : E.FactorAgfact(r, 1);
      // The correction is relative: 50 GWh with x = 0.1 becomes 55.
      E.EnergiaMensualSector(m, s) =
          static_cast<float>(static_cast<double>(E.EnergiaMensualSector(m, s)) * (1.0 + static_cast<double>(x)));
    }
  }
  return 0;
}

// Returns no status: any failure is logged and leaves the table at 0, so the year goes on with
// nothing to add.
void LeerHistorico(int32_t anio) {
  auto& E = entradasAnuales;
  const auto& D = datosDemanda;
  E.HistoricoSemanaBloque.Llenar(0.0f);
  if (anio < 1999 || anio > 2010) return;  // the files cover 1999 to 2010 only
  // The years from 2000 carry no leading zero: 2004 is "dmtr4" and 2010 is "dmtr10".
  const std::string nombre = anio == 1999 ? "dmtr99" : "dmtr" + std::to_string(anio - 2000);
  if (textio::Abrir(u::kHistorico, nombre, "old") != 0) {
    LoguearErrorGendm("GENDM: Error al abrir '" + nombre + "': el historico del anio no se suma.");
    return;
  }
  static const textio::Formato fCabecera("(I5)");
  static const textio::Formato fSemana("(3X,4F10.3)");
  int32_t noUsado = 0;
  // The header's number is not used, but its status is: a failed header keeps the loop from
  // starting.
  int st = textio::LeerFormato(u::kHistorico, fCabecera, noUsado);
  for (int32_t w = 1; w <= D.NTEDM && st == 0; ++w) {
    // A week of more than four blocks goes on over the next line with the same layout.
    textio::Lector l(u::kHistorico, fSemana);
    for (int32_t p = 1; p <= D.NPO; ++p) l >> E.HistoricoSemanaBloque(w, p);
    st = l.Terminar();
  }
  // Taken before the unit is closed, as the messages below need it afterwards.
  const int32_t linea = textio::NumeroRegistro(u::kHistorico);
  textio::Cerrar(u::kHistorico);
  if (st != 0) {
    // The weeks read before the failure are dropped too, so that a year is added whole or not at
    // all.
    E.HistoricoSemanaBloque.Llenar(0.0f);
    // A week that the end of the file cuts is a file short of its weeks too.
    if (st < 0 || st == textio::kErrorRegistroCortado)
      LoguearErrorGendm("GENDM: '" + nombre + "' termina en la linea " + std::to_string(linea) + " sin sus " +
                        std::to_string(D.NTEDM) + " semanas: el historico del anio no se suma.");
    else
      LoguearErrorGendm("GENDM: Error al leer '" + nombre + "' en la linea " + std::to_string(linea) +
                        ": el historico del anio no se suma.");
  }
}

}  // namespace vorda
