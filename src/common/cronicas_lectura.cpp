// The readers of chronicle blocks (layouts A and B) and their messages.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/consola.h"
#include "common/cronicas.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"

namespace vorda {

int32_t EstadoLecturaCronica = 0;
int32_t FallasLecturaCronica = 0;

namespace {

enum class Diseno { A, B };

// How the reading of a block, or of a part of it, ended.
enum class Fin {
  Completo,
  SinBloque,  // the file ended (or could not be read) where a block should begin
  Truncado,   // the file ended inside the block
  Formato,    // the block's layout cannot carry its values: the block is passed over
  Abandonado, // the rest of the block cannot be followed: it is passed over (already reported)
};

// ---------------------------------------------------------------------------------------------
// Messages

// A message block goes whole to standard output, then whole to the run log, uncounted.
// LeerCronicaEntera writes its lines without their leading blank.
void EscribirBloque(const std::vector<std::string>& lineas, bool sinSangria) {
  ++FallasLecturaCronica;
  auto linea = [&](const std::string& l) {
    return std::string_view(l).substr(sinSangria && !l.empty() && l[0] == ' ' ? 1 : 0);
  };
  for (const auto& l : lineas) textio::EscribirRegistro(6, linea(l));
  for (const auto& l : lineas) EscribirDirectoLog(linea(l));
}

template <class... V>
std::string Componer(const textio::Formato& f, const V&... v) {
  std::string s;
  textio::ComponerFormato(s, f, v...);
  return s;
}

// A text followed by an integer in 4 characters, the form of every numbered line of the blocks.
std::string ConNumero(std::string_view texto, int32_t n) {
  static const textio::Formato f("(A,I4)");
  return Componer(f, texto, n);
}

// Line numbers and value numbers can pass 9999.
std::string ConNumero8(std::string_view texto, int32_t n) {
  static const textio::Formato f("(A,I8)");
  return Componer(f, texto, n);
}

std::string ConLinea(int32_t n) { return ConNumero8(" LIGNE NO          : ", n); }

std::string ConNombre(int32_t unidad) {
  return " NOM DU FICHIER    : " + textio::NombreConectado(unidad);
}

void MensajeAnioFaltante(int32_t unidad, int32_t anio, bool sinSangria) {
  EscribirBloque({" ERREUR EN LECTURE - ANNEE NON RECENSEE", ConNumero(" FICHIER NO        : ", unidad),
                  ConNumero(" ANNEE   NO        : ", anio)},
                 sinSangria);
}

// ---------------------------------------------------------------------------------------------
// What a reader passes down to the reading of one block.

struct Lectura {
  Diseno diseno = Diseno::A;
  int32_t unidad = 0;
  bool sinSangria = false;
  // The year named by the messages on a damaged file: the year asked for, or for the header
  // readers the block's year once read.
  const int32_t* anioMensaje = nullptr;
  // Where the header's texts go as they are read, so that what was read is kept.
  std::span<Texto<80>> titulos;
  std::span<Texto<80>> nombres;
  Texto<80>* formato = nullptr;
};

// The parts of a header that the reader works with.
struct Encabezado {
  int32_t primerAnio = 0;
  int32_t ultimoAnio = 0;
  bool anioLeido = false;
  int32_t parametro[3] = {0, 0, 0};
  int parametrosLeidos = 0;
  Texto<80> formato;
  int32_t lineaFormato = 0;
};

void MensajeTruncado(const Lectura& l) {
  EscribirBloque({" ERREUR EN LECTURE - FIN DE FICHIER DANS UN BLOC", ConNumero(" FICHIER NO        : ", l.unidad),
                  ConNombre(l.unidad), ConNumero(" ANNEE   NO        : ", *l.anioMensaje),
                  ConLinea(textio::NumeroRegistro(l.unidad) + 1)},
                 l.sinSangria);
  LoguearErrorPrograma();
}

// A field that cannot be read as a number, on the line last read; `cola` says what became of it.
void MensajeValor(const Lectura& l, const std::vector<std::string>& cola) {
  std::vector<std::string> b{" ERREUR EN LECTURE - VALEUR NON NUMERIQUE", ConNumero(" FICHIER NO        : ", l.unidad),
                             ConNombre(l.unidad), ConNumero(" ANNEE   NO        : ", *l.anioMensaje),
                             ConLinea(textio::NumeroRegistro(l.unidad))};
  b.insert(b.end(), cola.begin(), cola.end());
  EscribirBloque(b, l.sinSangria);
  LoguearErrorPrograma();
}

void MensajeFormato(const Lectura& l, const Encabezado& h) {
  EscribirBloque({" ERREUR EN LECTURE - FORMAT DE LECTURE INCORRECT", ConNumero(" FICHIER NO        : ", l.unidad),
                  ConNombre(l.unidad), ConNumero(" ANNEE   NO        : ", *l.anioMensaje),
                  ConLinea(h.lineaFormato), " FORMAT DE LECTURE : " + std::string(h.formato.trim()),
                  " BLOC IGNORE"},
                 l.sinSangria);
  LoguearErrorPrograma();
}

// ---------------------------------------------------------------------------------------------
// Lines 1 to 21

bool LeerLinea(int32_t unidad, std::string& linea) { return textio::LeerRegistro(unidad, linea) == 0; }

// An integer at the start of a line, read free-form; one that cannot be read is 0.
int32_t EnteroLibre(const Lectura& l, const std::string& linea) {
  int32_t n = 0;
  if (textio::LeerLibreTexto(linea, n) != 0) {
    MensajeValor(l, {" VALEUR MISE A 0"});
    return 0;
  }
  return n;
}

// An integer in fixed columns; one that cannot be read is 0.
int32_t EnteroFijo(const Lectura& l, const std::string& linea, const textio::Formato& f) {
  int32_t n = 0;
  if (textio::LeerFormatoTexto(linea, f, n) != 0) {
    MensajeValor(l, {" VALEUR MISE A 0"});
    return 0;
  }
  return n;
}

// Reads the header of the next block. `separadorLeido`: line 1 was already read (after a block
// that was passed over).
Fin LeerEncabezado(const Lectura& l, Encabezado& h, bool separadorLeido) {
  static const textio::Formato kPrimerAnio("(I4)");
  static const textio::Formato kUltimoAnio("(5X,I4)");
  std::string linea;
  if (!separadorLeido && !LeerLinea(l.unidad, linea)) return Fin::SinBloque;
  for (std::size_t t = 0; t < 8; ++t) {
    if (!LeerLinea(l.unidad, linea)) return Fin::Truncado;
    if (t < l.titulos.size()) l.titulos[t] = linea;
  }
  for (int k = 0; k < 2; ++k)
    if (!LeerLinea(l.unidad, linea)) return Fin::Truncado;
  if (!LeerLinea(l.unidad, linea)) return Fin::Truncado;
  if (l.diseno == Diseno::A) {
    h.primerAnio = EnteroFijo(l, linea, kPrimerAnio);
    h.ultimoAnio = EnteroFijo(l, linea, kUltimoAnio);
    if (h.ultimoAnio < h.primerAnio) h.ultimoAnio = h.primerAnio;
  } else {
    h.primerAnio = EnteroLibre(l, linea);
    h.ultimoAnio = h.primerAnio;
  }
  h.anioLeido = true;
  if (!LeerLinea(l.unidad, linea)) return Fin::Truncado;
  if (!LeerLinea(l.unidad, linea)) return Fin::Truncado;
  h.formato = linea;
  h.lineaFormato = textio::NumeroRegistro(l.unidad);
  if (l.formato) *l.formato = linea;
  for (std::size_t k = 0; k < 3; ++k) {
    if (!LeerLinea(l.unidad, linea)) return Fin::Truncado;
    if (k < l.nombres.size()) l.nombres[k] = linea;
    if (!LeerLinea(l.unidad, linea)) return Fin::Truncado;
    h.parametro[k] = EnteroLibre(l, linea);
    h.parametrosLeidos = static_cast<int>(k) + 1;
  }
  if (!LeerLinea(l.unidad, linea)) return Fin::Truncado;
  return Fin::Completo;
}

// After a block whose data cannot be read: passes over lines up to the next line of 80
// asterisks, taken as line 1 of the next block. False at the end of the file.
bool SaltarHastaSiguienteBloque(int32_t unidad) {
  static const std::string kSeparador(80, '*');
  std::string linea;
  while (LeerLinea(unidad, linea))
    if (linea.compare(0, 80, kSeparador) == 0) return true;
  return false;
}

// ---------------------------------------------------------------------------------------------
// The data part

// A layout that reads and writes no more than this many values before it repeats itself is
// checked on that many; no layout of the system comes near it.
constexpr int32_t kValoresVerificados = 4096;

// Whether the layout can carry `p1` values of the reader's type: it parses, holds a value
// descriptor (even for a block of no values), every descriptor the values meet is of their
// kind, and it holds nothing that cannot be read (a quoted literal).
template <class T>
bool FormatoUtil(const textio::Formato& f, int32_t p1) {
  if (!f.Valido()) return false;
  const int32_t n = p1 < 1 ? 1 : (p1 > kValoresVerificados ? kValoresVerificados : p1);
  std::string s;
  {
    textio::Escritor w(&s, f);
    for (int32_t j = 0; j < n; ++j) w << T{};
    if (w.Terminar() != 0) return false;
  }
  // The first record written must read back through the same layout.
  const std::string primero = s.substr(0, s.find('\n'));
  textio::Lector r(std::string_view(primero), f);
  T x{};
  for (int32_t j = 0; j < n && r.Estado() == 0; ++j) r >> x;
  const int st = r.Estado() == 0 ? r.Terminar() : r.Estado();
  return st == 0 || st == -1;  // -1: the layout goes on to a further record
}

// Records that one write (and so one read) of `p1` values takes with the layout; counted on a
// composed text, so only for a count of values that fits in memory.
constexpr int32_t kValoresContables = 1000000;
template <class T>
int32_t RegistrosPorEntidad(const textio::Formato& f, int32_t p1) {
  std::string s;
  textio::Escritor w(&s, f);
  for (int32_t j = 0; j < p1; ++j) w << T{};
  w.Terminar();
  int32_t n = 1;
  for (char ch : s) n += ch == '\n';
  return n;
}

// The caller's table as the readers see it: V(j, e, c) with leading dimensions L1 and L2,
// stored only inside L1 x L2 x L3 and the span.
template <class T>
struct Tabla {
  std::span<T> V;
  int32_t L1 = 0, L2 = 0, L3 = 0;

  void Guardar(int32_t j, int32_t e, int32_t c, T v) const {
    if (j < 1 || j > L1 || e < 1 || e > L2 || c < 1 || c > L3) return;
    const int64_t k = (static_cast<int64_t>(j) - 1) + (static_cast<int64_t>(e) - 1) * L1 +
                      (static_cast<int64_t>(c) - 1) * L1 * L2;
    if (k < static_cast<int64_t>(V.size())) V[static_cast<std::size_t>(k)] = v;
  }
};

float Escalar(float x, float factor) { return x * factor; }

// The integer part of the value times the factor, computed in single precision.
int32_t Escalar(int32_t n, float factor) {
  const float x = static_cast<float>(n) * factor;
  if (!(x > -2147483648.0f)) return x != x ? 0 : INT32_MIN;
  if (!(x < 2147483648.0f)) return INT32_MAX;
  return static_cast<int32_t>(x);
}

// One read of the values of (entity e, series c) with the block's layout, from the next line.
template <class T>
Fin LeerValores(const Lectura& l, const textio::Formato& f, const Tabla<T>& tabla, int32_t p1, int32_t e,
                int32_t c, float factor) {
  const int32_t antes = textio::NumeroRegistro(l.unidad);
  int st = 0;
  int32_t fallido = 0;  // the value that could not be read
  {
    textio::Lector r(l.unidad, f);
    st = r.Estado();
    for (int32_t j = 1; j <= p1 && st == 0; ++j) {
      T x{};
      r >> x;
      st = r.Estado();
      if (st == 0) tabla.Guardar(j, e, c, Escalar(x, factor));
      else fallido = j;
    }
    if (st == 0) st = r.Terminar();
  }
  if (st == 0) return Fin::Completo;
  if (st == textio::kErrorFormato) return Fin::Formato;
  if (st != textio::kErrorCampo || fallido == 0) return Fin::Truncado;
  // The read statement ends at a field it cannot read: that value and the entity's later ones
  // read as 0, and the lines the statement did not reach are passed over so that the next
  // entity is read from its own key line.
  MensajeValor(l, {ConNumero8(" VALEUR NO         : ", fallido),
                   " CETTE VALEUR ET LES SUIVANTES DE L ENTITE SONT MISES A 0"});
  for (int32_t k = fallido; k <= p1; ++k) tabla.Guardar(k, e, c, T{});
  if (p1 > kValoresContables) return Fin::Abandonado;
  const int32_t registros = RegistrosPorEntidad<T>(f, p1);
  std::string linea;
  for (int32_t k = textio::NumeroRegistro(l.unidad) - antes; k < registros; ++k)
    if (!LeerLinea(l.unidad, linea)) return Fin::Truncado;
  return Fin::Completo;
}

// ---------------------------------------------------------------------------------------------
// The data readers

template <class T>
struct Pedido {
  Lectura lectura;
  bool tresD = false;
  int32_t* anio = nullptr;
  Tabla<T> tabla;
  int32_t* esperado[3] = {nullptr, nullptr, nullptr};
  float factor = 1.0f;
  std::span<Texto<3>> codigos;    // layout A
  int32_t* primerAnio = nullptr;  // layout A
  int32_t* ultimoAnio = nullptr;
};

template <class T>
void MensajeDimension(const Pedido<T>& p, const Encabezado& h) {
  static const textio::Formato kLinea("(A,I4,A,I4)");
  const Lectura& l = p.lectura;
  std::vector<std::string> b{" ERREUR EN LECTURE - DIMENSIONNEMENT INSUFFISANT",
                             ConNumero(" FICHIER NO        : ", l.unidad)};
  if (l.diseno == Diseno::A && !p.tresD) {
    b.push_back(ConNumero(" DE L ANNEE NO     : ", h.primerAnio));
    b.push_back(ConNumero(" A L ANNEE NO      : ", h.ultimoAnio));
  } else {
    b.push_back(ConNumero(" ANNEE   NO        : ", h.primerAnio));
  }
  const int32_t L[3] = {p.tabla.L1, p.tabla.L2, p.tabla.L3};
  static constexpr std::string_view kParametro[3] = {" PARAMETRE 1       : ", " PARAMETRE 2       : ",
                                                     " PARAMETRE 3       : "};
  static constexpr std::string_view kDimension[3] = {" DIMENSION 1   : ", " DIMENSION 2   : ",
                                                     " DIMENSION 3   : "};
  for (int k = 0; k < (p.tresD ? 3 : 2); ++k)
    b.push_back(Componer(kLinea, kParametro[k], h.parametro[k], kDimension[k], L[k]));
  b.push_back(" MODIFIER LES PARAMETRES OU LES DIMENSIONS");
  EscribirBloque(b, l.sinSangria);
  LoguearErrorPrograma();
}

template <class T>
void MensajeCodigos(const Pedido<T>& p, int32_t c, const Texto<3>& leido, const Texto<3>& esperado) {
  static const textio::Formato kCodigo("(A,A3)");
  const int32_t u = p.lectura.unidad;
  EscribirBloque({" ERREUR EN LECTURE - INCOHERENCE DES NOMS ", ConNumero(" NUMERO D UNITE LOGIQUE : ", u),
                  ConNumero(" ANNEE LUE              : ", *p.anio), ConNumero(" NUMERO DE CHRONIQUE    : ", c),
                  Componer(kCodigo, std::string_view(" NOM LU                 : "), leido),
                  Componer(kCodigo, std::string_view(" NOM ATTENDU            : "), esperado)},
                 p.lectura.sinSangria);
  LoguearErrorPrograma();
}

template <class T>
void MensajeParametro(const Pedido<T>& p, int32_t k, int32_t esperado, int32_t leido) {
  EscribirBloque({" ERREUR EN LECTURE - INCOHERENCE DES PARAMETRES", ConNumero(" PARAMETRE NO      : ", k),
                  ConNumero(" FICHIER NO        : ", p.lectura.unidad), ConNumero(" ANNEE   NO        : ", *p.anio),
                  ConNumero(" VALEUR INITIALE   : ", esperado), ConNumero(" VALEUR LUE        : ", leido)},
                 p.lectura.sinSangria);
}

// The data part of a block: series key lines skipped; in layout A the entity codes taken from
// the entity key lines (stored for series 1, compared for the later series of LeerCronica3D).
template <class T>
Fin LeerDatos(const Pedido<T>& p, const Encabezado& h, const textio::Formato& f) {
  const Lectura& l = p.lectura;
  const int32_t series = p.tresD ? h.parametro[2] : 1;
  std::string linea;
  for (int32_t c = 1; c <= series; ++c) {
    if (!LeerLinea(l.unidad, linea)) return Fin::Truncado;
    for (int32_t e = 1; e <= h.parametro[1]; ++e) {
      if (!LeerLinea(l.unidad, linea)) return Fin::Truncado;
      if (l.diseno == Diseno::A) {
        const Texto<3> codigo(std::string_view(linea).substr(0, 3));
        const bool cabe = static_cast<std::size_t>(e) <= p.codigos.size();
        Texto<3>* guardado = cabe ? &p.codigos[static_cast<std::size_t>(e - 1)] : nullptr;
        if (c == 1) {
          if (guardado) *guardado = codigo;
        } else if (guardado && guardado->vista() != codigo.vista()) {
          MensajeCodigos(p, c, codigo, *guardado);
        }
      }
      const Fin r = LeerValores(l, f, p.tabla, h.parametro[0], e, c, p.factor);
      if (r != Fin::Completo) return r;
    }
  }
  return Fin::Completo;
}

template <class T>
void LeerBloques(const Pedido<T>& p) {
  const Lectura& l = p.lectura;
  const bool A = l.diseno == Diseno::A;
  if (A && *p.primerAnio <= *p.anio && *p.anio <= *p.ultimoAnio) return;
  // The years of the block whose data the table holds, for when a block is passed over.
  int32_t datosPrimer = A ? *p.primerAnio : 0, datosUltimo = A ? *p.ultimoAnio : 0;
  bool separadorLeido = false;
  for (;;) {
    if (EstadoLecturaCronica != 2) EstadoLecturaCronica = 0;
    Encabezado h;
    Fin r = LeerEncabezado(l, h, separadorLeido);
    separadorLeido = false;
    if (A && h.anioLeido) {
      *p.primerAnio = h.primerAnio;
      *p.ultimoAnio = h.ultimoAnio;
    }
    if (r == Fin::SinBloque) {
      EstadoLecturaCronica += 1;
      if (EstadoLecturaCronica == 1) MensajeAnioFaltante(l.unidad, *p.anio, l.sinSangria);
      return;
    }
    if (r == Fin::Truncado) {
      MensajeTruncado(l);
      EstadoLecturaCronica += 1;
      return;
    }
    const textio::Formato f(h.formato.trim());
    r = FormatoUtil<T>(f, h.parametro[0]) ? Fin::Completo : Fin::Formato;
    if (r == Fin::Completo) {
      const bool excede = h.parametro[0] > p.tabla.L1 || h.parametro[1] > p.tabla.L2 ||
                          (p.tresD && h.parametro[2] > p.tabla.L3);
      if (excede) MensajeDimension(p, h);
      if (*p.anio == 0) *p.anio = h.primerAnio;
      r = LeerDatos(p, h, f);
    }
    if (r == Fin::Truncado) {
      MensajeTruncado(l);
      EstadoLecturaCronica += 1;
      return;
    }
    if (r == Fin::Formato || r == Fin::Abandonado) {
      if (r == Fin::Formato) MensajeFormato(l, h);
      if (A) {
        *p.primerAnio = datosPrimer;
        *p.ultimoAnio = datosUltimo;
      }
      if (!SaltarHastaSiguienteBloque(l.unidad)) {
        EstadoLecturaCronica += 1;
        if (EstadoLecturaCronica == 1) MensajeAnioFaltante(l.unidad, *p.anio, l.sinSangria);
        return;
      }
      separadorLeido = true;
      continue;
    }
    datosPrimer = h.primerAnio;
    datosUltimo = h.ultimoAnio;
    if (*p.anio < h.primerAnio || *p.anio > h.ultimoAnio) continue;
    for (int k = 0; k < (p.tresD ? 3 : 2); ++k) {
      int32_t& esperado = *p.esperado[k];
      if (esperado == 0) esperado = h.parametro[k];
      else if (esperado != h.parametro[k]) MensajeParametro(p, k + 1, esperado, h.parametro[k]);
    }
    return;
  }
}

template <class T>
Pedido<T> PedidoA(int32_t unidad, int32_t& anio, std::span<T> V, int32_t L1, int32_t L2, int32_t L3,
                  float factor, std::span<Texto<3>> codigos, int32_t& primerAnio, int32_t& ultimoAnio) {
  Pedido<T> p;
  p.lectura.diseno = Diseno::A;
  p.lectura.unidad = unidad;
  p.lectura.anioMensaje = &anio;
  p.lectura.titulos = cabeceraCronica.Titulos;
  p.lectura.nombres = cabeceraCronica.NombresParametros;
  p.lectura.formato = &cabeceraCronica.FormatoLectura;
  p.anio = &anio;
  p.tabla = Tabla<T>{V, L1, L2, L3};
  p.factor = factor;
  p.codigos = codigos;
  p.primerAnio = &primerAnio;
  p.ultimoAnio = &ultimoAnio;
  return p;
}

Pedido<float> PedidoB(int32_t unidad, int32_t& anio, std::span<float> V, int32_t L1, int32_t L2, int32_t L3,
                      std::span<Texto<80>> titulos, std::span<Texto<80>> nombres, Texto<80>& formato,
                      float factor) {
  Pedido<float> p;
  p.lectura.diseno = Diseno::B;
  p.lectura.unidad = unidad;
  p.lectura.anioMensaje = &anio;
  p.lectura.titulos = titulos;
  p.lectura.nombres = nombres;
  p.lectura.formato = &formato;
  p.anio = &anio;
  p.tabla = Tabla<float>{V, L1, L2, L3};
  p.factor = factor;
  return p;
}

void LeerSoloCabecera(Diseno d, int32_t unidad, int32_t& primerAnio, int32_t& ultimoAnio, int32_t& parametro1,
                      int32_t& parametro2, int32_t& parametro3, std::span<Texto<80>> titulos,
                      std::span<Texto<80>> nombres, Texto<80>& formato, int32_t& estado) {
  Encabezado h;
  Lectura l;
  l.diseno = d;
  l.unidad = unidad;
  l.anioMensaje = &h.primerAnio;
  l.titulos = titulos;
  l.nombres = nombres;
  l.formato = &formato;
  const Fin r = LeerEncabezado(l, h, false);
  if (h.anioLeido) {
    primerAnio = h.primerAnio;
    ultimoAnio = h.ultimoAnio;
  }
  int32_t* parametros[3] = {&parametro1, &parametro2, &parametro3};
  for (int k = 0; k < h.parametrosLeidos; ++k) *parametros[k] = h.parametro[k];
  if (r == Fin::SinBloque) {
    estado += 1;
  } else if (r == Fin::Truncado) {
    MensajeTruncado(l);
    estado += 1;
  }
}

}  // namespace

void LeerCronica(int32_t unidad, int32_t& anio, std::span<float> V, int32_t& parametro1, int32_t& parametro2,
                 int32_t L1, int32_t L2, float factor, std::span<Texto<3>> codigos, int32_t& primerAnio,
                 int32_t& ultimoAnio) {
  Pedido<float> p = PedidoA(unidad, anio, V, L1, L2, 1, factor, codigos, primerAnio, ultimoAnio);
  p.esperado[0] = &parametro1;
  p.esperado[1] = &parametro2;
  LeerBloques(p);
}

void LeerCronicaEntera(int32_t unidad, int32_t& anio, std::span<int32_t> V, int32_t& parametro1,
                       int32_t& parametro2, int32_t L1, int32_t L2, float factor, std::span<Texto<3>> codigos,
                       int32_t& primerAnio, int32_t& ultimoAnio) {
  Pedido<int32_t> p = PedidoA(unidad, anio, V, L1, L2, 1, factor, codigos, primerAnio, ultimoAnio);
  p.lectura.sinSangria = true;
  p.esperado[0] = &parametro1;
  p.esperado[1] = &parametro2;
  LeerBloques(p);
}

void LeerCronica3D(int32_t unidad, int32_t& anio, std::span<float> V, int32_t& parametro1, int32_t& parametro2,
                   int32_t& parametro3, int32_t L1, int32_t L2, int32_t L3, float factor,
                   std::span<Texto<3>> codigos, int32_t& primerAnio, int32_t& ultimoAnio) {
  Pedido<float> p = PedidoA(unidad, anio, V, L1, L2, L3, factor, codigos, primerAnio, ultimoAnio);
  p.tresD = true;
  p.esperado[0] = &parametro1;
  p.esperado[1] = &parametro2;
  p.esperado[2] = &parametro3;
  LeerBloques(p);
}

void LeerCronicaAnual(int32_t unidad, int32_t& anio, std::span<float> V, int32_t& parametro1,
                      int32_t& parametro2, int32_t L1, int32_t L2, std::span<Texto<80>> titulos,
                      std::span<Texto<80>> nombres, Texto<80>& formato, float factor) {
  Pedido<float> p = PedidoB(unidad, anio, V, L1, L2, 1, titulos, nombres, formato, factor);
  p.esperado[0] = &parametro1;
  p.esperado[1] = &parametro2;
  LeerBloques(p);
}

void LeerCronicaAnual3D(int32_t unidad, int32_t& anio, std::span<float> V, int32_t& parametro1,
                        int32_t& parametro2, int32_t& parametro3, int32_t L1, int32_t L2, int32_t L3,
                        std::span<Texto<80>> titulos, std::span<Texto<80>> nombres, Texto<80>& formato,
                        float factor) {
  Pedido<float> p = PedidoB(unidad, anio, V, L1, L2, L3, titulos, nombres, formato, factor);
  p.tresD = true;
  p.esperado[0] = &parametro1;
  p.esperado[1] = &parametro2;
  p.esperado[2] = &parametro3;
  LeerBloques(p);
}

void LeerCabeceraCronica(int32_t unidad, int32_t& primerAnio, int32_t& ultimoAnio, int32_t& parametro1,
                         int32_t& parametro2, int32_t& parametro3, std::span<Texto<80>> titulos,
                         std::span<Texto<80>> nombres, Texto<80>& formato, int32_t& estado) {
  LeerSoloCabecera(Diseno::A, unidad, primerAnio, ultimoAnio, parametro1, parametro2, parametro3, titulos,
                   nombres, formato, estado);
}

void LeerCabeceraCronicaAnual(int32_t unidad, int32_t& anio, int32_t& parametro1, int32_t& parametro2,
                              int32_t& parametro3, std::span<Texto<80>> titulos, std::span<Texto<80>> nombres,
                              Texto<80>& formato, int32_t& estado) {
  int32_t ultimo = 0;
  LeerSoloCabecera(Diseno::B, unidad, anio, ultimo, parametro1, parametro2, parametro3, titulos, nombres,
                   formato, estado);
}

}  // namespace vorda
