#pragma once

#include "platform/rc/model/CompiledModule.h"

#include <string>

namespace rc {

// The C++ source that links a compiled module into a program:
// namespace resources { extern const kernel::ResourceModuleData <symbol>; }
std::string writeCppSource(const CompiledModule& module, const std::string& symbol, const std::string& moduleName);

// A make-style dependency file: "<target>: <every file read>".
std::string writeDepfile(const CompiledModule& module, const std::string& target);

} // namespace rc
