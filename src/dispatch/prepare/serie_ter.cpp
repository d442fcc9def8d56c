#include "dispatch/prepare/serie_ter.h"

namespace vorda {

int32_t IniciarSerieTER(std::string_view caso, int32_t cantidad) { return 0; }
void FijarUnidadSerieTER(int32_t unidad) {}
void RegistrarSerieTER(int32_t registro, int32_t anio, int32_t cronica, std::string_view texto1,
                       std::string_view texto2, std::string_view texto3, std::string_view texto4,
                       std::string_view texto5, std::string_view texto6, int32_t entero, int32_t semana,
                       float valor) {}
int32_t VolcarSerieTER() { return 0; }
void LiberarSerieTER() {}
void EtiquetaSemanaSE(Texto<5>& texto, int32_t semana) {}

}  // namespace vorda
