// The thermal groups of "tergro", their variable costs of "cvpd" and their available power of
// "tdispam".
#include <string>

#include "common/archivos.h"
#include "common/consola.h"
#include "common/parametros.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "generators/genth/genth_interno.h"

namespace vorda {

// Being constinit, the tables get their starting values before any constructor runs, so code that
// runs at program start can already use them.
constinit GruposTermicos gruposTermicos;

namespace {

using textio::Formato;

// Searches by full name from the first group on. Groups count from 1, so 0 means not found, and of
// two groups with the same name only the first is ever returned.
int32_t BuscarGrupo(const Texto<12>& nombre) {
  const GruposTermicos& t = gruposTermicos;
  for (int32_t g = 1; g <= t.NGRUPOS; ++g)
    if (t.Nombre(g) == nombre) return g;
  return 0;
}

// Gives the position of a class code in MICLASE, which is the class index of Costo1 and Costo2.
// The search stops at the smaller of `hasta` and the table size; 0 means unknown.
int32_t BuscarClase(const Texto<2>& clase, int32_t hasta) {
  for (int32_t c = 1; c <= hasta && c <= kMaxClasesCombustible; ++c)
    if (parametrosTermicos.MICLASE(c) == clase) return c;
  return 0;
}

// The label " A\xB7o:" of the log lines of groups without data for a year.
constexpr std::string_view kEtiquetaAnio = " A\xB7o:";

}  // namespace

// Each line that begins with '/' becomes one group, numbered in file order, and other lines are
// passed over. It must run before LeerCvpd and LeerTdispam, which look their names up among these
// groups.
int32_t LeerTergro() {
  // Column 1, the '/', is skipped. The name stands in columns 2-13, the years in 16-19 and 22-25,
  // PMX in 28-32, the consumption in 35-39 and FN in 42-47.
  static const Formato linea("(1X,A12,1X,2(1X,I4,1X),1(1X,F5.1,1X),1(1X,F5.0,1X),1X,F6.4)");
  static const Formato eco("(1X,A12,1X,2(1X,I4,1X),1(1X,F5.1,1X),1(1X,F5.0,1X))");
  static const Formato maximo("(' NOMBRE DE GROUPES MAXIMUM : ',I4)");
  static const Formato nombre3("(' NOM DU GROUPE           : ',A3)");
  static const Formato consumo("(' CONSOMMATION SPECIFIQUE : ',E10.3)");

  GruposTermicos& t = gruposTermicos;
  t.NGRUPOS = 0;
  int32_t cuenta = 0;
  std::string registro;
  for (;;) {
    const int st = textio::LeerRegistro(kUnidadTergro, registro);
    if (st < 0) break;
    if (st > 0) {
      ReportarLineaIlegible("tergro", textio::NumeroRegistro(kUnidadTergro) + 1, st);
      return 1;
    }
    // Padding to 80 characters makes the test of r[0] valid for an empty line too.
    const std::string r = AOchentaColumnas(registro);
    if (r[0] != '/') continue;
    ++cuenta;
    // A surplus line is reported and dropped before it is parsed. NGRUPOS is set only further
    // down, so it never passes the table size.
    if (cuenta > kMaxGruposTermicos) {
      std::string m;
      textio::ComponerFormato(m, maximo, static_cast<int32_t>(kMaxGruposTermicos));
      EscribirBloqueTermico({" ERREUR EN LECTURE : UNITE LOGIQUE 77", m});
      LoguearErrorPrograma();
      continue;  // no room for it
    }
    Texto<12> nombre;
    int32_t desde = 0, hasta = 0;
    float pmx = 0.0f, cons = 0.0f, fn = 0.0f;
    const int sl = textio::LeerFormatoTexto(r, linea, nombre, desde, hasta, pmx, cons, fn);
    if (sl != 0) {
      ReportarLineaIlegible("tergro", textio::NumeroRegistro(kUnidadTergro), sl);
      return 1;
    }
    // An FN of 0 is taken as 1.0, so the group gets a neutral factor.
    if (fn == 0.0f) fn = 1.0f;
    if (parametrosTermicos.IVERIF == 1) {
      textio::Escritor e(BufferMensaje, eco);
      e << nombre << desde << hasta << pmx << cons;
      e.Terminar();
      EscribirConsolaYLog(BufferMensaje.vista());
    }
    // Too low a consumption is only reported; the group is stored all the same.
    if (cons < 1.0f) {
      std::string a, b;
      textio::ComponerFormato(a, nombre3, nombre);
      textio::ComponerFormato(b, consumo, cons);
      EscribirBloqueTermico({" ERREUR EN LECTURE : UNITE LOGIQUE 77", a, b});
      LoguearErrorPrograma();
    }
    const int32_t g = cuenta;
    t.NGRUPOS = g;
    t.Nombre(g) = nombre;
    t.AnioInicial(g) = desde;
    t.AnioFinal(g) = hasta;
    // Scaled values are what the rest of the program holds: a PMX of 350.0 becomes 0.35 and a
    // consumption of 2400 becomes 2.4. FN is kept as read.
    t.PMX(g) = pmx * 0.001f;
    t.Consumo(g) = cons * 0.001f;
    t.FN(g) = fn;
    t.Palier(g) = 0;
  }
  // Without groups every later file names only what it cannot find: the file at fault first.
  if (t.NGRUPOS == 0) {
    InformarErrorDeArchivo("tergro", "no tiene lineas de grupo");
    // The function still returns 0, so the run goes on; this mark keeps it from ending with status
    // 0.
    trabajoGenth.estadoDiferido = 1;
  }
  return 0;
}

// Needs the groups of LeerTergro, the cost and value tables filled with -1.0 and MarcaAnio at 0;
// none of these is set here. The order of the lines matters: a dated line overwrites from its week
// on to the end of the study, while an undated one only fills cells that still hold -1.0.
int32_t LeerCvpd() {
  GruposTermicos& t = gruposTermicos;
  const ParametrosTermicos& pt = parametrosTermicos;
  const int32_t ntcm = dimensiones.NTCM;
  const int32_t nanios = trabajoGenth.NANIOS;
  for (int32_t g = 1; g <= t.NGRUPOS; ++g) t.ConPrecio(g) = 0;

  // Kept from line to line: an unreadable line shows what was read of it, as far as it went.
  Texto<12> nombre;
  Texto<2> clase;
  std::string registro;
  for (;;) {
    const int st = textio::LeerRegistro(kUnidadCvpd, registro);
    if (st < 0) break;
    int32_t anio = 0, semana = 0;
    float x1 = 0.0f, x2 = 0.0f, x3 = 0.0f;
    // A record that could not be read takes the same error path as one that could not be parsed.
    int sl = st;
    if (sl == 0) sl = textio::LeerLibreTexto(AOchentaColumnas(registro), anio, semana, nombre, clase, x1, x2, x3);
    if (sl != 0) {
      VerificarLectura(sl, "cvpd");
      std::string m = "Error al leer 'cvpd' en: ";
      m.append(nombre.vista()).append(clase.vista());
      MostrarTexto(m);
      return sl;
    }
    const int32_t g = BuscarGrupo(nombre);
    // Set before the class is checked, so a group whose lines all carry unknown classes is not
    // listed below as missing.
    if (g > 0) t.ConPrecio(g) = 1;
    const int32_t c = BuscarClase(clase, ntcm);
    if (g == 0 || c == 0) {
      textio::ComponerLibre(BufferMensaje, "cvpd erroneo", anio, semana, nombre, clase);
      EscribirLineaLog(BufferMensaje.vista());
      continue;
    }
    // Costo1 and Costo2 are kept per class. The three Valor tables have no class index, so there
    // the last line wins, whatever its class.
    auto fijar = [&](int32_t w, int32_t y) {
      t.Costo1(c, g, w, y) = x1;
      t.Costo2(c, g, w, y) = x2;
      t.Valor1(g, w, y) = x1;
      t.Valor2(g, w, y) = x2;
      t.Valor3(g, w, y) = x3;
    };
    // With JANDEB 2020 and 5 years, 2020 to 2024 count as dated; any other year, 0 included, makes
    // the line undated and its week is ignored.
    if (anio >= pt.JANDEB && anio < pt.JANDEB + nanios) {
      // The tables start at week 1, so a smaller week would index before them.
      if (semana < 1) {
        EscribirLineaLog("cvpd: la linea " + std::to_string(textio::NumeroRegistro(kUnidadCvpd)) +
                         " tiene una semana menor que 1 y no se usa");
        LoguearErrorPrograma();
        continue;
      }
      const int32_t y = anio - pt.JANDEB + 1;
      // Only the year named on the line is marked. Later years that merely inherit its values are
      // still logged below as having no price.
      t.MarcaAnio(g, y) = 1;
      // A week above 52 changes nothing in its own year; its values start with the next one.
      if (semana <= 52)
        for (int32_t w = semana; w <= 52; ++w) fijar(w, y);
      // The first line of a group and class stands for every week of the study until later
      // lines overwrite it.
      if (t.Costo1(c, g, 1, 1) == -1.0f)
        for (int32_t yy = 1; yy <= kMaxAniosTermicos; ++yy)
          for (int32_t w = 1; w <= 52; ++w) fijar(w, yy);
      // With JANDEB 2020, a first line for week 10 of 2021 fills the whole study. A second one for
      // week 20 of 2022 then replaces weeks 20-52 of 2022 and all later years, and weeks 1-19 of
      // 2022 keep the first value.
      for (int32_t yy = y + 1; yy <= nanios; ++yy)
        for (int32_t w = 1; w <= 52; ++w) fijar(w, yy);
    } else {
      // An undated line fills what no dated line reached.
      for (int32_t yy = 1; yy <= kMaxAniosTermicos; ++yy) {
        // Each table is tested on its own, because a Valor cell may already have been filled by a
        // line of another class.
        for (int32_t w = 1; w <= 52; ++w) {
          if (t.Costo1(c, g, w, yy) == -1.0f) t.Costo1(c, g, w, yy) = x1;
          if (t.Costo2(c, g, w, yy) == -1.0f) t.Costo2(c, g, w, yy) = x2;
          if (t.Valor1(g, w, yy) == -1.0f) t.Valor1(g, w, yy) = x1;
          if (t.Valor2(g, w, yy) == -1.0f) t.Valor2(g, w, yy) = x2;
          if (t.Valor3(g, w, yy) == -1.0f) t.Valor3(g, w, yy) = x3;
        }
      }
    }
  }

  for (int i = 0; i < 2; ++i) textio::EscritorLibre(kUnidadErrCvpd).Terminar();  // two blank lines
  bool faltan = false;
  for (int32_t g = 1; g <= t.NGRUPOS; ++g) {
    if (t.ConPrecio(g) != 0) continue;
    textio::EscribirLibre(kUnidadErrCvpd, "cvpd faltante", "\t", t.Nombre(g));
    faltan = true;
  }
  if (faltan) {
    textio::EscribirRegistro(6, "Faltan CVPDs. La ejecuci\xF3n se detuvo");
    LoguearErrorPrograma();
    trabajoGenth.estadoDiferido = 1;  // it goes on, but without the costs of those groups
  }
  for (int32_t g = 1; g <= t.NGRUPOS; ++g)
    for (int32_t y = 1; y <= nanios; ++y)
      if (t.MarcaAnio(g, y) == 0)
        textio::EscribirLibre(kUnidadLog, "GRUPO: ", t.Nombre(g), kEtiquetaAnio, pt.JANDEB + y - 1, " SIN PRECIO");
  return 0;
}

// MarcaAnio is used again here for the years with power data, so LeerCvpd must have logged its
// missing prices before this runs.
int32_t LeerTdispam() {
  GruposTermicos& t = gruposTermicos;
  const ParametrosTermicos& pt = parametrosTermicos;
  const int32_t nanios = trabajoGenth.NANIOS;
  for (int32_t g = 1; g <= t.NGRUPOS; ++g)
    for (int32_t y = 1; y <= kMaxAniosTermicos; ++y) t.MarcaAnio(g, y) = 0;

  std::string registro;
  int32_t leidos = 0;
  // The first record is read and dropped; data starts with the second.
  if (textio::LeerRegistro(kUnidadTdispam, registro) == 0) {
    // The count rises on `continue` as well, so records of other years or unknown groups still
    // show that the file has data.
    for (;; ++leidos) {
      Texto<12> nombre;
      int32_t anio = 0;
      float v[52] = {};
      textio::LectorLibre l(kUnidadTdispam);
      l >> nombre >> anio;
      for (float& x : v) l >> x;
      const int st = l.Terminar();
      if (st < 0) break;
      if (st > 0) {
        ReportarLineaIlegible("tdispam", textio::NumeroRegistro(kUnidadTdispam), st);
        return 1;
      }
      if (anio < pt.JANDEB || anio >= pt.JANDEB + nanios) continue;
      const int32_t y = anio - pt.JANDEB + 1;
      const int32_t g = BuscarGrupo(nombre);
      if (g == 0) {
        textio::ComponerLibre(BufferMensaje, "No encontre ", nombre);
        EscribirConsolaYLog(BufferMensaje.vista());
        LoguearErrorPrograma();
        continue;
      }
      t.MarcaAnio(g, y) = 1;
      // The peak stays in MW while the weekly table is scaled: a largest week of 150 is stored as
      // 0.15 there and as 150 here. Starting from 0 keeps negative weeks from giving a negative
      // peak.
      float punta = 0.0f;
      for (int32_t w = 1; w <= 52; ++w) {
        t.PotenciaDisponible(y, w, g) = v[w - 1] * 0.001f;
        if (v[w - 1] > punta) punta = v[w - 1];
      }
      t.PotenciaPunta(y, g) = punta;
    }
  }
  // A year that a group misses is reported below and the run goes on, as for a group retired
  // that year; a file without any record loses every group's power, and the run fails.
  if (leidos == 0) {
    InformarErrorDeArchivo("tdispam", "el archivo no tiene registros", false);
    trabajoGenth.estadoDiferido = 1;
  }
  bool faltan = false;
  for (int32_t g = 1; g <= t.NGRUPOS; ++g) {
    for (int32_t y = 1; y <= nanios; ++y) {
      if (t.MarcaAnio(g, y) != 0) continue;
      textio::EscribirLibre(kUnidadLog, "GRUPO: ", t.Nombre(g), kEtiquetaAnio, pt.JANDEB + y - 1,
                            "TDISPAM: SIN P.MEDIA ");
      faltan = true;
    }
  }
  // One error is counted for the whole file, however many years were logged.
  if (faltan) LoguearErrorPrograma();
  return 0;
}

// Only the class is checked; group, week and year must already lie within the table.
float CostoClase(const Arreglo<float, 1, kMaxClasesCombustible, 1, kMaxGruposTermicos, 1, 52, 1, kMaxAniosTermicos>& t,
                 int32_t clase, int32_t g, int32_t w, int32_t y) {
  if (clase < 1 || clase > kMaxClasesCombustible) return -1.0f;
  return t(clase, g, w, y);
}

}  // namespace vorda
