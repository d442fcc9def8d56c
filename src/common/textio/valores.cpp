#include "common/textio/valores.h"

#include <charconv>
#include <cstring>
#include <system_error>

#include "common/textio/unidades.h"

namespace vorda::textio::detalle {

namespace {

bool EsDigito(int c) { return c >= '0' && c <= '9'; }

char AMayuscula(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool IgualSinCaso(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AMayuscula(a[i]) != AMayuscula(b[i])) return false;
  return true;
}

std::string Mayusculas(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = AMayuscula(c);
  return r;
}

Escaner::Escaner(int unidad, bool comentarios)
    : unidad_(unidad), origen_(Origen::Unidad), comentarios_(comentarios) {}

Escaner::Escaner(std::string_view texto, Origen origen, bool comentarios)
    : origen_(origen), comentarios_(comentarios), texto_(texto) {}

int Escaner::SiguienteRegistro() {
  hayRegistro_ = false;
  pos_ = 0;
  registro_.clear();
  switch (origen_) {
    case Origen::Unidad: {
      const int st = LeerRegistro(unidad_, registro_);
      if (st != 0) {
        registro_.clear();
        return st;
      }
      // Standard input keeps no record count of its own.
      const int n = NumeroRegistro(unidad_);
      linea_ = n > 0 ? n : linea_ + 1;
      break;
    }
    case Origen::TextoUnRegistro:
      if (textoAgotado_) return -1;
      textoAgotado_ = true;
      registro_ = texto_;
      linea_ = 1;
      break;
    case Origen::TextoEnLineas: {
      // A final "\n" ends the last line; it does not begin an empty one.
      if (posTexto_ >= texto_.size()) return -1;
      std::size_t fin = texto_.find('\n', posTexto_);
      if (fin == std::string::npos) fin = texto_.size();
      registro_.assign(texto_, posTexto_, fin - posTexto_);
      if (!registro_.empty() && registro_.back() == '\r') registro_.pop_back();
      posTexto_ = fin + 1;
      ++linea_;
      break;
    }
  }
  hayRegistro_ = true;
  return 0;
}

int Escaner::Actual() const {
  if (!hayRegistro_ || pos_ >= registro_.size()) return -1;
  const char c = registro_[pos_];
  if (comentarios_ && c == '!') return -1;
  return static_cast<unsigned char>(c);
}

void Escaner::NuevaLista() {
  esperandoSeparador_ = false;
  repeticiones_ = 0;
}

int Escaner::Avanzar() {
  for (;;) {
    const int c = Actual();
    if (c < 0) {
      // The end of a record separates like a blank; it does not close a comma separator, so
      // "1" at the end of one line and ",2" on the next are two values, with no null between.
      const int st = SiguienteRegistro();
      if (st != 0) return st;
      continue;
    }
    if (EsBlanco(c)) {
      ++pos_;
      continue;
    }
    if (c == ',' && esperandoSeparador_) {
      esperandoSeparador_ = false;
      ++pos_;
      continue;
    }
    return 0;
  }
}

int Escaner::LeerEntrecomillado(Valor& v, bool& malformado) {
  malformado = false;
  const char delim = registro_[pos_++];
  v.entrecomillado = true;
  v.texto.clear();
  for (;;) {
    if (pos_ >= registro_.size()) {
      // A quoted text continues on the next record; the record end is not part of it.
      const int st = SiguienteRegistro();
      if (st != 0) return st;
      continue;
    }
    const char c = registro_[pos_];
    if (c == delim) {
      if (pos_ + 1 < registro_.size() && registro_[pos_ + 1] == delim) {
        v.texto.push_back(delim);
        pos_ += 2;
        continue;
      }
      ++pos_;
      break;
    }
    v.texto.push_back(c);
    ++pos_;
  }
  // Something glued to the closing quote is no separator: the value is malformed.
  malformado = !TerminaTextoDesnudo(Actual());
  if (malformado) {
    while (!TerminaTextoDesnudo(Actual())) ++pos_;
  }
  return 0;
}

Valor Escaner::SiguienteValor() {
  if (repeticiones_ > 0) {
    --repeticiones_;
    return repetido_;
  }
  Valor v;
  const int st = Avanzar();
  if (st != 0) {
    v.clase = Valor::Clase::Fin;
    v.estado = st;
    v.linea = linea_;
    return v;
  }
  v.linea = linea_;
  const int c = Actual();
  if (c == ',') {
    ++pos_;
    v.clase = Valor::Clase::Nulo;
    return v;
  }
  if (c == '/') {
    v.clase = Valor::Clase::Barra;
    return v;
  }

  // A repeat count: unsigned digits and "*" at the start of the value.
  std::size_t j = pos_;
  while (j < registro_.size() && EsDigito(registro_[j])) ++j;
  int cuenta = 1;
  if (j > pos_ && j < registro_.size() && registro_[j] == '*') {
    const std::string_view digitos(registro_.data() + pos_, j - pos_);
    long long r = 0;
    bool valido = digitos.size() <= 9;
    if (valido) std::from_chars(digitos.data(), digitos.data() + digitos.size(), r);
    if (!valido || r == 0) {
      // A zero or absurd count is no count: the value is malformed.
      const std::size_t ini = pos_;
      pos_ = j + 1;
      while (!TerminaTextoDesnudo(Actual())) ++pos_;
      v.clase = Valor::Clase::Error;
      v.texto.assign(registro_, ini, pos_ - ini);
      esperandoSeparador_ = true;
      return v;
    }
    cuenta = static_cast<int>(r);
    pos_ = j + 1;
    if (TerminaTextoDesnudo(Actual())) {
      // "r*" alone: r null values.
      v.clase = Valor::Clase::Nulo;
      esperandoSeparador_ = true;
      repetido_ = v;
      repeticiones_ = cuenta - 1;
      return v;
    }
  }

  const int d = Actual();
  if (d == '\'' || d == '"') {
    bool malformado = false;
    const std::size_t ini = pos_;
    const int lineaIni = linea_;
    const int stc = LeerEntrecomillado(v, malformado);
    if (stc != 0) {
      // The file ended (or failed) inside the text.
      v.clase = Valor::Clase::Fin;
      v.estado = stc;
      return v;
    }
    v.clase = malformado ? Valor::Clase::Error : Valor::Clase::Dato;
    if (malformado && linea_ == lineaIni) {
      // Shown as it stood, quotes and what was glued to them.
      v.entrecomillado = false;
      v.texto.assign(registro_, ini, pos_ - ini);
    }
  } else {
    const std::size_t ini = pos_;
    while (!TerminaTextoDesnudo(Actual())) ++pos_;
    v.clase = Valor::Clase::Dato;
    v.texto.assign(registro_, ini, pos_ - ini);
  }
  esperandoSeparador_ = true;
  if (cuenta > 1) {
    repetido_ = v;
    repeticiones_ = cuenta - 1;
  }
  return v;
}

bool ConvertirEntero(const Valor& v, int64_t minimo, int64_t maximo, int64_t& salida) {
  if (v.clase != Valor::Clase::Dato || v.entrecomillado) return false;
  std::string_view t = v.texto;
  bool negativo = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    negativo = t[0] == '-';
    t.remove_prefix(1);
  }
  if (t.empty()) return false;
  int64_t n = 0;
  for (char c : t) {
    if (!EsDigito(c)) return false;
    n = n * 10 + (c - '0');
    if (n > (int64_t{1} << 40)) return false;  // beyond any integer type read here
  }
  if (negativo) n = -n;
  if (n < minimo || n > maximo) return false;
  salida = n;
  return true;
}

namespace {

// Checks the number forms "1", "1.", ".5", "-1.5e3", "1d3", "1.5E+3" and rewrites them for
// from_chars (no "+" sign, "d" as "e"). `exponente10` is the decimal exponent of the first
// significant digit, to tell an underflow from an overflow.
bool NormalizarReal(std::string_view t, std::string& limpio, bool& negativo, long& exponente10,
                    bool& cero) {
  limpio.clear();
  std::size_t i = 0;
  negativo = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    negativo = t[i] == '-';
    ++i;
  }
  std::size_t digitos = 0;
  long enteros = 0;  // digits before the point, leading zeros excluded
  long primerDecimal = 0;  // position of the first significant digit after the point
  bool significativo = false;
  while (i < t.size() && EsDigito(t[i])) {
    if (t[i] != '0' || significativo) {
      significativo = true;
      ++enteros;
    }
    limpio.push_back(t[i++]);
    ++digitos;
  }
  if (i < t.size() && t[i] == '.') {
    limpio.push_back(t[i++]);
    long k = 0;
    while (i < t.size() && EsDigito(t[i])) {
      ++k;
      if (!significativo && t[i] != '0') {
        significativo = true;
        primerDecimal = k;
      }
      limpio.push_back(t[i++]);
      ++digitos;
    }
  }
  if (digitos == 0) return false;
  long exp = 0;
  if (i < t.size()) {
    const char e = t[i];
    if (e != 'e' && e != 'E' && e != 'd' && e != 'D') return false;
    ++i;
    limpio.push_back('e');
    bool expNeg = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
      expNeg = t[i] == '-';
      limpio.push_back(t[i++]);
    }
    std::size_t ed = 0;
    while (i < t.size() && EsDigito(t[i])) {
      if (exp < 100000) exp = exp * 10 + (t[i] - '0');
      limpio.push_back(t[i++]);
      ++ed;
    }
    if (ed == 0 || i != t.size()) return false;
    if (expNeg) exp = -exp;
  }
  cero = !significativo;
  exponente10 = (enteros > 0 ? enteros - 1 : -primerDecimal) + exp;
  return true;
}

template <class F>
bool ConvertirRealDe(const Valor& v, F& salida) {
  if (v.clase != Valor::Clase::Dato || v.entrecomillado) return false;
  std::string limpio;
  bool negativo = false, cero = false;
  long exp10 = 0;
  if (!NormalizarReal(v.texto, limpio, negativo, exp10, cero)) return false;
  F x = 0;
  const auto r = std::from_chars(limpio.data(), limpio.data() + limpio.size(), x);
  if (r.ec == std::errc::result_out_of_range) {
    // Too small to hold is zero; too large to hold cannot be read.
    if (cero || exp10 >= 0) return false;
    x = 0;
  } else if (r.ec != std::errc() || r.ptr != limpio.data() + limpio.size()) {
    return false;
  }
  salida = negativo ? -x : x;
  return true;
}

}  // namespace

bool ConvertirReal(const Valor& v, float& salida) { return ConvertirRealDe(v, salida); }
bool ConvertirReal(const Valor& v, double& salida) { return ConvertirRealDe(v, salida); }

bool ConvertirLogico(const Valor& v, bool& salida) {
  if (v.clase != Valor::Clase::Dato || v.entrecomillado) return false;
  std::string t = Mayusculas(v.texto);
  std::string_view s = t;
  if (!s.empty() && s[0] == '.') s.remove_prefix(1);
  if (s.empty()) return false;
  const char letra = s[0];
  if (letra != 'T' && letra != 'F') return false;
  s.remove_prefix(1);
  const std::string_view resto = letra == 'T' ? "RUE" : "ALSE";
  if (s.substr(0, resto.size()) == resto) s.remove_prefix(resto.size());
  if (!s.empty() && s[0] == '.') s.remove_prefix(1);
  if (!s.empty()) return false;
  salida = letra == 'T';
  return true;
}

void CopiarTexto(std::string_view t, char* destino, std::size_t largo) {
  const std::size_t n = t.size() < largo ? t.size() : largo;
  if (n) std::memmove(destino, t.data(), n);
  for (std::size_t i = n; i < largo; ++i) destino[i] = ' ';
}

}  // namespace vorda::textio::detalle
