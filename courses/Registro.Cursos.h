#pragma once

// Registers the courses-and-classes subsystem's tables with the core.
namespace Cursos {
void registrar();
}
