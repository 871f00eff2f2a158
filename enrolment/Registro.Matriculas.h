#pragma once

// Registers the students-and-enrolments subsystem's screens and services with the core.
namespace Matriculas {
void registrar();
}
