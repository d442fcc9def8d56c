// The frame of the wind and solar generator: switch file, files and units, keyword group PGENEO,
// the weekly speeds and daily profiles, the yearly availabilities and reports, the hourly powers
// and the block energies on GENDM's hour order.
#include "records/unidades_internos.h"
#include "generators/geneo/geneo.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "common/archivos.h"
#include "common/ayudas.h"
#include "common/consola.h"
#include "records/caso.h"
#include "common/parametros.h"
#include "common/textio/formato.h"
#include "common/textio/grupos.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "records/demanda.h"
#include "generators/geneo/geneo_interno.h"

namespace vorda {

constinit TablasGeneo tablasGeneo;

namespace {

using textio::Formato;
using textio::LectorLibre;
namespace u = unidades_geneo;

constexpr int32_t kFalla = 1;

struct Corrida {
  int32_t estado = 0;
  int32_t unidadInternos = -1;  // "internos\geneo"
  int32_t unidadMaquinas = -1;  // "sctd/internos/sctdGenDefMaqRen"
};
Corrida corrida;

template <class F>
void PorLinea(std::string_view texto, F escribir) {
  std::size_t i = 0;
  for (;;) {
    const std::size_t j = texto.find('\n', i);
    escribir(texto.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i));
    if (j == std::string_view::npos) break;
    i = j + 1;
  }
}

// The outputs are checked as they close: the first failure's status, else 0.
int32_t CerrarUnidadesGeneo() {
  for (int un : {u::kPgeneo, u::kVeosem, u::kVeotyp, u::kEdispam, u::kCalvpt}) textio::Cerrar(un);
  int32_t falla = CerrarSalidas({u::kAxEol, u::kAxSol});
  for (int32_t* un : {&corrida.unidadInternos, &corrida.unidadMaquinas}) {
    if (*un > 0) {
      const int32_t st = CerrarSalida(*un);
      if (falla == 0) falla = st;
    }
    *un = -1;
  }
  return falla;
}

int AbrirEntrada(int unidad, std::string_view nombre, std::string_view estado, textio::Para para = textio::Para::Leer) {
  // Names pass through an 80-character name buffer, as every fixed-unit open of the program.
  Texto<80> buffer;
  CopiarTexto(nombre, buffer.data(), buffer.size());
  textio::Cerrar(unidad);  // an earlier program may have left another file on the same unit
  const int st = textio::Abrir(unidad, buffer.vista(), estado, para);
  if (st != 0)
    LineaGeneoConNota("GENEO: Error al abrir '" + std::string(nombre) + "' (estado " + std::to_string(st) + ").");
  return st;
}

void ErrorDeLectura(std::string_view archivo, int unidad) {
  LineaGeneoConNota("GENEO: Error al leer '" + std::string(archivo) + "' en la linea " +
                    std::to_string(textio::NumeroRegistro(unidad)) + "; se deja de leer el archivo.");
  corrida.estado = kFalla;
}

// A file whose records every park needs and that holds none: named, and the run fails.
void SinRegistros(std::string_view archivo, int32_t leidos) {
  if (leidos > 0 || datosRenovables.NEO <= 0) return;
  InformarArchivoVacio(archivo);
  corrida.estado = kFalla;
}

int32_t BuscarParque(const Texto<8>& nombre) {
  const DatosRenovables& d = datosRenovables;
  for (int32_t p = 1; p <= d.NEO; ++p)
    if (d.AEO(p) == nombre) return p;
  return 0;
}

void LimpiarTablas() {
  TablasGeneo& t = tablasGeneo;
  t.VelocidadSemanal.Llenar(0.0f);
  t.RegistrosVeosem.Llenar(0);
  t.SerieMaxima.Llenar(0);
  t.Perfil.Llenar(0.0f);
  t.PerfilNormalizado.Llenar(0.0f);
  t.VelocidadHoraria.Llenar(0.0f);
  t.PotenciaHoraria.Llenar(0.0f);
  t.NombreGrupo.Llenar(Texto<8>());
  t.PesoGrupo.Llenar(0.0f);
  t.PorcentajeGrupo.Llenar(0.0f);
  t.NumeroGrupos.Llenar(0);
  t.SumaPesos.Llenar(0.0f);
  t.Disponibilidad.Llenar(0.0f);
  datosRenovables.E.Llenar(0.0f);
}

// 2. Every file before anything is read.
int32_t AbrirArchivos() {
  corrida.unidadInternos = AbrirArchivoEscritura("internos\\geneo");
  unidadesInternos.geneo = corrida.unidadInternos;
  if (corrida.unidadInternos < 0) {
    LineaGeneoConNota("GENEO: No se pudo abrir 'internos\\geneo'.");
    return kFalla;
  }
  bool abiertos = true;
  abiertos &= AbrirEntrada(u::kPgeneo, "pgeneo", "old") == 0;
  abiertos &= AbrirEntrada(u::kVeosem, "veosem", "old") == 0;
  abiertos &= AbrirEntrada(u::kVeotyp, "veotyp", "old") == 0;
  abiertos &= AbrirEntrada(u::kEdispam, "edispam", "old") == 0;
  if (!abiertos) return kFalla;

  int32_t caso = datosCaso.caso;
  const std::string textoCaso = caso < 0 ? std::string("XXX") : ConvertirTresDigitos(caso).str();
  std::string cabecera = "Caso;Anio;PARQUE;BARRA;GRUPO;";
  for (int32_t w = 1; w <= kEoSemanas; ++w) {
    int32_t semana = w;
    cabecera += "S" + ConvertirDosDigitos(semana).str() + ";";
  }
  for (const auto& [unidad, tipo] : {std::pair{u::kAxEol, "EOL"}, std::pair{u::kAxSol, "SOL"}}) {
    const std::string nombre = "report/C" + textoCaso + "_AX_" + tipo + ".csv";
    if (AbrirEntrada(unidad, nombre, "unknown", textio::Para::Escribir) != 0) return kFalla;
    textio::EscribirRegistro(unidad, cabecera);
  }

  corrida.unidadMaquinas = AbrirArchivoEscritura("sctd/internos/sctdGenDefMaqRen");
  if (corrida.unidadMaquinas < 0) {
    LineaGeneoConNota("GENEO: No se pudo abrir 'sctd/internos/sctdGenDefMaqRen'.");
    return kFalla;
  }
  return 0;
}

// 3. Keyword group PGENEO.
void LeerPgeneo() {
  DatosRenovables& d = datosRenovables;
  d.NTEEO = kEoSemanas;
  int32_t JANDEB = 0, JANFIN = 0;
  textio::GrupoClave g("PGENEO");
  g.Con("JANDZH", tablasGeneo.JANDZH).Con("JANDEB", JANDEB).Con("JANFIN", JANFIN).Con("NZE", dimensiones.NZE);
  const int st = g.Leer(u::kPgeneo);
  if (st != 0) {
    // The run goes on with what was read, as ever, but cannot succeed.
    corrida.estado = kFalla;
    // No year has been read when the group fails: the block shows the first year as it stands.
    static const Formato f(
        "(' ERREUR EN LECTURE : UNITE LOGIQUE ',I2,/,' ANNEE LUE                 : ',I4,/,' FIN DE FICHIER')");
    EscribirBloqueGeneo(textio::TextoFormato(f, u::kPgeneo, JANDEB));
    if (st > 0) EscribirLineaLog("GENEO: " + g.Error());
  }
  d.PrimerAnio = JANDEB;
  d.UltimoAnio = JANFIN;
  if (static_cast<int64_t>(JANFIN) - JANDEB + 1 > kEoAnios) {
    // The curves and the hour order hold 15 study years.
    d.UltimoAnio = JANDEB + kEoAnios - 1;
    LineaGeneoConNota("GENEO: El estudio de 'pgeneo' (JANDEB " + std::to_string(JANDEB) + ", JANFIN " +
                      std::to_string(JANFIN) + ") pasa de 15 anios: se calculan de " + std::to_string(JANDEB) + " a " +
                      std::to_string(d.UltimoAnio) + ".");
  }
  VerificarDimension(dimensiones.NZE, kEoSeries, "NZVDIM");
  if (dimensiones.NZE < 0) corrida.estado = kFalla;  // no series at all: nothing to hand on
  d.NZV = std::clamp(dimensiones.NZE, 0, kEoSeries);
}

// 5. The costs as the models take them: x 0.001 and divided by FN, an FN of 0 counting as 1.
void EscalarCostos() {
  DatosRenovables& d = datosRenovables;
  for (int32_t p = 1; p <= d.NEO; ++p) {
    if (d.FN(p) == 0.0f) d.FN(p) = 1.0f;
    d.KEO(p) = d.KEO(p) * 0.001f / d.FN(p);
    d.KEOG(p) = d.KEOG(p) * 0.001f / d.FN(p);
  }
}

float Entero4(float s) { return std::clamp(s, -999.0f, 9999.0f); }

// 6 and 7. Weekly speeds of "veosem".
void LeerVeosem() {
  const DatosRenovables& d = datosRenovables;
  TablasGeneo& t = tablasGeneo;
  std::string titulo;
  int32_t leidos = 0;
  if (textio::LeerRegistro(u::kVeosem, titulo) == 0) {
    for (;; ++leidos) {
      Texto<8> nombre;
      int32_t K = 0;
      float S = 0.0f;
      Arreglo<float, 1, kEoSemanas> v;
      LectorLibre l(u::kVeosem);
      l >> nombre >> K >> S >> std::span<float>(v.data(), static_cast<std::size_t>(d.NTEEO));
      const int st = l.Terminar();
      if (st < 0) break;
      if (st > 0) {
        ErrorDeLectura("veosem", u::kVeosem);
        break;
      }
      const int32_t p = BuscarParque(nombre);
      if (p == 0) {
        textio::ComponerLibre(BufferMensaje, "VSE: No existe parque eolico ", nombre);
        BufferGeneoConNota();
        continue;
      }
      if (S == 1.0f && K == 0) {
        for (int32_t s = 1; s <= d.NZV; ++s)
          for (int32_t w = 1; w <= d.NTEEO; ++w) t.VelocidadSemanal(w, p, s) = v(w);
        t.RegistrosVeosem(p) += 1;
        t.SerieMaxima(p) = std::max(t.SerieMaxima(p), 1);
        continue;
      }
      if (K < 1 || !(S > 0.0f)) {
        static const Formato f(
            "(' ERREUR EN LECTURE ',/,' SITIO EOLICO      : ',I4,/,' PERIODE DEMANDEE  : ',I4,' A ',I4,/,"
            "' PERIODE LUE       : ',I4,' A ')");
        const float sv = S == S ? Entero4(S) : 0.0f;
        EscribirBloqueGeneo(textio::TextoFormato(f, p, d.PrimerAnio, d.UltimoAnio, static_cast<int32_t>(sv)));
        // The block names the park by number: the line names the record; its speeds are lost.
        InformarErrorDeArchivo("veosem", "la linea " + std::to_string(textio::NumeroRegistro(u::kVeosem)) +
                                             " no da una serie valida", false);
        corrida.estado = kFalla;
        continue;
      }
      if (!(S < static_cast<float>(kEoSeries + 1)) || S < 1.0f) {
        LineaGeneoConNota("VSE: La serie " + std::to_string(static_cast<int32_t>(Entero4(S))) + " del parque " +
                          std::string(nombre.trim()) + " esta fuera de 1 a 100: no se usa.");
        continue;
      }
      const int32_t s = static_cast<int32_t>(S);
      for (int32_t w = 1; w <= d.NTEEO; ++w) t.VelocidadSemanal(w, p, s) = v(w);
      t.RegistrosVeosem(p) += 1;
      t.SerieMaxima(p) = std::max(t.SerieMaxima(p), s);
    }
  }
  SinRegistros("veosem", leidos);
  static const Formato f("(' ERROR DE LECTURA','\\t',' VSE      ',/,'   GRUPO: ',A8,'  max nzz:',I6,'  cant nzz:',I6)");
  for (int32_t p = 1; p <= d.NEO; ++p) {
    const int32_t cuenta = t.RegistrosVeosem(p), maxima = t.SerieMaxima(p);
    // Series without speeds are lost to the park: the run goes on and fails.
    if ((cuenta != 1 && cuenta != d.NZV) || (maxima != 1 && maxima != d.NZV)) corrida.estado = kFalla;
    if (cuenta != 1 && cuenta != d.NZV) EscribirBloqueGeneo(textio::TextoFormato(f, d.AEO(p), maxima, cuenta));
    if (maxima != 1 && maxima != d.NZV) EscribirBloqueGeneo(textio::TextoFormato(f, d.AEO(p), maxima, cuenta));
  }
}

// 8 to 10. Daily profiles of "veotyp", normalised, and the hourly speeds.
void LeerVeotyp() {
  const DatosRenovables& d = datosRenovables;
  TablasGeneo& t = tablasGeneo;
  std::string titulo;
  int32_t leidos = 0;
  if (textio::LeerRegistro(u::kVeotyp, titulo) == 0) {
    for (;; ++leidos) {
      Texto<8> nombre;
      int32_t semana = 0;
      Arreglo<float, 1, 24> v;
      LectorLibre l(u::kVeotyp);
      l >> nombre >> semana >> std::span<float>(v.data(), v.size());
      const int st = l.Terminar();
      if (st < 0) break;
      if (st > 0) {
        ErrorDeLectura("veotyp", u::kVeotyp);
        break;
      }
      const int32_t p = BuscarParque(nombre);
      if (p == 0) {
        textio::ComponerLibre(BufferMensaje, "veotyp: No existe parque eolico ", nombre);
        BufferGeneoConNota();
        continue;
      }
      if (semana < 1 || semana > d.NTEEO) {
        int32_t w = semana;
        textio::ComponerLibre(BufferMensaje, "veotyp: Semana incorrecta:  ", ConvertirDosDigitos(w));
        BufferGeneoConNota();
        InformarFueraDeRango("veotyp", textio::NumeroRegistro(u::kVeotyp), "la semana", semana, 1, d.NTEEO, false);
        corrida.estado = kFalla;
        continue;
      }
      for (int32_t h = 1; h <= 24; ++h) t.Perfil(semana, p, h) = v(h);
    }
  }
  SinRegistros("veotyp", leidos);

  for (int32_t p = 1; p <= d.NEO; ++p)
    for (int32_t w = 1; w <= kEoSemanas; ++w) {
      float suma = 0.0f;
      for (int32_t h = 1; h <= 24; ++h) suma += t.Perfil(w, p, h);
      for (int32_t h = 1; h <= 24; ++h) t.PerfilNormalizado(w, p, h) = suma <= 0.001f ? 0.0f : t.Perfil(w, p, h) / suma;
    }
  // The daily mean of the hourly speeds of a week is the week's speed.
  for (int32_t s = 1; s <= d.NZV; ++s)
    for (int32_t p = 1; p <= d.NEO; ++p)
      for (int32_t w = 1; w <= kEoSemanas; ++w)
        for (int32_t h = 1; h <= 24; ++h)
          t.VelocidadHoraria(s, p, w, h) = t.PerfilNormalizado(w, p, h) * t.VelocidadSemanal(w, p, s) * 24.0f;
}

// 13. One line per park: a blank, the type, a blank and the name with its trailing blanks.
void EscribirMaquinas() {
  const DatosRenovables& d = datosRenovables;
  for (int32_t p = 1; p <= d.NEO; ++p)
    textio::EscribirRegistro(corrida.unidadMaquinas, " " + d.TIRNVBL(p).str() + " " + d.AEO(p).str());
}

// 14.2 to 14.4. The groups of the year in "edispam" and the parks' availability.
void LeerEdispam(int32_t anio) {
  const DatosRenovables& d = datosRenovables;
  TablasGeneo& t = tablasGeneo;
  t.NombreGrupo.Llenar(Texto<8>());
  t.PesoGrupo.Llenar(0.0f);
  t.PorcentajeGrupo.Llenar(0.0f);
  t.NumeroGrupos.Llenar(0);
  t.SumaPesos.Llenar(0.0f);
  t.Disponibilidad.Llenar(0.0f);

  std::string titulo;
  int32_t leidos = 0;
  if (textio::LeerRegistro(u::kEdispam, titulo) == 0) {
    for (;; ++leidos) {
      Texto<8> parque, grupo;
      int32_t y = 0;
      float peso = 0.0f;
      Arreglo<float, 1, kEoSemanas> v;
      LectorLibre l(u::kEdispam);
      l >> parque >> grupo >> y >> peso >> std::span<float>(v.data(), static_cast<std::size_t>(d.NTEEO));
      const int st = l.Terminar();
      if (st < 0) break;
      if (st > 0) {
        ErrorDeLectura("edispam", u::kEdispam);
        break;
      }
      if (y != anio) continue;
      const int32_t p = BuscarParque(parque);
      if (p == 0) {
        textio::ComponerLibre(BufferMensaje, "EDISPAM:No encontre ", parque);
        BufferGeneoConNota();
      }
      for (int32_t w = 1; w <= d.NTEEO; ++w) {
        if (!(v(w) > 100.0f)) continue;
        textio::ComponerLibre(BufferMensaje, "EDISPAM:valor mayor a 100% ", anio, grupo);
        BufferGeneoConNota();
      }
      if (p == 0) continue;
      bool duplicado = false;
      for (int32_t g = 1; g <= t.NumeroGrupos(p); ++g) duplicado = duplicado || t.NombreGrupo(g, p) == grupo;
      if (duplicado) {
        textio::ComponerLibre(BufferMensaje, "EDISPAM:duplicado ", parque, grupo, anio);
        BufferGeneoConNota();
      }
      if (t.NumeroGrupos(p) >= kEoGruposParque) {
        LineaGeneoConNota("EDISPAM:El parque " + std::string(parque.trim()) + " tiene mas de 10 grupos en el anio " +
                          std::to_string(anio) + ": no se usa el grupo " + std::string(grupo.trim()) + ".");
        continue;
      }
      const int32_t g = ++t.NumeroGrupos(p);
      t.NombreGrupo(g, p) = grupo;
      t.PesoGrupo(g, p) = peso;
      for (int32_t w = 1; w <= d.NTEEO; ++w) {
        t.PorcentajeGrupo(w, g, p) = v(w);
        t.Disponibilidad(p, w) += v(w) * peso;
      }
      t.SumaPesos(p) += peso;
    }
  }
  textio::Rebobinar(u::kEdispam);
  // Read again every year: its emptiness is named once.
  if (anio == datosRenovables.PrimerAnio) SinRegistros("edispam", leidos);

  for (int32_t p = 1; p <= d.NEO; ++p) {
    if (t.SumaPesos(p) == 0.0f) {
      // Without a capacity to weigh the groups by there is no availability.
      for (int32_t w = 1; w <= d.NTEEO; ++w) t.Disponibilidad(p, w) = 0.0f;
      LineaGeneoConNota("EDISPAM:La suma de los pesos del parque " + std::string(d.AEO(p).trim()) + " en el anio " +
                        std::to_string(anio) + " es 0: su disponibilidad es 0.");
      continue;
    }
    for (int32_t w = 1; w <= d.NTEEO; ++w) t.Disponibilidad(p, w) = t.Disponibilidad(p, w) / (t.SumaPesos(p) * 100.0f);
  }
}

// 14.5. Available capacity of each group, a row per group in the report of its park's type.
void EscribirReportes(int32_t anio) {
  const DatosRenovables& d = datosRenovables;
  const TablasGeneo& t = tablasGeneo;
  static const Formato f("(I4,';',I4,';',A8,';',A6,';',A8,';',52(F9.4,';'))");
  Arreglo<float, 1, kEoSemanas> v;
  for (int32_t p = 1; p <= d.NEO; ++p) {
    int unidad = 0;
    if (d.TIRNVBL(p) == "EOL")
      unidad = u::kAxEol;
    else if (d.TIRNVBL(p) == "SOL")
      unidad = u::kAxSol;
    else
      continue;
    for (int32_t g = 1; g <= t.NumeroGrupos(p); ++g) {
      for (int32_t w = 1; w <= kEoSemanas; ++w) v(w) = t.PorcentajeGrupo(w, g, p) * t.PesoGrupo(g, p) / 100.0f;
      textio::EscribirFormato(unidad, f, datosCaso.caso, anio, d.AEO(p), t.NombreGrupo(g, p), t.NombreGrupo(g, p),
                              std::span<const float>(v.data(), v.size()));
    }
  }
}

// 14.6. Power of each hour of the typical day on the curve of the year and week.
void CalcularPotencias(int32_t iy) {
  const DatosRenovables& d = datosRenovables;
  TablasGeneo& t = tablasGeneo;
  for (int32_t s = 1; s <= d.NZV; ++s)
    for (int32_t p = 1; p <= d.NEO; ++p)
      for (int32_t w = 1; w <= kEoSemanas; ++w)
        for (int32_t h = 1; h <= 24; ++h)
          InterpolarCurvaParque(iy, w, p, t.VelocidadHoraria(s, p, w, h), t.PotenciaHoraria(s, p, w, h));
}

// The hour of the day (1..24) of an hour number counted from 1 at the start of the year; 0 for
// a value that is no hour of the year.
int32_t HoraDelDia(float h) {
  if (!(h >= 1.0f && h <= 8784.0f)) return 0;
  const int32_t dia = static_cast<int32_t>((h - 1.0f) / 24.0f + 1.0f);
  const int32_t t = static_cast<int32_t>(h - 24.0f * static_cast<float>(dia - 1));
  return t >= 1 && t <= 24 ? t : 0;
}

// 14.7 and 14.8. The energies of the year on the demand hour order of year slot k (0: none).
void CalcularEnergias(int32_t k) {
  DatosRenovables& d = datosRenovables;
  const TablasGeneo& t = tablasGeneo;
  const DatosDemanda& dm = datosDemanda;
  const OrdenHorasDemanda& o = ordenHorasDemanda;
  d.E.Llenar(0.0f);
  if (k == 0) return;
  const int32_t nte = std::clamp(dm.NTEDM, 0, kEoSemanas);
  const int32_t npo = std::clamp(dm.NPO, 0, kEoBloques);
  const int32_t H = dm.HorasPaso;
  Arreglo<float, 1, kEoParques> suma;
  for (int32_t s = 1; s <= d.NZV; ++s)
    for (int32_t w = 1; w <= nte; ++w) {
      int64_t pos = static_cast<int64_t>(w - 1) * H + 1;
      for (int32_t b = 1; b <= npo; ++b) {
        const int32_t D = dm.NHE(b);
        suma.Llenar(0.0f);
        for (int64_t q = pos; q < pos + D; ++q) {
          if (q < 1 || q > 8784) continue;  // beyond the hour table: no hour
          const int32_t hora = HoraDelDia(o.HoraPosicion(k, static_cast<int32_t>(q)));
          if (hora == 0) continue;
          for (int32_t p = 1; p <= d.NEO; ++p) suma(p) += t.PotenciaHoraria(s, p, w, hora);
        }
        pos += D;
        if (D <= 0) continue;  // a block of no hours has no energy
        for (int32_t p = 1; p <= d.NEO; ++p)
          d.E(w, b, p, s) = t.Disponibilidad(p, w) * suma(p) / static_cast<float>(D) * 0.001f;
      }
    }
}

int32_t BuscarAnioDemanda(int32_t anio) {
  const OrdenHorasDemanda& o = ordenHorasDemanda;
  const int32_t n = std::clamp(o.NumeroAnios, 0, 15);
  for (int32_t i = 1; i <= n; ++i)
    if (o.Anios(i) == anio) return i;
  return 0;
}

int32_t CorrerGeneo() {
  DatosRenovables& d = datosRenovables;
  corrida = Corrida{};
  LimpiarTablas();
  if (AbrirArchivos() != 0) return kFalla;

  LeerPgeneo();
  if (LeerParquesEolicos(u::kPgeneo) != 0) corrida.estado = kFalla;
  textio::Cerrar(u::kPgeneo);
  EscalarCostos();
  LeerVeosem();
  LeerVeotyp();
  if (CURVVP(d.PrimerAnio, d.UltimoAnio) != 0) corrida.estado = kFalla;
  EscribirTextoConsola("GENEO: ");
  EscribirMaquinas();

  static const Formato fAnio("(I5)");
  d.NumeroBloques = std::clamp(datosDemanda.NPO, 0, kEoBloques);
  // Counted by year index, so that a study at the end of the integers cannot run past it.
  const int64_t anios = std::max<int64_t>(0, static_cast<int64_t>(d.UltimoAnio) - d.PrimerAnio + 1);
  for (int32_t iy = 1; iy <= anios; ++iy) {
    const int32_t anio = d.PrimerAnio + iy - 1;
    const std::string a = textio::TextoFormato(fAnio, anio);
    if (anio == d.UltimoAnio)
      EscribirLineaConsola(a);
    else
      EscribirTextoConsola(a);
    LeerEdispam(anio);
    EscribirReportes(anio);
    CalcularPotencias(iy);
    const int32_t k = BuscarAnioDemanda(anio);
    if (k == 0) {
      // Without the year's hour order the blocks cannot be formed: the year gets no energy.
      static const Formato f("(A,I4)");
      BufferMensaje = textio::TextoFormato(f, "No se c\xE1lculo Demanda A\xD1O: ", anio);
      BufferGeneoConNota();
      corrida.estado = kFalla;
    }
    CalcularEnergias(k);
    EscribirGeneo(corrida.unidadInternos, anio);
  }
  return corrida.estado;
}

}  // namespace

void EscribirBloqueGeneo(std::string_view bloque) {
  PorLinea(bloque, [](std::string_view l) { textio::EscribirRegistro(6, l); });
  PorLinea(bloque, [](std::string_view l) { EscribirDirectoLog(l); });
  LoguearErrorPrograma();
}

void LineaGeneoConNota(std::string_view linea) {
  BufferMensaje = linea;
  BufferGeneoConNota();
}

void BufferGeneoConNota() {
  EscribirConsolaYLog(BufferMensaje.vista());
  LoguearErrorPrograma();
}

int32_t GENEO(int32_t* numero) {
  NumeroPrograma = numero ? *numero : 7;
  if (textio::Existe("Corre_GENEO.NO")) {
    EscribirConsolaYLog("GENEO: ---");
    return 0;
  }
  int32_t st = kFalla;
  try {
    st = CorrerGeneo();
  } catch (...) {
    st = kFalla;
  }
  if (CerrarUnidadesGeneo() != 0 && st == 0) st = kFalla;
  return st;
}

}  // namespace vorda

extern "C" int32_t GENEO(int32_t* numero) {
  try {
    return vorda::GENEO(numero);
  } catch (...) {
    return 1;
  }
}
