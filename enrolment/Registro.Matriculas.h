#pragma once

// Registers the students-and-enrolments subsystem's services with the core.
namespace Matriculas {
void registrar();
}
