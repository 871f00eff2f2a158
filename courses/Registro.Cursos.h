#pragma once

// Registers the courses and classes subsystem's screens.
namespace Cursos {
void registrar();
}
