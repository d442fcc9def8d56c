// Where a program of the chain runs in a test: a fresh directory with the working folders, the
// run log started and the console captured; and the run log read back.
#pragma once

#include <string>
#include <vector>

#include "support/fixture.h"

namespace vorda::prueba {

// The working folders that the suite driver creates before it runs the chain.
std::vector<std::string> CarpetasDeLaCadena();

// Ends logging, without the end line that a finished log shows on the console, and returns the
// lines of the log file it was writing.
std::vector<std::string> LineasLog();

class EnCorrida : public EnDirectorioTemporal {
 protected:
  EnCorrida() = default;
  // A test that must see a folder made by the program itself starts without it; one that reads
  // what reaches standard output leaves the console alone.
  explicit EnCorrida(std::vector<std::string> carpetas, bool capturarConsola = true)
      : carpetas_(std::move(carpetas)), capturarConsola_(capturarConsola) {}
  void SetUp() override;
  // The run log so far (logging stops, so that its file can be read).
  std::vector<std::string> Log() { return LineasLog(); }

 private:
  std::vector<std::string> carpetas_ = CarpetasDeLaCadena();
  bool capturarConsola_ = true;
};

}  // namespace vorda::prueba
