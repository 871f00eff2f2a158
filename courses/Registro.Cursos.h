#pragma once

// Registers the courses-and-classes subsystem's tables and screens.
namespace Cursos {
void registrar();
}
