// Tables of cases: each case of a parameterised test is named, and shown, by its `nombre`.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vorda::prueba {

// The name of a case of a table of cases, for the test's own name.
struct NombreDeCaso {
  template <class C>
  std::string operator()(const testing::TestParamInfo<C>& i) const {
    return i.param.nombre;
  }
};

}  // namespace vorda::prueba

namespace vorda {
namespace {

// The tables of cases of these tests show each case by its name.
template <class C>
  requires requires(const C& c) { c.nombre; }
void PrintTo(const C& c, std::ostream* os) {
  *os << c.nombre;
}

}  // namespace
}  // namespace vorda
