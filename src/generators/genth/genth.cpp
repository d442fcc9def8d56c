// The run of GENTH: its files, its two keyword groups, its checks and the order of its yearly
// steps.
#include "records/unidades_internos.h"
#include "generators/genth/genth.h"

#include <string>
#include <vector>

#include "common/archivos.h"
#include "common/ayudas.h"
#include "common/consola.h"
#include "records/caso.h"
#include "common/parametros.h"
#include "common/textio/formato.h"
#include "common/textio/grupos.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "generators/genth/datos_termicos.h"
#include "generators/genth/genth_interno.h"
#include "generators/genth/interfaz_genth.h"
#include "generators/genth/pesos_semana_mes.h"
#include "generators/handover/modulo_vorda.h"

namespace vorda {

constinit TrabajoGenth trabajoGenth;

void EscribirBloqueTermico(const std::vector<std::string>& lineas) {
  for (const auto& l : lineas) textio::EscribirRegistro(6, l);
  for (const auto& l : lineas) EscribirDirectoLog(l);
}

std::string AOchentaColumnas(const std::string& registro) {
  std::string r = registro.substr(0, 80);
  r.resize(80, ' ');
  return r;
}

void CerrarSalidaGenth(int32_t unidad) {
  if (CerrarSalida(unidad) != 0) trabajoGenth.estadoDiferido = 1;
}

void ReportarLineaIlegible(std::string_view archivo, int32_t linea, int32_t estado) {
  std::string m = "Error al querer leer datos de ";
  m.append(archivo).append(" en la linea ").append(std::to_string(linea)).append(", con error: ");
  m.append(std::to_string(estado));
  EscribirLineaLog(m);
  LoguearErrorPrograma();
}

namespace {

// Every unit the run opens. A run that ends early closes them too, so that the next run rewrites
// its listings instead of adding to them. The outputs are checked as they close.
void CerrarArchivosGenth() {
  for (int32_t u : {kUnidadSemMes, kUnidadTerpal, kUnidadPgenth, kUnidadTergro, kUnidadTdispam, kUnidadCvpd,
                    kUnidadPajgas})
    textio::Cerrar(u);
  for (int32_t u : {kUnidadErrCvpd, kUnidadDesTer, kUnidadAxTer, kUnidadDefMaqTer, kUnidadMw, kUnidadParthe})
    CerrarSalidaGenth(u);
  if (trabajoGenth.unidadGenth > 0) CerrarSalidaGenth(trabajoGenth.unidadGenth);
  trabajoGenth.unidadGenth = -1;
}

int32_t TerminarConFalla(int32_t estado) {
  CerrarArchivosGenth();
  LiberarMemoriaModuloVorda();
  LiberarListaAnios();
  trabajoGenth.traspasoReservado = false;
  return estado;
}

int32_t FallaApertura(std::string_view nombre, int estado) {
  std::string m = "Error abriendo archivo: ";
  m.append(nombre).append(" con error: ").append(std::to_string(estado));
  EscribirLineaLog(m);
  LoguearErrorPrograma();
  return TerminarConFalla(1);
}

// The case as three digits, or "XXX" for a negative case.
std::string TextoCaso() {
  int32_t caso = datosCaso.caso;
  if (caso < 0) return "XXX";
  return ConvertirTresDigitos(caso).str();
}

void LeerPgenth() {
  DatosTermicos& d = datosTermicos;
  Dimensiones& n = dimensiones;
  ParametrosTermicos& pt = parametrosTermicos;
  pt.JANDEB = 0;
  pt.JANFIN = 0;
  pt.IVERIF = 0;
  pt.JSEM = 0;
  textio::GrupoClave g("PGENTH");
  g.Con("JANDEB", pt.JANDEB).Con("JANFIN", pt.JANFIN).Con("NZO", n.NZO).Con("NTT", n.NTT).Con("ATT", d.ATT)
      .Con("IVERIF", pt.IVERIF).Con("JSEM", pt.JSEM).Con("JPAM", d.JPAM).Con("JSEINI", pt.JSEINI)
      .Con("TVPVAL", d.TVPVAL).Con("NTCM", n.NTCM).Con("MICLASE", pt.MICLASE);
  textio::Rebobinar(kUnidadPgenth);
  const int st = g.Leer(kUnidadPgenth);
  if (st == 0) return;
  // The Part's block and note, then the run goes on with what was read: it cannot end as a success.
  trabajoGenth.estadoDiferido = 1;
  if (st > 0) EscribirLineaLog("Error al leer el grupo PGENTH de 'pgenth': " + g.Error());
  static const textio::Formato anio("(' ANNEE LUE                 : ',I4)");
  std::string a;
  textio::ComponerFormato(a, anio, pt.JANDEB);  // no year has been read: the first year read so far
  EscribirBloqueTermico({" ERREUR EN LECTURE : UNITE LOGIQUE 73", a, " FIN DE FICHIER"});
  LoguearErrorPrograma();
}

// A count past its table is reported and taken at the table's room.
void AcotarCuenta(int32_t& cuenta, int32_t limite, std::string_view nombre) {
  VerificarDimension(cuenta, limite, nombre);
  if (cuenta > limite) cuenta = limite;
  if (cuenta < 0) cuenta = 0;
}

void VerificarClases() {
  const int32_t ntcm = dimensiones.NTCM;
  static constexpr const char* clases[] = {"GA", "FO", "DO", "CA", "UR"};
  int32_t cuenta = 0;
  for (int32_t c = 1; c <= ntcm && c <= kMaxClasesCombustible; ++c) {
    for (const char* k : clases) {
      if (parametrosTermicos.MICLASE(c) == k) {
        ++cuenta;
        break;
      }
    }
  }
  // "La ejecuci\xF3n se detuvo" does not stop the run, but a run that says so does not succeed.
  if (ntcm < 1 || cuenta != 5) trabajoGenth.estadoDiferido = 1;
  if (ntcm < 1 || cuenta < 5) {
    const char* m = "Falta uno o mas TIPOS/CLASES de combustible en pgenth - GA, FO, DO, CA, UR";
    textio::EscribirRegistro(6, m);
    EscribirDirectoLog(m);
    textio::EscribirRegistro(6, "Faltan Tipos de Combustible. La ejecuci\xF3n se detuvo");
    LoguearErrorPrograma();
  } else if (cuenta > 5) {
    const char* m = "Se repitio un TIPO/CLASE de Combustible en pgenth";
    textio::EscribirRegistro(6, m);
    EscribirDirectoLog(m);
    textio::EscribirRegistro(6, "Se repitio un Tipo de Combustible. La ejecuci\xF3n se detuvo");
    LoguearErrorPrograma();
  }
}

int32_t Correr() {
  DatosTermicos& d = datosTermicos;
  Dimensiones& n = dimensiones;
  GruposTermicos& t = gruposTermicos;
  TrabajoGenth& tr = trabajoGenth;
  ParametrosTermicos& pt = parametrosTermicos;

  // 1. What every call resets, also when the switch file skips the run.
  n.NTCM = 5;
  t.Costo1.Llenar(-1.0f);
  t.Costo2.Llenar(-1.0f);
  t.FN.Llenar(0.0f);

  // 2.
  if (textio::Existe("Corre_GENTER.NO")) {
    EscribirConsolaYLog("GENTH: ---");
    return 0;
  }

  // The group values and powers of an earlier run in the process do not reach this one.
  t.Valor1.Llenar(0.0f);
  t.Valor2.Llenar(0.0f);
  t.Valor3.Llenar(0.0f);
  t.PotenciaDisponible.Llenar(0.0f);
  t.PotenciaPunta.Llenar(0.0f);
  tr.PalierMalo.Llenar(0);
  tr.traspasoReservado = false;
  tr.unidadGenth = -1;
  tr.estadoDiferido = 0;

  // 3.
  d.ALCB.Llenar(Texto<1>("-"));
  pesosSemanaMes.W.Llenar(0.0f);
  if (const int st = textio::Abrir(kUnidadSemMes, "sem_mes", "old"); st != 0) return FallaApertura("sem_mes", st);
  // Weights that could not all be read leave months without their weeks: the run goes on, as
  // the reading does, and fails at its end.
  if (const int32_t st = LeerPesosSemanaMes(kUnidadSemMes); st != 0) {
    if (st < 0) InformarArchivoVacio("sem_mes");
    tr.estadoDiferido = 1;
  }
  textio::Cerrar(kUnidadSemMes);
  CopiarPesosSemanaMes(pesosSemanaMes.W);

  // 4.
  tr.unidadGenth = AbrirArchivoSilenciosoEscritura("internos\\genth");
  unidadesInternos.genth = tr.unidadGenth;
  if (tr.unidadGenth < 0) {
    EscribirLineaLog("Error abriendo archivo: internos\\genth");
    LoguearErrorPrograma();
    return TerminarConFalla(1);
  }
  const std::string caso = TextoCaso();
  struct Apertura {
    int32_t unidad;
    std::string nombre;
    const char* estado;
    textio::Para para = textio::Para::Leer;
  };
  constexpr textio::Para kSalida = textio::Para::Escribir;
  const Apertura aperturas[] = {
      {kUnidadTerpal, "terpal", "old"},
      {kUnidadPgenth, "pgenth", "old"},
      {kUnidadTergro, "tergro", "old"},
      {kUnidadTdispam, "tdispam", "old"},
      {kUnidadCvpd, "cvpd", "old"},
      {kUnidadErrCvpd, "errCPVD.sal", "unknown", kSalida},
      {kUnidadDesTer, "REPORT/DES_TER.CSV", "unknown", kSalida},
      {kUnidadPajgas, "pajgas", "old"},
      {kUnidadAxTer, "report/C" + caso + "_AX_TER.csv", "unknown", kSalida},
      {kUnidadDefMaqTer, "sctd/internos/sctdGenDefMaqTer", "replace", kSalida},
      {kUnidadMw, "C" + caso + "TER.MW", "unknown", kSalida},
  };
  for (const Apertura& a : aperturas) {
    // The machine list goes into a folder that a direct call of GENTH may not have.
    if (a.unidad == kUnidadDefMaqTer) CrearDirectoriosSctd();
    if (const int st = textio::Abrir(a.unidad, a.nombre, a.estado, a.para); st != 0)
      return FallaApertura(a.nombre, st);
    if (a.unidad == kUnidadAxTer) EscribirCabeceraAxTer();
    if (a.unidad == kUnidadMw) EscribirCabeceraMw();
  }

  // 5. Gas regions.
  pt.JSEINI.Llenar(0);
  n.NTETH = kSemanasTermicas;
  tr.MGAS.Llenar(Texto<6>("######"));
  {
    textio::GrupoClave g("AGAS");
    g.Con("KAJUS", tr.KAJUS).Con("NGA", n.NGA).Con("RGAS", tr.RGAS).Con("MGAS", tr.MGAS).Con("IDTEMP", tr.IDTEMP);
    const int st = g.Leer(kUnidadPajgas);
    textio::Cerrar(kUnidadPajgas);
    if (st != 0) {
      EscribirLineaLog(st < 0 ? std::string("Error al leer el grupo AGAS de 'pajgas': no se encontro el grupo")
                              : "Error al leer el grupo AGAS de 'pajgas': " + g.Error());
      LoguearErrorPrograma();
      return TerminarConFalla(1);
    }
    tr.NREGIONESGAS = n.NGA;
    AcotarCuenta(tr.NREGIONESGAS, kMaxRegionesGas, "NGA");
    for (int32_t i = 1; i <= tr.NREGIONESGAS; ++i)
      if (tr.MGAS(i) == "######") tr.MGAS(i) = "GN" + tr.RGAS(i).str() + "_";
  }

  // 6.
  t.NGRUPOS = 0;
  n.NZO = 0;
  n.NTT = 0;
  t.MarcaAnio.Llenar(0);
  d.ATT.Llenar(Texto<3>("???"));
  LeerPgenth();

  // 7.
  d.JPAM = 1;
  if (static_cast<int64_t>(pt.JANFIN) - pt.JANDEB + 1 > kMaxAniosTermicos) {
    std::string m = "GENTH: el estudio de 'pgenth' (JANDEB ";
    m += std::to_string(pt.JANDEB) + ", JANFIN " + std::to_string(pt.JANFIN) + ") pasa de " +
         std::to_string(kMaxAniosTermicos) + " a\xF1os; se estudian " + std::to_string(pt.JANDEB) + " a " +
         std::to_string(pt.JANDEB + kMaxAniosTermicos - 1);
    EscribirConsolaYLog(m);
    LoguearErrorPrograma();
    pt.JANFIN = pt.JANDEB + kMaxAniosTermicos - 1;
  }
  tr.NANIOS = pt.JANFIN >= pt.JANDEB ? pt.JANFIN - pt.JANDEB + 1 : 0;
  d.JANDEB = pt.JANDEB;
  d.JANFIN = pt.JANFIN;
  AcotarCuenta(n.NZO, kMaxSeriesTermicas, "NZO");
  AcotarCuenta(n.NTT, kMaxTiposPalier, "NTT");

  // 8.
  // A group that cannot be read ends the fuels there: the run goes on, and fails at its end; so
  // does a file without fuels, whose paliers would all name unknown ones.
  if (LeerCombustibles(kUnidadPgenth, tr.NCOMBUS) != 0) tr.estadoDiferido = 1;
  if (tr.NCOMBUS == 0) {
    InformarErrorDeArchivo("pgenth", "no tiene grupos COMBUS");
    tr.estadoDiferido = 1;
  }
  AcotarCuenta(n.NTCM, kMaxClasesCombustible, "NTC");

  // 9.
  VerificarClases();

  // 10.
  n.NZK = 1;
  VerificarDimension(tr.NCOMBUS, kMaxCombustibles, "NCB");

  // 11.
  if (const int32_t st = LeerTergro(); st != 0) return TerminarConFalla(st);
  if (const int32_t st = LeerCvpd(); st != 0) return TerminarConFalla(st);
  if (const int32_t st = LeerTdispam(); st != 0) return TerminarConFalla(st);

  // 12.
  if (const int32_t st = LeerTerpal(); st != 0) return TerminarConFalla(st);

  // 13.
  if (ReservarMemoriaModuloVorda(pt.JANDEB, pt.JANFIN, t.NGRUPOS, n.NTH) == 0) {
    tr.traspasoReservado = true;
    CargarNombresModuloVorda(t.Palier, t.Nombre, d.ANTH);
  } else {
    LiberarMemoriaModuloVorda();
    EscribirLineaLog("GENTH: no hay memoria para los datos de sobrecostos; no se escribe " 
                     "sctd/internos/sctdGenDatosLibres");
    LoguearErrorPrograma();
  }

  // 14.
  RegistrarCombustibles();

  // 15. The thermal tables hold one series slot, whatever GENEO left in the shared count (also
  // when the study has no year).
  n.NZE = 1;
  EscribirTextoConsola("GENTH: ");
  static const textio::Formato i5("(I5)");
  for (int32_t anio = pt.JANDEB; anio <= pt.JANFIN; ++anio) {
    std::string a;
    textio::ComponerFormato(a, i5, anio);
    if (anio < pt.JANFIN) EscribirTextoConsola(a);
    else EscribirLineaConsola(a);
    CalcularAnioTermico(anio);
    EscribirGenth(tr.unidadGenth, anio);
    EscribirPARTHE(kUnidadParthe, anio);
    EscribirFilasAnio(anio);
    VerificarCostosAnio();
  }

  // 16.
  EscribirCierreMw();
  CerrarSalidaGenth(kUnidadAxTer);
  CerrarSalidaGenth(kUnidadMw);
  EscribirErroresCvpd();
  CerrarSalidaGenth(kUnidadErrCvpd);
  CerrarSalidaGenth(tr.unidadGenth);
  for (int32_t u : {kUnidadTerpal, kUnidadPgenth, 74, kUnidadTergro, kUnidadTdispam, kUnidadCvpd}) textio::Cerrar(u);
  tr.unidadGenth = -1;

  // 17.
  EscribirDesTer();
  int32_t estado = 0;
  if (tr.traspasoReservado) {
    CalcularParticipacionMaquinas();
    CopiarPotenciaDisponible(t.PotenciaDisponible);
    if (FinalizarModuloVorda() != 0) {
      LoguearErrorPrograma();
      estado = 1;
    }
    tr.traspasoReservado = false;
  }
  LiberarListaAnios();
  CerrarArchivosGenth();
  return estado == 0 ? tr.estadoDiferido : estado;
}

}  // namespace

int32_t GENTH(int32_t* numero) {
  NumeroPrograma = numero ? *numero : 4;
  IniciarClasesCombustible();
  return Correr();
}

}  // namespace vorda

extern "C" int32_t GENTH(int32_t* numero) {
  try {
    return vorda::GENTH(numero);
  } catch (...) {
    return 1;
  }
}
