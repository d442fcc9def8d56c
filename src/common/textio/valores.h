// The value scanner shared by free-form input and the keyword-group reader (internal to textio).
//
// One scanner reads the records of one read statement: from a unit (record after record), from
// a text in memory taken as one record, or from a text in memory taken as lines. It knows the
// free-form separators (blanks, tabs, one comma among blanks, the end of a record), null values,
// repeat counts, quoted and bare texts and the "/" that ends a record early; the conversion of
// a value to the type of its variable is separate, so that both readers convert alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorda::textio::detalle {

struct Valor {
  enum class Clase {
    Nulo,   // leaves its variable as it was
    Dato,   // `texto` holds the value (without quotes when `entrecomillado`)
    Barra,  // "/" (not consumed: it stays the current character)
    Fin,    // no further record: `estado` is -1, or the positive read status
    Error,  // a malformed value (a bad repeat count, a quote not followed by a separator)
  };
  Clase clase = Clase::Nulo;
  std::string texto;
  bool entrecomillado = false;
  int estado = 0;
  int linea = 0;  // line where the value begins
};

class Escaner {
 public:
  enum class Origen { Unidad, TextoUnRegistro, TextoEnLineas };

  // `comentarios`: "!" outside quotes ends the line (keyword groups only).
  Escaner(int unidad, bool comentarios);
  Escaner(std::string_view texto, Origen origen, bool comentarios);

  // Reads the next record; 0, -1 at the end, or the positive read status.
  int SiguienteRegistro();
  bool HayRegistro() const { return hayRegistro_; }
  // Line of the current record (the unit's record count, or the line in the text).
  int Linea() const { return linea_; }
  const std::string& Registro() const { return registro_; }
  std::size_t Posicion() const { return pos_; }
  void Situar(std::size_t p) { pos_ = p; }
  // The current character, or -1 at the end of the record (a comment counts as its end).
  int Actual() const;
  bool FinRegistro() const { return Actual() < 0; }

  // Passes over blanks, ends of records and (when a value was just read) its comma, up to the
  // next character that matters. 0, or the status of the record read that failed (-1 at end).
  int Avanzar();
  // The next value of the list, repeat counts expanded.
  Valor SiguienteValor();
  // Repeats still to hand out from the last "r*v" or "r*".
  int RepeticionesPendientes() const { return repeticiones_; }
  void OlvidarRepeticiones() { repeticiones_ = 0; }
  // Forgets pending repeats and the expected separator (a new list begins, as after "=").
  void NuevaLista();

  static bool EsBlanco(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  bool TerminaTextoDesnudo(int c) const {
    return c < 0 || EsBlanco(c) || c == ',' || c == '/' || (comentarios_ && c == '!');
  }

 private:
  // The status of the records read for a text that continues; `malformado` when something is
  // glued to the closing quote.
  int LeerEntrecomillado(Valor& v, bool& malformado);

  int unidad_ = -1;
  Origen origen_;
  bool comentarios_;
  std::string texto_;           // the text in memory (a copy: the scanner may outlive its source)
  std::size_t posTexto_ = 0;    // next line of the text
  bool textoAgotado_ = false;

  std::string registro_;
  std::size_t pos_ = 0;
  bool hayRegistro_ = false;
  int linea_ = 0;

  bool esperandoSeparador_ = false;  // a value was read and its comma not yet seen
  int repeticiones_ = 0;
  Valor repetido_;
};

// Conversions of a value read to its variable's type; false when the text is not of that type.
bool ConvertirEntero(const Valor& v, int64_t minimo, int64_t maximo, int64_t& salida);
bool ConvertirReal(const Valor& v, float& salida);
bool ConvertirReal(const Valor& v, double& salida);
bool ConvertirLogico(const Valor& v, bool& salida);
// A text into fixed-length storage: cut or blank-padded.
void CopiarTexto(std::string_view t, char* destino, std::size_t largo);

// Letters compared without case (ASCII letters only; other bytes compare as they are).
bool IgualSinCaso(std::string_view a, std::string_view b);
std::string Mayusculas(std::string_view s);

}  // namespace vorda::textio::detalle
