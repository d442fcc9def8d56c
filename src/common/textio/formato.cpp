// Layouts in the field notation: the parser, the format control shared by writes and reads, the
// editing of each descriptor, and the write and read statements.
//
// A layout is parsed once into a flat list of operations; groups are a start and an end
// operation that point at each other, so format control is a program counter and a small stack
// of repeat counts. Numbers are edited with std::to_chars, which rounds correctly from the exact
// binary value (ties to even), so a 32-bit real widened to 64 bits is edited from its own exact
// value, and no edit depends on the host's locale.
#include "common/textio/formato.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "common/textio/unidades.h"

namespace vorda::textio {

namespace {

enum class Tipo : uint8_t {
  Literal,
  Salto,  // nX
  PosT,
  PosTL,
  PosTR,
  Barra,
  Grupo,
  FinGrupo,
  A,
  I,
  F,
  E,
  D,
  G,
  L,
};

bool EsDato(Tipo t) { return t >= Tipo::A; }

// Nesting of groups; deeper layouts are refused when parsed, so the control stack is fixed.
constexpr int kMaxProfundidad = 32;
// Widths, counts and positions above this are refused: no layout of the system comes near it,
// and it keeps a mistyped number from asking for a huge record.
constexpr int32_t kMaxNumero = 1000000;

// Default widths of descriptors written without one: 12 for integers (the system's rule), and
// the reference compiler's defaults for reals (15.7 for 32 bits, 25.16 for 64) and logicals.
constexpr int32_t kAnchoEntero = 12;
constexpr int32_t kAnchoLogico = 1;

}  // namespace

struct Op {
  Tipo tipo = Tipo::Literal;
  bool conAncho = false;  // a width was written
  bool conDecimales = false;
  bool conExponente = false;  // Ew.dEe, Gw.dEe
  int32_t rep = 1;            // repeat count; the count of nX and n/
  int32_t w = 0;              // also the position of T, TL, TR
  int32_t d = 0;
  int32_t e = 0;
  int32_t m = -1;     // Iw.m; -1 when not written
  int32_t salto = 0;  // Grupo: index of its FinGrupo; FinGrupo: index of its Grupo
  uint32_t ini = 0;   // literal: its characters in FormatoCompilado::literales
  uint32_t largo = 0;
};

struct FormatoCompilado : std::enable_shared_from_this<FormatoCompilado> {
  std::vector<Op> ops;
  std::string literales;
  int32_t reversion = 0;  // where format control resumes when values remain at the end
  bool hayDato = false;
  bool reversionConDato = false;
};

namespace {

// ---------------------------------------------------------------------------------------------
// Parsing

class Analizador {
 public:
  Analizador(std::string_view t, FormatoCompilado& c) : t_(t), c_(c) {}

  bool Analizar(std::string& error) {
    // The outer parentheses are optional: "(I4,2X)" and "I4,2X" are one layout, while
    // "(I4),2X" is a group followed by 2X.
    std::size_t a = 0, b = t_.size();
    while (a < b && EsBlanco(t_[a])) ++a;
    while (b > a && EsBlanco(t_[b - 1])) --b;
    std::size_t desde = 0, hasta = t_.size();
    if (a < b && t_[a] == '(') {
      const std::size_t cierre = Cierre(a);
      if (cierre == b - 1) {
        desde = a + 1;
        hasta = cierre;
      }
    }
    i_ = desde;
    fin_ = hasta;
    ultimoGrupo_ = -1;
    const bool ok = Lista(0);
    if (!ok) {
      error = "layout \"" + std::string(t_) + "\": " + error_;
      return false;
    }
    c_.reversion = ultimoGrupo_ >= 0 ? ultimoGrupo_ : 0;
    c_.hayDato = false;
    c_.reversionConDato = false;
    for (std::size_t k = 0; k < c_.ops.size(); ++k) {
      if (EsDato(c_.ops[k].tipo)) {
        c_.hayDato = true;
        if (static_cast<int32_t>(k) >= c_.reversion) c_.reversionConDato = true;
      }
    }
    return true;
  }

 private:
  static bool EsBlanco(char c) { return c == ' ' || c == '\t'; }

  // The index of the parenthesis that closes the one at `abre`, or npos; quotes are passed over.
  std::size_t Cierre(std::size_t abre) const {
    int nivel = 0;
    for (std::size_t k = abre; k < t_.size(); ++k) {
      const char ch = t_[k];
      if (ch == '\'' || ch == '"') {
        ++k;
        while (k < t_.size()) {
          if (t_[k] == ch) {
            if (k + 1 < t_.size() && t_[k + 1] == ch) {
              k += 2;
              continue;
            }
            break;
          }
          ++k;
        }
        continue;
      }
      if (ch == '(') ++nivel;
      if (ch == ')' && --nivel == 0) return k;
    }
    return std::string_view::npos;
  }

  bool Fallar(const std::string& m) {
    if (error_.empty()) error_ = m + " at column " + std::to_string(i_ + 1);
    return false;
  }

  // Blanks outside literals carry no meaning, as in the original notation ("F8 .3" is F8.3).
  void Blancos() {
    while (i_ < fin_ && EsBlanco(t_[i_])) ++i_;
  }
  int Ver() {
    Blancos();
    if (i_ >= fin_) return -1;
    char ch = t_[i_];
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return static_cast<unsigned char>(ch);
  }
  bool EsDigito(int ch) const { return ch >= '0' && ch <= '9'; }

  // An unsigned number, blanks between its digits ignored. -1: none; -2: too large.
  int32_t Numero() {
    if (!EsDigito(Ver())) return -1;
    int64_t v = 0;
    while (EsDigito(Ver())) {
      v = v * 10 + (t_[i_] - '0');
      if (v > kMaxNumero) return -2;
      ++i_;
    }
    return static_cast<int32_t>(v);
  }

  bool Lista(int prof) {
    bool primero = true, trasComa = false;
    for (;;) {
      const int ch = Ver();
      if (ch == -1) {
        if (prof > 0) return Fallar("missing \")\"");
        if (trasComa) return Fallar("a comma before the end");
        return true;
      }
      if (ch == ')') {
        if (prof == 0) return Fallar("unbalanced \")\"");
        if (trasComa) return Fallar("a comma before \")\"");
        return true;
      }
      if (ch == ',') {
        if (primero || trasComa) return Fallar("misplaced comma");
        ++i_;
        trasComa = true;
        continue;
      }
      if (!Item(prof)) return false;
      primero = false;
      trasComa = false;
    }
  }

  Op& Agregar(Tipo t, int32_t rep) {
    Op op;
    op.tipo = t;
    op.rep = rep;
    c_.ops.push_back(op);
    return c_.ops.back();
  }

  bool Item(int prof) {
    const int32_t rep0 = Numero();
    if (rep0 == -2) return Fallar("number too large");
    const bool conRep = rep0 >= 0;
    if (conRep && rep0 == 0) return Fallar("zero repeat count");
    const int32_t rep = conRep ? rep0 : 1;
    const int ch = Ver();
    if (ch == -1) return Fallar("a repeat count without a descriptor");
    switch (ch) {
      case '(': {
        if (prof + 1 > kMaxProfundidad) return Fallar("groups nested too deep");
        ++i_;
        const int32_t idx = static_cast<int32_t>(c_.ops.size());
        Agregar(Tipo::Grupo, rep);
        if (!Lista(prof + 1)) return false;
        ++i_;  // the ")" that Lista stopped at
        const int32_t fin = static_cast<int32_t>(c_.ops.size());
        Agregar(Tipo::FinGrupo, 1).salto = idx;
        c_.ops[idx].salto = fin;
        if (prof == 0) ultimoGrupo_ = idx;
        return true;
      }
      case '\'':
      case '"':
        if (conRep) return Fallar("a repeat count before a literal");
        return Literal(static_cast<char>(ch));
      case '/':
        ++i_;
        Agregar(Tipo::Barra, rep);
        return true;
      case 'X':
        ++i_;
        Agregar(Tipo::Salto, rep);
        return true;
      case 'T': {
        if (conRep) return Fallar("a repeat count before T");
        ++i_;
        Tipo t = Tipo::PosT;
        const int c2 = Ver();
        if (c2 == 'L' || c2 == 'R') {
          t = c2 == 'L' ? Tipo::PosTL : Tipo::PosTR;
          ++i_;
        }
        const int32_t n = Numero();
        if (n < 1) return Fallar(n == -2 ? "number too large" : "T, TL and TR need a position of 1 or more");
        Agregar(t, 1).w = n;
        return true;
      }
      case 'A':
      case 'L': {
        ++i_;
        const int32_t w = Numero();
        if (w == -2) return Fallar("number too large");
        if (w == 0) return Fallar("zero width");
        Op& op = Agregar(ch == 'A' ? Tipo::A : Tipo::L, rep);
        if (w > 0) {
          op.conAncho = true;
          op.w = w;
        }
        return true;
      }
      case 'I': {
        ++i_;
        const int32_t w = Numero();
        if (w == -2) return Fallar("number too large");
        int32_t m = -1;
        if (w >= 0 && Ver() == '.') {
          ++i_;
          m = Numero();
          if (m < 0) return Fallar(m == -2 ? "number too large" : "a digit count after \".\"");
          if (w > 0 && m > w) return Fallar("Iw.m with m above w");
        }
        Op& op = Agregar(Tipo::I, rep);
        if (w >= 0) {
          op.conAncho = true;
          op.w = w;
        }
        op.m = m;
        return true;
      }
      case 'F':
      case 'E':
      case 'D':
      case 'G': {
        ++i_;
        const Tipo t = ch == 'F' ? Tipo::F : ch == 'E' ? Tipo::E : ch == 'D' ? Tipo::D : Tipo::G;
        const int32_t w = Numero();
        if (w == -2) return Fallar("number too large");
        Op& op = Agregar(t, rep);
        if (w < 0) return true;  // the defaults of the value's type
        if (w == 0 && t != Tipo::F) return Fallar("zero width");
        op.conAncho = true;
        op.w = w;
        if (Ver() != '.') {
          if (t == Tipo::G) return true;  // Gw: for integers, logicals and texts
          return Fallar("a \".\" and a decimal count");
        }
        ++i_;
        const int32_t d = Numero();
        if (d < 0) return Fallar(d == -2 ? "number too large" : "a decimal count after \".\"");
        Op& o2 = c_.ops.back();
        o2.conDecimales = true;
        o2.d = d;
        if ((t == Tipo::E || t == Tipo::G) && Ver() == 'E') {
          // Ew.dEe: an exponent width only when digits follow, else the E starts the next item.
          const std::size_t guarda = i_;
          ++i_;
          if (EsDigito(Ver())) {
            const int32_t e = Numero();
            if (e < 1) return Fallar(e == -2 ? "number too large" : "zero exponent width");
            c_.ops.back().conExponente = true;
            c_.ops.back().e = e;
          } else {
            i_ = guarda;
          }
        }
        return true;
      }
      default:
        if (ch == 'P' || ch == 'H' || ch == 'B' || ch == 'O' || ch == 'Z' || ch == 'S' || ch == ':' ||
            ch == '$' || ch == 'Q' || ch == '\\')
          return Fallar(std::string("descriptor ") + static_cast<char>(ch) + " is not supported");
        return Fallar(std::string("unexpected \"") + static_cast<char>(ch) + "\"");
    }
  }

  bool Literal(char comilla) {
    ++i_;
    const uint32_t ini = static_cast<uint32_t>(c_.literales.size());
    for (;;) {
      if (i_ >= fin_) return Fallar("a literal without its closing quote");
      const char ch = t_[i_];
      if (ch == comilla) {
        if (i_ + 1 < fin_ && t_[i_ + 1] == comilla) {
          c_.literales.push_back(comilla);
          i_ += 2;
          continue;
        }
        ++i_;
        break;
      }
      // The layouts of the tab-separated reports write their tabs as the two characters \t.
      if (ch == '\\' && i_ + 1 < fin_ && t_[i_ + 1] == 't') {
        c_.literales.push_back('\t');
        i_ += 2;
        continue;
      }
      c_.literales.push_back(ch);
      ++i_;
    }
    Op& op = Agregar(Tipo::Literal, 1);
    op.ini = ini;
    op.largo = static_cast<uint32_t>(c_.literales.size()) - ini;
    return true;
  }

  std::string_view t_;
  FormatoCompilado& c_;
  std::size_t i_ = 0, fin_ = 0;
  int32_t ultimoGrupo_ = -1;
  std::string error_;
};

// ---------------------------------------------------------------------------------------------
// Format control: walks the operations to the next value descriptor, executing the others
// through the statement (a writer or a reader) as it passes them.

struct Nivel {
  int32_t ini;
  int32_t resto;
};

struct Control {
  const FormatoCompilado* c = nullptr;
  int32_t pc = 0;
  int32_t restoDato = 0;  // repetitions left of the value descriptor at pc (0: not entered)
  int32_t prof = 0;
  Nivel pila[kMaxProfundidad];

  void Iniciar(const FormatoCompilado* f) {
    c = f;
    pc = 0;
    restoDato = 0;
    prof = 0;
  }
  void Consumir() {
    if (--restoDato == 0) ++pc;
  }

  // The next value descriptor, or nullptr with `estado` 0 when the statement is `terminando`
  // and the layout ends, or nullptr with the status of a failure. A value that reaches the end
  // of the layout starts a new record and reverts; the layout was checked to hold a value
  // descriptor after the reversion point, so this never loops.
  template <class S>
  const Op* Siguiente(S& s, bool terminando, int& estado) {
    estado = 0;
    const auto n = static_cast<int32_t>(c->ops.size());
    for (;;) {
      if (pc >= n) {
        if (terminando) return nullptr;
        if (!c->reversionConDato) {
          estado = kErrorFormato;
          return nullptr;
        }
        estado = s.NuevoRegistro();
        if (estado != 0) return nullptr;
        pc = c->reversion;
        prof = 0;
        continue;
      }
      const Op& op = c->ops[pc];
      switch (op.tipo) {
        case Tipo::Grupo:
          pila[prof++] = Nivel{pc, op.rep};
          ++pc;
          break;
        case Tipo::FinGrupo: {
          Nivel& nv = pila[prof - 1];
          if (--nv.resto > 0) {
            pc = nv.ini + 1;
          } else {
            --prof;
            ++pc;
          }
          break;
        }
        case Tipo::Barra:
          for (int32_t k = 0; k < op.rep; ++k) {
            estado = s.NuevoRegistro();
            if (estado != 0) return nullptr;
          }
          ++pc;
          break;
        case Tipo::Literal:
          estado = s.Literal(std::string_view(c->literales).substr(op.ini, op.largo));
          if (estado != 0) return nullptr;
          ++pc;
          break;
        case Tipo::Salto:
          s.Mover(Tipo::Salto, op.rep);
          ++pc;
          break;
        case Tipo::PosT:
        case Tipo::PosTL:
        case Tipo::PosTR:
          s.Mover(op.tipo, op.w);
          ++pc;
          break;
        default:  // a value descriptor
          if (restoDato == 0) restoDato = op.rep;
          return &op;
      }
    }
  }
};

// A few freed statements are kept with their buffers, so that a statement in a loop allocates
// nothing once its record buffer has grown to the record's size; a buffer grown past this size
// by some long record is given back instead.
constexpr std::size_t kBufferRetenido = 64 * 1024;

template <class T>
struct Reserva {
  static constexpr int kMax = 4;
  T* libres[kMax];
  int n;
};

template <class T>
Reserva<T>& ReservaDe() {
  // Trivially destructible, so it outlives every statement, even one written at exit.
  static thread_local Reserva<T> r{};
  return r;
}

template <class T>
std::unique_ptr<T> Tomar() {
  Reserva<T>& r = ReservaDe<T>();
  if (r.n > 0) return std::unique_ptr<T>(r.libres[--r.n]);
  return std::make_unique<T>();
}

template <class T>
void Devolver(std::unique_ptr<T>& p) {
  if (!p) return;
  p->Soltar();
  Reserva<T>& r = ReservaDe<T>();
  if (r.n < Reserva<T>::kMax) r.libres[r.n++] = p.release();
  else p.reset();
}

// ---------------------------------------------------------------------------------------------
// Editing of values on output: helpers of the editors of Escritor::Impl, which write exactly w
// characters for a field of width w (and the least number for the zero widths).

void Asteriscos(char* campo, int32_t w) { std::memset(campo, '*', static_cast<std::size_t>(w)); }

// Right-aligned, or w asterisks when it does not fit.
void Alinear(char* campo, int32_t w, const char* s, std::size_t n) {
  const auto uw = static_cast<std::size_t>(w);
  if (n > uw) return Asteriscos(campo, w);
  std::memset(campo, ' ', uw - n);
  std::memcpy(campo + (uw - n), s, n);
}

// Infinities and NaNs, as the reference runtime writes them under every real descriptor:
// "Infinity" when the field has room (with its sign when negative), else "Inf", and "NaN".
std::size_t NoFinito(double x, int32_t w, char* s) {
  if (std::isnan(x)) {
    std::memcpy(s, "NaN", 3);
    return 3;
  }
  const bool neg = std::signbit(x);
  std::size_t n = 0;
  if (neg) s[n++] = '-';
  if (w == 0 || w >= (neg ? 9 : 8)) {
    std::memcpy(s + n, "Infinity", 8);
    n += 8;
  } else {
    std::memcpy(s + n, "Inf", 3);
    n += 3;
  }
  return n;
}

double Potencia10(int k) {
  static constexpr double t[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10,
                                 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (k <= 22) return t[k];
  return std::pow(10.0, k);
}

// Scratch space for one edited number: on the stack for every usual field, on the heap for
// the rare field of hundreds of digits.
class Temporal {
 public:
  explicit Temporal(std::size_t n) {
    if (n > sizeof(pila_)) {
      heap_.resize(n);
      p_ = heap_.data();
    }
  }
  char* data() { return p_; }

 private:
  char pila_[512];
  std::vector<char> heap_;
  char* p_ = pila_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Formato

Formato::Formato(std::string_view texto) {
  auto c = std::make_shared<FormatoCompilado>();
  Analizador a(texto, *c);
  std::string error;
  if (a.Analizar(error)) {
    c_ = std::move(c);
  } else {
    error_ = std::move(error);
  }
}

bool Formato::Valido() const { return c_ != nullptr; }

const std::string& Formato::Error() const { return error_; }

// ---------------------------------------------------------------------------------------------
// The write statement

namespace {

enum class Destino : uint8_t { Unidad, Interno, Cadena };

}  // namespace

struct Escritor::Impl {
  Destino destino = Destino::Cadena;
  int unidad = 0;
  std::span<char> interno;
  std::string* cadena = nullptr;
  bool primero = true;  // no record written yet (for the "\n" between records of a string)
  std::shared_ptr<const FormatoCompilado> f;
  Control k;
  std::string rec;  // the current record
  std::size_t pos = 0;
  bool conNoFinitos = false;        // NaN and infinities written as they are, on request
  bool noFinitoEnRegistro = false;  // a non-finite value went into the record in progress
  bool noFinitoEnSentencia = false;

  void Soltar() {
    f.reset();
    cadena = nullptr;
    interno = {};
    if (rec.capacity() > kBufferRetenido) std::string().swap(rec);
  }

  int Iniciar(const Formato& fmt) {
    rec.clear();
    pos = 0;
    primero = true;
    conNoFinitos = false;
    noFinitoEnRegistro = false;
    noFinitoEnSentencia = false;
    const FormatoCompilado* c = fmt.Compilado();
    if (!c) return kErrorFormato;
    f = c->shared_from_this();
    k.Iniciar(c);
    return 0;
  }

  // w characters of the record at the position, for an editor to fill; positions passed over
  // by X, T or TR become blanks once something is written after them.
  char* Campo(std::size_t w) {
    if (pos > rec.size()) rec.append(pos - rec.size(), ' ');
    if (pos + w > rec.size()) rec.resize(pos + w);
    char* p = rec.data() + pos;
    pos += w;
    return p;
  }
  void Poner(const char* s, std::size_t n) {
    if (pos == rec.size()) {
      rec.append(s, n);
      pos += n;
      return;
    }
    std::memcpy(Campo(n), s, n);
  }

  int Literal(std::string_view s) {
    Poner(s.data(), s.size());
    return 0;
  }
  void Mover(Tipo t, int32_t n) {
    const auto un = static_cast<std::size_t>(n);
    switch (t) {
      case Tipo::PosT:
        pos = un - 1;
        break;
      case Tipo::PosTL:
        pos = pos > un ? pos - un : 0;
        break;
      case Tipo::Salto:
        // nX is n blanks, so a record that ends in nX carries them; after a TL it moves over
        // what is already written without blanking it.
        pos += un;
        if (pos > rec.size()) rec.append(pos - rec.size(), ' ');
        break;
      default:  // TR
        pos += un;
        break;
    }
  }

  int Emitir() {
    int st = 0;
    switch (destino) {
      case Destino::Unidad:
        st = EscribirRegistro(unidad, rec);
        if (st == 0 && noFinitoEnRegistro) MarcarFalla(unidad, kErrorNoFinito);
        break;
      case Destino::Cadena:
        if (!primero) cadena->push_back('\n');
        cadena->append(rec);
        break;
      case Destino::Interno: {
        const std::size_t n = rec.size() < interno.size() ? rec.size() : interno.size();
        if (n) std::memcpy(interno.data(), rec.data(), n);
        if (interno.size() > n) std::memset(interno.data() + n, ' ', interno.size() - n);
        if (rec.size() > interno.size()) st = kErrorFinTexto;
        break;
      }
    }
    primero = false;
    rec.clear();
    pos = 0;
    noFinitoEnRegistro = false;
    return st;
  }
  int NuevoRegistro() {
    if (destino == Destino::Interno) {
      Emitir();
      return kErrorFinTexto;  // a text in memory holds one record
    }
    return Emitir();
  }

  int Terminar() {
    int st = 0;
    k.Siguiente(*this, true, st);
    if (st != 0) return st;
    return Emitir();
  }

  // ---- editors

  void EditarI(int64_t v, const Op& op) {
    const bool neg = v < 0;
    const uint64_t mag = neg ? (~static_cast<uint64_t>(v) + 1) : static_cast<uint64_t>(v);
    char dig[24];
    std::size_t nd = 0;
    if (!(op.m == 0 && mag == 0)) {  // Iw.0 writes a zero as blanks only
      nd = static_cast<std::size_t>(std::to_chars(dig, dig + sizeof dig, mag).ptr - dig);
    }
    const std::size_t ceros = op.m > 0 && static_cast<std::size_t>(op.m) > nd ? op.m - nd : 0;
    const std::size_t n = (neg ? 1 : 0) + ceros + nd;
    const int32_t w = op.conAncho ? op.w : kAnchoEntero;
    char* p = nullptr;
    if (w == 0) {
      // The least width that is not asterisks is one column, a blank for a zero under I0.0.
      if (n == 0) {
        *Campo(1) = ' ';
        return;
      }
      p = Campo(n);
    } else {
      const auto uw = static_cast<std::size_t>(w);
      char* campo = Campo(uw);
      if (n > uw) return Asteriscos(campo, w);
      std::memset(campo, ' ', uw - n);
      p = campo + (uw - n);
    }
    if (neg) *p++ = '-';
    std::memset(p, '0', ceros);
    std::memcpy(p + ceros, dig, nd);
  }

  // Fw.d of a finite or non-finite value; w == 0 is the least width.
  void EditarF(double x, int32_t w, int32_t d) {
    if (!std::isfinite(x)) return EditarNoFinito(x, w);
    const double ax = std::fabs(x);
    if (w > 0 && w <= 308 && ax >= Potencia10(w)) {
      // More integer digits than the field has columns: rounding cannot help.
      return Asteriscos(Campo(static_cast<std::size_t>(w)), w);
    }
    // At most w integer digits (or 309 for the least width), a sign, the point, d decimals.
    const std::size_t cap = static_cast<std::size_t>(w > 0 ? w : 310) + static_cast<std::size_t>(d) + 8;
    Temporal t(cap);
    char* s = t.data();
    std::size_t n = 0;
    static constexpr double kEscala[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (d <= 9 && ax * kEscala[d] < 4.0e15) {
      // The product by 10^d (an exact double) is y plus the residual fma gives exactly, so the
      // fraction of the exact product is (y - floor(y)) + residual, and its comparison with one
      // half decides the rounding (ties to even) exactly, as the general path would; reports
      // are mostly such values, and this is far cheaper. Below 2^52 the floor and the
      // difference are exact and the residual is at most a quarter.
      static constexpr uint64_t kDivisor[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000,
                                              1000000000};
      const double y = ax * kEscala[d];
      const double residuo = std::fma(ax, kEscala[d], -y);
      const double piso = std::floor(y);
      const double exceso = ((y - piso) - 0.5) + residuo;
      auto m = static_cast<uint64_t>(piso);
      if (exceso > 0.0 || (exceso == 0.0 && (m & 1u) != 0)) ++m;
      if (std::signbit(x)) s[n++] = '-';
      const auto ent = std::to_chars(s + n, s + cap, m / kDivisor[d]);
      n = static_cast<std::size_t>(ent.ptr - s);
      s[n++] = '.';
      uint64_t frac = m % kDivisor[d];
      for (int32_t k = d; k > 0; --k) {
        s[n + static_cast<std::size_t>(k) - 1] = static_cast<char>('0' + frac % 10);
        frac /= 10;
      }
      n += static_cast<std::size_t>(d);
    } else {
      const auto r = std::to_chars(s, s + cap, x, std::chars_format::fixed, d);
      n = static_cast<std::size_t>(r.ptr - s);
      if (d == 0) s[n++] = '.';  // to_chars leaves out the point when there are no decimals
    }
    const std::size_t ini = s[0] == '-' ? 1 : 0;
    // "0." before decimals is the optional zero; with no decimals it is the only digit.
    const bool cero = d > 0 && s[ini] == '0' && s[ini + 1] == '.';
    if (w == 0) {
      if (cero) {
        std::memmove(s + ini, s + ini + 1, n - ini - 1);
        --n;
      }
      return Poner(s, n);
    }
    const auto uw = static_cast<std::size_t>(w);
    char* campo = Campo(uw);
    if (n <= uw) return Alinear(campo, w, s, n);
    if (cero && n - 1 <= uw) {
      std::memmove(s + ini, s + ini + 1, n - ini - 1);
      return Alinear(campo, w, s, n - 1);
    }
    Asteriscos(campo, w);
  }

  // A NaN or an infinity is no number for any file: it is written as asterisks (as many as the
  // least width would give its text) and fails the record, unless the statement asked to
  // write such values as the reference runtime does.
  void EditarNoFinito(double x, int32_t w) {
    char s[16];
    const std::size_t n = NoFinito(x, w, s);
    if (!conNoFinitos) {
      noFinitoEnRegistro = true;
      noFinitoEnSentencia = true;
      if (w == 0) return Asteriscos(Campo(n), static_cast<int32_t>(n));
      return Asteriscos(Campo(static_cast<std::size_t>(w)), w);
    }
    if (w == 0) return Poner(s, n);
    char* campo = Campo(static_cast<std::size_t>(w));
    if ((std::isnan(x) && w < 3) || (std::signbit(x) && !std::isnan(x) && w < 4) || w < 3)
      return Asteriscos(campo, w);
    Alinear(campo, w, s, n);
  }

  // Ew.d, Ew.dEe and Dw.d: [-]0.ddddE+xx, the zero only where the field has room; an exponent
  // of three digits drops its letter; Ee writes the letter and e digits.
  int EditarE(double x, int32_t w, int32_t d, bool conExp, int32_t e, char letra) {
    if (d <= 0) return kErrorFormato;  // no digits at all: the reference runtime refuses it too
    if (!std::isfinite(x)) {
      EditarNoFinito(x, w);
      return 0;
    }
    const auto ud = static_cast<std::size_t>(d);
    const std::size_t cap = 2 * ud + (conExp ? static_cast<std::size_t>(e) : 0) + 48;
    Temporal t(cap);
    char* s = t.data();         // the edited number
    char* sci = s + ud + 24;    // to_chars' scientific form, after room for the mantissa
    const bool neg = std::signbit(x);
    std::size_t n = 0;
    if (neg) s[n++] = '-';
    s[n++] = '0';
    s[n++] = '.';
    int exp10 = 0;
    if (x == 0.0) {
      std::memset(s + n, '0', ud);
      n += ud;
    } else {
      const auto r = std::to_chars(sci, s + cap, std::fabs(x), std::chars_format::scientific, d - 1);
      const char* q = sci;
      s[n++] = *q++;
      if (*q == '.') ++q;
      while (*q != 'e') s[n++] = *q++;
      ++q;
      int ex = 0;
      std::from_chars(*q == '+' ? q + 1 : q, r.ptr, ex);
      exp10 = ex + 1;  // for the 0.ddd form
    }
    const int aexp = exp10 < 0 ? -exp10 : exp10;
    char dg[12];
    const auto ndg = static_cast<std::size_t>(std::to_chars(dg, dg + sizeof dg, aexp).ptr - dg);
    const auto uw = static_cast<std::size_t>(w);
    std::size_t ancho = 2;  // exponent digits
    if (conExp) {
      if (ndg > static_cast<std::size_t>(e)) {
        Asteriscos(Campo(uw), w);
        return 0;
      }
      s[n++] = letra;
      ancho = static_cast<std::size_t>(e);
    } else if (aexp <= 99) {
      s[n++] = letra;
    } else {
      ancho = 3;  // a double's exponent never needs a fourth digit
    }
    s[n++] = exp10 < 0 ? '-' : '+';
    for (std::size_t z = ndg; z < ancho; ++z) s[n++] = '0';
    std::memcpy(s + n, dg, ndg);
    n += ndg;
    char* campo = Campo(uw);
    if (n <= uw) {
      Alinear(campo, w, s, n);
    } else if (n - 1 <= uw) {
      const std::size_t ini = neg ? 1 : 0;
      std::memmove(s + ini, s + ini + 1, n - ini - 1);
      Alinear(campo, w, s, n - 1);
    } else {
      Asteriscos(campo, w);
    }
    return 0;
  }

  // Gw.d of a real: the F form with trailing blanks (4, or e + 2 under Gw.dEe) when
  // 0.1 <= |x| < 10**d once rounded to d significant digits, else the E form.
  int EditarG(double x, int32_t w, int32_t d, bool conExp, int32_t e) {
    if (d <= 0) return kErrorFormato;
    if (!std::isfinite(x)) {
      EditarNoFinito(x, w);
      return 0;
    }
    int k = 0;  // digits before the point in the F form
    if (x != 0.0) {
      const std::size_t cap = static_cast<std::size_t>(d) + 40;
      Temporal t(cap);
      const auto r = std::to_chars(t.data(), t.data() + cap, std::fabs(x), std::chars_format::scientific, d - 1);
      const char* q = t.data();
      while (*q != 'e') ++q;
      ++q;
      int ex = 0;
      std::from_chars(*q == '+' ? q + 1 : q, r.ptr, ex);
      k = ex + 1;
      if (k < 0 || k > d) return EditarE(x, w, d, conExp, e, 'E');
    }
    const int32_t nb = conExp ? e + 2 : 4;
    if (w - nb <= 0) {
      Asteriscos(Campo(static_cast<std::size_t>(w)), w);
      return 0;
    }
    if (pos > rec.size()) rec.append(pos - rec.size(), ' ');
    const std::size_t ini = pos;
    EditarF(x, w - nb, x == 0.0 ? d - 1 : d - k);
    char* blancos = Campo(static_cast<std::size_t>(nb));
    // A number too wide for the F part fills the whole field with asterisks.
    std::memset(blancos, rec[ini] == '*' ? '*' : ' ', static_cast<std::size_t>(nb));
    return 0;
  }

  void EditarA(std::string_view v, const Op& op) {
    if (!op.conAncho) return Poner(v.data(), v.size());
    const auto uw = static_cast<std::size_t>(op.w);
    char* campo = Campo(uw);
    if (v.size() >= uw) {
      std::memcpy(campo, v.data(), uw);
    } else {
      std::memset(campo, ' ', uw - v.size());
      std::memcpy(campo + (uw - v.size()), v.data(), v.size());
    }
  }

  void EditarL(bool v, const Op& op) {
    const int32_t w = op.conAncho ? op.w : kAnchoLogico;
    char* campo = Campo(static_cast<std::size_t>(w));
    std::memset(campo, ' ', static_cast<std::size_t>(w - 1));
    campo[w - 1] = v ? 'T' : 'F';
  }

  // ---- values

  int Entero(int64_t v) {
    int st = 0;
    const Op* op = k.Siguiente(*this, false, st);
    if (!op) return st;
    if (op->tipo == Tipo::I) {
      EditarI(v, *op);
    } else if (op->tipo == Tipo::G) {
      Op i = *op;
      i.m = -1;
      EditarI(v, i);
    } else {
      return kErrorFormato;
    }
    k.Consumir();
    return 0;
  }

  int Real(double v, bool simple) {
    int st = 0;
    const Op* op = k.Siguiente(*this, false, st);
    if (!op) return st;
    const int32_t dw = simple ? 15 : 25, dd = simple ? 7 : 16;
    const int32_t w = op->conAncho ? op->w : dw;
    const int32_t d = op->conAncho ? op->d : dd;
    switch (op->tipo) {
      case Tipo::F:
        EditarF(v, w, d);
        break;
      case Tipo::E:
        st = EditarE(v, w, d, op->conExponente, op->e, 'E');
        break;
      case Tipo::D:
        st = EditarE(v, w, d, false, 0, 'D');
        break;
      case Tipo::G:
        if (op->conAncho && !op->conDecimales) return kErrorFormato;  // Gw has no digit count
        st = EditarG(v, w, d, op->conExponente, op->e);
        break;
      default:
        return kErrorFormato;
    }
    if (st != 0) return st;
    k.Consumir();
    return 0;
  }

  int Logico(bool v) {
    int st = 0;
    const Op* op = k.Siguiente(*this, false, st);
    if (!op) return st;
    if (op->tipo != Tipo::L && op->tipo != Tipo::G) return kErrorFormato;
    EditarL(v, *op);
    k.Consumir();
    return 0;
  }

  int Caracter(std::string_view v) {
    int st = 0;
    const Op* op = k.Siguiente(*this, false, st);
    if (!op) return st;
    if (op->tipo != Tipo::A && op->tipo != Tipo::G) return kErrorFormato;
    EditarA(v, *op);
    k.Consumir();
    return 0;
  }
};

Escritor::Escritor(int unidad, const Formato& f) : p_(Tomar<Impl>()) {
  p_->destino = Destino::Unidad;
  p_->unidad = unidad;
  estado_ = p_->Iniciar(f);
}

Escritor::Escritor(std::span<char> interno, const Formato& f) : p_(Tomar<Impl>()) {
  p_->destino = Destino::Interno;
  p_->interno = interno;
  estado_ = p_->Iniciar(f);
}

Escritor::Escritor(std::string* destino, const Formato& f) : p_(Tomar<Impl>()) {
  p_->destino = Destino::Cadena;
  p_->cadena = destino;
  estado_ = p_->Iniciar(f);
}

Escritor::~Escritor() {
  if (!terminado_) Terminar();
  Devolver(p_);
}

// A value that meets a descriptor of another kind, or a layout without value descriptors,
// fails the statement: the record in progress is not written.
Escritor& Escritor::operator<<(int32_t v) {
  if (estado_ == 0 && !terminado_) estado_ = p_->Entero(v);
  return *this;
}
Escritor& Escritor::operator<<(int64_t v) {
  if (estado_ == 0 && !terminado_) estado_ = p_->Entero(v);
  return *this;
}
Escritor& Escritor::operator<<(float v) {
  if (estado_ == 0 && !terminado_) estado_ = p_->Real(static_cast<double>(v), true);
  return *this;
}
Escritor& Escritor::operator<<(double v) {
  if (estado_ == 0 && !terminado_) estado_ = p_->Real(v, false);
  return *this;
}
Escritor& Escritor::operator<<(bool v) {
  if (estado_ == 0 && !terminado_) estado_ = p_->Logico(v);
  return *this;
}
Escritor& Escritor::operator<<(std::string_view v) {
  if (estado_ == 0 && !terminado_) estado_ = p_->Caracter(v);
  return *this;
}

Escritor& Escritor::ConNoFinitos() {
  p_->conNoFinitos = true;
  return *this;
}

int Escritor::Terminar() {
  if (terminado_) return estado_;
  terminado_ = true;
  if (estado_ == 0) estado_ = p_->Terminar();
  if (estado_ == 0 && p_->noFinitoEnSentencia) estado_ = kErrorNoFinito;
  Devolver(p_);
  return estado_;
}

// ---------------------------------------------------------------------------------------------
// The read statement

namespace {

bool EsDigitoC(char c) { return c >= '0' && c <= '9'; }

// An integer field: blanks anywhere are ignored, an all-blank field is 0.
int ConvertirEntero(std::string_view campo, int64_t& v) {
  std::size_t i = 0;
  const std::size_t n = campo.size();
  auto blancos = [&] {
    while (i < n && campo[i] == ' ') ++i;
  };
  blancos();
  if (i == n) {
    v = 0;
    return 0;
  }
  bool neg = false;
  if (campo[i] == '+' || campo[i] == '-') {
    neg = campo[i] == '-';
    ++i;
  }
  blancos();
  if (i == n) return kErrorCampo;  // a sign alone
  uint64_t mag = 0;
  for (; i < n; ++i) {
    const char c = campo[i];
    if (c == ' ') continue;
    if (!EsDigitoC(c)) return kErrorCampo;
    mag = mag * 10 + static_cast<uint64_t>(c - '0');
    if (mag > (uint64_t{1} << 62)) return kErrorCampo;
  }
  v = neg ? -static_cast<int64_t>(mag) : static_cast<int64_t>(mag);
  return 0;
}

// A real field under F, E, D or G: blanks ignored, an all-blank field is 0, no point means the
// last d digits are decimals, and the exponent may be E, D or Q with its sign, or a bare sign.
template <class T>
int ConvertirReal(std::string_view campo, int32_t d, T& v, std::string& tmp) {
  tmp.clear();
  bool neg = false, punto = false, digito = false;
  int64_t frac = 0, exp = 0;
  std::size_t i = 0;
  const std::size_t n = campo.size();
  auto blancos = [&] {
    while (i < n && campo[i] == ' ') ++i;
  };
  blancos();
  if (i == n) {
    v = T(0);
    return 0;
  }
  if (campo[i] == '+' || campo[i] == '-') {
    neg = campo[i] == '-';
    ++i;
  }
  for (; i < n; ++i) {
    const char c = campo[i];
    if (c == ' ') continue;
    if (EsDigitoC(c)) {
      digito = true;
      if (!(tmp.empty() && c == '0')) tmp.push_back(c);  // leading zeros carry nothing
      if (punto) ++frac;
      continue;
    }
    if (c == '.') {
      if (punto) return kErrorCampo;
      punto = true;
      continue;
    }
    break;
  }
  if (!digito) return kErrorCampo;
  if (i < n) {
    const char c = campo[i];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q') {
      ++i;
      blancos();
    } else if (c != '+' && c != '-') {
      return kErrorCampo;
    }
    bool eneg = false;
    if (i < n && (campo[i] == '+' || campo[i] == '-')) {
      eneg = campo[i] == '-';
      ++i;
    }
    bool edig = false;
    for (; i < n; ++i) {
      const char c2 = campo[i];
      if (c2 == ' ') continue;
      if (!EsDigitoC(c2)) return kErrorCampo;
      edig = true;
      if (exp < 100000000) exp = exp * 10 + (c2 - '0');
    }
    if (!edig) return kErrorCampo;
    if (eneg) exp = -exp;
  }
  if (tmp.empty()) {
    v = neg ? -T(0) : T(0);
    return 0;
  }
  const int64_t e10 = exp - (punto ? frac : d);
  const std::size_t nd = tmp.size();
  char eb[24];
  eb[0] = 'e';
  const auto re = std::to_chars(eb + 1, eb + sizeof eb, e10);
  tmp.append(eb, static_cast<std::size_t>(re.ptr - eb));
  T r{};
  const auto res = std::from_chars(tmp.data(), tmp.data() + tmp.size(), r);
  if (res.ec == std::errc::result_out_of_range) {
    // Too large is an error; too small reads as zero.
    if (static_cast<int64_t>(nd) + e10 > 0) return kErrorCampo;
    r = T(0);
  } else if (res.ec != std::errc()) {
    return kErrorCampo;
  }
  v = neg ? -r : r;
  return 0;
}

// A logical field: an optional point, then T or F (what follows is not looked at).
int ConvertirLogico(std::string_view campo, bool& v) {
  std::size_t i = 0;
  while (i < campo.size() && campo[i] == ' ') ++i;
  if (i < campo.size() && campo[i] == '.') ++i;
  if (i >= campo.size()) return kErrorCampo;
  const char c = campo[i];
  if (c == 'T' || c == 't') {
    v = true;
    return 0;
  }
  if (c == 'F' || c == 'f') {
    v = false;
    return 0;
  }
  return kErrorCampo;
}

}  // namespace

struct Lector::Impl {
  bool deUnidad = false;
  int unidad = 0;
  std::string buf;  // the record read from a unit
  std::string_view rec;
  std::size_t pos = 0;
  std::shared_ptr<const FormatoCompilado> f;
  Control k;
  std::string tmp;

  void Soltar() {
    f.reset();
    rec = {};
    if (buf.capacity() > kBufferRetenido) std::string().swap(buf);
  }

  int Iniciar(const Formato& fmt) {
    pos = 0;
    const FormatoCompilado* c = fmt.Compilado();
    if (!c) return kErrorFormato;
    f = c->shared_from_this();
    k.Iniciar(c);
    if (deUnidad) {
      const int st = LeerRegistro(unidad, buf);
      rec = buf;
      return st;
    }
    return 0;
  }

  int Literal(std::string_view) { return kErrorFormato; }  // a literal cannot be read into
  void Mover(Tipo t, int32_t n) {
    const auto un = static_cast<std::size_t>(n);
    switch (t) {
      case Tipo::PosT:
        pos = un - 1;
        break;
      case Tipo::PosTL:
        pos = pos > un ? pos - un : 0;
        break;
      default:
        pos += un;
        break;
    }
  }
  int NuevoRegistro() {
    pos = 0;
    if (!deUnidad) {
      rec = {};
      return -1;  // an internal text holds one record
    }
    const int st = LeerRegistro(unidad, buf);
    rec = buf;
    // The statement has its first record: a file that ends before the next one cuts it.
    return st == -1 ? kErrorRegistroCortado : st;
  }

  // The part of the next w columns that the record holds; the rest reads as blanks.
  std::string_view Campo(std::size_t w) {
    std::string_view c;
    if (pos < rec.size()) c = rec.substr(pos, w);
    pos += w;
    return c;
  }

  int Terminar() {
    int st = 0;
    k.Siguiente(*this, true, st);
    return st;
  }

  int Entero(int64_t& v, int64_t lo, int64_t hi) {
    int st = 0;
    const Op* op = k.Siguiente(*this, false, st);
    if (!op) return st;
    if (op->tipo != Tipo::I && op->tipo != Tipo::G) return kErrorFormato;
    const int32_t w = op->conAncho ? op->w : kAnchoEntero;
    if (w == 0) return kErrorFormato;
    int64_t t = 0;
    st = ConvertirEntero(Campo(static_cast<std::size_t>(w)), t);
    if (st != 0) return st;
    if (t < lo || t > hi) return kErrorCampo;
    v = t;
    k.Consumir();
    return 0;
  }

  template <class T>
  int Real(T& v) {
    int st = 0;
    const Op* op = k.Siguiente(*this, false, st);
    if (!op) return st;
    if (op->tipo != Tipo::F && op->tipo != Tipo::E && op->tipo != Tipo::D && op->tipo != Tipo::G)
      return kErrorFormato;
    const bool simple = sizeof(T) == 4;
    const int32_t w = op->conAncho ? op->w : (simple ? 15 : 25);
    const int32_t d = op->conAncho ? op->d : (simple ? 7 : 16);
    if (w == 0) return kErrorFormato;
    T t{};
    st = ConvertirReal(Campo(static_cast<std::size_t>(w)), d, t, tmp);
    if (st != 0) return st;
    v = t;
    k.Consumir();
    return 0;
  }

  int Logico(bool& v) {
    int st = 0;
    const Op* op = k.Siguiente(*this, false, st);
    if (!op) return st;
    if (op->tipo != Tipo::L && op->tipo != Tipo::G) return kErrorFormato;
    const int32_t w = op->conAncho ? op->w : kAnchoLogico;
    bool t = false;
    st = ConvertirLogico(Campo(static_cast<std::size_t>(w)), t);
    if (st != 0) return st;
    v = t;
    k.Consumir();
    return 0;
  }

  // Aw into a std::string: w characters, blank-padded past the record's end; A: the rest of
  // the record as it stands.
  int Cadena(std::string& v) {
    int st = 0;
    const Op* op = k.Siguiente(*this, false, st);
    if (!op) return st;
    if (op->tipo != Tipo::A && op->tipo != Tipo::G) return kErrorFormato;
    if (!op->conAncho) {
      v.assign(pos < rec.size() ? rec.substr(pos) : std::string_view());
      pos = rec.size() > pos ? rec.size() : pos;
    } else {
      const auto uw = static_cast<std::size_t>(op->w);
      const std::string_view c = Campo(uw);
      v.assign(c);
      v.append(uw - c.size(), ' ');
    }
    k.Consumir();
    return 0;
  }

  // Aw into a text of length L: w >= L takes the rightmost L characters of the field, w < L
  // the field followed by blanks; A takes L characters.
  int Fijo(std::span<char> v) {
    int st = 0;
    const Op* op = k.Siguiente(*this, false, st);
    if (!op) return st;
    if (op->tipo != Tipo::A && op->tipo != Tipo::G) return kErrorFormato;
    const std::size_t L = v.size();
    const std::size_t w = op->conAncho ? static_cast<std::size_t>(op->w) : L;
    const std::size_t ini = pos;
    Campo(w);
    // Character j of the field (0-based), a blank past the record's end.
    auto car = [&](std::size_t j) { return ini + j < rec.size() ? rec[ini + j] : ' '; };
    if (w >= L) {
      for (std::size_t j = 0; j < L; ++j) v[j] = car(w - L + j);
    } else {
      for (std::size_t j = 0; j < w; ++j) v[j] = car(j);
      for (std::size_t j = w; j < L; ++j) v[j] = ' ';
    }
    k.Consumir();
    return 0;
  }
};

Lector::Lector(int unidad, const Formato& f) : p_(Tomar<Impl>()) {
  p_->deUnidad = true;
  p_->unidad = unidad;
  estado_ = p_->Iniciar(f);
}

Lector::Lector(std::string_view interno, const Formato& f) : p_(Tomar<Impl>()) {
  p_->deUnidad = false;
  p_->rec = interno;
  estado_ = p_->Iniciar(f);
}

Lector::~Lector() {
  if (!terminado_) Terminar();
  Devolver(p_);
}

Lector& Lector::operator>>(int32_t& v) {
  if (estado_ != 0 || terminado_) return *this;
  int64_t t = v;
  estado_ = p_->Entero(t, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  if (estado_ == 0) v = static_cast<int32_t>(t);
  return *this;
}
Lector& Lector::operator>>(int16_t& v) {
  if (estado_ != 0 || terminado_) return *this;
  int64_t t = v;
  estado_ = p_->Entero(t, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
  if (estado_ == 0) v = static_cast<int16_t>(t);
  return *this;
}
Lector& Lector::operator>>(float& v) {
  if (estado_ == 0 && !terminado_) estado_ = p_->Real(v);
  return *this;
}
Lector& Lector::operator>>(double& v) {
  if (estado_ == 0 && !terminado_) estado_ = p_->Real(v);
  return *this;
}
Lector& Lector::operator>>(bool& v) {
  if (estado_ == 0 && !terminado_) estado_ = p_->Logico(v);
  return *this;
}
Lector& Lector::operator>>(std::string& v) {
  if (estado_ == 0 && !terminado_) estado_ = p_->Cadena(v);
  return *this;
}
Lector& Lector::operator>>(std::span<char> v) {
  if (estado_ == 0 && !terminado_) estado_ = p_->Fijo(v);
  return *this;
}

int Lector::Terminar() {
  if (terminado_) return estado_;
  terminado_ = true;
  if (estado_ == 0) estado_ = p_->Terminar();
  Devolver(p_);
  return estado_;
}

}  // namespace vorda::textio
